// The screens sandbox reaches every page and pop-up of the game scene's
// screens from buttons, over the real stage.
#include <gtest/gtest.h>

#include <string>

#include "platform/services/application.h"
#include "platform/ui/element.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_harness.h"
#include "support/game_scenes.h"
#include "support/temp_folder.h"
#include "ui/localization_manager.h"

namespace clay {
namespace {

// Walks through the screens scene from button to button and checks after each tap that the
// expected page or pop-up is active. SetUp fixes the system language and clears the language
// listeners before the scene loads, and TearDown lifts the override again. A tap runs 30 frames,
// which gives a page time to change before the next look.
class ScreensSandboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::setSystemLanguageOverride("English");
        // The listener list is static, so entries left by an earlier test would otherwise be
        // called during this one.
        LocalizationManager::OnLanguageChanged().removeAll();
        ASSERT_TRUE(testing::loadGameScene(h, "screens"));
        h.frames(2);
    }
    void TearDown() override { Application::setSystemLanguageOverride(std::nullopt); }
    bool shown(const std::string& path) { return !h.runtime().findAll(path, true).empty(); }
    void tap(const std::string& path) {
        const auto found = h.runtime().findAll(path, true);
        // A bare name has to match one active object; with two, it would be unclear which of them
        // the tap is meant for.
        ASSERT_EQ(found.size(), 1u) << path;
        h.tap(ui::rectOf(*found.front()));
        h.frames(30);
    }

    testing::ScopedDataFolder data;
    ui::UiHarness h;
};

TEST_F(ScreensSandboxTest, EveryPageAndPopUpIsAButtonAway) {
    struct Step {
        const char* tap;
        const char* thenShown;
    };
    // The order matters: each row starts from the screen the row before it left. SaleCancelButton,
    // for one, can be tapped only while SaleConfirmation is open.
    const Step steps[] = {
        {"LibraryButton", "LibraryMenu/LibraryEntry4"},
        {"LibraryEntry1", "LibraryEntry1/Selected"},
        {"SellOpenButton", "SaleConfirmation"},
        {"SaleCancelButton", "LibraryMenu"},
        {"LibraryBackButton", "MainMenu"},
        {"SettingsButton", "SettingPage"},
        {"SettingsBackButton", "MainMenu"},
        {"CoinContainerButton", "CoinContainerPopUp"},
        {"CollectCoinsButton", "MainMenu"},
        {"QuitButton", "QuitQuestion"},
        {"QuitNoButton", "MainMenu"},
        {"SandboxViewer", "ViewerMenu"},
        {"ViewerBackButton", "LibraryMenu"},
        {"SandboxCamera", "SavePopUp"},
        {"SaveCloseButton", "CameraCanvas/SandboxSaveButton"},
        {"SandboxSaveButton", "SavePopUp"},
    };
    for (const Step& s : steps) {
        tap(s.tap);
        EXPECT_TRUE(shown(s.thenShown)) << s.tap << " -> " << s.thenShown;
    }
}

}  // namespace
}  // namespace clay
