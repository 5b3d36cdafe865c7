// AppManager: the operations on the pot itself (save, view with the slide,
// load, reset, the catalogue choices, the category display) and the
// photograph requests.
#include <algorithm>

#include "app/app_manager.h"
#include "app/camera_locations.h"
#include "app/camera_screen_shot.h"
#include "app/environment_control.h"
#include "app/ui_manager.h"
#include "economy/price_manager.h"
#include "library/data_pottery_manager.h"
#include "library/pot_in_progress.h"
#include "paint/dynamic_texture.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/time.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/transform.h"
#include "platform/store/preference_store.h"
#include "ui/rating_panel.h"
#include "ui/store_notice.h"
#include "ui/ui_edit_pottery.h"
#include "wheel/touch_control.h"

namespace clay {
namespace {

constexpr double kSlideHalf = 0.15;

// Turns elapsed seconds into an eased share of one half of the slide: 0.075 s is 0.5 before
// easing. The clamp keeps the pot between the two ends should a time run past kSlideHalf.
float slideFactor(double c) {
    return smootherStep(std::clamp(static_cast<float>(c / kSlideHalf), 0.0f, 1.0f));
}

}  // namespace

// ---- save -----------------------------------------------------------------------------

void AppManager::SavePottery(bool goToAuction) {
    // goToAuction is captured by value, so the action does not depend on this call still being on
    // the stack. While the transition is pending, isPhotographUnderWay() answers true.
    transition(kToSave, [this, goToAuction] { savePotteryAction(goToAuction); });
}

// The order matters: editing stops before the pot is read from the wheel, and the flags saying
// which pot stands there change only once the library has returned its record. A failed save
// leaves before them, so they still describe the pot as it was.
void AppManager::savePotteryAction(bool goToAuction) {
    leaveCamera();
    if (!potteryController || !dataManager) {
        log::warning("There is no pot or no library to save it in");
        return;
    }
    potteryController->StopEditing();
    PreferenceStore& store = PreferenceStore::shared();
    // An unnamed pot is named after the last id in the store: 7 gives "7Random", and a store
    // without that key gives "0Random".
    std::string name = dataManager->potteryName;
    if (name.empty())
        name = std::to_string(store.getInt(DataPotteryManager::kLastIdKey, 0)) + "Random";
    // The pot in progress ends with the save, in the save's own persist.
    const std::string inProgress = store.getString(PotInProgress::kKey);
    PotInProgress::Forget();
    std::optional<PotteryPoints> pp =
        dataManager->SavePottery(potteryController->potOnWheel(), name);
    if (!pp) {
        // Forget() has already run, so the text read beforehand is the copy to put back. An empty
        // text means there was no pot in progress, and none is recorded.
        if (!inProgress.empty()) store.setString(PotInProgress::kKey, inProgress);
        // The library warned; the pot stays on the wheel as it was, to be
        // saved again. A store that could not keep it is the player's to know.
        if (store.writeProblem() != PreferenceStore::WriteProblem::None)
            StoreNotice::Tell(StoreNotice::What::Pot);
        return;
    }
    editedMood = false;
    potInProgressOnWheel_ = false;
    potOnItsScreen_ = false;
    libraryPotOnWheel_ = pp->id;
    potteryController->SavedToLibrary();
    if (PriceManager::instance) PriceManager::instance->ResetTemp();
    // Comes before persist() so that the rating count it may set is kept by the same call.
    offerRating();
    store.persist();
    if (goToAuction) {
        if (uIManager) uIManager->OpenAuction(*pp);
        if (environmentControl) environmentControl->OpenAuction();
        debugLine("Open auction");
    }
}

// Asks at most twice, once past 3 pots and once past 6, with the stored count as the step reached.
// The fourth pot moves it from 0 to 1, the seventh from 1 to 2. Both tests look at the old count,
// so a player with 8 pots and a count of 0 goes to 1 now and to 2 at the next save. The caller
// must have checked dataManager and must persist the count.
void AppManager::offerRating() {
    PreferenceStore& store = PreferenceStore::shared();
    const int asked = store.getInt(kRateUsKey, 0);
    const size_t pots = dataManager->potteries.size();
    int next = asked;
    if (asked == 0 && pots > 3) next = 1;
    if (asked == 1 && pots > 6) next = 2;
    if (next == asked) return;
    store.setInt(kRateUsKey, next);
    if (uIManager && uIManager->rateUs) uIManager->rateUs->object().setActive(true);
}

// ---- view, slide, load, reset -----------------------------------------------------------

void AppManager::ViewPottery(const PotteryPoints& pp) {
    // The backdrop is set before the id is compared, so viewing the same pot again still brings
    // its background back, though the pot does not slide a second time.
    Texture* bg = dataManager ? dataManager->GetBackgroundTexture(pp.backgroundID) : nullptr;
    if (bg && environmentControl) environmentControl->Setbackround(bg);
    if (currentId == pp.id) return;
    currentId = pp.id;
    if (environmentControl) {
        if (environmentControl->cameraMovement)
            environmentControl->cameraMovement->SetTargetLocation(0, true);
        if (environmentControl->groundForPottery)
            environmentControl->groundForPottery->setActive(true);
    }
    // Two slides running at once would both set the pot's position, so the old one ends first.
    stopSequence(lerpPottery);
    lerpPottery = startSequence(OpenPottery(pp, Handle<Texture>(bg)));
}

// The pot's record is taken by value and the texture by handle because the sequence lives over
// many frames, longer than the caller's arguments. Each half lasts kSlideHalf: the old pot eases
// out to the left, the new one is loaded, and it eases in from the right.
Sequence AppManager::OpenPottery(PotteryPoints pp, Handle<Texture> bg) {
    if (!potteryController) co_return;
    Transform& pot = potteryController->transform();
    const Vec3 left = initP + Vec3(-5.0f, 0.0f, 0.0f);
    double c = 0.0;
    while (true) {
        pot.setPosition(glm::mix(initP, left, slideFactor(c)));
        co_await endOfFrame();
        c += Time::deltaTime();
        if (Time::reached(c, kSlideHalf)) break;
    }

    // The second half times itself from zero; with the first half's time left in, it would start
    // at its end.
    c = 0.0;
    if (Texture* picture = bg.get(); picture && environmentControl)
        environmentControl->Setbackround(picture);
    // The swap happens between the halves, with the old pot five units to the left. The next
    // position set is five units to the right. Both records of what is on the wheel change along
    // with it.
    potteryController->LoadPottery(pp);
    potInProgressOnWheel_ = false;
    libraryPotOnWheel_ = pp.id;

    const Vec3 right = initP + Vec3(5.0f, 0.0f, 0.0f);
    while (true) {
        pot.setPosition(glm::mix(right, initP, slideFactor(c)));
        co_await endOfFrame();
        c += Time::deltaTime();
        if (Time::reached(c, kSlideHalf)) break;
    }
    // The loop leaves before drawing its last step. With frames of 0.05 s the pot is drawn at 0,
    // 0.05 and 0.10 s, still short of initP, so it is put there exactly.
    pot.setPosition(initP);
}

// Changes the pot at once, without the slide, and leaves currentId alone. If the library has no
// such pot, the wheel and its flags stay as they are.
void AppManager::LoadPottery() {
    if (!dataManager || !potteryController) return;
    if (auto pot = dataManager->LoadPottery("MyP")) {
        potteryController->LoadPottery(*pot);
        potInProgressOnWheel_ = false;
        libraryPotOnWheel_ = pot->id;
    }
}

void AppManager::ResetPottery() {
    if (!potteryController) return;
    if (uIManager && uIManager->editCanvas) uIManager->editCanvas->ForgetPresetChoice();
    Hook<> after;
    after.add([this] {
        // Hidden and shown again, the main-menu effects start over.
        if (!environmentControl || !environmentControl->mainMenuEffects) return;
        environmentControl->mainMenuEffects->setActive(false);
        environmentControl->mainMenuEffects->setActive(true);
    });
    potteryController->ResetPottery(std::move(after));
}

// ---- catalogue choices ------------------------------------------------------------------

void AppManager::SetPart(const Info* ss) {
    // The advert check comes first in each of the catalogue setters, so it runs even when the
    // choice turns out to be null or of another type and is ignored.
    checkIfInterstitialInShouldShow();
    if (auto* part = dynamic_cast<const PotteryPartInfo*>(ss); part && potteryController)
        potteryController->SetMesh(*part);
}

void AppManager::SetPattern(const Info* ss) {
    checkIfInterstitialInShouldShow();
    if (auto* pattern = dynamic_cast<const PotteryPatternInfo*>(ss); pattern && potteryController)
        potteryController->SetPattern(*pattern);
}

void AppManager::SetBackground(const Info* ss) {
    checkIfInterstitialInShouldShow();
    // Backgrounds share their type with patterns, so this cast cannot tell one from the other; the
    // caller has to pass a background.
    auto* background = dynamic_cast<const PotteryPatternInfo*>(ss);
    if (!background) return;
    if (environmentControl) environmentControl->Setbackround(background->pattern.get());
    // PhotographTaken() later copies this id into a retaken pot's record.
    if (dataManager) dataManager->backgroundID = background->identifier;
}

void AppManager::SetColor(const Info* ss) {
    checkIfInterstitialInShouldShow();
    if (auto* color = dynamic_cast<const PotteryColorInfo*>(ss); color && potteryController)
        potteryController->SetColor(*color);
}

void AppManager::SetPredefineShap(const Info* ss) {
    checkIfInterstitialInShouldShow();
    // The previous preset stops before the new one is examined, so even a refused choice ends a
    // deformation under way, and two never shape the pot together.
    stopSequence(deformingPreset);
    deformingPreset = {};
    auto* preset = dynamic_cast<const PredefinePartInfo*>(ss);
    if (!preset || !potteryController) return;
    if (!potteryController->acceptsPreset(preset->shape)) {
        log::warning("The preset shape \"" + preset->identifier +
                     "\" has fewer keys than the pot's shape; the pot keeps its shape");
        return;
    }
    potteryController->estimatedPrice = 50.0f;
    // Kept so that the next choice can stop this deformation midway.
    deformingPreset = potteryController->ResetPotteryToInit(preset->shape, preset->scale);
}

// ---- category display --------------------------------------------------------------------

void AppManager::DelayDisplay(int i) {
    startSequence(DelayDisplaySequence(i));
}

Sequence AppManager::DelayDisplaySequence(int i) {
    if (quickFix && quickFix->activeSelf())
        co_await waitSeconds(0.3);
    else
        co_await nextFrame();
    // Looked up after the wait, so it is the painter of the moment the category is shown, not of
    // the moment it was asked for.
    DynamicTexture* painter = potteryController ? potteryController->customizingPottery : nullptr;
    switch (i) {
        case 0:
            if (painter) painter->setEnabled(false);
            DisplayParts();
            break;
        case 1:
            if (painter) painter->setEnabled(true);
            DisplayColors();
            break;
        case 2:
            if (painter) painter->setEnabled(true);
            DisplayPatterns(0);
            if (uIManager && uIManager->editCanvas) uIManager->editCanvas->ResetCategoryButtons();
            break;
        default:
            break;
    }
}

void AppManager::DisplayParts() {
    if (uIManager && dataManager) uIManager->UpdateToParts(dataManager->partHolder);
}

void AppManager::DisplayColors() {
    if (uIManager && dataManager) uIManager->UpdateToColors(dataManager->colors);
}

void AppManager::DisplayPatterns(int i) {
    if (!uIManager || !dataManager) return;
    // With three categories 0 to 2 pass, while -1 and 3 are refused with a warning. The size is
    // cast to int so that a negative index is compared as a signed number.
    if (i < 0 || i >= static_cast<int>(dataManager->texturePatternHolder.size())) {
        log::warning("The catalogue has no pattern category " + std::to_string(i));
        return;
    }
    uIManager->UpdateToPatterns(dataManager->texturePatternHolder[static_cast<size_t>(i)]);
}

// ---- photographs -------------------------------------------------------------------------

bool AppManager::isPhotographUnderWay() const {
    // A photograph is not over when the camera finishes: the save and the opening of the library
    // may still be waiting. Another one let in then would replace potteryIcon and its path under
    // the pending save.
    return (mCamera && mCamera->takePic) || pending(kToSave) || pending(kToLibrary);
}

void AppManager::TakeScreenShot() {
    if (!mCamera) return;
    if (isPhotographUnderWay()) {
        debugLine("A photograph is already under way; the request is dropped");
        return;
    }
    mCamera->TakeScreenShot(this);
}

void AppManager::UpdateScreenShot() {
    TakeScreenShot();
}

void AppManager::PhotographTaken(TakenPhotograph photograph) {
    if (!dataManager) {
        log::warning("A photograph arrived without the library to keep it");
        return;
    }
    DataPotteryManager& library = *dataManager;
    // The picture and its path go to the library first, ahead of the save requested below for a
    // new pot.
    library.potteryIcon = std::move(photograph.picture);
    library.potteryIconPath = photograph.path;
    if (!photograph.retake) {
        SavePottery(false);
        OpenLibraryLastItem();
        return;
    }
    // Refers to this function's own copy of the photograph, so the changes reach the library only
    // through Updatepotterypoint().
    PotteryPoints& pot = photograph.retaken;
    if (library.potteryIcon) {
        Sprite icon = Sprite::whole(*library.potteryIcon);
        icon.pivot = Vec2(0.5f);
        pot.icon = icon;
    }
    pot.backgroundID = library.backgroundID;
    // A rewrite the store could not keep is the player's to know.
    if (!library.Updatepotterypoint(pot) &&
        PreferenceStore::shared().writeProblem() != PreferenceStore::WriteProblem::None)
        StoreNotice::Tell(StoreNotice::What::Pot);
    // Opens at the retaken pot's place whether or not the rewrite was kept.
    OpenLibrary(photograph.index);
}

}  // namespace clay
