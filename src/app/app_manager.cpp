// AppManager: start-up, the transition wrapper and every transition, firing,
// the coin container and quitting.
#include "app/app_manager.h"

#include <algorithm>

#include "app/android_back_button.h"
#include "app/camera_locations.h"
#include "app/camera_screen_shot.h"
#include "app/environment_control.h"
#include "app/ui_manager.h"
#include "economy/price_manager.h"
#include "library/data_pottery_manager.h"
#include "library/pot_in_progress.h"
#include "paint/dynamic_texture.h"
#include "platform/audio/sound_service.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/time.h"
#include "platform/render/halo.h"
#include "platform/render/light.h"
#include "platform/render/particle_emitter.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/transform.h"
#include "platform/store/preference_store.h"
#include "ui/pop_up_animation.h"
#include "ui/ui_auction_panel.h"
#include "ui/ui_edit_pottery.h"
#include "wheel/rotate.h"
#include "wheel/touch_control.h"

namespace clay {
namespace {

// Scene references may be missing, so null is accepted and callers need no check of their own.
void show(SceneObject* object, bool on) {
    if (object) object->setActive(on);
}

}  // namespace

// The three members after `advertising` are references bound to fields of `adverts`, so a write
// under either name is seen under both. They cannot be rebound, and `adverts` has to outlive this
// component.
AppManager::AppManager(AdvertisingControl& adverts)
    : advertising(adverts),
      showMediationTestSuites(adverts.showMediationTestSuites),
      admobAppId(adverts.admobAppId),
      remoteSettingsInterstitialInOffset(adverts.remoteSettingsInterstitialInOffset) {}
AppManager::~AppManager() = default;

// ---- start-up ----------------------------------------------------------------------

void AppManager::awake() {
    countOpening();
    if (potteryController) {
        initP = potteryController->transform().position();
        potteryController->StopEditing();
    }
}

void AppManager::start() {
    // The order matters: the store is recorded before anything reads the identifiers chosen for
    // it, and the gate is asked before the ad services start.
    selectStore();
    configureDebug();
    // A run stopped here gets no services, no fade from black, no music and no menu.
    if (startGateCloses()) return;
    recordFirstVersion();
    advertising.StartServices();
    if (uIManager) {
        uIManager->StopFading(0.2f);
        uIManager->SetContinueButton(hasPotInProgress());
    }
    setWheel(true, 0.0f);
    audio::SoundService::instance().playMusic(kMusicTrack);
    if (environmentControl) environmentControl->OpenMainMenu();
}

// ---- helpers -------------------------------------------------------------------------

void AppManager::backIndex(int i) {
    // SetCurrentBackButton turns an index beyond the authored table into 0, so a table of six
    // entries would answer kBackPainting (6) with the main menu's entry.
    if (androidBackButton) androidBackButton->SetCurrentBackButton(i);
}

// Writes both the input flag and the speed. setWheelUserInput below changes the flag alone, for
// modes that keep the speed the wheel already has.
void AppManager::setWheel(bool userInput, float speed) {
    if (!potteryController || !potteryController->potteryRotation) return;
    potteryController->potteryRotation->UserInput = userInput;
    potteryController->potteryRotation->rotationSpeed = speed;
}

void AppManager::setWheelUserInput(bool userInput) {
    if (potteryController && potteryController->potteryRotation)
        potteryController->potteryRotation->UserInput = userInput;
}

bool AppManager::hasPotInProgress() const {
    // The stored copy counts too, because a library pot may hold the wheel while the pot in
    // progress waits in the store.
    return potInProgressOnWheel_ || PotInProgress::Stored();
}

void AppManager::keepPotInProgress() {
    // potOnItsScreen_ works as a "not yet stored" mark. It is cleared before the write, so a
    // second call does nothing until throwing, painting or the end of a firing sets it again.
    // potInProgressOnWheel_ keeps library pots out of the single slot.
    if (!potOnItsScreen_ || !potInProgressOnWheel_ || !potteryController) return;
    potOnItsScreen_ = false;
    // editedMood goes in as the pot's fired flag; restorePotInProgress reads it back as
    // kept->fired.
    PotInProgress::Keep(potteryController->potOnWheel(), editedMood);
}

bool AppManager::restorePotInProgress() {
    std::optional<PotInProgress> kept = PotInProgress::Read();
    if (!kept || !potteryController) return false;
    const bool wasLibraryPot = potteryController->IsLoadedFromLibrary();
    // Cleared as a probe: LoadPottery sets it when it accepts the pot, so finding it still false
    // afterwards means a refusal. The old flag and lump weight are held back so that a refusal can
    // restore them.
    potteryController->loadedPottery = false;
    // The lump's weight first: the painter's band overlay and the part take it.
    const float lump = potteryController->currentDeformed;
    potteryController->currentDeformed = kept->pot.deformedPertancage;
    // A fired pot gets the painter set up as the kiln leaves it (its touch
    // plane, the band overlay), and then its own layers.
    if (kept->fired) potteryController->StartEditing(false);
    potteryController->LoadPottery(kept->pot);
    if (!potteryController->IsLoadedFromLibrary()) {  // refused, with a warning
        potteryController->loadedPottery = wasLibraryPot;
        potteryController->currentDeformed = lump;
        return false;
    }
    // LoadPottery takes it for a library pot, fired: this one is neither unless it was fired.
    potteryController->loadedPottery = false;
    potteryController->estimatedPrice = kept->estimatedPrice;
    // An unfired pot has to lose the fired look that loading gave it.
    if (!kept->fired) potteryController->SetunFiredtexture();
    editedMood = kept->fired;
    // The wheel holds either the pot in progress or a library pot, so this flag and
    // libraryPotOnWheel_ change together. Setting one without the other would let the wrong pot be
    // stored or cleared.
    potInProgressOnWheel_ = true;
    libraryPotOnWheel_.clear();
    // The library slides its pot in again next time.
    currentId.clear();
    if (kept->fired) {
        // The painting opens as the kiln leaves it: the first pattern in hand.
        DisplayPatterns(0);
        DynamicTexture* painter = potteryController->customizingPottery;
        // Both the list of pattern categories and the first category may be empty; the painter
        // then keeps the pattern it has.
        if (painter && dataManager && !dataManager->texturePatternHolder.empty() &&
            !dataManager->texturePatternHolder[0].textures.empty())
            painter->toMultiple = dataManager->texturePatternHolder[0].textures[0];
        if (uIManager && uIManager->editCanvas) uIManager->editCanvas->ResetCategoryButtons();
    }
    return true;
}

void AppManager::clearSoldPot() {
    // Acts only on a pot that came from the library; the pot in progress is never cleared here,
    // since its libraryPotOnWheel_ is empty.
    if (libraryPotOnWheel_.empty() || !potteryController || !dataManager ||
        !potteryController->IsLoadedFromLibrary())
        return;
    const auto& listed = dataManager->potteries;
    // An id that is still listed means the pot was not sold, so it stays on the wheel.
    if (std::any_of(listed.begin(), listed.end(),
                    [&](const PotteryPoints& p) { return p.id == libraryPotOnWheel_; }))
        return;
    libraryPotOnWheel_.clear();
    currentId.clear();
    potteryController->ShowFreshLump();
}

void AppManager::onApplicationQuit() {
    keepPotInProgress();
}

void AppManager::leaveCamera() {
    // A retake that ends without a photograph ends here, or the next pot's
    // photograph would replace the library pot's.
    if (mCamera) mCamera->SetUpdatePic();
}

bool AppManager::isFiring() const {
    // True until FiringPottery has run to its end, closing fade included, not just while the bar
    // fills.
    return isRunning(firing_);
}

bool AppManager::isAuctionShown() const {
    return uIManager && uIManager->auctionPanel &&
           uIManager->auctionPanel->object().activeInHierarchy();
}

// ---- the transition wrapper --------------------------------------------------------------

Sequence AppManager::MainMenuAnim(std::function<void()> action) {
    // Without a screen manager there is no fade and the action runs straight away.
    if (uIManager) co_await uIManager->StartFade(0.1f, true);
    // The screen is black at this point, which hides the change of panels, camera and pot.
    if (action) action();
    if (uIManager) co_await uIManager->StartFade(0.2f, false);
}

void AppManager::transition(Transition kind, std::function<void()> action) {
    // The count covers only the time before the action. While the screen fades back in, the same
    // kind of transition can be asked for again.
    if (pending(kind)) {
        debugLine("A change of screen is already under way; the request is dropped");
        return;
    }
    // Released when the action has run, or when the wrapper goes without running it.
    struct Pending {
        // A handle rather than a plain pointer, because the wrapper may be destroyed after the
        // component has gone.
        Handle<AppManager> app;
        Transition kind;
        explicit Pending(AppManager& a, Transition k) : app(&a), kind(k) { ++a.pending_[k]; }
        ~Pending() {
            if (AppManager* a = app.get()) --a->pending_[kind];
        }
    };
    // std::function needs a callable that can be copied. Sharing one mark lets all copies of the
    // lambda count as a single request, and the counter drops once.
    auto mark = std::make_shared<Pending>(*this, kind);
    startSequence(MainMenuAnim([mark, action = std::move(action)]() mutable {
        // Moved out of the lambda so that the mark is released when the action ends. Left in the
        // capture, it would last as long as the sequence and block this kind during the fade back
        // too.
        auto ran = std::move(mark);
        action();
        ran.reset();
    }));
}

// ---- transitions --------------------------------------------------------------------------

void AppManager::BackToMainMenu() {
    transition(kToMainMenu, [this] { backToMainMenuAction(); });
}

void AppManager::backToMainMenuAction() {
    leaveCamera();
    // The pot is stored before StopEditing and before the Continue button is worked out below.
    keepPotInProgress();
    clearSoldPot();
    backIndex(kBackMainMenu);
    if (uIManager) uIManager->BackToMainMenu();
    if (potteryController) potteryController->StopEditing();
    if (environmentControl) environmentControl->OpenMainMenu();
    setWheel(true, 0.0f);
    if (uIManager) {
        uIManager->SetContinueButton(hasPotInProgress());
        uIManager->SetLibraryButton(dataManager && !dataManager->GetAllPotteries().empty());
    }
}

void AppManager::OpenLibrary() {
    transition(kToLibrary, [this] { openLibraryAction(0); });
}

void AppManager::OpenLibrary(int i) {
    // All three ways into the library share one kind, so while one waits for its action the others
    // are dropped.
    transition(kToLibrary, [this, i] { openLibraryAction(i); });
}

void AppManager::OpenLibraryLastItem() {
    // The newest pot is counted when the library opens: a save started in the
    // same frame has run its action by then.
    transition(kToLibrary, [this] {
        const int count = dataManager ? static_cast<int>(dataManager->GetAllPotteries().size()) : 0;
        // Three pots give index 2; an empty library gives -1, which is passed on as it is.
        openLibraryAction(count - 1);
    });
}

void AppManager::openLibraryAction(int openLast) {
    leaveCamera();
    keepPotInProgress();
    backIndex(kBackLibrary);
    if (uIManager && dataManager)
        uIManager->PopulateLibrary(
            &dataManager->GetAllPotteries(), [this](const PotteryPoints& pp) { ViewPottery(pp); },
            this, openLast);
    if (environmentControl) environmentControl->OpenLibrary();
}

void AppManager::OpenCamera() {
    transition(kToCamera, [this] { cameraAction(); });
}

void AppManager::cameraAction() {
    // leaveCamera is not called here, unlike in the other modes: it would end the retake whose
    // backdrop openCameraBackdrops is about to look up.
    keepPotInProgress();
    backIndex(kBackCamera);
    if (uIManager && uIManager->editCanvas) show(&uIManager->editCanvas->object(), true);
    setWheelUserInput(true);
    openCameraBackdrops();
    if (potteryController) potteryController->StopEditing();
    if (environmentControl) environmentControl->SetPotteryHolderDiplaying();
}

void AppManager::openCameraBackdrops() {
    if (!uIManager || !dataManager) return;
    const auto& categories = dataManager->textureBackgroundHolder;
    if (categories.empty()) {
        log::warning("The catalogue has no background category to photograph the pot against");
        return;
    }
    // A retake opens on the backdrop its pot was photographed against, so that
    // Save alone keeps it; a new pot's photograph starts on the first.
    size_t category = 0;
    int item = 0;
    if (mCamera && mCamera->updatePic) {
        const std::string& id = mCamera->potteryPoints.backgroundID;
        // The texture name is the part before the first '~': "wood~2" gives "wood". Without a '~',
        // find returns npos and substr keeps the whole id.
        const std::string name = id.substr(0, id.find('~'));
        // The first texture with that name wins, in category order. An empty name or one no longer
        // in the catalogue leaves category 0, item 0.
        bool found = false;
        for (size_t c = 0; c < categories.size() && !found && !name.empty(); ++c)
            for (size_t i = 0; i < categories[c].textures.size() && !found; ++i)
                if (const Texture* t = categories[c].textures[i].get(); t && t->name == name) {
                    category = c;
                    item = static_cast<int>(i);
                    found = true;
                }
    }
    uIManager->OpenCameraPic(categories[category], static_cast<int>(category), item);
}

void AppManager::OpenSettings() {
    transition(kToSettings, [this] {
        leaveCamera();
        keepPotInProgress();
        backIndex(kBackSettings);
        if (uIManager) uIManager->OpenSettings();
    });
}

void AppManager::StartNewPottery(bool newPottery) {
    transition(kToThrowing, [this, newPottery] { startNewPotteryAction(newPottery); });
}

void AppManager::startNewPotteryAction(bool newPottery) {
    leaveCamera();
    if (newPottery) {
        // The pot the player leaves for a new one is not kept.
        PotInProgress::Forget();
        // Persisted at once, so that a run killed soon afterwards does not offer the abandoned pot
        // again.
        PreferenceStore::shared().persist();
        if (dataManager) dataManager->potteryName.clear();
        onNewPot.invoke();
    } else if (!potInProgressOnWheel_) {
        // Continue is off without one; the camera's way back never leaves it.
        restorePotInProgress();
    }
    if (environmentControl) environmentControl->OpenEditMode();
    backIndex(kBackThrowing);
    if (environmentControl) environmentControl->SetPotteryHolderDeforming();
    if (newPottery) {
        if (potteryController) potteryController->ResetPottery();
        if (uIManager && uIManager->editCanvas) uIManager->editCanvas->ForgetPresetChoice();
        // Also decides the branch below: false opens the throwing menu, true resumes painting.
        editedMood = false;
        potInProgressOnWheel_ = true;
        libraryPotOnWheel_.clear();
        currentId.clear();
    }
    // Stays false when nothing could be restored, so whatever else is on the wheel is not stored
    // as the pot in progress.
    potOnItsScreen_ = potInProgressOnWheel_;
    // Undoes the switch-off that FiringPottery makes at its start.
    if (potteryController) potteryController->setEnabled(true);
    if (editedMood) {
        if (potteryController) potteryController->StartEditing(true);
        if (uIManager) uIManager->OpenCustomuzationMenu();
        if (potteryController && potteryController->potteryRotation)
            potteryController->potteryRotation->rotationSpeed = 5.0f;
    } else if (uIManager && dataManager) {
        uIManager->OpenEditMenu(dataManager->predefineShapeHolder);
    }
    if (environmentControl && environmentControl->cameraMovement)
        environmentControl->cameraMovement->SetTargetLocation(0, true);
    // Changes the flag alone, so the speed of 5 set for painting stays.
    setWheelUserInput(false);
}

// ---- firing ----------------------------------------------------------------------------------

void AppManager::OpenEditMode() {
    if (isFiring()) {
        debugLine("The kiln is already firing; the request is dropped");
        return;
    }
    backIndex(kBackCamera);
    // Stored before the kiln starts, with editedMood as it stands: a run killed in mid-firing
    // gives a newly thrown pot back unfired.
    keepPotInProgress();
    firing_ = startSequence(FiringPottery());
}

Sequence AppManager::FiringPottery() {
    // Nothing on the screen acts until the painting is open.
    std::unique_ptr<UIManager::InputHold> hold = uIManager ? uIManager->holdInput() : nullptr;
    // These pointers are fetched once and used across every wait below, which relies on scene
    // objects living as long as the scene. Each may be null and is checked at each use.
    EnvironmentControl* env = environmentControl;
    UIEditPottery* editor = uIManager ? uIManager->editCanvas : nullptr;
    Light* firstLight = env ? env->firstLight : nullptr;
    Light* secondLight = env ? env->secondLight : nullptr;
    ParticleEmitter* fire = env ? env->fireParticle : nullptr;
    Rotate* wheel = potteryController ? potteryController->potteryRotation : nullptr;

    if (env) env->SetFiringEnvironment();
    if (potteryController) potteryController->setEnabled(false);
    double t = 0.0;
    constexpr double kFiringLength = 5.0;
    // Both intensities are noted before the red glow is set up and put back once the kiln is done.
    const float firstIntensity = firstLight ? firstLight->intensity : 0.0f;
    const float secondIntensity = secondLight ? secondLight->intensity : 0.0f;
    if (uIManager) co_await uIManager->StartFade(0.4f, true);

    if (editor) editor->OpenFiringPanel();
    // The wheel's speed on entering the kiln is where the ramp in the loop starts.
    const float r = wheel ? wheel->rotationSpeed : 0.0f;
    if (fire) {
        show(&fire->object(), true);
        fire->emitting = true;
    }
    Component* halo = firstLight ? firstLight->object().getComponentByTypeName("Halo") : nullptr;
    if (firstLight) firstLight->color = Color{1.0f, 0.0f, 0.0f, 1.0f};
    if (secondLight) secondLight->intensity = 0.3f;
    if (halo) halo->setEnabled(true);
    // Not awaited, so the picture comes back while the loop below is already running.
    if (uIManager) uIManager->StopFading(3.5f);

    while (!Time::reached(t, kFiringLength)) {
        // Progress is taken before the frame's time is added, so the first pass works with 0.
        const float d = static_cast<float>(t / kFiringLength);
        t += Time::deltaTime();
        co_await endOfFrame();
        // The wheel climbs from r to 5 in the first two thirds of the firing, then holds. With r =
        // 0, t = 2 gives d = 0.4, a factor of 0.6 and a speed of 3; the factor reaches 1 at about
        // 3.3 seconds.
        if (wheel) wheel->rotationSpeed = r + (5.0f - r) * std::min(1.0f, 1.5f * d);
        if (editor) editor->SetFiringBar(smootherStep(d));
    }

    // Black again, so that the kiln's lights and fire are swapped for the painting set-up out of
    // sight.
    if (uIManager) co_await uIManager->StartFade(0.4f, true);
    if (env) show(env->ground, true);
    if (fire) fire->emitting = false;
    if (halo) halo->setEnabled(false);
    if (firstLight) firstLight->color = Color::white();
    if (fire) show(&fire->object(), false);
    if (potteryController) potteryController->StartEditing(false);
    if (uIManager) uIManager->OpenCustomuzationMenu();
    DisplayPatterns(0);
    // Emptied for the next firing.
    if (editor) editor->SetFiringBar(0.0f);
    if (potteryController) potteryController->SetFiredtexture();
    if (firstLight) firstLight->intensity = firstIntensity;
    if (secondLight) secondLight->intensity = secondIntensity;
    if (env) {
        env->SetMainMenuEnvironement();
        env->SetPotteryHolderPainting();
    }
    DynamicTexture* painter = potteryController ? potteryController->customizingPottery : nullptr;
    // The same choice of first pattern as in restorePotInProgress; a change to one needs the
    // other, or a resumed pot opens differently from a freshly fired one.
    if (painter && dataManager && !dataManager->texturePatternHolder.empty() &&
        !dataManager->texturePatternHolder[0].textures.empty())
        painter->toMultiple = dataManager->texturePatternHolder[0].textures[0];
    if (editor) editor->ResetCategoryButtons();
    if (uIManager) co_await uIManager->StartFade(0.4f, false);

    backIndex(kBackPainting);
    // Has to be set before keepPotInProgress, which stores it as the fired flag.
    editedMood = true;
    // Fired: stored at once, so that a kill while painting keeps the firing.
    potOnItsScreen_ = potInProgressOnWheel_;
    keepPotInProgress();
    // The store above cleared the mark. It is raised again because the player now paints, and
    // leaving the screen must store those strokes. For a library pot both assignments give false
    // and nothing is written.
    potOnItsScreen_ = potInProgressOnWheel_;
}

// ---- coin container, quitting ---------------------------------------------------------------

void AppManager::CollectFromContainer(PopUpAnimation* panel) {
    PriceManager* prices = getComponent<PriceManager>();
    // Leaves before the back index changes, so with no coins the back key keeps its present
    // meaning.
    if (!prices || prices->coinsContainer() <= 0) return;
    backIndex(kBackCoinContainer);
    if (panel) panel->OpenPanel();
}

void AppManager::CloseCoinContainer(PopUpAnimation* panel) {
    if (panel) panel->ClosePanel();
    backIndex(kBackMainMenu);
}

void AppManager::QuitGame() {
    // The pot in progress is not stored here; onApplicationQuit does that.
    object().runtime().quit();
}

}  // namespace clay
