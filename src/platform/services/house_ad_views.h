// The house advertisements, built as interface canvases over the game in the
// look the game gave (house_ad_look.h): the banner (a strip with the hero in
// a tile, the title, a tagline, three swatches and an "Ad" badge) and the
// full-screen interstitial card (the same, large, with a body, a footer and a
// close button). Both are root objects kept across scene loads, with their
// own pictures (HouseAdPictures), on canvases above any the game uses. The
// advertising service builds and removes them; nothing else needs to.
#pragma once

#include <functional>
#include <string>

#include "platform/runtime/runtime.h"
#include "platform/services/advertising.h"
#include "platform/services/house_ad_look.h"

namespace clay {

inline constexpr int kHouseBannerSortingOrder = 30000;
inline constexpr int kHouseInterstitialSortingOrder = 31000;
inline constexpr const char* kHouseBannerName = "HouseBanner";
inline constexpr const char* kHouseInterstitialName = "HouseInterstitial";
inline constexpr const char* kInterstitialCloseButtonName = "InterstitialCloseButton";

// A banner `heightPixels` high across the whole width, at the given edge.
SceneObject& buildHouseBanner(Runtime& runtime, const HouseAdLook& look, AdPosition position,
                              float heightPixels);
// The full-screen card; its close button calls `onClose`, and so does the
// back key while the card shows (it is the topmost ui::BackTaker).
SceneObject& buildHouseInterstitial(Runtime& runtime, const HouseAdLook& look,
                                    std::function<void()> onClose);

}  // namespace clay
