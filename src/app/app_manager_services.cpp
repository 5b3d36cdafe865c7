// AppManager: the start gates and start-up records, the ad services, remote
// settings, the banner and interstitial with its pacing, push registration and
// the room made for the banner.
#include <cmath>

#include "app/app_manager.h"
#include "app/banner_holder.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene_object.h"
#include "platform/services/application.h"
#include "platform/services/clock.h"
#include "platform/services/services.h"
#include "platform/store/preference_store.h"

namespace clay {
namespace {

// Keeps the start-up records in the preference store, picks the advertising identifiers for the
// store build, and drives the ads from the remote settings. selectStore has to run before
// configureDebug and initialiseAdServices, because it stores the build name and fills the
// identifiers they use. A remote-settings completion then either loads the blocking scene or
// registers for push and requests the banner and the interstitial, each once. A loaded banner
// makes the panels move up, while a closed interstitial requests its successor. The stored counter
// paces how often an interstitial is shown.
std::string version() {
    return std::string(Application::version());
}

}  // namespace

// Reads the stored flag, not isDebug, so until configureDebug has run the output follows what an
// earlier run left there.
void AppManager::debugLine(const std::string& text) const {
    if (PreferenceStore::shared().getInt(kDebugKey, 0) == 1) log::info(text);
}

// ---- start gates and records ----------------------------------------------------------------

std::string AppManager::OpenCountKey() {
    return "open_count_" + Clock::localDateText() + "_" + version();
}

std::string AppManager::BlockKey() {
    return "block_forever_" + version();
}

// The key holds the local date and the version, so a new day or an update starts again from 1. The
// count stops at INT32_MAX instead of overflowing.
void AppManager::countOpening() {
    PreferenceStore& store = PreferenceStore::shared();
    const std::string key = OpenCountKey();
    const int count = store.hasKey(key) ? store.getInt(key, 0) : 0;
    store.setInt(key, count < INT32_MAX ? count + 1 : count);
    store.persist();
}

void AppManager::selectStore() {
    PreferenceStore& store = PreferenceStore::shared();
    // The build name is stored first because the debug set-up, the remote-settings keys and the
    // push registration all read it back from the preferences.
    store.setString(kStoreKey, storeSource);
    store.persist();
    // Created only when absent, so the pacing count carries on from one run to the next.
    if (!store.hasKey(kInterstitialOffsetKey)) {
        store.setInt(kInterstitialOffsetKey, 1);
        store.persist();
    }
    const std::string selected = store.getString(kStoreKey);
    // The pointers are copied from only after a build has matched; an unknown build returns early
    // and leaves the four current identifiers untouched.
    const std::string* ids[4] = {};
    if (selected == "googleplay") {
        ids[0] = &googleplayAdmobAppId, ids[1] = &googleplayAdmobBannerAdUnitId;
        ids[2] = &googleplayAdmobInterstitialAdUnitId, ids[3] = &googleplayMopubAdUnitId;
    } else if (selected == "amazon") {
        ids[0] = &amazonAdmobAppId, ids[1] = &amazonAdmobBannerAdUnitId;
        ids[2] = &amazonAdmobInterstitialAdUnitId, ids[3] = &amazonMopubAdUnitId;
    } else if (selected == "apple") {
        ids[0] = &appleAdmobAppId, ids[1] = &appleAdmobBannerAdUnitId;
        ids[2] = &appleAdmobInterstitialAdUnitId, ids[3] = &appleMopubAdUnitId;
    } else {
        log::warning("The store build \"" + selected +
                     "\" has no advertising identifiers; no advertisements are served");
        return;
    }
    admobAppId = *ids[0];
    admobBannerAdUnitId = *ids[1];
    admobInterstitialAdUnitId = *ids[2];
    mopubAdUnitId = *ids[3];
}

void AppManager::configureDebug() {
    PreferenceStore& store = PreferenceStore::shared();
    // Overwrites only the banner and interstitial units with the test ones, so it must come after
    // selectStore, which would otherwise put the real ones back.
    if (isDebug) {
        const std::string selected = store.getString(kStoreKey);
        if (selected == "googleplay" || selected == "amazon") {
            admobBannerAdUnitId = androidTestBannerAdUnitId;
            admobInterstitialAdUnitId = androidTestInterstitialAdUnitId;
        } else if (selected == "apple") {
            admobBannerAdUnitId = iosTestBannerAdUnitId;
            admobInterstitialAdUnitId = iosTestInterstitialAdUnitId;
        }
    }
    // Written in both cases, so a build without debugging clears the 1 that a debug build stored.
    store.setInt(kDebugKey, isDebug ? 1 : 0);
    store.persist();
}

bool AppManager::startGateCloses() {
    PreferenceStore& store = PreferenceStore::shared();
    const std::string key = OpenCountKey();
    const bool tooOften = store.hasKey(key) && store.getInt(key, 0) >= kOpensPerDayLimit;
    // Either reason closes the gate: today's count has reached the limit, or the block was stored
    // earlier. The block key carries no date, so the gate stays closed on later days, until a
    // different version looks for a key of its own.
    if (!tooOften && !store.hasKey(BlockKey())) return false;
    store.setInt(BlockKey(), 1);
    store.persist();
    blockedAtStart_ = true;
    log::warning("This version of the game is blocked on this device");
    object().runtime().loadScene(kBlockingScene);
    return true;
}

void AppManager::recordFirstVersion() {
    PreferenceStore& store = PreferenceStore::shared();
    // Only the first call ever writes, so the value survives later updates of the game.
    if (store.hasKey(kFirstVersionKey)) return;
    store.setString(kFirstVersionKey, version());
    store.persist();
}

void AppManager::initialiseAdServices() {
    Services& s = services();
    s.firstPartner.initialize();
    s.secondPartner.initialize(mopubAdUnitId);
    s.ads.initialize(admobAppId);
    if (showMediationTestSuites) s.mediationTestScreen.show(admobAppId);
}

// ---- remote settings -----------------------------------------------------------------------

void AppManager::requestRemoteSettings() {
    RemoteSettings& remote = services().remoteSettings;
    // Settings may be requested repeatedly, but a second listener would run the completion twice
    // for each update. The listener is in place before the update is forced, so its result is not
    // missed.
    if (!remoteSettingsListening_) {
        remoteSettingsListener_ =
            remote.onCompleted.add([this](bool fromServer, bool changed, int response) {
                RemoteSettingsUpdateCompleted(fromServer, changed, response);
            });
        remoteSettingsListening_ = true;
    }
    remote.forceUpdate();
}

// The three arguments are ignored: whatever the outcome, the values are read from the settings as
// they stand, with the defaults given here for absent keys.
void AppManager::RemoteSettingsUpdateCompleted(bool, bool, int) {
    debugLine("GM >>> Got remote settings!");
    const RemoteSettings& remote = services().remoteSettings;
    const std::string store = PreferenceStore::shared().getString(kStoreKey);
    // Keys start with the store name, as in "apple_version_is_locked_" followed by the version. A
    // locked version returns before push and ads are touched; an absent key counts as unlocked.
    if (remote.getBool(store + "_version_is_locked_" + version(), false)) {
        log::warning("This version of the game is locked by the remote settings");
        object().runtime().loadScene(kBlockingScene);
        return;
    }
    registerForPushNotifications();
    remoteSettingsHasBanner = remote.getBool(store + "_has_banner", true);
    // Refreshed by every completion that passes the lock, so a new pacing value takes effect even
    // though the ads themselves are requested once.
    remoteSettingsInterstitialInOffset = remote.getInt(store + "_interstitial_in_offset", 6);
    checkBannerAdFromRemoteSettings();
    checkInterstitialAdFromRemoteSettings();
}

void AppManager::checkBannerAdFromRemoteSettings() {
    // The flag is set only when a banner is really requested, so a later completion that turns
    // banners on can still request the first one.
    if (!remoteSettingsHasBanner || didRequestBanner) return;
    didRequestBanner = true;
    requestBannerAd();
}

void AppManager::checkInterstitialAdFromRemoteSettings() {
    // Does not look at the pacing value: a negative one stops the showing, not this request.
    if (didRequestInterstitial) return;
    didRequestInterstitial = true;
    requestInterstitialAd();
}

// ---- banner ------------------------------------------------------------------------------------

void AppManager::requestBannerAd() {
    debugLine("GM >>> Get a banner");
    bannerView = services().ads.createBanner(admobBannerAdUnitId, AdSize::AdaptiveFullWidth,
                                             AdPosition::Bottom);
    // The listener goes on before loadAd so that the load event cannot come before it.
    bannerView->onAdLoaded.add([this](BannerView& sender) { HandleAdLoaded(sender); });
    bannerView->loadAd();
}

void AppManager::HandleAdLoaded(BannerView&) {
    AddBanner();
}

float AppManager::getBannerHeight(float screenHeightPixels, float dpi) {
    // A platform that reports no density is taken at the baseline density.
    const float density = dpi > 0.0f && std::isfinite(dpi) ? dpi : Screen::kDefaultDpi;
    // Works in density-independent units and turns the result back into pixels. For example, at
    // twice the baseline density a screen 1920 pixels high gives s = 2 and h = 960, so 90 units,
    // or 180 pixels. The limits are strict: h = 720 gives 50 units and h = 400 gives 32.
    const float s = density / Screen::kDefaultDpi;
    const float h = screenHeightPixels / s;
    const float units = h > 720.0f ? 90.0f : h > 400.0f ? 50.0f : 32.0f;
    return units * s;
}

float AppManager::getBannerHeight() const {
    return getBannerHeight(static_cast<float>(Screen::height()), Screen::dpi());
}

// ---- interstitial and pacing --------------------------------------------------------------

void AppManager::requestInterstitialAd() {
    debugLine("GM >>> Get an interstitial");
    interstitial = services().ads.createInterstitial(admobInterstitialAdUnitId);
    interstitial->onAdClosed.add([this](InterstitialAd& sender) { refreshInterstitialAd(sender); });
    interstitial->loadAd();
}

// Destroys the closed ad and requests another, whose own close event leads back here, so one is
// kept in preparation.
void AppManager::refreshInterstitialAd(InterstitialAd&) {
    if (interstitial) interstitial->destroy();
    requestInterstitialAd();
}

void AppManager::showInterstitialAd() {
    // Does nothing while no ad has been requested or the current one is still loading.
    if (interstitial && interstitial->isLoaded()) interstitial->show();
}

void AppManager::checkIfInterstitialInShouldShow() {
    // A negative value switches the paced interstitials off and leaves the counter as it is.
    if (remoteSettingsInterstitialInOffset < 0) return;
    PreferenceStore& store = PreferenceStore::shared();
    // The counter is created with 1 at start-up; an absent one counts as that.
    const int count = store.getInt(kInterstitialOffsetKey, 1);
    // With a value of 6 and a counter at 1, five calls raise the counter to 6 and the sixth resets
    // it to 1 and shows the ad. A value of 0 or 1 shows on each call.
    if (count < remoteSettingsInterstitialInOffset) {
        store.setInt(kInterstitialOffsetKey, count + 1);
        store.persist();
        return;
    }
    store.setInt(kInterstitialOffsetKey, 1);
    store.persist();
    showInterstitialAd();
}

// Moves the counter without showing anything: true brings the next interstitial one step nearer,
// false starts the wait again from 1.
void AppManager::incrementInterstitialInOffset(bool increment) {
    PreferenceStore& store = PreferenceStore::shared();
    store.setInt(kInterstitialOffsetKey,
                 increment ? store.getInt(kInterstitialOffsetKey, 1) + 1 : 1);
    store.persist();
}

// ---- push
// ----------------------------------------------------------------------------------------

void AppManager::registerForPushNotifications() {
    // The amazon build gets neither listener, and pushListening_ stays false.
    if (PreferenceStore::shared().getString(kStoreKey) == "amazon") return;
    // Every remote-settings completion comes here; the listeners go on once.
    if (pushListening_) return;
    PushService& push = services().push;
    tokenListener_ = push.addTokenReceived(
        [this](PushService& sender, const std::string& token) { OnTokenReceived(sender, token); });
    messageListener_ = push.addMessageReceived(
        [this](PushService& sender, const PushMessage& e) { OnMessageReceived(sender, e); });
    pushListening_ = true;
}

void AppManager::OnTokenReceived(PushService&, const std::string& token) {
    debugLine("Received Registration Token: " + token);
}

void AppManager::OnMessageReceived(PushService&, const PushMessage& e) {
    debugLine("Received a new message from: " + e.from);
}

// ---- banner room -----------------------------------------------------------------------------

void AppManager::AddBanner() {
    // BannerMove adds the height to the panel's current offset, so a second load event would raise
    // every panel twice without this flag.
    if (didAddBannerOffset) return;
    didAddBannerOffset = true;
    if (auto* holder = getComponent<BannerHolder>()) holder->SetBanner(true);
}

void AppManager::RemoveBanner() {
    if (auto* holder = getComponent<BannerHolder>()) holder->SetBanner(false);
}

}  // namespace clay
