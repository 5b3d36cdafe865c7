// The house advertisements of the studio, built as interface canvases over
// the game: the banner (a cream strip with the studio's pot, its name, a line
// of copy, glaze swatches and an "Ad" badge) and the full-screen interstitial
// card (the same studio, large, with a close button). Both are root objects
// kept across scene loads, with their own pictures (HouseAdPictures), on
// canvases above any the game uses. The advertising service builds and
// removes them; nothing else needs to.
#pragma once

#include <functional>
#include <string>

#include "platform/runtime/runtime.h"
#include "platform/services/advertising.h"

namespace clay {

inline constexpr int kHouseBannerSortingOrder = 30000;
inline constexpr int kHouseInterstitialSortingOrder = 31000;
inline constexpr const char* kHouseBannerName = "HouseBanner";
inline constexpr const char* kHouseInterstitialName = "HouseInterstitial";
inline constexpr const char* kInterstitialCloseButtonName = "InterstitialCloseButton";

// A banner `heightPixels` high across the whole width, at the given edge.
SceneObject& buildHouseBanner(Runtime& runtime, AdPosition position, float heightPixels);
// The full-screen card; its close button calls `onClose`.
SceneObject& buildHouseInterstitial(Runtime& runtime, std::function<void()> onClose);

}  // namespace clay
