// The level-up pop-up: it offers the first reward waiting, collects it into
// the coin container plainly or doubled after the advert, offers the next one
// in its place, and keeps a reward that could not be saved.
#include "ui/level_up_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/price_manager.h"
#include "economy/profile.h"
#include "platform/runtime/runtime.h"
#include "platform/services/advertising.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_harness.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"
#include "ui/localized_text.h"

namespace clay {
namespace {

// A price manager with a fresh profile and a pop-up wired by hand. Each test calls build() first,
// since prices and popUp are null until then.
class LevelUpPanelTest : public ::testing::Test {
protected:
    void build(const std::string& unit) {
        h.build([&](Runtime& rt) {
            prices = &rt.createObject("Managers").addComponent<PriceManager>();
            prices->playerProfile = std::make_shared<Profile>();
            SceneObject& canvas = ui::createCanvas(rt, "Canvas").object();
            SceneObject& root = ui::createElement(rt, "LevelUp", &canvas);
            popUp = &root.addComponent<LevelUpPanel>();
            SceneObject& panel = ui::createElement(rt, "Panel", &root);
            // Gives each number a LocalizedTextNumber, so the tests can compare its value and need
            // not parse the text shown.
            const auto number = [&](const char* name) {
                SceneObject& o = ui::createElement(rt, name, &panel);
                o.addComponent<ui::Text>();
                return Handle<LocalizedTextNumber>(&o.addComponent<LocalizedTextNumber>());
            };
            popUp->levelNumber = number("Level");
            popUp->rewardNumber = number("Reward");
            const auto button = [&](const char* name) {
                return Handle<ui::Button>(&ui::createElement(rt, name, &panel, {0, 0}, {100, 100})
                                               .addComponent<ui::Button>());
            };
            popUp->collectButton = button("Collect");
            popUp->doubleButton = button("Double");
            popUp->prices = Handle<PriceManager>(prices);
            // The unit is captured by copy because the pop-up keeps this function after build()
            // has returned and its parameter is gone.
            popUp->advertUnit = [unit] { return unit; };
            // The pop-up starts hidden, so an open one in a test was opened by a reward and not by
            // the setup.
            root.setActive(false);
            prices->OnLevelUp.add([this](int level) { popUp->ShowReward(level); });
        });
        h.frame();
    }
    bool open() const { return popUp->object().activeSelf(); }
    std::int64_t shownReward() const { return popUp->rewardNumber->value; }

    // Destroyed after the harness, as members go in reverse order, so the scene never outlives its
    // data folder.
    testing::ScopedDataFolder data;
    ui::UiHarness h;
    PriceManager* prices = nullptr;
    LevelUpPanel* popUp = nullptr;
};

TEST_F(LevelUpPanelTest, RewardsAreOfferedInTurnAndCollectedPlainOrDoubledAfterTheAdvert) {
    build("house-unit");
    EXPECT_FALSE(open()) << "a new player's first reward is collected from the start";

    prices->AddCoinsContainer(300);  // level 1 to 3: rewards 1 and 2 wait
    h.frame();
    ASSERT_TRUE(open());
    EXPECT_EQ(PopUpPanel::popUpOpened.get(), &popUp->object());
    EXPECT_EQ(popUp->rewardIndex, 1);
    EXPECT_EQ(popUp->levelNumber->value, 2) << "reward 1 comes with level 2";
    EXPECT_EQ(shownReward(), prices->LevelUpCoins(1));

    // Read before the click, because collecting puts the next reward's number in the same place at
    // once.
    const std::int64_t first = shownReward();
    popUp->collectButton->onClick.invoke();
    EXPECT_EQ(prices->coinsContainer(), 300 + first);
    EXPECT_EQ(popUp->rewardIndex, 2) << "the next reward takes its place";
    EXPECT_EQ(popUp->levelNumber->value, 3);

    h.frames(25);  // the advert loads
    ASSERT_TRUE(popUp->doubleButton->interactable());
    // Again kept beforehand: once the advert closes, the pop-up is done with this reward.
    const std::int64_t second = shownReward();
    popUp->doubleButton->onClick.invoke();
    ASSERT_TRUE(popUp->advert() && popUp->advert()->isShowing());
    EXPECT_FALSE(popUp->collectButton->interactable()) << "one collection at a time";
    h.frame();
    EXPECT_EQ(prices->coinsContainer(), 300 + first) << "nothing before the advert closes";
    popUp->advert()->close();
    h.frames(3);
    // The multiplied amount replaces the plain one: the second reward is paid kAdvertMultiplier
    // times in all, not once more on top.
    EXPECT_EQ(prices->coinsContainer(), 300 + first + LevelUpPanel::kAdvertMultiplier * second);
    EXPECT_FALSE(open());
    EXPECT_FALSE(PopUpPanel::popUpOpened);
    // With both rewards collected none is waiting, which the profile reports as -1.
    EXPECT_EQ(prices->playerProfile->GetFirstLevelReward(), -1);
}

TEST_F(LevelUpPanelTest, WithoutAnAdvertOnlyThePlainCollectAndAFailedSaveKeepsTheReward) {
    build("");  // no advert unit: nothing can be served
    prices->AddCoinsContainer(75);
    // Longer than the 25 frames in which the advert loads in the test above, so the disabled
    // button comes from the empty unit and not from too short a wait.
    h.frames(30);
    ASSERT_TRUE(open());
    EXPECT_FALSE(popUp->doubleButton->interactable());
    // Called directly, past the disabled button: the method itself must refuse when there is no
    // advert, and pay nothing.
    popUp->CollectDoubled();
    EXPECT_EQ(prices->coinsContainer(), 75);

    {
        // The full disk lasts only to the end of this block, so the later Collect can save again.
        testing::FullDisk full;
        popUp->Collect();
    }
    // Coins and reward move together or not at all: a failed save must neither pay the coins nor
    // use up reward 1.
    EXPECT_EQ(prices->coinsContainer(), 75);
    EXPECT_EQ(popUp->rewardIndex, 1);
    // Two frames give a delayed closing the time to show itself.
    h.frames(2);
    EXPECT_TRUE(open()) << "still offered";

    popUp->Collect();
    // The reward is paid exactly once, with nothing left over from the failed attempt.
    EXPECT_EQ(prices->coinsContainer(), 75 + prices->LevelUpCoins(1));
    h.frames(2);
    EXPECT_FALSE(open());
}

}  // namespace
}  // namespace clay
