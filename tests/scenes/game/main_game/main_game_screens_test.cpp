// The interface screens of "Main Game" as their builders make them: every
// automation name once, the library entry template, the list's stretch, the
// pop-ups' own buttons, the save pop-up's guard, the settings wiring and the
// fade overlay letting taps through only while it is clear.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/runtime/clone.h"
#include "platform/services/application.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_harness.h"
#include "scenes/game/main_game/canvas_order.h"
#include "scenes/game/main_game/fade_overlay.h"
#include "scenes/game/main_game/main_menu_screens.h"
#include "scenes/game/main_game/save_pop_up.h"
#include "scenes/kit/pictures.h"
#include "support/temp_folder.h"
#include "ui/localization_manager.h"
#include "ui/localization_ui_input.h"
#include "ui/localized_text.h"
#include "ui/pop_up_animation.h"
#include "ui/pop_up_panel.h"

namespace clay::scenes {
namespace {

// Builds the main menu screens, the save pop-up and the fade overlay in a headless harness and
// drives them with simulated taps. Each test starts from SetUp, which builds the scene afresh;
// show() then picks the page and tap() presses a control and waits for its animation. The structs
// the builders return are the tests' way to the scene's objects, so their pointers are compared
// with what the runtime finds by name.
class MainGameScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before build(), which creates the LocalizationManager: the settings test counts on
        // the language code starting as "En".
        Application::setSystemLanguageOverride("English");
        // The event is static and outlives a test, so listeners left by an earlier scene are
        // dropped before this one adds its own.
        LocalizationManager::OnLanguageChanged().removeAll();
        // An alpha of 0 leaves the overlay clear; with any other value it would swallow the taps
        // of every test here.
        build(0.0f);
    }
    // The override belongs to the process, not to the fixture, and would otherwise carry over into
    // the next test.
    void TearDown() override { Application::setSystemLanguageOverride(std::nullopt); }
    void build(float fadeAlpha) {
        h.build([&](Runtime& rt) {
            rt.createObject("Localization").addComponent<LocalizationManager>();
            auto& pictures = rt.createObject("Pictures").addComponent<kit::Pictures>();
            menu = buildMainMenuScreens(rt, pictures);
            // The save pop-up hangs from a canvas of its own, outside the four pages, so show()
            // neither opens nor hides it.
            SceneObject& edit = ui::createCanvas(rt, "EditCanvas", canvas_order::kEdit).object();
            save = buildSavePopUp(rt, edit, pictures);
            fade = buildFadeOverlay(rt, fadeAlpha);
        });
        h.frames(2);
    }
    // Exactly one of the four pages stays active. A pointer to anything else would hide them all.
    void show(SceneObject* page) {
        for (SceneObject* p : {menu.mainMenu, menu.libraryMenu, menu.viewerMenu, menu.settingPage})
            p->setActive(p == page);
        h.frames(1);
    }
    // Presses at the control's rectangle instead of calling its handler, so whatever covers the
    // control can stop the tap.
    void tap(const Component* control) {
        h.tap(ui::rectOf(control->object()));
        h.frames(30);  // pop-ups take 0.4 s
    }
    // Asks for activity in the hierarchy: a pop-up left on under a hidden page counts as closed
    // until that page returns.
    static bool open(PopUpAnimation* popUp) { return popUp->object().activeInHierarchy(); }

    // Declared before the harness, so it is destroyed after it and the folder outlasts the scene
    // that stores into it.
    testing::ScopedDataFolder data;
    ui::UiHarness h;
    MainMenuScreens menu;
    SavePopUp save;
    FadeOverlay fade;
};

TEST_F(MainGameScreensTest, EveryAutomationNameIsMadeOnceAndHandedOut) {
    struct Named {
        const char* name;
        const SceneObject* object;
    };
    // A control the builder never filled in gives null, which then fails the comparison by name
    // instead of crashing the test.
    auto of = [](const Component* c) { return c ? &c->object() : nullptr; };
    const Named names[] = {
        {"MainMenuCanvas", menu.mainMenuCanvas},
        {"MainMenu", menu.mainMenu},
        {"LibraryMenu", menu.libraryMenu},
        {"ViewerMenu", menu.viewerMenu},
        {"SettingPage", menu.settingPage},
        {"NewPotButton", of(menu.newPotButton)},
        {"ContinueButton", of(menu.continueButton)},
        {"LibraryButton", of(menu.libraryButtonInMainMenu)},
        {"SettingsButton", of(menu.settingsButton)},
        {"QuitButton", of(menu.quitButton)},
        {"CoinContainerButton", of(menu.coinContainerButton)},
        {"CollectCoinsButton", of(menu.collectCoinsButton)},
        {"SellOpenButton", of(menu.sellOpenPanel)},
        {"SellButton", of(menu.sellPotteryButton)},
        {"RetakePhotoButton", of(menu.screeenShotPotteryButton)},
        {"LibraryBackButton", of(menu.libraryBackButton)},
        {"LanguageButton", of(menu.languageButton)},
        {"SoundToggle", of(menu.soundToggle)},
        {"SettingsBackButton", of(menu.settingsBackButton)},
        {"LibraryEntry", menu.libraryButton},
        {"PotNameField", of(save.nameField)},
        {"SaveToLibraryButton", of(save.saveToLibraryButton)},
        {"SaveAndSellButton", of(save.saveAndSellButton)},
        {"SavePopUp", save.savePotteryPanel},
        {"FadeOverlay", of(fade.fadeOverLap)},
    };
    for (const Named& n : names) {
        // Two faults are told apart: a name missing or used twice stops the test at the size
        // check, which also keeps front() valid; a struct field that points at another object
        // fails the next line.
        const auto found = h.runtime().findAll(n.name);
        ASSERT_EQ(found.size(), 1u) << n.name;
        EXPECT_EQ(found.front(), n.object) << n.name;
    }
    // The list builder names its copies by position; none may exist before it runs.
    EXPECT_TRUE(h.runtime().findAll("LibraryEntry0").empty());
    for (const char* child : {"Text", "Mask/Image", "Selected"})
        EXPECT_NE(menu.libraryButton->find(child), nullptr) << child;
    EXPECT_FALSE(menu.libraryButton->find("Selected")->activeSelf());
    EXPECT_EQ(menu.libraryButton->parent(), menu.libraryMenu) << "outside the list it fills";
    EXPECT_NE(menu.libraryHolder->getComponent<ui::GridLayoutGroup>(), nullptr);
    EXPECT_EQ(menu.coinText.size(), 1u);
    EXPECT_EQ(menu.coinCointainerText.size(), 2u);
    for (ui::Text* t : menu.coinText) EXPECT_NE(t->getComponent<LocalizedTextNumber>(), nullptr);
    for (ui::Text* t : menu.coinCointainerText)
        EXPECT_NE(t->getComponent<LocalizedTextNumber>(), nullptr);
    EXPECT_EQ(menu.bannerPanels.size(), 4u);
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty log.
    EXPECT_TRUE(h.log().lines().empty()) << h.log().lines().front().text;
}

// The screen manager stretches the content to (cell + spacing) x n + 10 minus the width of the
// rectangle two levels above it: with the list's authored sizes the first entry then starts 48 in
// and the last ends 48 before the content's end, so scrolled to the end it is not cut off.
TEST_F(MainGameScreensTest, TheStretchedListHoldsEveryEntryWithTheMargins) {
    show(menu.libraryMenu);
    SceneObject& holder = *menu.libraryHolder;
    const ui::GridLayoutGroup& grid = *menu.libraryGrid;
    // The counts must rise: clones stay from one pass to the next, so the passes add 1, 2 and 6
    // entries. With a falling order child(n - 1) would no longer be the last one.
    for (int n : {1, 3, 9}) {
        while (holder.childCount() < n) cloneObject(*menu.libraryButton, &holder)->setActive(true);
        ui::RectTransform& content = ui::rectOf(holder);
        const float twoUp = ui::rectOf(*holder.parent()->parent()).sizeDelta().x;
        content.setOffsetMin({0, 0});
        // With a cell of 300, a spacing of 20, three entries and a rectangle 540 wide, the offset
        // would be 320 x 3 + 10 - 540 = 430. For a single entry it would be -210, so a short list
        // gets a negative offset.
        content.setOffsetMax({(grid.cellSize.x + grid.spacing.x) * n + 10 - twoUp, 0});
        // The grid needs a frame to place the new entries before their corners are read.
        h.frames(1);
        const Vec3 contentLeft = content.worldCorners()[0],
                   contentRight = content.worldCorners()[2];
        // Corners are in world units; dividing by the canvas scale brings the margins back to
        // authored units. At a scale of 0.5 a gap of 24 reads as 48.
        const float scale = menu.mainMenuCanvas->transform().localScale().x;
        auto& first = ui::rectOf(*holder.child(0));
        auto& last = ui::rectOf(*holder.child(n - 1));
        EXPECT_NEAR((first.worldCorners()[0].x - contentLeft.x) / scale, 48.0f, 0.01f) << n;
        EXPECT_NEAR((contentRight.x - last.worldCorners()[2].x) / scale, 48.0f, 0.01f) << n;
    }
}

TEST_F(MainGameScreensTest, EachPopUpOpensAndClosesFromItsOwnButtons) {
    ui::Button* containerClose =
        menu.coinContainer->object().find("Panel/ContainerCloseButton")->getComponent<ui::Button>();
    ui::Button* quitNo =
        menu.quitQuestion->object().find("Panel/Choices/QuitNoButton")->getComponent<ui::Button>();
    ui::Button* saleCancel = menu.saleConfirmation->object()
                                 .find("Panel/Choices/SaleCancelButton")
                                 ->getComponent<ui::Button>();
    struct Case {
        SceneObject* page;
        PopUpAnimation* popUp;
        std::function<void()> open;  // the flow controller opens the container, the page the rest
        ui::Button* closer;
    };
    // The coin container is listed twice because two buttons close it: the one that collects and
    // the plain close button.
    const Case cases[] = {
        {menu.mainMenu, menu.coinContainer, [&] { menu.coinContainer->OpenPanel(); },
         menu.collectCoinsButton},
        {menu.mainMenu, menu.coinContainer, [&] { menu.coinContainer->OpenPanel(); },
         containerClose},
        {menu.mainMenu, menu.quitQuestion, [&] { tap(menu.quitButton); }, quitNo},
        {menu.libraryMenu, menu.saleConfirmation, [&] { tap(menu.sellOpenPanel); }, saleCancel},
    };
    for (const Case& c : cases) {
        const std::string name = c.closer->object().name();
        show(c.page);
        c.open();
        // OpenPanel() runs no frames itself, so the opening animation is given its time here; the
        // cases opened by tap() merely wait longer.
        h.frames(30);
        ASSERT_TRUE(open(c.popUp)) << name;
        tap(c.closer);
        EXPECT_FALSE(open(c.popUp)) << name;
        // Left open when its page goes, it is closed when the page comes back.
        c.open();
        h.frames(30);
        // No case lives on the viewer page, so this always hides the page under test. The check
        // has to wait until the page is back, since under a hidden page any pop-up reads as
        // closed.
        show(menu.viewerMenu);
        show(c.page);
        EXPECT_FALSE(open(c.popUp)) << name << " stale after the page came back";
    }
}

TEST_F(MainGameScreensTest, TheSaveButtonsWaitForAName) {
    save.savePotteryPanel->setActive(true);
    h.frames(2);
    // The open pop-up is recorded in a static that other code can read; closing must clear it
    // again, as the end of this test checks.
    EXPECT_EQ(PopUpPanel::popUpOpened.get(), save.savePotteryPanel);
    EXPECT_FALSE(save.saveToLibraryButton->interactable());
    EXPECT_FALSE(save.saveAndSellButton->interactable());
    // No frame runs between setting the text and the checks, so the buttons must follow the change
    // of text at once.
    save.nameField->setText("Sunday vase");
    EXPECT_TRUE(save.saveToLibraryButton->interactable());
    EXPECT_TRUE(save.saveAndSellButton->interactable());
    // Emptying the field locks saving again: the guard follows the current text, not the first
    // edit.
    save.nameField->setText("");
    EXPECT_FALSE(save.saveToLibraryButton->interactable());

    tap(save.closeButton);
    EXPECT_FALSE(save.savePotteryPanel->activeSelf());
    EXPECT_EQ(PopUpPanel::popUpOpened.get(), nullptr);
}

TEST_F(MainGameScreensTest, SettingsSwitchTheLanguageAndStoreTheSound) {
    show(menu.settingPage);
    ui::Text* code = menu.languageInput->displayText;
    EXPECT_EQ(code->text, "En");
    tap(menu.languageButton);
    EXPECT_EQ(LocalizationManager::instance->LanguageName, "Arabic");
    EXPECT_EQ(code->text, "Ar");

    ASSERT_TRUE(menu.soundToggle->isOn());
    tap(menu.soundToggle);
    EXPECT_FALSE(menu.soundToggle->isOn());
    // The stored value is the mute flag, the reverse of the toggle: sound off is 1. The default of
    // 0 makes a key that was never written fail the check.
    EXPECT_EQ(PreferenceStore::shared().getInt(LocalizationUIInput::kMuteKey, 0), 1);
    EXPECT_FALSE(menu.soundToggle->object().find("On")->activeSelf());
    EXPECT_TRUE(menu.soundToggle->object().find("Off")->activeSelf());
}

// The overlay sits over every canvas; it must stop taps only while it shows.
TEST_F(MainGameScreensTest, TheFadeOverlayBlocksTapsOnlyWhileItShows) {
    int clicks = 0;
    menu.newPotButton->onClick.add([&] { ++clicks; });
    // A faint overlay of 0.3 must block just as a full one does. The clear pass comes last and
    // must give one click, which shows that the button could be reached all along.
    for (float alpha : {1.0f, 0.3f, 0.0f}) {
        fade.fadeOverLap->color.a = alpha;
        // Clicks add up over the passes, so each pass is judged by its own difference: 0, 0, then
        // 1.
        const int before = clicks;
        h.tap(ui::rectOf(menu.newPotButton->object()));
        h.frames(2);
        EXPECT_EQ(clicks - before, alpha > 0.0f ? 0 : 1) << alpha;
    }
}

}  // namespace
}  // namespace clay::scenes
