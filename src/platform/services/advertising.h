// The advertising service's stand-in: house advertisements in place of a
// network's, in the look the game hands over at start-up (setHouseLook; the
// plain default look until then). The game initialises it with its app
// identifier, creates a banner view and interstitials from it, listens to
// their notifications and loads them; nothing is fetched from anywhere.
//
// - A banner "loads" kBannerLoadFrames frames after loadAd(): the house banner
//   then shows full width at its edge of the screen, on a canvas of its own
//   over the game ("HouseBanner"), and onAdLoaded follows in the same frame.
//   Its height is adaptiveBannerHeight() of the screen at that moment, and it
//   follows the screen: when the screen's size or density changes (a resized
//   or turned window) it is laid out again at the height of the new screen.
// - An interstitial loads kInterstitialLoadFrames frames after loadAd();
//   show() then lays the full-screen house card ("HouseInterstitial") over
//   everything, with the close button "InterstitialCloseButton". Closing it
//   removes the card, and onAdClosed follows on the next frame. A shown
//   interstitial is spent: isLoaded() is false until it is loaded again.
// - An ad with an empty unit identifier never loads (a warning): nothing
//   could be served for it.
//
// Every notification arrives through the runtime's MainLoopQueue, on the main
// thread. The game owns the ad objects it creates; destroying one (destroy()
// or the destructor) removes what it shows and drops what it still had to
// tell, so a notification never reaches an ad that has gone. A listener may
// destroy the ad that notifies it. The views belong to the runtime and are
// kept across scene loads, as a platform's ad views float over the game.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/hook.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/trackable.h"
#include "platform/services/house_ad_look.h"

namespace clay {

class Services;

enum class AdSize { AdaptiveFullWidth };
enum class AdPosition { Top, Bottom };

class BannerView {
public:
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;
    ~BannerView();

    Hook<BannerView&> onAdLoaded;

    void loadAd();
    bool isLoaded() const { return loaded_; }
    // Removes the banner; a load still under way is dropped. The view cannot load again.
    void destroy();

    const std::string& adUnitId() const { return adUnitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    // The banner's height on screen in pixels once it has loaded (0 before), for the screen
    // as it was at the start of this frame.
    float heightPixels() const { return heightPixels_; }
    // The house banner's canvas object while it shows.
    SceneObject* view() const { return view_.get(); }

private:
    friend class AdService;
    BannerView(std::weak_ptr<Services> services, std::string adUnitId, AdSize size,
               AdPosition position);
    void finishLoading();
    // Builds the house banner for the screen as it is now, in place of the one shown.
    void layOut(Services& services);

    std::weak_ptr<Services> services_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    std::uint64_t pendingLoad_ = 0;
    Handle<SceneObject> view_;
    float heightPixels_ = 0.0f;
    bool loaded_ = false;
    bool destroyed_ = false;
};

class InterstitialAd {
public:
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;
    ~InterstitialAd();

    Hook<InterstitialAd&> onAdClosed;

    void loadAd();
    bool isLoaded() const { return loaded_; }
    // Shows the house card when loaded; otherwise a warning and nothing.
    void show();
    bool isShowing() const { return showing_; }
    // What the close button does.
    void close();
    // Removes the card without a closed notification (one not yet delivered is
    // dropped too), and a load under way.
    void destroy();

    const std::string& adUnitId() const { return adUnitId_; }
    // The house card's canvas object while it shows.
    SceneObject* view() const { return view_.get(); }

private:
    friend class AdService;
    InterstitialAd(std::weak_ptr<Services> services, std::string adUnitId);
    void finishLoading();
    void removeView();

    std::weak_ptr<Services> services_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    std::string adUnitId_;
    std::uint64_t pendingLoad_ = 0;
    std::uint64_t pendingClosed_ = 0;
    Handle<SceneObject> view_;
    bool loaded_ = false;
    bool showing_ = false;
    bool destroyed_ = false;
};

class AdService {
public:
    static constexpr int kBannerLoadFrames = 20;
    static constexpr int kInterstitialLoadFrames = 20;

    explicit AdService(Services& services) : services_(services) {}

    // Logs the identifier it was given (a warning when there is none).
    void initialize(const std::string& appId);
    bool initialized() const { return initialized_; }
    const std::string& appId() const { return appId_; }

    // What the house advertisements show; a view already showing keeps its look.
    void setHouseLook(HouseAdLook look) { houseLook_ = std::move(look); }
    const HouseAdLook& houseLook() const { return houseLook_; }

    std::unique_ptr<BannerView> createBanner(const std::string& adUnitId, AdSize size,
                                             AdPosition position);
    std::unique_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId);

    // The adaptive full-width banner's height in pixels: with s = dpi / 160
    // (1 when the screen reports no density), 90 × s when the screen is more
    // than 720 × s pixels high, 50 × s when more than 400 × s, else 32 × s.
    static float adaptiveBannerHeight(float screenHeightPixels, float dpi);
    // The same for the Screen as it is now.
    static float adaptiveBannerHeight();

private:
    Services& services_;
    std::string appId_;
    bool initialized_ = false;
    HouseAdLook houseLook_;
};

}  // namespace clay
