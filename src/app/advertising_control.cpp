// AdvertisingControl: identifiers, the ad services, remote settings, the
// banner and its room, the interstitial and its pacing, push registration.
#include "app/advertising_control.h"

#include <cmath>

#include "app/banner_holder.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene_object.h"
#include "platform/services/application.h"
#include "platform/services/services.h"
#include "platform/store/preference_store.h"

namespace clay {

AdvertisingControl::AdvertisingControl() = default;
AdvertisingControl::~AdvertisingControl() = default;

// Takes back the listeners that hold this object's pointer, since the services can outlive it. The
// weak pointer covers the opposite case: if the services went first, the lock fails and there is
// nothing to remove. Each listener id has a meaning only while its flag is set, so the flags are
// tested before the ids are used.
void AdvertisingControl::onDestroy() {
    if (std::shared_ptr<Services> s = listenedServices_.lock()) {
        if (remoteSettingsListening_) s->remoteSettings.onCompleted.remove(remoteSettingsListener_);
        if (pushListening_) {
            s->push.removeTokenReceived(tokenListener_);
            s->push.removeMessageReceived(messageListener_);
        }
    }
    remoteSettingsListening_ = pushListening_ = false;
    bannerView.reset();
    interstitial.reset();
}

// Every access to the services goes through here, which also notes them weakly for onDestroy. A
// listener added by another route could be left behind, because onDestroy would have no services
// to remove it from.
Services& AdvertisingControl::services() {
    Services& s = Services::of(object().runtime());
    listenedServices_ = s.weak_from_this();
    return s;
}

void AdvertisingControl::debugLine(const std::string& text) const {
    if (debug_) log::info(text);
}

// ---- start-up --------------------------------------------------------------------------------

void AdvertisingControl::SelectIdentifiers(const std::string& store, bool debug) {
    store_ = store;
    debug_ = debug;
    PreferenceStore& prefs = PreferenceStore::shared();
    if (!prefs.hasKey(kInterstitialOffsetKey)) {
        prefs.setInt(kInterstitialOffsetKey, 1);
        prefs.persist();
    }
    const std::string* ids[4] = {};
    if (store == "googleplay") {
        ids[0] = &googleplayAdmobAppId, ids[1] = &googleplayAdmobBannerAdUnitId;
        ids[2] = &googleplayAdmobInterstitialAdUnitId, ids[3] = &googleplayMopubAdUnitId;
    } else if (store == "amazon") {
        ids[0] = &amazonAdmobAppId, ids[1] = &amazonAdmobBannerAdUnitId;
        ids[2] = &amazonAdmobInterstitialAdUnitId, ids[3] = &amazonMopubAdUnitId;
    } else if (store == "apple") {
        ids[0] = &appleAdmobAppId, ids[1] = &appleAdmobBannerAdUnitId;
        ids[2] = &appleAdmobInterstitialAdUnitId, ids[3] = &appleMopubAdUnitId;
    } else {
        log::warning("The store build \"" + store +
                     "\" has no advertising identifiers; no advertisements are served");
        return;
    }
    admobAppId = *ids[0];
    admobBannerAdUnitId = *ids[1];
    admobInterstitialAdUnitId = *ids[2];
    mopubAdUnitId = *ids[3];
    // A debug build swaps only the banner and interstitial units for test ones; the application
    // identifier and mopubAdUnitId stay those of the store.
    if (!debug) return;
    if (store == "apple") {
        admobBannerAdUnitId = iosTestBannerAdUnitId;
        admobInterstitialAdUnitId = iosTestInterstitialAdUnitId;
    } else {
        admobBannerAdUnitId = androidTestBannerAdUnitId;
        admobInterstitialAdUnitId = androidTestInterstitialAdUnitId;
    }
}

void AdvertisingControl::StartServices() {
    Services& s = services();
    s.firstPartner.initialize();
    s.secondPartner.initialize(mopubAdUnitId);
    s.ads.initialize(admobAppId);
    if (showMediationTestSuites) s.mediationTestScreen.show(admobAppId);

    RemoteSettings& remote = s.remoteSettings;
    // The listener goes on before forceUpdate, so that even an answer given during that call is
    // heard. The flag keeps a second start from adding it twice, which would handle each answer
    // twice.
    if (!remoteSettingsListening_) {
        remoteSettingsListener_ =
            remote.onCompleted.add([this](bool fromServer, bool changed, int response) {
                RemoteSettingsUpdateCompleted(fromServer, changed, response);
            });
        remoteSettingsListening_ = true;
    }
    remote.forceUpdate();
    // A banner will come unless the remote settings' last answer on this device said none
    // (their default is a banner): its room is there from the first frame, not made under
    // the player's eyes when it has loaded.
    if (!admobBannerAdUnitId.empty() && PreferenceStore::shared().getInt(kBannerAnswerKey, 1) != 0)
        AddBanner();
}

// ---- remote settings -----------------------------------------------------------------------

void AdvertisingControl::RemoteSettingsUpdateCompleted(bool, bool, int) {
    debugLine("GM >>> Got remote settings!");
    const RemoteSettings& remote = services().remoteSettings;
    const std::string version(Application::version());
    // A locked version leaves before push registration and any ad request, so neither starts from
    // this answer.
    if (remote.getBool(store_ + "_version_is_locked_" + version, false)) {
        log::warning("This version of the game is locked by the remote settings");
        object().runtime().loadScene(kBlockingScene);
        return;
    }
    registerForPushNotifications();
    remoteSettingsHasBanner = remote.getBool(store_ + "_has_banner", true);
    remoteSettingsInterstitialInOffset = remote.getInt(store_ + "_interstitial_in_offset", 6);
    rememberBannerAnswer(remoteSettingsHasBanner);
    if (!remoteSettingsHasBanner && roomMade_) RemoveBanner();
    // A start that kept no room (the last answer said no banner) makes it now.
    if (remoteSettingsHasBanner && !admobBannerAdUnitId.empty()) AddBanner();
    checkBannerAdFromRemoteSettings();
    checkInterstitialAdFromRemoteSettings();
}

// Keeps the answer for the next start, where StartServices decides from it whether to make room at
// once. An unchanged answer is not written again; the hasKey test lets a first answer of 1 be
// stored although it equals the default.
void AdvertisingControl::rememberBannerAnswer(bool hasBanner) {
    PreferenceStore& prefs = PreferenceStore::shared();
    const int answer = hasBanner ? 1 : 0;
    if (prefs.hasKey(kBannerAnswerKey) && prefs.getInt(kBannerAnswerKey, 1) == answer) return;
    prefs.setInt(kBannerAnswerKey, answer);
    prefs.persist();
}

void AdvertisingControl::checkBannerAdFromRemoteSettings() {
    if (!remoteSettingsHasBanner || didRequestBanner) return;
    // Set before the request, so later answers do not create a second banner.
    didRequestBanner = true;
    requestBannerAd();
}

// The first answer that gets this far requests the interstitial, whatever its pacing value; later
// ones come from the close handler.
void AdvertisingControl::checkInterstitialAdFromRemoteSettings() {
    if (didRequestInterstitial) return;
    didRequestInterstitial = true;
    requestInterstitialAd();
}

// ---- banner ------------------------------------------------------------------------------------

void AdvertisingControl::requestBannerAd() {
    debugLine("GM >>> Get a banner");
    bannerView = services().ads.createBanner(admobBannerAdUnitId, AdSize::AdaptiveFullWidth,
                                             AdPosition::Bottom);
    // The handler is attached before loading starts, so a banner that loads at once still gets its
    // room.
    bannerView->onAdLoaded.add([this](BannerView& sender) { HandleAdLoaded(sender); });
    bannerView->loadAd();
}

void AdvertisingControl::HandleAdLoaded(BannerView&) {
    AddBanner();
}

// Gives the banner height in pixels: the screen height is turned into density-independent units, a
// step of 90, 50 or 32 units is chosen, and that is scaled back. At twice the default density,
// 1600 pixels are 800 units, so the banner takes 90 units or 180 pixels; 1440 pixels are exactly
// 720 units, which falls to the 50 step and gives 100 pixels.
float AdvertisingControl::getBannerHeight(float screenHeightPixels, float dpi) {
    // A platform that reports no density is taken at the baseline density.
    const float density = dpi > 0.0f && std::isfinite(dpi) ? dpi : Screen::kDefaultDpi;
    const float s = density / Screen::kDefaultDpi;
    const float h = screenHeightPixels / s;
    const float units = h > 720.0f ? 90.0f : h > 400.0f ? 50.0f : 32.0f;
    return units * s;
}

float AdvertisingControl::getBannerHeight() const {
    return getBannerHeight(static_cast<float>(Screen::height()), Screen::dpi());
}

namespace {
// Width, height and density in one value, so a single comparison in update notices a change in any
// of them.
Vec3 screenNow() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height()),
            Screen::dpi()};
}
}  // namespace

// Called from start-up, from the remote settings and from a loaded banner, whichever comes first;
// didAddBannerOffset turns the later calls into no-ops. The screen is recorded here so that update
// reacts only to changes made afterwards.
void AdvertisingControl::AddBanner() {
    if (didAddBannerOffset) return;
    didAddBannerOffset = true;
    roomMade_ = true;
    roomScreen_ = screenNow();
    if (auto* holder = getComponent<BannerHolder>()) holder->SetBanner(true);
}

void AdvertisingControl::RemoveBanner() {
    roomMade_ = false;
    if (auto* holder = getComponent<BannerHolder>()) holder->SetBanner(false);
}

void AdvertisingControl::update() {
    if (!roomMade_ || screenNow() == roomScreen_) return;
    // Another screen: another banner height, and another scale from pixels to canvas units.
    roomScreen_ = screenNow();
    if (auto* holder = getComponent<BannerHolder>()) {
        holder->SetBanner(false);
        holder->SetBanner(true);
    }
}

// ---- interstitial and pacing --------------------------------------------------------------

void AdvertisingControl::requestInterstitialAd() {
    debugLine("GM >>> Get an interstitial");
    interstitial = services().ads.createInterstitial(admobInterstitialAdUnitId);
    // Closing an advertisement leads to refreshInterstitialAd, which requests the next one with
    // this same handler, so the chain goes on by itself.
    interstitial->onAdClosed.add([this](InterstitialAd& sender) { refreshInterstitialAd(sender); });
    interstitial->loadAd();
}

void AdvertisingControl::refreshInterstitialAd(InterstitialAd&) {
    if (interstitial) interstitial->destroy();
    requestInterstitialAd();
}

void AdvertisingControl::showInterstitialAd() {
    // Does nothing when no advertisement has loaded yet; the request is neither queued nor
    // repeated.
    if (interstitial && interstitial->isLoaded()) interstitial->show();
}

// Shows an interstitial on every n-th call, n being the remote offset. With 6 and a counter of 1,
// five calls raise it to 6 and the sixth resets it to 1 and shows. An offset of 0 or 1 shows on
// each call, a negative one turns this off. The counter is persisted, so the pacing carries on
// across starts.
void AdvertisingControl::checkIfInterstitialInShouldShow() {
    if (remoteSettingsInterstitialInOffset < 0) return;
    PreferenceStore& store = PreferenceStore::shared();
    // The counter is created with 1 at start-up; an absent one counts as that.
    const int count = store.getInt(kInterstitialOffsetKey, 1);
    if (count < remoteSettingsInterstitialInOffset) {
        store.setInt(kInterstitialOffsetKey, count + 1);
        store.persist();
        return;
    }
    // The count starts over even if no advertisement is loaded, so a missed turn waits a full
    // round.
    store.setInt(kInterstitialOffsetKey, 1);
    store.persist();
    showInterstitialAd();
}

// Moves the pacing without showing anything: true turns a count of 3 into 4, false puts it back to
// 1. There is no upper limit here; a count past the offset simply makes the next check show.
void AdvertisingControl::incrementInterstitialInOffset(bool increment) {
    PreferenceStore& store = PreferenceStore::shared();
    store.setInt(kInterstitialOffsetKey,
                 increment ? store.getInt(kInterstitialOffsetKey, 1) + 1 : 1);
    store.persist();
}

// ---- push --------------------------------------------------------------------------------------

void AdvertisingControl::registerForPushNotifications() {
    // Relies on store_ from SelectIdentifiers; the amazon build adds no push listeners, and
    // pushListening_ stays false for onDestroy.
    if (store_ == "amazon") return;
    // Every remote-settings completion comes here; the listeners go on once.
    if (pushListening_) return;
    PushService& push = services().push;
    tokenListener_ = push.addTokenReceived(
        [this](PushService& sender, const std::string& token) { OnTokenReceived(sender, token); });
    messageListener_ = push.addMessageReceived(
        [this](PushService& sender, const PushMessage& e) { OnMessageReceived(sender, e); });
    pushListening_ = true;
}

void AdvertisingControl::OnTokenReceived(PushService&, const std::string& token) {
    debugLine("Received Registration Token: " + token);
}

void AdvertisingControl::OnMessageReceived(PushService&, const PushMessage& e) {
    debugLine("Received a new message from: " + e.from);
}

}  // namespace clay
