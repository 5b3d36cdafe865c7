// Cost elements and element groups: lazy stored state, availability rules,
// the group's current element.
#include "economy/cost_element.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/base_group_holder.h"
#include "economy/economy_scene.h"
#include "economy/stored_record.h"
#include "platform/core/log.h"
#include "platform/store/preference_store.h"

namespace clay {
namespace {

// The store is shared by the whole process, so the tests depend on the data folder to start
// without records left by others.
class CostElementTest : public ::testing::Test {
protected:
    PreferenceStore& store() { return PreferenceStore::shared(); }
    testing::ScopedDataFolder data;
    log::LogCapture log;
};

// The forced element answers from its flag alone. The fresh one does look for a record, finds none
// and reports its starting values.
TEST_F(CostElementTest, ReadingANewOrForcedElementWritesNothing) {
    CostElement forced("RGBA(1.000, 0.000, 0.000, 1.000)color0", "red");
    forced.forceUnlocked = true;
    EXPECT_TRUE(forced.bought());
    EXPECT_TRUE(forced.unlocked());
    EXPECT_FALSE(forced.loaded()) << "a forced element never reads its record";

    CostElement fresh("vase~flowers~2", "vase");
    EXPECT_FALSE(fresh.bought());
    EXPECT_FALSE(fresh.unlocked());
    EXPECT_EQ(fresh.currentAction(), 0);
    EXPECT_TRUE(fresh.loaded());
    EXPECT_EQ(store().size(), 0u);
    // No change may even be waiting to be written, which the size of the store alone would not
    // show.
    EXPECT_EQ(store().pendingChanges(), 0u);
}

TEST_F(CostElementTest, TheRecordFollowsPriceNameIdentifierAndLevel) {
    CostElement element("vase~flowers~2", "vase");
    element.cost = 30;
    element.Unlock();
    // The parts are 30, vase, vase~flowers~2 and level 0, joined without separators. Changing the
    // order or the format would cut players off from their stored purchases.
    EXPECT_EQ(element.preferenceKey(), "30vasevase~flowers~20");
    EXPECT_TRUE(store().hasKey("30vasevase~flowers~20"));

    // This object was never unlocked itself; it learns of the purchase by reading the record the
    // first one wrote.
    CostElement same("vase~flowers~2", "vase");
    same.cost = 30;
    EXPECT_TRUE(same.bought()) << "the same four values share one record";
    CostElement repriced("vase~flowers~2", "vase");
    repriced.cost = 31;
    EXPECT_FALSE(repriced.bought()) << "a new price starts afresh";
}

TEST_F(CostElementTest, AnUnreadableRecordReadsFreshAndStaysInTheStore) {
    CostElement element("vase~flowers~2", "vase");
    store().setString(element.preferenceKey(), "AAAAAAAAAAAAAAAAAAAAAA==");
    EXPECT_FALSE(element.LoadData());
    EXPECT_FALSE(element.bought());
    // Both LoadData and bought ran on the damaged record, yet there is one warning: the failed
    // read is not repeated by the later question.
    EXPECT_EQ(log.texts(log::Level::Warning).size(), 1u);
    // The text has to survive, so reading fresh must not write a new record over it.
    EXPECT_EQ(store().getString(element.preferenceKey()), "AAAAAAAAAAAAAAAAAAAAAA==");
}

// Without levels, being free or unlocked is enough. With levels, both the group's and the player's
// level must reach the element's: a group level of 1 fails against 2, and 2 passes. A custom
// action of 3 on a free element turns only the second answer to false.
TEST_F(CostElementTest, StatesFollowPriceLevelsAndActions) {
    const struct {
        std::int64_t cost;
        int customAction, groupUnlock, userUnlock;
        bool unlocked;
        int groupLevel, userLevel;
        bool state, groupState;  // GetState(), GetState(groupLevel, userLevel)
    } cases[] = {
        {0, 0, 0, 0, false, 0, 1, true, true},  {5, 0, 0, 0, false, 0, 1, false, false},
        {5, 0, 0, 0, true, 0, 1, true, true},   {0, 3, 0, 0, false, 0, 1, true, false},
        {0, 0, 2, 0, false, 1, 1, true, false}, {0, 0, 2, 0, false, 2, 1, true, true},
        {0, 0, 0, 4, false, 0, 3, true, false}, {0, 0, 0, 4, false, 0, 4, true, true},
    };
    for (const auto& c : cases) {
        CostElement element("id0123456789", "n");
        element.cost = c.cost;
        element.customAction = c.customAction;
        element.levelToUnlockByGroup = c.groupUnlock;
        element.userLevelunlock = c.userUnlock;
        element.setUnlocked(c.unlocked);
        EXPECT_EQ(element.GetState(), c.state);
        EXPECT_EQ(element.GetState(c.groupLevel, c.userLevel), c.groupState);
    }
}

// The two similar names differ: Unlocked weighs price, purchase and the player's level, while
// unlocked reads the flag. Asking the first can set the second.
TEST_F(CostElementTest, UnlockedUsesThePlayersLevel) {
    SceneHarness h;
    auto scene = testing::buildEconomyScene(h);
    // The table is written for a player at level 3, so a requirement of 3 is just met and one of 4
    // is not.
    scene.price->playerProfile->SetCurrentLevel(3);
    const struct {
        std::int64_t cost;
        int userUnlock;
        bool bought;
        bool result;
        bool unlockedAfter;
    } cases[] = {
        {0, 3, false, true, true}, {0, 4, false, false, false}, {9, 3, false, false, false},
        {9, 3, true, true, false}, {9, 4, true, false, false},
    };
    for (const auto& c : cases) {
        CostElement element("free0123456789", "n");
        element.cost = c.cost;
        element.userLevelunlock = c.userUnlock;
        element.setBought(c.bought);
        EXPECT_EQ(element.Unlocked(), c.result);
        // A free element within reach becomes unlocked by being asked. A bought one at price 9
        // answers true but its flag stays false, and a purchase does not make up for a missing
        // level.
        EXPECT_EQ(element.unlocked(), c.unlockedAfter);
    }
}

// Makes one element for each number given, in that order, so positions in the tables match
// positions in the group. Each needs user level 1, which the next test depends on.
std::shared_ptr<BaseGroupHolder> groupOf(std::vector<int> groupUnlocks) {
    auto group = std::make_shared<BaseGroupHolder>();
    group->_id = "1234Test";
    group->name = "Test";
    group->tag = "Test";
    for (size_t i = 0; i < groupUnlocks.size(); ++i) {
        auto element = std::make_shared<CostElement>("e" + std::to_string(i) + "-0123456789", "e");
        element->levelToUnlockByGroup = groupUnlocks[i];
        element->userLevelunlock = 1;
        group->elements.push_back(element);
    }
    return group;
}

// At group level 0 a user level of 2 fails where 1 passes, although 2 is higher. From group level
// 1 on, a higher user level is accepted. An index of -1 or equal to the count gives false and the
// text Error.
TEST_F(CostElementTest, GroupLevelZeroNeedsTheExactUserLevel) {
    auto group = groupOf({0, 0, 2});
    const struct {
        int groupLevel;
        int index;
        int userLevel;
        bool result;
        std::string state;
    } cases[] = {
        {0, 0, 1, true, ""},        {0, 0, 2, false, ""},       // level 0: userLevel must equal 1
        {1, 0, 2, true, ""},        {1, 2, 2, false, ""},       // group level below the element's
        {2, 2, 5, true, ""},        {0, 3, 1, false, "Error"},  // i equal to the count
        {0, -1, 1, false, "Error"},
    };
    for (const auto& c : cases) {
        group->SetCurrentLevel(c.groupLevel);
        // Starting from a different text shows that the call itself clears the state when there is
        // no error.
        std::string state = "untouched";
        EXPECT_EQ(group->GetElementStateByIndex(c.index, c.userLevel, state), c.result)
            << c.groupLevel << " " << c.index;
        EXPECT_EQ(state, c.state);
    }
}

// Latest means the highest unlock level the group has reached, and a tie goes to the later
// position. For levels 0, 2, 1 at group level 1, elements 0 and 2 are reached and 2 wins; at group
// level 2, element 1 wins although it is not last.
TEST_F(CostElementTest, TheCurrentObjectIsTheLatestReachedElement) {
    const struct {
        std::vector<int> unlocks;
        int groupLevel;
        int index;
    } cases[] = {
        {{0, 0, 0}, 0, 2},  // all alike: the last one
        {{0, 2, 1}, 1, 2},
        {{0, 2, 1}, 2, 1},
        {{3, 4}, 1, 0},  // none reached: the first
    };
    for (const auto& c : cases) {
        auto group = groupOf(c.unlocks);
        group->SetCurrentLevel(c.groupLevel);
        int index = -1;
        auto element = group->GetCurrentObject(index);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(element, group->elements[c.index]);
    }
    // The odd starting value shows that an empty group writes index 0 as well as returning null.
    int index = 5;
    EXPECT_EQ(groupOf({})->GetCurrentObject(index), nullptr);
    EXPECT_EQ(index, 0);
}

}  // namespace
}  // namespace clay
