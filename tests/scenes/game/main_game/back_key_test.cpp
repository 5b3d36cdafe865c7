// The back key in "Main Game", pressed the way a player (or a script) presses
// it: whatever lies on top (the full-screen advert, a pop-up, a question)
// closes first and the screen behind it stays; only the next press walks the
// screens. Each case opens something, then presses Back twice; a scripted
// run of the game binary presses it over the quit question, the advert and
// the sale question.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app_manager.h"
#include "app/shell_scene.h"
#include "economy/price_manager.h"
#include "platform/runtime/runtime.h"
#include "platform/services/advertising.h"
#include "platform/services/services.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_harness.h"
#include "scenes/game/main_game/game_at_menu.h"
#include "scenes/game/main_game/main_game.h"
#include "support/scripted_run.h"
#include "support/temp_folder.h"
#include "ui/rating_panel.h"
#include "ui/store_notice.h"

namespace clay::scenes {
namespace {

// The game at its main menu, with the ways to open what the back key closes.
class Game : public testing::GameAtMenu {
public:
    void back() {
        h.pressBackKey();
        h.runFor(0.8);
    }
    void toCamera() {
        tap("NewPotButton", 1.2);
        tap("FireButton", 6.5);
        tap("CameraButton");
    }
    void saveAPot() {
        toCamera();
        tap("SaveButton");
        tap("PotNameField", 0.1);
        h.type("Jug");
        h.frames(2);
        tap("SaveToLibraryButton", 1.5);
    }
    void showAdvert() {
        h.runFor(1.0);  // loaded by now
        InterstitialAd* ad = g.stage.wheel.app->advertising.interstitial.get();
        ASSERT_TRUE(ad && ad->isLoaded());
        ad->show();
        h.frames(2);
    }

    // The player reaches level 2: its reward waits in the level-up pop-up.
    void reachLevelTwo() {
        PriceManager& prices = *g.stage.wheel.prices;
        prices.AddExp(80);
        h.runFor(0.8);
        const int reward = prices.playerProfile->GetFirstLevelReward();
        ASSERT_EQ(reward, 1);
        const std::int64_t container = prices.coinsContainer();
        // Closed by Back, the reward is neither collected nor lost: it is offered again.
        afterFirstBack = [this, reward, container] {
            PriceManager& p = *g.stage.wheel.prices;
            EXPECT_EQ(p.coinsContainer(), container) << "nothing collected";
            EXPECT_EQ(p.playerProfile->GetFirstLevelReward(), reward) << "still waiting";
        };
    }

    std::function<void()> afterFirstBack;  // what the case checks once the top has closed
};

TEST(BackKey, ClosesWhatLiesOnTopFirstAndOnlyThenWalksTheScreens) {
    struct Case {
        const char* name;
        std::function<void(Game&)> open;
        const char* onTop;   // closed by the first press
        const char* behind;  // still shown after it
        const char* next;    // what the second press leads to; null: the game quits
    };
    const Case cases[] = {
        {"the quit question", [](Game& w) { w.tap("QuitButton"); }, "QuitQuestion", "MainMenu",
         nullptr},
        {"the coin container",
         [](Game& w) {
             w.g.stage.wheel.prices->AddCoinsContainer(40);
             w.tap("CoinContainerButton");
         },
         "CoinContainerPopUp", "MainMenu", nullptr},
        {"the rating pop-up over the main menu",
         [](Game& w) {
             w.g.rateUs->object().setActive(true);
             w.h.runFor(0.8);
         },
         "RateUs", "MainMenu", nullptr},
        {"the full-screen advert over the camera",
         [](Game& w) {
             w.toCamera();
             w.showAdvert();
         },
         "HouseInterstitial", "CameraPanel", "CustomizationPanel"},
        {"the save pop-up",
         [](Game& w) {
             w.toCamera();
             w.tap("SaveButton");
         },
         "SavePopUp", "CameraPanel", "CustomizationPanel"},
        {"the notice over the save pop-up",
         [](Game& w) {
             w.toCamera();
             w.tap("SaveButton");
             StoreNotice::Tell(StoreNotice::What::Pot);
             w.h.runFor(0.8);
         },
         "StoreNotice", "SavePopUp", "CameraPanel"},
        {"the sale question in the library",
         [](Game& w) {
             w.saveAPot();
             w.tap("SellOpenButton");
         },
         "SaleConfirmation", "LibraryMenu", "MainMenu"},
        {"the advert over the quit question",
         [](Game& w) {
             w.tap("QuitButton");
             w.showAdvert();
         },
         "HouseInterstitial", "QuitQuestion", "MainMenu"},
        {"the level-up pop-up over the main menu", [](Game& w) { w.reachLevelTwo(); },
         "LevelUpPopUp", "MainMenu", nullptr},
        {"the store notice over the main menu",
         [](Game& w) {
             StoreNotice::Tell(StoreNotice::What::Coins);
             w.h.runFor(0.8);
         },
         "StoreNotice", "MainMenu", nullptr},
        {"the store notice over the level-up pop-up",
         [](Game& w) {
             w.reachLevelTwo();
             StoreNotice::Tell(StoreNotice::What::Coins);  // as a collect the disk refused
             w.h.runFor(0.8);
         },
         "StoreNotice", "LevelUpPopUp", "MainMenu"},
        {"nothing over the settings", [](Game& w) { w.tap("SettingsButton"); }, "SettingPage",
         "MainMenuCanvas", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game w;
        c.open(w);
        ASSERT_TRUE(w.shown(c.onTop)) << c.onTop;
        ASSERT_TRUE(w.shown(c.behind)) << c.behind;
        w.back();
        EXPECT_FALSE(w.shown(c.onTop)) << "the first press closes what is on top";
        EXPECT_TRUE(w.shown(c.behind)) << "and leaves " << c.behind;
        EXPECT_FALSE(w.h.runtime().quitRequested());
        if (w.afterFirstBack) w.afterFirstBack();
        w.back();
        if (c.next) {
            EXPECT_TRUE(w.shown(c.next)) << "the second press leads to " << c.next;
            EXPECT_FALSE(w.h.runtime().quitRequested());
        } else {
            EXPECT_TRUE(w.h.runtime().quitRequested()) << "the second press quits";
        }
    }
}

// The same on the game binary, by a script's "back" keys and expectations:
// the quit question, the full-screen advert that the sixth catalogue choice
// brings, and the sale question each close first, and the last press, on the
// main menu, quits (the run ends with exit 0 only when every line held).
TEST(BackKey, AScriptedRunClosesTheQuestionTheAdvertAndTheSaleQuestionFirst) {
    testing::TempFolder folder;
    const std::vector<std::string> lines = {
        R"({"t":0.6,"tap":"AcceptButton"})",
        R"({"t":1.7,"tap":"QuitButton"})",
        R"({"t":2.4,"expect":{"active":"QuitQuestion"}})",
        R"({"t":2.5,"key":"back"})",
        R"({"t":3.2,"expect":{"inactive":"QuitQuestion"}})",
        R"({"t":3.2,"expect":{"active":"MainMenu/NewPotButton"}})",
        R"({"t":3.3,"tap":"NewPotButton"})",
        R"({"t":4.2,"tap":"PresetStrip/Element5"})",
        R"({"t":5.0,"tap":"FireButton"})",
        R"({"t":12.0,"expect":{"active":"CustomizationPanel"}})",
        R"({"t":12.1,"tap":"ColorsTab"})",
        R"({"t":13.1,"tap":"CustomizationStrip/Element4"})",
        R"({"t":13.6,"tap":"CustomizationStrip/Element1"})",
        R"({"t":14.1,"tap":"PatternsTab"})",
        R"({"t":14.4,"expect":{"active":"InterstitialCloseButton"}})",
        R"({"t":14.6,"key":"back"})",
        R"({"t":15.3,"expect":{"active":"CustomizationPanel"}})",
        R"({"t":15.4,"tap":"CameraButton"})",
        R"({"t":16.3,"tap":"SaveButton"})",
        R"({"t":17.0,"tap":"PotNameField"})",
        R"({"t":17.1,"text":"Jug"})",
        R"({"t":17.3,"tap":"SaveToLibraryButton"})",
        R"({"t":18.8,"expect":{"active":"LibraryMenu"}})",
        R"({"t":18.9,"tap":"SellOpenButton"})",
        R"({"t":19.6,"expect":{"active":"SaleConfirmation"}})",
        R"({"t":19.7,"key":"back"})",
        R"({"t":20.4,"expect":{"inactive":"SaleConfirmation"}})",
        R"({"t":20.4,"expect":{"active":"LibraryMenu"}})",
        R"({"t":20.5,"key":"back"})",
        R"({"t":21.3,"expect":{"active":"MainMenu"}})",
        R"({"t":21.4,"key":"back"})",
    };
    const testing::ProgramRun run =
        testing::playScript(folder.path(), lines, "--size 270x480", {.name = "back"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

}  // namespace
}  // namespace clay::scenes
