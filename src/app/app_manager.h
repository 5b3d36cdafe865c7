// The flow controller of the game scene, one component on the shared manager
// object (beside DataPotteryManager, PriceManager, UIManager and
// BannerHolder and AdvertisingControl). It starts the game (open counter,
// store, the adverts' identifiers, debug mode, start gate, first version, the
// adverts' services, the fade from black, music, main menu) and switches modes: every change of
// mode is a transition wrapped in a fade through black (MainMenuAnim: fade to black in 0.1 s, the
// action, fade back in 0.2 s), and firing is the kiln sequence FiringPottery. It also holds the pot
// operations (save, view with the slide, load, reset, the catalogue choices, the category display),
// the photograph requests. The adverts, their pacing, the remote settings and push are the
// AdvertisingControl's, given at construction; the few of its fields and calls
// that callers reach through the flow controller are forwarded below.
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
// The pot in progress (library/pot_in_progress.h) is the pot started with New
// Pot and not yet saved. It is written to the store whenever it leaves its
// screen (throwing or painting: to the main menu, the library, the settings,
// the camera, the kiln, a quit), the library's pots take the wheel while the
// library is browsed, and Continue puts it back on the wheel as it was left
// (shape, firing, paint) when the wheel holds another pot, after a restart
// too. Continue can be pressed exactly when there is one. A save to the
// library ends it; New Pot starts another (and empties the name field, through
// onNewPot). A pot sold at the auction leaves the wheel: the main menu shows the
// fresh lump again.
//
// Scene-set references live as long as the scene; a missing one is skipped.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "app/advertising_control.h"
#include "catalogue/catalogue_items.h"
#include "catalogue/pottery_points.h"
#include "platform/core/hook.h"
#include "platform/core/keyed_curve.h"
#include "platform/core/math.h"
#include "platform/runtime/component.h"
#include "ui/button_press_curve.h"

namespace clay {

class AndroidBackButton;
class CameraScreenShot;
class DataPotteryManager;
class EnvironmentControl;
class PopUpAnimation;
class SceneObject;
class TouchControl;
class UIManager;
struct TakenPhotograph;

class AppManager : public Component, public ButtonPressCurve {
public:
    static constexpr const char* kInterstitialOffsetKey =
        AdvertisingControl::kInterstitialOffsetKey;
    static constexpr const char* kStoreKey = "store";
    static constexpr const char* kDebugKey = "is_debug";
    static constexpr const char* kFirstVersionKey = "firstDownloadedVersion";
    static constexpr const char* kRateUsKey = "RateUs";
    static constexpr const char* kBlockingScene = AdvertisingControl::kBlockingScene;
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

    // The adverts, on the same object, given at construction. The references
    // are its fields under the names scenes and tests still reach them by.
    AdvertisingControl& advertising;
    bool& showMediationTestSuites;  // scene-set
    std::string& admobAppId;
    int& remoteSettingsInterstitialInOffset;

    // Raised when New Pot starts a pot: the scene empties the name field.
    Hook<> onNewPot;

    // ---- pot operations' state -----------------------------------------------
    std::string currentId;
    SequenceHandle lerpPottery;
    SequenceHandle deformingPreset;

    explicit AppManager(AdvertisingControl& adverts);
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

    // Whether there is a pot in progress to continue (on the wheel or stored).
    bool hasPotInProgress() const;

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

    // ---- start gates -------------------------------------------------------------
    // "open_count_" + local date + "_" + version.
    static std::string OpenCountKey();
    static std::string BlockKey();
    // Counts one choice for the interstitial pacing (AdvertisingControl's).
    void checkIfInterstitialInShouldShow() { advertising.checkIfInterstitialInShouldShow(); }
    // Whether this run stopped at the start gate.
    bool blockedAtStart() const { return blockedAtStart_; }

protected:
    void awake() override;
    void start() override;
    void onApplicationQuit() override;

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
    // The pot in progress is stored when it leaves its screen.
    void keepPotInProgress();
    // Puts the stored pot in progress back on the wheel; false when there is none.
    bool restorePotInProgress();
    // The wheel shows the fresh lump when the library pot it held has been sold.
    void clearSoldPot();
    // Opens the camera's backdrops on the retaken pot's own, or on the first.
    void openCameraBackdrops();

    // Start-up steps.
    void countOpening();
    void selectStore();
    void configureDebug();
    bool startGateCloses();
    void recordFirstVersion();
    void debugLine(const std::string& text) const;

    std::array<int, kTransitionCount> pending_{};
    SequenceHandle firing_;
    bool blockedAtStart_ = false;
    // The wheel holds the pot in progress (not a library pot, not the scene's lump).
    bool potInProgressOnWheel_ = false;
    // It is on its screen (throwing or painting) and changed since it was stored.
    bool potOnItsScreen_ = false;
    // The id of the library pot on the wheel (saved or viewed); empty for none.
    std::string libraryPotOnWheel_;
};

}  // namespace clay
