/*
 * Switches the interface between its canvases and panels, and runs the black fade and the library
 * list as sequences spread over frames. PopulateLibrary starts ListBuilder, which fills one entry
 * per frame and ties its button to selectEntry; selectEntry then ties the photograph and sell
 * buttons to the chosen pot. The listeners hold a copy of the pot's record but plain pointers to
 * the list and the app manager, so both must outlive the entries. Taps are blocked through a count
 * of InputHold objects, not by the fade itself.
 */
#include "app/ui_manager.h"

#include <algorithm>
#include <string>

#include "app/app_manager.h"
#include "app/camera_screen_shot.h"
#include "app/environment_control.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/runtime/clone.h"
#include "platform/runtime/scene_object.h"
#include "platform/text/arabic_shaper.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/localized_text.h"
#include "ui/rating_panel.h"
#include "ui/ui_auction_panel.h"
#include "ui/ui_edit_pottery.h"

namespace clay {
namespace {

void show(SceneObject* object, bool on) {
    if (object) object->setActive(on);
}

void show(Component* component, bool on) {
    if (component) component->object().setActive(on);
}

void interactable(ui::Button* button, bool on) {
    if (button) button->setInteractable(on);
}

// A text without a LocalizedTextNumber beside it is skipped and keeps what it shows.
void setNumbers(const std::vector<ui::Text*>& texts, std::int64_t value) {
    for (ui::Text* text : texts) {
        if (!text) continue;
        if (auto* number = text->getComponent<LocalizedTextNumber>()) number->SetNumber(value);
    }
}

// The library's current record of a listed pot (a retake may have rewritten
// it since the entry was filled), else the copy the entry was filled with.
PotteryPoints currentRecord(const std::vector<PotteryPoints>* list, const PotteryPoints& p) {
    if (list)
        for (const PotteryPoints& listed : *list)
            if (listed.id == p.id) return listed;
    return p;
}

}  // namespace

void UIManager::awake() {
    OpenMainMenu();
    BackToMainMenu();
    // The save offers the rating inside its action and the library it opens
    // then hides the edit canvas: a pop-up under that canvas would go unseen.
    if (rateUs && editCanvas)
        for (SceneObject* o = rateUs->object().parent(); o; o = o->parent())
            if (o == &editCanvas->object()) {
                log::warning(
                    "The rate-us pop-up sits under the edit canvas, which the library "
                    "hides; it would never be seen");
                break;
            }
}

// ---- panels ----------------------------------------------------------------------

void UIManager::OpenMainMenu() {
    // Swaps the canvases only; the panels inside the main-menu canvas stay as they were.
    // BackToMainMenu resets those as well.
    show(editCanvas, false);
    show(mainMenuCanvas, true);
}

void UIManager::BackToMainMenu() {
    OpenMainMenu();
    show(editCanvas, false);
    show(mainMenuCanvas, true);
    show(mainMenu, true);
    show(libraryMenu, false);
    show(viewerMenu, false);
    show(settingPage, false);
    show(auctionPanel, false);
}

// Neither the canvases nor the settings page are touched, so the main-menu canvas must already be
// showing.
void UIManager::OpenViewer() {
    show(mainMenu, false);
    show(libraryMenu, false);
    show(viewerMenu, true);
    show(auctionPanel, false);
}

void UIManager::OpenLibrary() {
    show(editCanvas, false);
    show(mainMenuCanvas, true);
    show(mainMenu, false);
    show(libraryMenu, true);
    show(viewerMenu, false);
    show(settingPage, false);
}

void UIManager::OpenSettings() {
    show(editCanvas, false);
    show(mainMenuCanvas, true);
    show(mainMenu, false);
    show(libraryMenu, false);
    show(viewerMenu, false);
    show(settingPage, true);
}

void UIManager::OpenAuction(const PotteryPoints& pp) {
    show(editCanvas, false);
    show(mainMenuCanvas, true);
    show(mainMenu, false);
    show(libraryMenu, false);
    show(viewerMenu, false);
    show(settingPage, false);
    if (auctionPanel) auctionPanel->OpenAuction(pp);
}

void UIManager::OpenEditMenu(PredefineShapesHolder& predefineShapes) {
    show(editCanvas, true);
    show(mainMenuCanvas, false);
    if (!editCanvas) return;
    editCanvas->OpenDeformationPanel();
    editCanvas->DisplayPresetPatterns(predefineShapes);
}

void UIManager::OpenCustomuzationMenu() {
    show(editCanvas, true);
    show(mainMenuCanvas, false);
    if (editCanvas) editCanvas->OpenCustomizationPanel();
}

void UIManager::OpenCameraPic(const TextureList& potteryPattern, int category, int item) {
    show(mainMenuCanvas, false);
    if (!editCanvas) return;
    editCanvas->OpenCamerapanel();
    editCanvas->DisplayBackground(potteryPattern, item);
    // The reset comes before the highlight, which it could otherwise undo. Category 0 gets no
    // highlight of its own and stays as the reset leaves it.
    editCanvas->ResetCategoryButtons();
    if (category != 0)
        editCanvas->HighlightCategory(editCanvas->customizationBackgroundCategoryPanelHolder.get(),
                                      category);
}

void UIManager::UpdateToParts(PartHolder& ph) {
    if (editCanvas) editCanvas->DisplayParts(ph);
}

void UIManager::UpdateToColors(const std::vector<Color>& colours) {
    if (editCanvas) editCanvas->DisplayColor(colours);
}

void UIManager::UpdateToPatterns(const TextureList& ph) {
    if (editCanvas) editCanvas->DisplayPatterns(ph);
}

void UIManager::SetContinueButton(bool v) {
    interactable(continueButton, v);
}

void UIManager::SetLibraryButton(bool v) {
    interactable(libraryButtonInMainMenu, v);
}

void UIManager::UpdateCoinContainer(std::int64_t i) {
    setNumbers(coinCointainerText, i);
}

void UIManager::UpdateCoins(std::int64_t i) {
    setNumbers(coinText, i);
}

// ---- fades -----------------------------------------------------------------------

UIManager::InputHold::InputHold(UIManager& screens) : screens_(&screens) {
    // A count and not a flag, so holds may overlap: with two alive, the end of one takes it from 2
    // to 1 and taps stay blocked until the other ends too.
    ++screens.inputHolds_;
    screens.applyInputHold();
}

UIManager::InputHold::~InputHold() {
    // A hold may outlive the screens it was taken on; there is then nothing left to release.
    if (UIManager* screens = screens_.get()) {
        --screens->inputHolds_;
        screens->applyInputHold();
    }
}

void UIManager::applyInputHold() {
    // The overlay blocks taps by catching them, whatever its colour, so a fully transparent one
    // blocks as well.
    if (fadeOverLap) fadeOverLap->raycastTarget = inputHolds_ > 0;
}

// Fades the overlay to black (on) or back from it (off). The hold lives in the sequence's own
// frame and is released when that is destroyed, whether the fade ran to its end or was stopped
// halfway. A time that counts as reached from the start writes no colour at all.
Sequence UIManager::Fading(float time, bool on) {
    // The screen being left takes no taps while it goes to black.
    std::unique_ptr<InputHold> hold = on ? holdInput() : nullptr;
    const float from = on ? 0.0f : 1.0f;
    const float to = on ? 1.0f : 0.0f;
    double c = 0.0;
    while (!Time::reached(c, time)) {
        co_await endOfFrame();
        c += Time::deltaTime();
        // Summed frame times fall a hair short of the time they stand for: the
        // frame that reaches it writes the end value itself.
        const float factor =
            Time::reached(c, time) ? 1.0f : std::clamp(static_cast<float>(c / time), 0.0f, 1.0f);
        // A quarter of the way through, factor is 0.25: the alpha is 0.25 on the way to black and
        // 1 - 0.25 = 0.75 on the way back.
        if (fadeOverLap) fadeOverLap->color = Color{0.0f, 0.0f, 0.0f, from + (to - from) * factor};
    }
}

SequenceHandle UIManager::StartFade(float time, bool on) {
    return startSequence(Fading(time, on));
}

SequenceHandle UIManager::StartFading(float time) {
    return StartFade(time, true);
}

// Starts a fade back from black; it does not stop a fade to black that is still running, and both
// would write the same colour. The handle returned by StartFading is what a caller has to wait on
// or stop.
SequenceHandle UIManager::StopFading(float time) {
    return StartFade(time, false);
}

// ---- library list ----------------------------------------------------------------

void UIManager::PopulateLibrary(const std::vector<PotteryPoints>* potteryPoints,
                                ViewAction viewPottery, AppManager* app, int openLast) {
    // Nothing is selected while the list is built, so both actions on a pot are locked until
    // selectEntry runs.
    interactable(sellOpenPanel, false);
    interactable(screeenShotPotteryButton, false);
    if (libraryHolder) {
        // Drops the stretch left by the previous list; stretchLibrary sets the new one when the
        // build is done.
        libraryHolder->setOffsetMin({0.0f, 0.0f});
        libraryHolder->setOffsetMax({0.0f, 0.0f});
    }
    // One build at a time: a newer opening decides what is selected.
    stopSequence(listBuilder_);
    // The list is passed on as a pointer and read over many frames, so it must stay alive for the
    // whole build. An openLast outside the list selects nothing.
    listBuilder_ = startSequence(ListBuilder(potteryPoints, std::move(viewPottery), app, openLast));
    OpenLibrary();
}

bool UIManager::isBuildingLibrary() const {
    return isRunning(listBuilder_);
}

// Relies on the template's child names, "Text" for the label and "Mask/Image" for the photograph;
// a missing child is skipped. The name is shaped first because players type it and it may be in
// Arabic script.
void UIManager::fillEntry(SceneObject& entry, const PotteryPoints& p) const {
    if (SceneObject* label = entry.findChild("Text"))
        if (auto* text = label->getComponent<ui::Text>())
            text->text = clay::text::shapeTypedText(p.name);
    if (SceneObject* picture = entry.find("Mask/Image"))
        if (auto* image = picture->getComponent<ui::Image>()) {
            // A reused entry must not keep another pot's photograph.
            if (p.icon && p.icon->valid())
                image->overrideSprite = *p.icon;
            else
                image->overrideSprite.reset();
        }
}

Sequence UIManager::ListBuilder(const std::vector<PotteryPoints>* potteryPoints,
                                ViewAction viewPottery, AppManager* app, int openLast) {
    if (!libraryHolder || !libraryButton || !potteryPoints) {
        log::warning("The library list has no holder, entry template or list; it stays empty");
        co_return;
    }
    SceneObject& holder = libraryHolder->object();
    // Entries are reused by position. All are hidden first, so when the list shrinks from five
    // pots to three, entries 3 and 4 stay hidden.
    for (int j = 0; j < holder.childCount(); ++j) holder.child(j)->setActive(false);

    Handle<ui::Button> remembered;
    // The size is read again on each pass because the list may change while the sequence waits
    // between frames.
    for (int i = 0; i < static_cast<int>(potteryPoints->size()); ++i) {
        SceneObject* entry = i < holder.childCount() ? holder.child(i) : nullptr;
        if (!entry) {
            // The clone joins the holder as its last child, at position i, which keeps an entry's
            // place among its siblings equal to the pot's place in the list.
            entry = cloneObject(*libraryButton, &holder);
            if (!entry) break;
            entry->setName("LibraryEntry" + std::to_string(i));  // by position, for scripts
        }
        entry->setActive(true);
        // A copy, since the click listener keeps it and a reference into the vector could dangle
        // once the list changes.
        const PotteryPoints p = (*potteryPoints)[static_cast<size_t>(i)];
        fillEntry(*entry, p);
        auto* button = entry->getComponent<ui::Button>();
        if (button) {
            // Kept as a handle because frames pass before it is used, and the entry may be gone by
            // then.
            if (i == openLast) remembered = button;
            // A reused entry still has the listener of the pot it showed before.
            button->onClick.removeAll();
            Handle<SceneObject> entryHandle(entry);
            // The record is looked up at the tap, not now, so a retake made in between is seen.
            // The handle turns a tap on an entry that is gone into nothing.
            button->onClick.add([this, entryHandle, p, potteryPoints, viewPottery, app] {
                if (SceneObject* e = entryHandle.get())
                    selectEntry(e, currentRecord(potteryPoints, p), viewPottery, app);
            });
        }
        // Spreads the cloning out: forty pots take forty frames, and isBuildingLibrary stays true
        // meanwhile.
        co_await nextFrame();
    }
    // Selects the remembered pot just as a tap would, once the entries are in place. A build
    // stopped by a newer one does not get this far.
    if (ui::Button* button = remembered.get()) button->onClick.invoke();
    stretchLibrary(static_cast<int>(potteryPoints->size()));
}

// Sizes the scrolling content for count entries in one row. With cells of 200, spacing 20, ten
// pots and an outer width of 800, grown is 220 * 10 + 10 - 800 = 1410. Two pots give -350, which
// makes the content narrower instead. Without a grid the cell counts as 0, and without the outer
// rect the width does.
void UIManager::stretchLibrary(int count) const {
    if (!libraryHolder) return;
    auto* grid = libraryHolder->getComponent<ui::GridLayoutGroup>();
    const float cell = grid ? grid->cellSize.x + grid->spacing.x : 0.0f;
    float outer = 0.0f;
    if (SceneObject* parent = libraryHolder->object().parent())
        if (SceneObject* above = parent->parent())
            if (auto* rect = above->getComponent<ui::RectTransform>()) outer = rect->sizeDelta().x;
    // The content grows away from its pivot's side: to the right, or to the left when the
    // list is mirrored for a right-to-left language.
    const float grown = cell * static_cast<float>(count) + 10.0f - outer;
    if (libraryHolder->pivot().x > 0.5f) {
        libraryHolder->setOffsetMin({-grown, 0.0f});
        libraryHolder->setOffsetMax({0.0f, 0.0f});
    } else {
        libraryHolder->setOffsetMin({0.0f, 0.0f});
        libraryHolder->setOffsetMax({grown, 0.0f});
    }
}

// Marks the entry, shows the pot, then binds the photograph and sell buttons to it. A null entry
// clears the marks and counts as position 0. Without an app manager or its camera it stops before
// the photograph button gets a listener.
void UIManager::selectEntry(SceneObject* entry, const PotteryPoints& p,
                            const ViewAction& viewPottery, AppManager* app) {
    if (libraryHolder) {
        SceneObject& holder = libraryHolder->object();
        for (int j = 0; j < holder.childCount(); ++j)
            show(holder.child(j)->findChild("Selected"), holder.child(j) == entry);
    }
    if (viewPottery) viewPottery(p);

    if (screeenShotPotteryButton) {
        screeenShotPotteryButton->setInteractable(true);
        // Without this, a tap would also run the listeners of the pots selected earlier.
        screeenShotPotteryButton->onClick.removeAll();
    }
    // A pot with price 0 cannot be put up for sale.
    interactable(sellOpenPanel, p.price != 0.0f);
    if (sellPotteryButton) {
        sellPotteryButton->onClick.removeAll();
        // One sale per selection: a second tap before the screen has changed
        // would start a second auction of the same pot.
        sellPotteryButton->onClick.add([this, p, app] {
            if (sellPotteryButton) sellPotteryButton->onClick.removeAll();
            interactable(sellOpenPanel, false);
            OpenAuction(p);
            if (app && app->environmentControl) app->environmentControl->OpenAuction();
        });
    }
    if (!app || !app->mCamera) return;
    // Selecting a pot is not yet a retake. The picture taker does not clear updatePic itself, so
    // one left from an earlier retake is dropped here.
    app->mCamera->SetUpdatePic();
    if (screeenShotPotteryButton) {
        // Equals the pot's position in the list, because entries are filled in that order; the
        // picture taker hands it back with the retake.
        const int index = entry ? entry->siblingIndex() : 0;
        screeenShotPotteryButton->onClick.add([p, index, app] {
            // All three fields are set before OpenCamera, so the picture taker knows which pot it
            // is retaking before a photograph can be asked for there.
            app->mCamera->potteryPoints = p;
            app->mCamera->updatePic = true;
            app->mCamera->index = index;
            app->OpenCamera();
        });
    }
}

}  // namespace clay
