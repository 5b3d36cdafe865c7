// The game's advertising, one component on the shared manager object beside
// the flow controller (AppManager), which starts it: the advertising
// identifiers of each store build and the debug build's test ones, the ad
// services' set-up, the remote settings that steer the adverts (banner switch,
// interstitial interval, version lock), the banner and the room made for it,
// the interstitial and its pacing, and push registration.
//
// Start-up comes in two steps, in the flow controller's order of persists:
// SelectIdentifiers(store, debug) once the store build is recorded (it creates
// the pacing counter with 1 when there is none), then StartServices() once the
// start gate has let the run through (the partners, the ad service, a request
// for the remote settings). Nothing is requested before: a control that is
// never started serves nothing. The first completion of the remote settings
// registers for push (never in the amazon build), requests the banner when the
// settings allow one and the interstitial; later ones request nothing again.
// A version the remote settings lock loads kBlockingScene instead.
//
// Pacing: each catalogue choice and each undo counts one
// (checkIfInterstitialInShouldShow); the count is kept in the preference store
// under kInterstitialOffsetKey. At the remote interval the count starts again
// at 1 and a loaded interstitial shows; a negative interval turns pacing off;
// before the settings arrive (interval 0) every choice shows one if loaded. A
// closed interstitial is replaced by a fresh one at once.
//
// The room for the banner is made once a run, through the BannerHolder on the
// same object (none: nothing moves): from the start, as soon as the services
// start with a banner unit to serve, so no screen moves when the banner
// arrives; a run whose remote settings switch the banner off gives the room
// back, and a run with no banner unit never makes it. The settings' last
// answer about the banner is kept in the preference store (kBannerAnswerKey,
// 1 or 0), so the next start makes the room only when that answer allowed a
// banner: a device told "no banner" lays out without it from the first frame,
// and when a later answer allows one again the room is made as it comes. The
// room follows the
// screen: after a resize it is made again for the banner of the new screen, in
// the new screen's canvas units. Notifications of the
// services arrive on the main loop; every listener this component adds is
// taken off again when it goes.
#pragma once

#include <memory>
#include <string>

#include "platform/core/hook.h"
#include "platform/core/math.h"
#include "platform/runtime/component.h"

namespace clay {

class BannerView;
class InterstitialAd;
class PushService;
class Services;
struct PushMessage;

class AdvertisingControl : public Component {
public:
    static constexpr const char* kInterstitialOffsetKey = "interstitial_in_offset";
    // The remote settings' last answer about the banner on this device: 1 a banner, 0 none.
    static constexpr const char* kBannerAnswerKey = "remote_settings_has_banner";
    static constexpr const char* kBlockingScene = "CrashScene";

    bool showMediationTestSuites = false;  // scene-set

    // ---- identifiers ---------------------------------------------------------
    // Selected for this run from the store build's own (below).
    std::string admobAppId;
    std::string admobBannerAdUnitId;
    std::string admobInterstitialAdUnitId;
    std::string mopubAdUnitId;
    // Configuration of each store build; the scene builder may replace them.
    std::string googleplayAdmobAppId = "clayspin-googleplay-app";
    std::string googleplayAdmobBannerAdUnitId = "clayspin-googleplay-banner";
    std::string googleplayAdmobInterstitialAdUnitId = "clayspin-googleplay-interstitial";
    std::string googleplayMopubAdUnitId = "clayspin-googleplay-exchange";
    std::string amazonAdmobAppId = "clayspin-amazon-app";
    std::string amazonAdmobBannerAdUnitId = "clayspin-amazon-banner";
    std::string amazonAdmobInterstitialAdUnitId = "clayspin-amazon-interstitial";
    std::string amazonMopubAdUnitId = "clayspin-amazon-exchange";
    std::string appleAdmobAppId = "clayspin-apple-app";
    std::string appleAdmobBannerAdUnitId = "clayspin-apple-banner";
    std::string appleAdmobInterstitialAdUnitId = "clayspin-apple-interstitial";
    std::string appleMopubAdUnitId = "clayspin-apple-exchange";
    // The advertising service's test identifiers, which debug builds use.
    std::string androidTestBannerAdUnitId = "ca-app-pub-0000000000000000/1000000001";
    std::string androidTestInterstitialAdUnitId = "ca-app-pub-0000000000000000/1000000002";
    std::string iosTestBannerAdUnitId = "ca-app-pub-0000000000000000/2000000001";
    std::string iosTestInterstitialAdUnitId = "ca-app-pub-0000000000000000/2000000002";

    // ---- state ---------------------------------------------------------------
    std::unique_ptr<BannerView> bannerView;
    std::unique_ptr<InterstitialAd> interstitial;
    bool didRequestBanner = false;
    bool didRequestInterstitial = false;
    bool remoteSettingsHasBanner = false;
    int remoteSettingsInterstitialInOffset = 0;
    bool didAddBannerOffset = false;

    AdvertisingControl();
    ~AdvertisingControl() override;

    // ---- start-up ------------------------------------------------------------
    // Takes this run's identifiers from the store build's (a store without any
    // gets a warning and serves nothing); debug runs take the test units.
    void SelectIdentifiers(const std::string& store, bool debug);
    void StartServices();
    // The store build chosen by SelectIdentifiers.
    const std::string& store() const { return store_; }

    // ---- remote settings -----------------------------------------------------
    void RemoteSettingsUpdateCompleted(bool wasUpdatedFromServer, bool settingsChanged,
                                       int serverResponse);
    void checkBannerAdFromRemoteSettings();
    void checkInterstitialAdFromRemoteSettings();

    // ---- banner ----------------------------------------------------------------
    void requestBannerAd();
    void HandleAdLoaded(BannerView& sender);
    // The banner's height in pixels for the screen as it is now.
    float getBannerHeight() const;
    static float getBannerHeight(float screenHeightPixels, float dpi);
    void AddBanner();
    void RemoveBanner();
    // The room is made at this moment.
    bool hasBannerRoom() const { return roomMade_; }

    // ---- interstitial and pacing -------------------------------------------------
    void requestInterstitialAd();
    void refreshInterstitialAd(InterstitialAd& sender);
    void showInterstitialAd();
    void checkIfInterstitialInShouldShow();
    void incrementInterstitialInOffset(bool increment);

    // ---- push ------------------------------------------------------------------
    void registerForPushNotifications();
    void OnTokenReceived(PushService& sender, const std::string& token);
    void OnMessageReceived(PushService& sender, const PushMessage& e);

protected:
    void update() override;
    void onDestroy() override;

private:
    Services& services();
    void debugLine(const std::string& text) const;
    // Keeps the settings' answer about the banner for the next start (persisted when it changed).
    void rememberBannerAnswer(bool hasBanner);

    std::string store_;
    bool debug_ = false;
    bool roomMade_ = false;
    // The screen the room was made for: its size in pixels and its density.
    Vec3 roomScreen_{0.0f};
    // The services the listeners below were added to (they may go first).
    std::weak_ptr<Services> listenedServices_;
    ListenerHandle remoteSettingsListener_;
    bool remoteSettingsListening_ = false;
    ListenerHandle tokenListener_;
    ListenerHandle messageListener_;
    bool pushListening_ = false;
};

}  // namespace clay
