/*
 * Each screen here is one page of the main-menu canvas made active while the studio behind it is
 * put into the matching mode. Typed keys and button clicks end in the same public methods, so both
 * routes leave the same state. The modes build on one another: Settings runs MainMenu first,
 * Viewer and Camera run Library first, and each then changes what is on show. The made-up pots,
 * the library entries and the selection share one numbering, so a pot's place in the list is its
 * identity.
 */
#include "scenes/sandboxes/screens/screens_sandbox.h"

#include "app/camera_locations.h"
#include "app/environment_control.h"
#include "library/data_pottery_manager.h"
#include "platform/input/input.h"
#include "platform/runtime/clone.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/localization_manager.h"
#include "ui/localized_text.h"
#include "ui/pop_up_animation.h"
#include "wheel/rotate.h"
#include "wheel/touch_control.h"

namespace clay::scenes {

const std::vector<ScreensSandbox::Pot>& ScreensSandbox::pots() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The order matters: entry i in the library shows pot i, and Select looks up its price
    // by the same index.
    static const std::vector<Pot> all = {{"Sunday vase", 120, true},
                                         {"Honey jar", 85, false},
                                         {"Blue bowl", 0, false},
                                         {"Tall bottle", 240, false},
                                         {"Moon jar", 60, false}};
    return all;
}

void ScreensSandbox::start() {
    // A text without a LocalizedTextNumber is passed over and keeps whatever it shows.
    for (ui::Text* text : menu.coinText)
        if (auto* number = text->object().getComponent<LocalizedTextNumber>())
            number->SetNumber(1250);
    for (ui::Text* text : menu.coinCointainerText)
        if (auto* number = text->object().getComponent<LocalizedTextNumber>())
            number->SetNumber(340);
    // As after a save: the pot on the wheel is a library pot, so there is nothing to continue.
    menu.continueButton->setInteractable(false);
    MainMenu();
}

void ScreensSandbox::update() {
    // What is typed into the name field is a name, not a key.
    if (save.nameField && save.nameField->isFocused()) return;
    // Several characters can arrive in one frame and are handled in order, so "lv" opens the
    // library and then the viewer.
    for (char key : Input::inputString()) onKey(key);
}

void ScreensSandbox::onKey(char key) {
    switch (key) {
        case 'm':
            return MainMenu();
        case 'l':
            return Library();
        case 'v':
            return Viewer();
        case 's':
            return Settings();
        case 'c':
            return Camera();
        case 't':
            return ToggleLanguage();
        case 'i':
            return ToggleControls();
        case 'b':
            return ToggleBannerRoom();
        case 'k':
            // The page has to come before its pop-up, because showPage switches the page off and
            // on again, which closes pop-ups on it.
            MainMenu();
            return menu.coinContainer->OpenPanel();
        case 'q':
            MainMenu();
            return menu.quitQuestion->OpenPanel();
        case 'e':
            // Library ends by selecting entry 0, so the confirmation opens with the first pot,
            // priced 120, selected.
            Library();
            return menu.saleConfirmation->OpenPanel();
        default:
            return;
    }
}

// Looks only at the first texture of the first list. The result is null without a catalogue,
// without lists, or when that first list is empty, even if a later list has textures.
Texture* ScreensSandbox::backdrop() const {
    const DataPotteryManager* catalogue = stage.wheel.catalogue;
    if (!catalogue || catalogue->textureBackgroundHolder.empty()) return nullptr;
    const auto& textures = catalogue->textureBackgroundHolder.front().textures;
    return textures.empty() ? nullptr : textures.front().get();
}

// Leaves the camera mode as well as changing the page, so a mode that wants the camera canvas or
// the save panel must turn them on after this call.
void ScreensSandbox::showPage(SceneObject* page) {
    camera->setActive(false);
    save.savePotteryPanel->setActive(false);
    menu.mainMenuCanvas->setActive(true);
    // Shown afresh, so that the page's pop-ups close as they do whenever it opens.
    for (SceneObject* p : {menu.mainMenu, menu.libraryMenu, menu.viewerMenu, menu.settingPage})
        p->setActive(false);
    page->setActive(true);
}

void ScreensSandbox::MainMenu() {
    showPage(menu.mainMenu);
    stage.wheel.touch->StopEditing();
    stage.environment->OpenMainMenu();
    stage.wheel.rotate->UserInput = true;
    stage.wheel.rotate->rotationSpeed = 0.0f;
}

void ScreensSandbox::Settings() {
    // MainMenu puts the studio into its resting state first; the second showPage then swaps only
    // the page in front of it.
    MainMenu();
    showPage(menu.settingPage);
}

void ScreensSandbox::Library() {
    showPage(menu.libraryMenu);
    stage.wheel.touch->StopEditing();
    stage.environment->OpenLibrary();
    stage.environment->Setbackround(backdrop());
    stage.cameraMovement->SetTargetLocation(0, true);
    // The entries must exist before Select can mark one. Later visits add no entries, but the
    // selection still goes back to the first pot.
    fillLibrary();
    Select(0);
}

void ScreensSandbox::Viewer() {
    Library();
    showPage(menu.viewerMenu);
}

void ScreensSandbox::Camera() {
    Library();
    // Library has just turned the menu canvas on and the camera canvas and save panel off, so
    // these switches have to follow it.
    menu.mainMenuCanvas->setActive(false);
    camera->setActive(true);
    stage.environment->SetPotteryHolderDiplaying();
    save.savePotteryPanel->setActive(true);
}

void ScreensSandbox::ToggleLanguage() {
    // Switches between languages 0 and 1 by reading direction: a right-to-left language gives 0,
    // any other gives 1. Without a manager the key does nothing.
    if (LocalizationManager* manager = LocalizationManager::instance)
        manager->SetLanguage(manager->IsRightToLeft() ? 0 : 1);
}

// Raises the pages' bottom edge as a loaded banner would (a tall one), or puts it back.
void ScreensSandbox::ToggleBannerRoom() {
    bannerRoom_ = !bannerRoom_;
    // The offset is set outright to 150 or 0 rather than added to, so repeated toggles cannot
    // drift. The left offset is kept.
    for (ui::RectTransform* panel : menu.bannerPanels)
        panel->setOffsetMin({panel->offsetMin().x, bannerRoom_ ? kBannerRoom : 0.0f});
}

void ScreensSandbox::ToggleControls() {
    controls->setActive(!controls->activeSelf());
}

// The list as the screen manager builds it: one copy of the template per pot, named by its
// place, then the content stretched to hold them all.
void ScreensSandbox::fillLibrary() {
    SceneObject& holder = *menu.libraryHolder;
    const int n = static_cast<int>(pots().size());
    Handle<ScreensSandbox> self(this);
    // Starts at the number of children already there, so a second visit begins at 5 and clones
    // nothing. This relies on the holder having no children other than entries.
    for (int i = holder.childCount(); i < n; ++i) {
        SceneObject* entry = cloneObject(*menu.libraryButton, &holder);
        entry->setName("LibraryEntry" + std::to_string(i));
        entry->setActive(true);
        entry->find("Text")->getComponent<ui::Text>()->text = pots()[static_cast<size_t>(i)].name;
        if (pots()[static_cast<size_t>(i)].photographed && photograph.valid())
            entry->find("Mask/Image")->getComponent<ui::Image>()->overrideSprite = photograph;
        // The click keeps a handle and its own copy of i, so it does nothing once the sandbox is
        // gone and still selects the right pot after the loop has ended.
        entry->getComponent<ui::Button>()->onClick.add([self, i] {
            if (ScreensSandbox* s = self.get()) s->Select(i);
        });
    }
    const ui::GridLayoutGroup& grid = *menu.libraryGrid;
    const float listWidth = ui::rectOf(*holder.parent()->parent()).sizeDelta().x;
    ui::RectTransform& content = ui::rectOf(holder);
    content.setOffsetMin({0, 0});
    // The right offset is the width of all the cells less the visible list's width. If a cell were
    // 300 wide with 20 of spacing, five pots would need 5 * 320 + 10 = 1610, and a list 1000 wide
    // would give an offset of 610.
    content.setOffsetMax(
        {(grid.cellSize.x + grid.spacing.x) * static_cast<float>(n) + 10 - listWidth, 0});
}

void ScreensSandbox::Select(int i) {
    SceneObject& holder = *menu.libraryHolder;
    // An index that matches no entry clears every marker.
    for (int j = 0; j < holder.childCount(); ++j)
        if (SceneObject* marker = holder.child(j)->findChild("Selected")) marker->setActive(j == i);
    const bool known = i >= 0 && i < static_cast<int>(pots().size());
    menu.screeenShotPotteryButton->setInteractable(known);
    // The range check comes first and guards the lookup. Entry 2, the bowl priced 0, can be
    // photographed again but not sold.
    menu.sellOpenPanel->setInteractable(known && pots()[static_cast<size_t>(i)].price != 0);
}

}  // namespace clay::scenes
