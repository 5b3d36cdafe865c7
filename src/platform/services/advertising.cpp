/*
 * Simulates an ad network with timed callbacks and locally built views. A load posts a delayed
 * callback to the main loop queue and keeps its id; a non-zero id marks work under way and lets
 * destroy() cancel it. The ads hold the services weakly, so they may outlive them, and their
 * callbacks hold a weak token that expires with the ad. A banner builds its view when its load
 * finishes, an interstitial only in show(). Both reach their view through a checked handle, since
 * the runtime owns it and may remove it first.
 */
#include "platform/services/advertising.h"

#include <functional>

#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/runtime/component.h"
#include "platform/services/house_ad_views.h"
#include "platform/services/services.h"

namespace clay {
namespace {
// Does nothing to an object that is already gone, because the handle then reads as null; resetting
// it makes a repeated call harmless.
void removeObject(Handle<SceneObject>& handle) {
    if (SceneObject* object = handle.get()) object->runtime().destroy(*object);
    handle.reset();
}

// The screen a banner was laid out for: its size in pixels and its density.
struct ScreenShape {
    int width = 0;
    int height = 0;
    float dpi = 0.0f;
    bool operator==(const ScreenShape&) const = default;
    static ScreenShape now() { return {Screen::width(), Screen::height(), Screen::dpi()}; }
};

// On the house banner's canvas: tells the banner when the screen is no longer
// the one it was laid out for (the window was resized or turned).
class BannerScreenWatch : public Component {
public:
    std::function<void()> onScreenChanged;
    ScreenShape laidOutFor = ScreenShape::now();

protected:
    void update() override {
        if (ScreenShape::now() == laidOutFor) return;
        // Stored before the callback runs, so one change of shape is reported once, not on every
        // later update.
        laidOutFor = ScreenShape::now();
        if (onScreenChanged) onScreenChanged();
    }
};

// Zeroing the id even when the services are gone keeps the rule that zero means nothing is
// pending.
void cancelPosted(const std::weak_ptr<Services>& services, std::uint64_t& id) {
    if (id == 0) return;
    if (auto s = services.lock()) s->mainLoop.cancel(id);
    id = 0;
}
}  // namespace

// --- service -----------------------------------------------------------------

void AdService::initialize(const std::string& appId) {
    appId_ = appId;
    initialized_ = true;
    if (appId.empty()) {
        log::warning("Advertising was initialised without an app identifier");
    } else {
        log::info("Advertising initialised for the app '" + appId + "'");
    }
}

std::unique_ptr<BannerView> AdService::createBanner(const std::string& adUnitId, AdSize size,
                                                    AdPosition position) {
    // The constructor is private and open to this class as a friend, so std::make_unique could not
    // call it.
    return std::unique_ptr<BannerView>(
        new BannerView(services_.weak_from_this(), adUnitId, size, position));
}

std::unique_ptr<InterstitialAd> AdService::createInterstitial(const std::string& adUnitId) {
    return std::unique_ptr<InterstitialAd>(
        new InterstitialAd(services_.weak_from_this(), adUnitId));
}

// Picks the height in density-independent units, then converts back to pixels. For example, 1920
// pixels at 320 dpi give a scale of 2 and 960 units, so the banner is 90 units or 180 pixels high.
// The limits are exclusive: exactly 720 units gives 50, and exactly 400 gives 32.
float AdService::adaptiveBannerHeight(float screenHeightPixels, float dpi) {
    // A screen that reports no density counts as the baseline density.
    const float scale = dpi > 0.0f ? dpi / Screen::kDefaultDpi : 1.0f;
    const float heightUnits = screenHeightPixels / scale;
    const float bannerUnits = heightUnits > 720.0f ? 90.0f : heightUnits > 400.0f ? 50.0f : 32.0f;
    return bannerUnits * scale;
}

float AdService::adaptiveBannerHeight() {
    return adaptiveBannerHeight(static_cast<float>(Screen::height()), Screen::dpi());
}

// --- banner ------------------------------------------------------------------

BannerView::BannerView(std::weak_ptr<Services> services, std::string adUnitId, AdSize size,
                       AdPosition position)
    : services_(std::move(services)),
      adUnitId_(std::move(adUnitId)),
      size_(size),
      position_(position) {}

BannerView::~BannerView() {
    destroy();
}

void BannerView::loadAd() {
    if (destroyed_) {
        log::warning("A destroyed banner cannot load");
        return;
    }
    if (adUnitId_.empty()) {
        log::warning("The banner has no ad unit identifier, so no banner is loaded");
        return;
    }
    // Repeated calls during a load share the one callback, and so the one notification.
    if (pendingLoad_ != 0) return;
    auto services = services_.lock();
    if (!services) return;
    log::info("Loading a banner for the ad unit '" + adUnitId_ + "'");
    pendingLoad_ = services->mainLoop.post(AdService::kBannerLoadFrames,
                                           [this, alive = std::weak_ptr<char>(alive_)] {
                                               if (!alive.expired()) finishLoading();
                                           });
}

void BannerView::finishLoading() {
    // Cleared before the listener runs, so it may start another load from inside the notification.
    pendingLoad_ = 0;
    auto services = services_.lock();
    if (!services) return;
    // A banner loaded again keeps the view it already shows and only notifies once more.
    if (!view_) layOut(*services);
    loaded_ = true;
    onAdLoaded.invoke(*this);  // may destroy this banner: nothing follows
}

void BannerView::layOut(Services& services) {
    if (SceneObject* old = view_.get()) {
        // Without this the old and new banners would both show for the rest of the frame.
        old->setActive(false);  // gone from this frame on, though destroyed at its end
        old->runtime().destroy(*old);
    }
    heightPixels_ = AdService::adaptiveBannerHeight();
    SceneObject& view =
        buildHouseBanner(services.runtime(), services.ads.houseLook(), position_, heightPixels_);
    view.addComponent<BannerScreenWatch>().onScreenChanged = [this,
                                                              alive = std::weak_ptr<char>(alive_)] {
        // The old view lives until the frame ends, so its watch could still fire after destroy();
        // the flag stops it from building a new view for a destroyed banner.
        if (alive.expired() || destroyed_) return;
        if (auto s = services_.lock()) layOut(*s);
    };
    view_ = &view;
}

void BannerView::destroy() {
    cancelPosted(services_, pendingLoad_);
    removeObject(view_);
    loaded_ = false;
    destroyed_ = true;
}

// --- interstitial --------------------------------------------------------------

InterstitialAd::InterstitialAd(std::weak_ptr<Services> services, std::string adUnitId)
    : services_(std::move(services)), adUnitId_(std::move(adUnitId)) {}

InterstitialAd::~InterstitialAd() {
    destroy();
}

void InterstitialAd::loadAd() {
    if (destroyed_) {
        log::warning("A destroyed interstitial cannot load");
        return;
    }
    if (adUnitId_.empty()) {
        log::warning("The interstitial has no ad unit identifier, so it is not loaded");
        return;
    }
    // A loaded or showing interstitial ignores the call, so it must be shown and closed before it
    // can load again.
    if (pendingLoad_ != 0 || loaded_ || showing_) return;
    auto services = services_.lock();
    if (!services) return;
    log::info("Loading an interstitial for the ad unit '" + adUnitId_ + "'");
    pendingLoad_ = services->mainLoop.post(AdService::kInterstitialLoadFrames,
                                           [this, alive = std::weak_ptr<char>(alive_)] {
                                               if (!alive.expired()) finishLoading();
                                           });
}

void InterstitialAd::finishLoading() {
    pendingLoad_ = 0;
    loaded_ = true;
}

void InterstitialAd::show() {
    if (showing_) return;
    if (!loaded_) {
        log::warning("The interstitial is not loaded, so it is not shown");
        return;
    }
    auto services = services_.lock();
    if (!services) return;
    // Spent before the card is built; a failed lock above leaves the ad loaded.
    loaded_ = false;
    showing_ = true;
    view_ = &buildHouseInterstitial(services->runtime(), services->ads.houseLook(),
                                    [this, alive = std::weak_ptr<char>(alive_)] {
                                        if (!alive.expired()) close();
                                    });
}

void InterstitialAd::close() {
    // A second press of the close button ends here, so each showing posts one closed notification
    // at most.
    if (!showing_) return;
    // Comes before the lock, so the card is taken down even when the services are gone and no
    // notification can be posted.
    removeView();
    auto services = services_.lock();
    if (!services) return;
    pendingClosed_ = services->mainLoop.post(1, [this, alive = std::weak_ptr<char>(alive_)] {
        if (alive.expired()) return;
        pendingClosed_ = 0;
        onAdClosed.invoke(*this);  // may destroy this interstitial: nothing follows
    });
}

void InterstitialAd::removeView() {
    showing_ = false;
    removeObject(view_);
}

void InterstitialAd::destroy() {
    cancelPosted(services_, pendingLoad_);
    // Covers an ad destroyed between its closing and the next frame, when the notification is
    // still queued.
    cancelPosted(services_, pendingClosed_);
    // Clears the showing flag too, so a late press on the dying card finds nothing to close.
    removeView();
    loaded_ = false;
    destroyed_ = true;
}

}  // namespace clay
