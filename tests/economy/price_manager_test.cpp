/*
 * Runs a PriceManager inside a built economy scene, over a data folder that lasts for one test,
 * and checks what it announces, returns and stores. The fixture's start() attaches listeners while
 * the scene is being set up, so `journal` holds the start-up events too, and tests compare it
 * whole to pin both content and order. Start-up tests first write a profile through a separate
 * harness. Tests interested in later calls clear the journal after start(). Stored results are
 * checked through PreferenceStore or by reading them into a second object.
 */
#include "economy/price_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/economy_scene.h"
#include "economy/stored_record.h"
#include "platform/store/preference_store.h"

namespace clay {
namespace {

using testing::buildEconomyScene;
using testing::EconomyScene;

// Gives one comparable line per event: level 2 with 25 of 150 points becomes "2 25/150".
std::string text(const ExpBarInfo& info) {
    return std::to_string(info.level) + " " + std::to_string(info.leftExp) + "/" +
           std::to_string(info.targetExp);
}

// The shared manager object in a fresh data folder; `journal` records every
// economy event in order.
class PriceManagerTest : public ::testing::Test {
protected:
    // Listening starts inside the setup callback because the manager announces its state during
    // start-up; attached after the build, the listeners would miss those events. `more` runs last,
    // so it can still change prices or groups before the manager starts.
    EconomyScene start(const std::function<void(EconomyScene&)>& more = {}) {
        return buildEconomyScene(h, [&](EconomyScene& scene) {
            listen(*scene.price);
            if (more) more(scene);
        });
    }
    // The handlers capture the fixture and share one journal, so the order between different
    // events can be checked, not just the order within one. The prefixes are part of the expected
    // texts in the tests.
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
        // This harness is local, so its scene is gone when the function returns, and the scene
        // under test can take over only what SaveProfile wrote to the shared store.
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

    // Declared before the harness, so the folder exists before a scene is built in it and outlives
    // the scene on destruction.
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
    // The stored list covers only index 0, which is collected. Start-up adds a false entry for
    // index 1, and that index is the one announced as "level 1" although the player is at level 3.
    EXPECT_EQ(scene.price->playerProfile->levelUpCollected(), (std::vector<bool>{true, false}));
}

// With nothing stored, start-up falls back to level 1 and zero amounts. The profile's own key must
// stay absent until something saves it, while the groups are written at once.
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
    // The second manager gets a profile and listeners of its own, so an empty journal shows that
    // it did not run its start-up, not that it had nothing to report or nobody to tell.
    second.playerProfile = std::make_shared<Profile>();
    listen(second);
    h.frame();
    EXPECT_EQ(PriceManager::instance, scene.price);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(scene.managers->getComponents<PriceManager>().size(), 1u);
    // The catalogue sits on the same object, so finding it here shows that the duplicate removed
    // its component and left the object alone.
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
    // Both outcomes return Unlocked and a usable element of cost 0, so a caller can't tell a
    // missing identifier from the state alone; only the warning and the element's empty identifier
    // differ.
    for (const auto& c : cases) {
        h.log().clear();
        // Starts null on each pass, so the check below proves that GetElementState filled it in.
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
            // The stand-by element must not slip into the profile's groups, or it would be saved
            // and found by later lookups.
            for (const auto& group : price.playerProfile->groups)
                for (const auto& member : group->elements) EXPECT_NE(member, element);
        }
    }
    // Pins the numbers of these states, so inserting or reordering enumerators fails here.
    EXPECT_EQ(static_cast<int>(PriceManager::ElementState::CostLocked), 2);
    EXPECT_EQ(static_cast<int>(PriceManager::ElementState::ActionLocked), 3);
}

// The lookup walks groups and their elements from front to back. The twin loses while it stands at
// the end of the last group and wins once it is also put first in the first group.
TEST_F(PriceManagerTest, TheFirstElementWithAnIdentifierWins) {
    auto scene = start();
    auto& groups = scene.price->playerProfile->groups;
    auto twin = std::make_shared<CostElement>("VasePart0", "Vase");
    groups.back()->elements.push_back(twin);
    EXPECT_NE(scene.price->GetCostElement("VasePart0"), twin);
    groups.front()->elements.insert(groups.front()->elements.begin(), twin);
    EXPECT_EQ(scene.price->GetCostElement("VasePart0"), twin);
}

TEST_F(PriceManagerTest, ASaleFillsTheContainerAndTheExperienceAndSaves) {
    auto scene = start();
    journal.clear();
    // One sale of 100 feeds both counters. Level 1 takes 75 points, so the level rises to 2 with
    // 100 - 75 = 25 left of the next 150, and the container holds the full 100.
    scene.price->AddCoinsContainer(100);
    EXPECT_EQ(journal, (std::vector<std::string>{"level 2", "exp 2 25/150", "container 100"}));
    EXPECT_EQ(scene.price->coinsContainer(), 100);
    journal.clear();
    // The container drops from 100 to 70, but the experience stays at 25 and its event is still
    // raised.
    scene.price->AddCoinsContainer(-30);  // nothing stops a negative amount
    EXPECT_EQ(journal, (std::vector<std::string>{"exp 2 25/150", "container 70"}));

    Profile stored;
    // The profile's record key contains the number of groups, so the reading profile needs the
    // same groups before LoadProfile or it could not decrypt the record.
    stored.groups = scene.price->playerProfile->groups;
    stored.LoadProfile();
    EXPECT_EQ(stored.CoinContainer(), 70);
    EXPECT_EQ(stored.CurrentLevel(), 2);
    EXPECT_EQ(stored.CurrentExp(), 25);
}

TEST_F(PriceManagerTest, CollectingTheContainerMultipliesItIntoTheBalance) {
    storeProfile(10, 150, 1, 0, {true});
    auto scene = start();
    journal.clear();
    // The balance becomes 10 + 150 * 2 = 310. The container is emptied and announced before the
    // coins are.
    scene.price->CollectContainer(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"container 0", "coins 310"}));
    EXPECT_EQ(scene.price->coins(), 310);
    EXPECT_EQ(scene.price->coinsContainer(), 0);

    // Amounts past the 64-bit range stop at its end.
    scene.price->setCoinsContainer(std::numeric_limits<std::int64_t>::max() / 2 + 1);
    // The container holds 2^62 here, so doubling gives 2^63, one more than the largest 64-bit
    // value; the balance stops at that maximum and a message is logged.
    scene.price->CollectContainer(2);
    EXPECT_EQ(scene.price->coins(), std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(h.log().contains("64-bit range"));
}

TEST_F(PriceManagerTest, BuyingByIdentifierPaysOnceAndSavesTheElement) {
    std::vector<bool> unlockedCalls;
    auto scene = start([&](EconomyScene& setup) {
        auto element = setup.price->playerProfile->groups[0]->elements[0];  // dot~Dots~0
        element->cost = 40;
        element->OnUnlocked.push_back([&](bool on) { unlockedCalls.push_back(on); });
    });
    auto& price = *scene.price;
    // Exactly the price, which pins that a balance equal to the cost is enough and leaves 0.
    price.setCoins(40);
    journal.clear();
    std::int64_t cost = 0;
    EXPECT_TRUE(price.canBuyItem("dot~Dots~0", cost));
    EXPECT_EQ(cost, 40);
    EXPECT_TRUE(price.BoughtElementByCost("dot~Dots~0"));
    EXPECT_EQ(price.coins(), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"bought", "coins 0"}));  // no experience
    EXPECT_EQ(unlockedCalls, std::vector<bool>{true});
    auto element = price.GetCostElement("dot~Dots~0");
    EXPECT_TRUE(element->bought());
    EXPECT_TRUE(element->unlocked());
    // The purchase flushes the store itself, so no later save is needed to keep it.
    EXPECT_EQ(PreferenceStore::shared().pendingChanges(), 0u);

    h.log().clear();
    journal.clear();
    // More than the price, so the refusals below come from the element being unlocked and not from
    // a lack of coins. The empty journal at the end also shows that setCoins raises no event.
    price.setCoins(100);
    EXPECT_FALSE(price.BoughtElementByCost("dot~Dots~0"));
    EXPECT_FALSE(price.canBuyItem("dot~Dots~0", cost));
    EXPECT_EQ(h.log().texts(log::Level::Warning),
              (std::vector<std::string>{"The element dot~Dots~0 is unlocked.",
                                        "The element dot~Dots~0 is unlocked."}));
    EXPECT_EQ(price.coins(), 100);
    EXPECT_TRUE(journal.empty());

    // The element's record and the balance were stored together.
    CostElement reread("dot~Dots~0", "dot");
    reread.cost = 40;
    // A separate object that shares only the identifier and cost sees the purchase, so these flags
    // come from the stored record and not from the element in memory.
    EXPECT_TRUE(reread.bought());
    EXPECT_TRUE(reread.unlocked());
    Profile stored;
    stored.LoadProfile();
    EXPECT_EQ(stored.Coins(), 0);
}

TEST_F(PriceManagerTest, BuyingByIdentifierRefusesWhatItCannotFindOrPay) {
    auto scene = start([](EconomyScene& setup) {
        // One coin more than the balance set below, the smallest shortfall that must be refused.
        setup.price->playerProfile->groups[0]->elements[1]->cost = 41;  // ring~Dots~1
    });
    auto& price = *scene.price;
    price.setCoins(40);
    journal.clear();
    // Starts at a value that no price here has, so reading 41 afterwards shows that the cost is
    // reported even when the answer is no.
    std::int64_t cost = -1;
    EXPECT_FALSE(price.canBuyItem("ring~Dots~1", cost));
    EXPECT_EQ(cost, 41);
    EXPECT_FALSE(price.BoughtElementByCost("ring~Dots~1"));
    EXPECT_FALSE(price.BoughtElementByCost("unknown"));
    EXPECT_FALSE(price.canBuyItem("unknown", cost));
    EXPECT_TRUE(h.log().contains("Cannot buy since the element was not found"));
    EXPECT_EQ(price.coins(), 40);
    EXPECT_TRUE(journal.empty());
}

TEST_F(PriceManagerTest, BuyingWithinAGroupAddsExperienceButDoesNotUnlock) {
    auto scene = start([](EconomyScene& setup) {
        auto& colours = setup.price->playerProfile->groups[1]->elements;
        colours[0]->cost = 100;
        colours[1]->cost = 10;
        colours[1]->userLevelunlock = 2;
    });
    auto& price = *scene.price;
    auto& groups = price.playerProfile->groups;
    const BaseGroupHolder* colours = groups[1].get();
    // A copy with the same contents at another address. BuySpecificItem must recognise the group
    // by identity, so this one is refused although its elements are affordable.
    BaseGroupHolder lookalike = *groups[1];
    price.setCoins(100);
    journal.clear();

    const struct {
        const BaseGroupHolder* group;
        int index;
        bool bought;
        std::int64_t coinsAfter;
    } cases[] = {
        {&lookalike, 0, false, 100},  // not the profile's own group object
        {colours, 7, false, 100},     // no such element (warned)
        {colours, -1, false, 100},   {colours, 1, false, 100},  // level 2 needed
        {colours, 0, true, 0},       {colours, 0, false, 0},    // no coins left
    };
    // The rows share one manager and depend on their order: the fourth is refused at level 1, then
    // the fifth spends all 100 coins and earns 100 points, which lifts the player to level 2.
    for (const auto& c : cases) {
        EXPECT_EQ(price.BuySpecificItem(c.group, c.index), c.bought) << c.index;
        EXPECT_EQ(price.coins(), c.coinsAfter);
    }
    // Only the one successful purchase leaves events, with the experience ahead of the purchase
    // and the new balance.
    EXPECT_EQ(journal, (std::vector<std::string>{"level 2", "exp 2 25/150", "bought", "coins 0"}));
    EXPECT_TRUE(colours->elements[0]->bought());
    // Here bought and unlocked part ways, whereas BoughtElementByCost sets both.
    EXPECT_FALSE(colours->elements[0]->unlocked());
    // Five of the six attempts are refused but only two warnings appear, so callers need the
    // return value.
    EXPECT_EQ(h.log().texts(log::Level::Warning).size(), 2u);
    price.setCoins(20);  // bought before: bought again
    // The first purchase raised the level to 2, so the colour refused earlier now sells, at 10 of
    // the 20 coins.
    EXPECT_TRUE(price.BuySpecificItem(colours, 1));
}

TEST_F(PriceManagerTest, TrialsAndCountedActions) {
    std::vector<std::string> calls;
    auto scene = start([&](EconomyScene& setup) {
        auto element = setup.price->playerProfile->groups[2]->elements[0];  // VasePart0
        element->customAction = 2;
        element->OnUnlocked.push_back([&](bool on) { calls.push_back(on ? "on" : "off"); });
        element->OnCustomAction.add([&](int done, int goal) {
            calls.push_back(std::to_string(done) + "/" + std::to_string(goal));
        });
    });
    auto& price = *scene.price;
    price.TempEnable("VasePart0");
    EXPECT_TRUE(price.GetCostElement("VasePart0")->temp);
    price.ResetTemp();
    EXPECT_FALSE(price.GetCostElement("VasePart0")->temp);

    // The answer is true only when the count reaches the goal: 1 of 2 gives false, 2 of 2 gives
    // true.
    EXPECT_FALSE(price.AddCustomAction("VasePart0"));
    EXPECT_TRUE(price.AddCustomAction("VasePart0"));
    // Trying the element reports "on", yet ResetTemp sends no "off", and reaching the goal does
    // not report "on" again.
    EXPECT_EQ(calls, (std::vector<std::string>{"on", "1/2", "2/2"}));
    // A plain copy of the profile, and the element's own record is not written.
    auto plain = json::parse(PreferenceStore::shared().getString(PriceManager::kPlainProfileKey));
    // Parsing the stored text directly works only because this copy is not encrypted.
    ASSERT_TRUE(plain) << plain.error();
    EXPECT_EQ((*plain)["userDataHolder"]["userData"][0]["currentLevel"], 1);
    EXPECT_EQ((*plain)["groups"][2]["elements"][0]["identifier"], "VasePart0");
    EXPECT_FALSE(
        PreferenceStore::shared().hasKey(price.GetCostElement("VasePart0")->preferenceKey()));
}

TEST_F(PriceManagerTest, TagsEndWithNone) {
    auto scene = start([](EconomyScene& setup) { setup.price->groupTags = {"A", "B"}; });
    auto& price = *scene.price;
    EXPECT_EQ(price.GetTags(), (std::vector<std::string>{"A", "B", "none"}));
    const struct {
        std::string tag;
        int index;
    } indexes[] = {{"A", 0}, {"B", 1}, {"C", 2}, {"none", 2}, {"", 2}};
    // "none" has the index just past the real tags, 2 here, and unknown or empty tags fall back to
    // the same number.
    for (const auto& c : indexes) EXPECT_EQ(price.GetTagIndex(c.tag), c.index) << c.tag;
    const struct {
        int index;
        std::string tag;
        bool warned;
    } tags[] = {{0, "A", false}, {1, "B", false}, {2, "", false},
                {3, "", true},   {-1, "", true},  {std::numeric_limits<int>::min(), "", true}};
    // The two directions are not symmetric: index 2 gives an empty text without a warning, not
    // "none". Indexes beyond it or below zero also give an empty text, but warn.
    for (const auto& c : tags) {
        h.log().clear();
        EXPECT_EQ(price.GetTag(c.index), c.tag);
        EXPECT_EQ(h.log().texts(log::Level::Warning).size(), c.warned ? 1u : 0u) << c.index;
    }
}

TEST_F(PriceManagerTest, UpdateGroupsOnlyAppendsAndTwiceChangesNothingMore) {
    auto scene = start([](EconomyScene& setup) {
        // The setup's profile lacks one colour and the whole background group.
        auto& groups = setup.price->playerProfile->groups;
        // Leaves two of the three colours and four of the five groups, so the update has both an
        // element and a group to add.
        groups[1]->elements.pop_back();
        groups.erase(groups.begin() + 3);
    });
    auto& price = *scene.price;
    auto& groups = price.playerProfile->groups;
    // Keeps the old pointers, because the update must extend these very objects; a rebuilt group
    // with equal contents would lose the state and listeners others hold on to.
    const auto colours = groups[1];
    const auto firstColour = colours->elements[0];
    ASSERT_EQ(groups.size(), 4u);

    auto describe = [&] {
        std::vector<std::string> out;
        for (const auto& group : groups) {
            std::string line = group->_id + ":";
            for (const auto& element : group->elements) line += " " + element->identifier;
            out.push_back(line);
        }
        return out;
    };
    price.UpdateGroups();
    const auto once = describe();
    EXPECT_EQ(once.size(), 5u);
    // The catalogue lists this group fourth, but the update appends it, so the positions of
    // existing groups do not shift.
    EXPECT_EQ(once[4], "1234Backgrounds_0Garden: hedge~Garden~0 pond~Garden~1");  // at the end
    EXPECT_EQ(colours->elements.size(), 3u);
    EXPECT_EQ(groups[1], colours);
    EXPECT_EQ(colours->elements[0], firstColour) << "existing elements stay";
    price.UpdateGroups();
    EXPECT_EQ(describe(), once);
}

TEST_F(PriceManagerTest, UpdateGroupsWithoutTheCatalogueWarnsAndKeepsTheGroups) {
    auto scene = start([](EconomyScene& setup) {
        setup.price->playerProfile->groups.resize(2);
        setup.price->catalogue = nullptr;  // the setup gave the economy none
    });
    h.log().clear();
    scene.price->UpdateGroups();
    EXPECT_EQ(scene.price->playerProfile->groups.size(), 2u);
    EXPECT_TRUE(h.log().contains("The economy has no catalogue"));
    // The catalogue given by handle: gone with its owner, it counts as none.
    scene.price->catalogue = &scene.catalogue->catalogue();
    // Destroys the catalogue component but keeps the object that the manager lives on, so only the
    // handle loses its target.
    scene.managers->runtime().destroy(*scene.catalogue);  // the component alone
    h.frame();
    h.log().clear();
    scene.price->UpdateGroups();
    EXPECT_TRUE(h.log().contains("The economy has no catalogue"));
}

TEST_F(PriceManagerTest, AProfileSavedAfterTheRebuildIsReadAtTheNextStart) {
    {
        SceneHarness first;
        auto scene = buildEconomyScene(first, [](EconomyScene& setup) {
            setup.price->playerProfile->groups.resize(2);  // the setup lists two groups
        });
        scene.price->UpdateGroups();  // the catalogue adds three
        // Saves while the profile has 2 + 3 = 5 groups. The group count is part of the record key,
        // and the next setup again lists only two, so the start must still arrive at a key that
        // reads this record.
        scene.price->AddCoinsContainer(60);
    }
    SceneHarness restarted;
    auto scene = buildEconomyScene(
        restarted, [](EconomyScene& setup) { setup.price->playerProfile->groups.resize(2); });
    EXPECT_EQ(scene.price->coinsContainer(), 60);
    EXPECT_FALSE(restarted.log().contains("cannot be read"));
}

TEST_F(PriceManagerTest, WithoutAProfileTheManagerAnswersZeroAndStaysQuiet) {
    SceneHarness bare;
    auto scene = buildEconomyScene(bare, {}, /*withProfile=*/false);
    EXPECT_EQ(PriceManager::instance, scene.price);
    EXPECT_EQ(scene.price->coins(), 0);
    EXPECT_TRUE(scene.price->elements().empty());
    EXPECT_EQ(scene.price->GetElementState("x"), PriceManager::ElementState::Unlocked);
    // With no profile there is no container to collect, and the call must not create a stored
    // profile as a side effect.
    scene.price->CollectContainer(3);
    EXPECT_FALSE(PreferenceStore::shared().hasKey(Profile::kPreferenceKey));
}

}  // namespace
}  // namespace clay
