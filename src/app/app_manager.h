// The flow controller of the game scene, one component on the shared manager
// object (beside DataPotteryManager, PriceManager, UIManager and
// BannerHolder). It starts the game (open counter, store and ad identifiers,
// debug mode, start gate, first version, ad services, remote settings, the
// fade from black, music, main menu) and switches modes: every change of mode
// is a transition wrapped in a fade through black (MainMenuAnim: fade to black
// in 0.1 s, the action, fade back in 0.2 s), and firing is the kiln sequence
// FiringPottery. It also holds the pot operations (save, view with the slide,
// load, reset, the catalogue choices, the category display), the photograph
// requests, and the advertising duties: banner, interstitial and its pacing,
// remote settings, push registration and the room made for the banner.
//
// Back-button indices the modes select: 0 main menu, 1 library, 2 throwing
// (or painting resumed), 3 camera and firing, 4 settings, 5 coin container,
// 6 painting after firing. The auction selects none.
//
// Taps and keys during a change of mode act once: a wrapped transition asked
// for again before the first one's action has run is dropped, a photograph is
// not asked for again until the library it leads to has opened, and the kiln
// does not start while it runs. (The screen manager's overlay also catches
// taps while the screen goes to black.) Two different transitions may run at
// once, each with its own fades; their actions run in the order they were
// asked for.
//
// Notifications of the ad, remote-settings and push services arrive on the
// main loop (platform/services); every listener this component adds is taken
// off again when it goes. Scene-set references live as long as the scene; a
// missing one is skipped.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "catalogue/catalogue_items.h"
#include "catalogue/pottery_points.h"
#include "platform/core/hook.h"
#include "platform/core/keyed_curve.h"
#include "platform/core/math.h"
#include "platform/runtime/component.h"
#include "ui/button_press_curve.h"

namespace clay {

class AndroidBackButton;
class BannerView;
class CameraScreenShot;
class DataPotteryManager;
class EnvironmentControl;
class InterstitialAd;
class PopUpAnimation;
class PushService;
class SceneObject;
class Services;
class TouchControl;
class UIManager;
struct TakenPhotograph;
struct PushMessage;

class AppManager : public Component, public ButtonPressCurve {
public:
    static constexpr const char* kInterstitialOffsetKey = "interstitial_in_offset";
    static constexpr const char* kStoreKey = "store";
    static constexpr const char* kDebugKey = "is_debug";
    static constexpr const char* kFirstVersionKey = "firstDownloadedVersion";
    static constexpr const char* kRateUsKey = "RateUs";
    static constexpr const char* kBlockingScene = "CrashScene";
    static constexpr const char* kMusicTrack = "deep-in-the-jungle";
    // Starts of one version on one day from which that version is blocked for good.
    static constexpr int kOpensPerDayLimit = 100;

    // Back-button indices of the modes.
    static constexpr int kBackMainMenu = 0;
    static constexpr int kBackLibrary = 1;
    static constexpr int kBackThrowing = 2;
    static constexpr int kBackCamera = 3;  // also firing
    static constexpr int kBackSettings = 4;
    static constexpr int kBackCoinContainer = 5;
    static constexpr int kBackPainting = 6;

    std::string storeSource = "googleplay";  // scene-set
    bool isDebug = false;                    // scene-set
    bool showMediationTestSuites = false;    // scene-set
    // scene-set: the scale of a pressed button over time (ButtonSoundEffect); none: no spring.
    std::shared_ptr<KeyedCurve> buttonAnimationEffect;
    std::shared_ptr<KeyedCurve> buttonPressCurve() const override { return buttonAnimationEffect; }
    DataPotteryManager* dataManager = nullptr;         // scene-set
    TouchControl* potteryController = nullptr;         // scene-set
    UIManager* uIManager = nullptr;                    // scene-set
    EnvironmentControl* environmentControl = nullptr;  // scene-set
    AndroidBackButton* androidBackButton = nullptr;    // scene-set
    CameraScreenShot* mCamera = nullptr;               // scene-set
    SceneObject* quickFix = nullptr;                   // scene-set
    bool editedMood = false;
    Vec3 initP{0.0f};

    // ---- ad identifiers ------------------------------------------------------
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

    std::unique_ptr<BannerView> bannerView;
    std::unique_ptr<InterstitialAd> interstitial;
    bool didRequestBanner = false;
    bool didRequestInterstitial = false;
    bool remoteSettingsHasBanner = false;
    int remoteSettingsInterstitialInOffset = 0;
    bool didAddBannerOffset = false;

    // ---- pot operations' state -----------------------------------------------
    std::string currentId;
    SequenceHandle lerpPottery;
    SequenceHandle deformingPreset;

    AppManager();
    ~AppManager() override;

    // ---- transitions ------------------------------------------------------------
    // Fade to black (0.1 s), the action, fade back (0.2 s).
    Sequence MainMenuAnim(std::function<void()> action);
    void BackToMainMenu();
    void OpenLibrary();
    void OpenLibrary(int i);
    // The newest pot is selected; which one that is is read when the library opens.
    void OpenLibraryLastItem();
    void OpenCamera();
    void OpenSettings();
    void StartNewPottery(bool newPottery);
    // Fires the pot in the kiln, then painting.
    void OpenEditMode();
    Sequence FiringPottery();
    // Opens the coin container pop-up when coins wait in it.
    void CollectFromContainer(PopUpAnimation* panel);
    // The back key's way of closing the coin container pop-up: it closes and
    // selects the main menu's index (its own buttons leave index 5).
    void CloseCoinContainer(PopUpAnimation* panel);
    void QuitGame();

    // Whether the kiln sequence is running.
    bool isFiring() const;
    // Whether the auction screen shows.
    bool isAuctionShown() const;

    // ---- pot operations ---------------------------------------------------------
    void SavePottery(bool goToAuction);
    void ViewPottery(const PotteryPoints& pp);
    Sequence OpenPottery(PotteryPoints pp, Handle<Texture> bg);
    void LoadPottery();
    void ResetPottery();
    // Each counts one choice for the interstitial pacing, then applies an item
    // of its own kind and ignores any other (or none).
    void SetPart(const Info* ss);
    void SetPattern(const Info* ss);
    void SetBackground(const Info* ss);
    void SetColor(const Info* ss);
    void SetPredefineShap(const Info* ss);
    void SetPart(const Info& ss) { SetPart(&ss); }
    void SetPattern(const Info& ss) { SetPattern(&ss); }
    void SetBackground(const Info& ss) { SetBackground(&ss); }
    void SetColor(const Info& ss) { SetColor(&ss); }
    void SetPredefineShap(const Info& ss) { SetPredefineShap(&ss); }
    // Category 0 parts, 1 colours, 2 patterns, after a short delay.
    void DelayDisplay(int i);
    Sequence DelayDisplaySequence(int i);
    void DisplayParts();
    void DisplayColors();
    void DisplayPatterns(int i);

    // ---- photographs ------------------------------------------------------------
    void TakeScreenShot();
    void UpdateScreenShot();
    // The picture taker's photograph: the library takes it as its last one; a
    // new photograph saves the pot and opens the library on it, a retake
    // rewrites the retaken pot's record with the picture and the chosen
    // background and reopens the library on its place.
    void PhotographTaken(TakenPhotograph photograph);
    // Whether a photograph was asked for and the library it leads to has not opened yet.
    bool isPhotographUnderWay() const;

    // ---- start gates, ads, remote settings, push, banner room ---------------------
    // "open_count_" + local date + "_" + version.
    static std::string OpenCountKey();
    static std::string BlockKey();
    void requestBannerAd();
    void HandleAdLoaded(BannerView& sender);
    // The banner's height in pixels for the screen as it is now.
    float getBannerHeight() const;
    static float getBannerHeight(float screenHeightPixels, float dpi);
    void requestInterstitialAd();
    void refreshInterstitialAd(InterstitialAd& sender);
    void showInterstitialAd();
    void checkIfInterstitialInShouldShow();
    void incrementInterstitialInOffset(bool increment);
    void checkBannerAdFromRemoteSettings();
    void checkInterstitialAdFromRemoteSettings();
    void RemoteSettingsUpdateCompleted(bool wasUpdatedFromServer, bool settingsChanged,
                                       int serverResponse);
    void registerForPushNotifications();
    void OnTokenReceived(PushService& sender, const std::string& token);
    void OnMessageReceived(PushService& sender, const PushMessage& e);
    void AddBanner();
    void RemoveBanner();
    // Whether this run stopped at the start gate.
    bool blockedAtStart() const { return blockedAtStart_; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    enum Transition {
        kToMainMenu,
        kToLibrary,
        kToCamera,
        kToSettings,
        kToThrowing,
        kToSave,
        kTransitionCount
    };
    // Starts MainMenuAnim for `action` unless a transition of the same kind is
    // still before its action.
    void transition(Transition kind, std::function<void()> action);
    bool pending(Transition kind) const { return pending_[kind] > 0; }

    void leaveCamera();
    void backIndex(int i);
    void setWheel(bool userInput, float speed);
    void setWheelUserInput(bool userInput);
    void backToMainMenuAction();
    void openLibraryAction(int openLast);
    void cameraAction();
    void startNewPotteryAction(bool newPottery);
    void savePotteryAction(bool goToAuction);
    void offerRating();

    // Start-up steps.
    void countOpening();
    void selectStore();
    void configureDebug();
    bool startGateCloses();
    void recordFirstVersion();
    void initialiseAdServices();
    void requestRemoteSettings();
    Services& services();
    void debugLine(const std::string& text) const;

    std::array<int, kTransitionCount> pending_{};
    // The services the listeners below were added to (they may go first).
    std::weak_ptr<Services> listenedServices_;
    SequenceHandle firing_;
    bool blockedAtStart_ = false;
    ListenerHandle remoteSettingsListener_;
    bool remoteSettingsListening_ = false;
    ListenerHandle tokenListener_;
    ListenerHandle messageListener_;
    bool pushListening_ = false;
};

}  // namespace clay
