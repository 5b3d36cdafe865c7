#include "economy/price_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/stored_record.h"
#include "economy_scene.h"
#include "platform/store/preference_store.h"

namespace clay {
namespace {

using testing::buildEconomyScene;
using testing::EconomyScene;

std::string text(const ExpBarInfo& info) {
    return std::to_string(info.level) + " " + std::to_string(info.leftExp) + "/" +
           std::to_string(info.targetExp);
}

// The shared manager object in a fresh data folder; `journal` records every
// economy event in order.
class PriceManagerTest : public ::testing::Test {
protected:
    EconomyScene start(const std::function<void(EconomyScene&)>& more = {}) {
        return buildEconomyScene(h, [&](EconomyScene& scene) {
            listen(*scene.price);
            if (more) more(scene);
        });
    }
    void listen(PriceManager& price) {
        price.OnInitExp.add([this](ExpBarInfo info) { journal.push_back("init " + text(info)); });
        price.OnAddExp.add([this](ExpBarInfo info) { journal.push_back("exp " + text(info)); });
        price.OnLevelUp.add(
            [this](int level) { journal.push_back("level " + std::to_string(level)); });
        price.OnCoinsChanged.add(
            [this](std::int64_t coins) { journal.push_back("coins " + std::to_string(coins)); });
        price.OnContainerCoinsChanged.add([this](std::int64_t coins) {
            journal.push_back("container " + std::to_string(coins));
        });
        price.OnBoughtElement.add([this] { journal.push_back("bought"); });
    }
    // A stored profile as a previous run left it.
    void storeProfile(std::int64_t coins, std::int64_t container, int level, std::int64_t exp,
                      std::vector<bool> collected) {
        SceneHarness before;
        auto scene = buildEconomyScene(before);
        Profile& profile = *scene.price->playerProfile;
        profile.SetCoins(coins);
        profile.SetCoinContainer(container);
        profile.SetCurrentLevel(level);
        profile.SetCurrentExp(exp);
        profile.userSave().levelUpCollected = std::move(collected);
        profile.SaveProfile();
    }

    testing::ScopedDataFolder data;
    SceneHarness h;
    std::vector<std::string> journal;
};

TEST_F(PriceManagerTest, StartUpOnTheSharedObjectLoadsTheProfileAndAnnouncesIt) {
    storeProfile(40, 120, 3, 100, {true});
    auto scene = start();
    EXPECT_EQ(PriceManager::instance, scene.price);
    EXPECT_EQ(scene.price->getComponent<DataPotteryManager>(), scene.catalogue);
    // A level reward waits: index 1, and the list grows in memory.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"init 3 100/226", "level 1", "coins 40", "container 120"}));
    EXPECT_EQ(scene.price->playerProfile->levelUpCollected(), (std::vector<bool>{true, false}));
}

TEST_F(PriceManagerTest, AFirstStartAnnouncesANewPlayerAndWritesOnlyTheGroups) {
    auto scene = start();
    EXPECT_EQ(journal, (std::vector<std::string>{"init 1 0/75", "coins 0", "container 0"}));
    auto& store = PreferenceStore::shared();
    EXPECT_FALSE(store.hasKey(Profile::kPreferenceKey));
    for (const auto& group : scene.price->playerProfile->groups)
        EXPECT_TRUE(store.hasKey(group->preferenceKey())) << group->_id;
}

TEST_F(PriceManagerTest, ASecondManagerRemovesOnlyItselfAndDoesNothing) {
    auto scene = start();
    journal.clear();
    auto& second = scene.managers->addComponent<PriceManager>();  // starts in the next frame
    second.playerProfile = std::make_shared<Profile>();
    listen(second);
    h.frame();
    EXPECT_EQ(PriceManager::instance, scene.price);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(scene.managers->getComponents<PriceManager>().size(), 1u);
    EXPECT_NE(scene.managers->getComponent<DataPotteryManager>(), nullptr);
}

TEST_F(PriceManagerTest, EveryIdentifierIsUnlockedAndUnknownOnesGetADefaultElement) {
    auto scene = start();
    auto& price = *scene.price;
    const std::string colour = DataPotteryManager::GenerateColorID(Color{1, 0, 0, 1}, 0);
    const struct {
        std::string id;
        std::string identifier;  // of the element handed back
        std::string warning;
    } cases[] = {
        {colour, colour, ""},
        {"dot~Dots~0", "dot~Dots~0", ""},
        {"VasePart0", "VasePart0", ""},
        {"meh", "meh", ""},
        {"", "", "Empty id"},
        {"nothing~here~9", "", "The element of id = nothing~here~9 was not found!"},
    };
    for (const auto& c : cases) {
        h.log().clear();
        std::shared_ptr<CostElement> element;
        EXPECT_EQ(price.GetElementState(c.id, element), PriceManager::ElementState::Unlocked);
        ASSERT_TRUE(element);
        EXPECT_EQ(element->identifier, c.identifier);
        EXPECT_EQ(element->cost, 0);
        if (c.warning.empty()) {
            EXPECT_TRUE(h.log().texts(log::Level::Warning).empty()) << c.id;
            EXPECT_EQ(price.GetCostElement(c.id), element) << "the profile's own element";
        } else {
            EXPECT_EQ(h.log().texts(log::Level::Warning), std::vector<std::string>{c.warning});
            EXPECT_NE(price.GetCostElement(c.id), element) << "a new element every time";
            for (const auto& group : price.playerProfile->groups)
                for (const auto& member : group->elements) EXPECT_NE(member, element);
        }
    }
    EXPECT_EQ(static_cast<int>(PriceManager::ElementState::CostLocked), 2);
    EXPECT_EQ(static_cast<int>(PriceManager::ElementState::ActionLocked), 3);
}

TEST_F(PriceManagerTest, TheFirstElementWithAnIdentifierWins) {
    auto scene = start();
    auto& groups = scene.price->playerProfile->groups;
    auto twin = std::make_shared<CostElement>("VasePart0", "Vase");
    groups.back()->elements.push_back(twin);
    EXPECT_NE(scene.price->GetCostElement("VasePart0"), twin);
    groups.front()->elements.insert(groups.front()->elements.begin(), twin);
    EXPECT_EQ(scene.price->GetCostElement("VasePart0"), twin);
}

}  // namespace
}  // namespace clay
