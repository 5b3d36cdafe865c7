// "Main Game" as its builder assembles it: every automation name once, every
// button with its feedback, the launch settings and the catalogue's groups in
// the managers, the rate-us pop-up clear of the edit canvas, and the bindings
// the road of one pot does not walk (the test of the binary walks the rest):
// settings, quit, reset, the ways back, the eraser, the container's close
// button, an undone part, and a retaken photograph from the library.
#include "scenes/game/main_game/main_game.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/android_back_button.h"
#include "app/app_manager.h"
#include "app/camera_screen_shot.h"
#include "app/ui_manager.h"
#include "economy/price_manager.h"
#include "library/data_pottery_manager.h"
#include "paint/dynamic_texture.h"
#include "platform/runtime/runtime.h"
#include "platform/services/services.h"
#include "platform/store/files.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/element.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_harness.h"
#include "scenes/game/main_game/game_at_menu.h"
#include "support/full_disk.h"
#include "ui/button_sound_effect.h"
#include "ui/pop_up_animation.h"
#include "ui/rating_panel.h"
#include "ui/ui_edit_pottery.h"
#include "wheel/touch_control.h"

namespace clay::scenes {
namespace {

class MainGameTest : public ::testing::Test, public testing::GameAtMenu {
protected:
    MainGameTest() : GameAtMenu({.deferBuild = true, .tapSettle = 0.5}) {}
    // Settled on the main menu by 12 frames: the remote settings, the library
    // loader and the fade from black.
    void build(const LaunchSettings& launch = {}) {
        options.launch = launch;
        GameAtMenu::build();
    }
    SceneObject& find(const std::string& path) { return object(path); }
    bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
    AppManager& app() { return *g.stage.wheel.app; }
    int backIndex() const { return g.backButton->currentStartIndex; }
};

int countNamed(SceneObject& object, const std::string& name) {
    int n = object.name() == name ? 1 : 0;
    for (int i = 0; i < object.childCount(); ++i) n += countNamed(*object.child(i), name);
    return n;
}

void eachButton(SceneObject& object, const std::function<void(ui::Button&)>& f) {
    for (ui::Button* b : object.getComponents<ui::Button>()) f(*b);
    for (int i = 0; i < object.childCount(); ++i) eachButton(*object.child(i), f);
}

TEST_F(MainGameTest, EveryAutomationNameOnceEveryButtonWithFeedbackAndTheManagersWired) {
    build({.store = "amazon", .debug = true, .mediationTest = true, .remoteSettingsFile = {}});
    const char* names[] = {
        "NewPotButton",        "ContinueButton",      "LibraryButton",      "SettingsButton",
        "QuitButton",          "CoinContainerButton", "CollectCoinsButton", "FireButton",
        "ResetButton",         "ShapingBackButton",   "UndoButton",         "EraserButton",
        "CameraButton",        "PaintingBackButton",  "SaveButton",         "PotNameField",
        "SaveToLibraryButton", "SaveAndSellButton",   "SellOpenButton",     "SellButton",
        "RetakePhotoButton",   "LibraryBackButton",   "CollectButton",      "LanguageButton",
        "SoundToggle",         "SettingsBackButton",  "FadeOverlay",        "PartsTab",
        "ColorsTab",           "PatternsTab"};
    for (const char* name : names) {
        int n = 0;
        for (SceneObject* root : h.runtime().roots()) n += countNamed(*root, name);
        EXPECT_EQ(n, 1) << name;
    }
    int buttons = 0;
    for (SceneObject* root : h.runtime().roots())
        eachButton(*root, [&](ui::Button& b) {
            ++buttons;
            EXPECT_NE(b.getComponent<ButtonSoundEffect>(), nullptr) << b.object().name();
        });
    EXPECT_GT(buttons, 40);

    EXPECT_EQ(app().storeSource, "amazon");
    EXPECT_TRUE(app().isDebug);
    EXPECT_TRUE(app().showMediationTestSuites);
    EXPECT_EQ(app().admobAppId, "clayspin-amazon-app");
    EXPECT_EQ(app().androidBackButton, g.backButton);
    EXPECT_EQ(g.backButton->CurrentWindows.size(), 7u);
    EXPECT_EQ(app().mCamera, g.picture);
    EXPECT_EQ(&g.picture->object(), &g.stage.camera->object());
    EXPECT_EQ(g.screens->editCanvas, g.editor);
    EXPECT_EQ(g.editor->savePotteryPanel.get(), g.save.savePotteryPanel);
    // The profile holds the catalogue's groups, so every element has its cost record.
    EXPECT_EQ(g.stage.wheel.prices->playerProfile->groups.size(),
              g.stage.wheel.catalogue->GetAllElements().size());
    EXPECT_FALSE(h.log().contains("was not found"));
    // The rate-us pop-up outlives the edit canvas the save hides.
    for (SceneObject* o = &g.rateUs->object(); o; o = o->parent())
        EXPECT_NE(o, &g.editor->object());
    EXPECT_FALSE(h.log().contains("rate-us"));
    EXPECT_EQ(g.bannerHolder->BannerDisplacement.size(), 4u + 4u + 1u)
        << "the four pages, the four sub-panels of the edit canvas and the auction";
}

TEST_F(MainGameTest, TheButtonsOffTheRoadDoWhatTheyStandFor) {
    build();
    tap("SettingsButton");
    EXPECT_TRUE(shown("SettingPage"));
    EXPECT_EQ(backIndex(), AppManager::kBackSettings);
    tap("SettingsBackButton");
    EXPECT_TRUE(shown("MainMenu"));
    EXPECT_EQ(backIndex(), AppManager::kBackMainMenu);

    tap("NewPotButton", 1.2);
    TouchControl& wheel = *g.stage.wheel.touch;
    wheel.estimatedPrice = 30.0f;
    tap("ResetButton", 1.5);
    EXPECT_EQ(wheel.estimatedPrice, 0.0f) << "the reset ran";
    tap("ShapingBackButton");
    EXPECT_TRUE(shown("MainMenu"));
    EXPECT_TRUE(g.menu.continueButton->interactable());

    tap("NewPotButton");
    ASSERT_TRUE(shown("NewPotQuestion")) << "asked first: a pot is in progress";
    tap("NewPotYesButton", 1.2);
    tap("FireButton", 6.5);
    ASSERT_TRUE(shown("CustomizationPanel"));
    tap("EraserButton");
    EXPECT_EQ(g.stage.wheel.painter->toMultiple.get(), wheel.eraser.get());
    tap("CameraButton", 0.8);
    EXPECT_EQ(backIndex(), AppManager::kBackCamera);
    tap("CameraPanel/BackButton", 0.8);
    EXPECT_TRUE(shown("CustomizationPanel")) << "back to the fired pot's painting";
    tap("PaintingBackButton");
    EXPECT_TRUE(shown("MainMenu"));

    // The container's own close button leaves the back key at its index;
    // with the pop-up gone that entry quits, as the main menu's does.
    g.stage.wheel.prices->AddCoinsContainer(40);
    tap("CoinContainerButton");
    EXPECT_EQ(backIndex(), AppManager::kBackCoinContainer);
    tap("ContainerCloseButton");
    EXPECT_FALSE(shown("CoinContainerPopUp"));
    EXPECT_EQ(backIndex(), AppManager::kBackCoinContainer);
    EXPECT_FALSE(h.runtime().quitRequested());

    tap("QuitButton");
    tap("QuitYesButton", 0.1);
    EXPECT_TRUE(h.runtime().quitRequested());
}

// The painter's undo reaches the flow controller, the wheel and the editor
// only through the hooks the scene binds: the wheel takes the part back first
// (the rig binds it), the editor then marks its button, and the undo counts
// toward the advertisement pacing.
TEST_F(MainGameTest, AnUndonePartGoesBackOnTheWheelThenItsButtonIsMarked) {
    build();
    tap("NewPotButton", 1.2);
    tap("FireButton", 6.5);
    ASSERT_TRUE(shown("CustomizationPanel"));
    tap("PartsTab", 1.0);
    SceneObject& strip = *g.editor->customizationPanelHolder.get();
    ASSERT_GE(strip.childCount(), 3);
    const auto marked = [&](int i) { return strip.child(i)->findChild("Selected")->activeSelf(); };
    TouchControl& wheel = *g.stage.wheel.touch;
    ASSERT_EQ(wheel.partID, 0);
    EXPECT_TRUE(marked(0));

    tap("CustomizationStrip/Element2");
    ASSERT_EQ(wheel.partID, 2);
    ASSERT_TRUE(marked(2));
    const int paced = PreferenceStore::shared().getInt(AppManager::kInterstitialOffsetKey, 0);
    std::vector<std::pair<int, bool>> seenAfterTheScenes;
    g.stage.wheel.painter->onPartUndone.add([&](int part) {
        seenAfterTheScenes.push_back({wheel.partID, marked(part)});
    });
    tap("UndoButton");
    EXPECT_EQ(wheel.partID, 0);
    EXPECT_TRUE(marked(0));
    EXPECT_FALSE(marked(2));
    EXPECT_EQ(seenAfterTheScenes, (std::vector<std::pair<int, bool>>{{0, true}}));
    EXPECT_EQ(PreferenceStore::shared().getInt(AppManager::kInterstitialOffsetKey, 0), paced + 1);
}

TEST_F(MainGameTest, ARetakeFromTheLibraryRewritesThePhotographWithoutTheSavePopUp) {
    build();
    DataPotteryManager& library = *g.stage.wheel.catalogue;
    tap("NewPotButton", 1.2);
    tap("FireButton", 6.5);
    tap("CameraButton", 0.8);
    tap("SaveButton");
    ASSERT_TRUE(shown("SavePopUp"));
    tap("PotNameField", 0.1);
    h.type("Jug");
    h.frames(2);
    tap("SaveToLibraryButton", 1.5);
    ASSERT_EQ(library.potteries.size(), 1u);
    const std::string photograph = library.potteries[0].iconImage;
    EXPECT_EQ(photograph, CameraScreenShot::PhotographPath(0));
    const auto first = files::readWhole(photograph);
    ASSERT_TRUE(first.ok());

    tap("RetakePhotoButton", 0.8);
    EXPECT_TRUE(shown("CameraPanel"));
    h.backKey(true);
    h.frame();
    h.backKey(false);
    h.runFor(0.8);
    EXPECT_TRUE(shown("LibraryMenu")) << "the back key returns a retake to the library";
    EXPECT_EQ(backIndex(), AppManager::kBackLibrary);

    tap("RetakePhotoButton", 0.8);
    renderer.tone = 200;  // the retaken photograph can be told apart
    tap("SaveButton", 1.5);
    EXPECT_FALSE(shown("SavePopUp")) << "a retake needs no name";
    EXPECT_TRUE(shown("LibraryMenu"));
    ASSERT_EQ(library.potteries.size(), 1u) << "no second pot";
    EXPECT_EQ(library.potteries[0].iconImage, photograph) << "its own file, rewritten";
    const auto second = files::readWhole(photograph);
    ASSERT_TRUE(second.ok());
    EXPECT_NE(*second, *first);
    EXPECT_EQ(PreferenceStore::shared().getInt(CameraScreenShot::kPreviewKey, 0), 1);
}

// On a full disk the save road tells the player, in the game's words, and
// the pot stays on the wheel, out of the library; once there is room the
// same pot, resumed from the main menu, is saved once.
TEST_F(MainGameTest, ASaveThatCannotReachTheDiskIsToldAndTheRetrySavesThePotOnce) {
    build();
    DataPotteryManager& library = *g.stage.wheel.catalogue;
    tap("NewPotButton", 1.2);
    tap("FireButton", 6.5);
    tap("CameraButton", 0.8);
    tap("SaveButton");
    tap("PotNameField", 0.1);
    h.type("Jug");
    h.frames(2);
    {
        testing::FullDisk full;
        tap("SaveToLibraryButton", 1.5);
    }
    EXPECT_TRUE(library.potteries.empty());
    ASSERT_TRUE(shown("StoreNotice"));
    EXPECT_EQ(find("StoreNotice/Panel/Text").getComponent<ui::Text>()->text,
              "Your pot could not be saved: the disk is full. It is still on the wheel: make "
              "some room, then save it again.");
    tap("StoreNoticeOkButton");
    EXPECT_FALSE(shown("StoreNotice"));

    tap("LibraryBackButton");
    ASSERT_TRUE(g.menu.continueButton->interactable()) << "the pot is still the player's to finish";
    tap("ContinueButton", 1.2);
    tap("CameraButton", 0.8);
    tap("SaveButton");
    tap("SaveToLibraryButton", 1.5);
    ASSERT_EQ(library.potteries.size(), 1u);
    EXPECT_EQ(library.potteries[0].name, "Jug");
    EXPECT_EQ(library.potteries[0].id, "1");
    EXPECT_FALSE(shown("StoreNotice"));
}

// A run whose store can be read but not written shows what is stored and
// says, once, that progress will not be kept; a collection then fails whole.
TEST_F(MainGameTest, AStoreThatCanOnlyBeReadShowsItAllAndSaysProgressIsNotKept) {
    {
        ui::UiHarness first{540, 960};
        MainGame earlier;
        first.build([&](Runtime& rt) { earlier = buildMainGame(rt); });
        first.frames(12);
        earlier.stage.wheel.prices->AddCoinsContainer(40);
        ASSERT_TRUE(earlier.stage.wheel.prices->CollectContainer(1));
        earlier.stage.wheel.prices->AddCoinsContainer(7);
    }
    PreferenceStore::closeShared();
    testing::FullDisk full;
    build();
    EXPECT_TRUE(PreferenceStore::shared().readOnly());
    ASSERT_TRUE(shown("StoreNotice"));
    EXPECT_EQ(find("StoreNotice/Panel/Text").getComponent<ui::Text>()->text,
              "The disk is full: your pots and coins are all here, but progress will not be kept "
              "this time.");
    PriceManager& prices = *g.stage.wheel.prices;
    EXPECT_EQ(prices.coins(), 40);
    EXPECT_EQ(prices.coinsContainer(), 7);
    tap("StoreNoticeOkButton");

    tap("CoinContainerButton");
    tap("CollectCoinsButton");
    EXPECT_EQ(prices.coins(), 40) << "nothing collected that is not on the disk";
    EXPECT_EQ(prices.coinsContainer(), 7);
    EXPECT_TRUE(shown("StoreNotice"));
    EXPECT_EQ(find("StoreNotice/Panel/Text").getComponent<ui::Text>()->text,
              "Your coins could not be saved: the disk is full. They stay in the coin container.");
}

// A phone's finger comes straight from the glaze it chose to the pot: the
// press has no pointer movement before it. The stroke paints, and it can be
// undone.
TEST_F(MainGameTest, AStrokeStraightFromTheSwatchToThePotCanBeUndone) {
    build();
    tap("NewPotButton", 1.2);
    tap("FireButton", 6.5);
    tap("ColorsTab");
    tap("CustomizationStrip/Element2");
    DynamicTexture& painter = *g.stage.wheel.painter;
    ASSERT_TRUE(painter.isColoring);
    ASSERT_TRUE(painter.undoSteps.empty());
    h.press({270, 520});  // the pot's belly
    h.frames(20);
    h.release();
    h.frames(3);
    EXPECT_EQ(painter.undoSteps.size(), 1u) << "the stroke's step";
    EXPECT_EQ(painter.replayImage->color, Color::white()) << "the undo icon is lit";
}

// The camera's hint runs along the whole top: it gives way to the save
// pop-up and comes back when the pop-up closes.
TEST_F(MainGameTest, TheSavePopUpHidesTheCamerasHintWhileItIsUp) {
    build();
    tap("NewPotButton", 1.2);
    tap("FireButton", 6.5);
    tap("CameraButton", 0.8);
    EXPECT_TRUE(shown("CameraPanel/Hint"));
    tap("SaveButton");
    ASSERT_TRUE(shown("SavePopUp"));
    EXPECT_FALSE(shown("CameraPanel/Hint"));
    tap("SaveCloseButton");
    EXPECT_FALSE(shown("SavePopUp"));
    EXPECT_TRUE(shown("CameraPanel/Hint"));
}

}  // namespace
}  // namespace clay::scenes
