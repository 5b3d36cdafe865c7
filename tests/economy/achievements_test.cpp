/*
 * Adding to an achievement raises events and a registry passes the finishing ones on, and these
 * tests pin the order of those events, the list's behaviour on insertion and deletion, and the
 * saved counts. The fixture builds a scene holding one registry, and its listeners write short
 * texts into one shared list, so comparing that list checks order and content together. Saving is
 * a separate step from adding, and a count is stored under a key made from the id and the goal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/achievements_manager.h"
#include "platform/runtime/harness.h"
#include "platform/store/preference_store.h"
#include "support/temp_folder.h"

namespace clay {
namespace {

class AchievementsTest : public ::testing::Test {
protected:
    // The caller's entries and listeners are put in first and the registry's listener last, all
    // while the scene is being built. The returned reference points at a component of the scene,
    // so it must not outlive the harness.
    AchievementsManager& build(const std::function<void(AchievementsManager&)>& fill) {
        AchievementsManager* made = nullptr;
        h.build([&](Runtime& rt) {
            made = &rt.createObject("Achievements").addComponent<AchievementsManager>();
            fill(*made);
            made->OnAchievementFinished.add([this](const std::string& id, const std::string& r) {
                events.push_back("registry " + id + " " + r);
            });
        });
        return *made;
    }
    // Each event gets its own leading word, so one text shows both which event came and with what
    // values.
    void listen(VirtualAchievement& a) {
        a.OnUpdateAchievement.add([this](int now, int goal) {
            events.push_back("update " + std::to_string(now) + "/" + std::to_string(goal));
        });
        a.OnFinishedAchievement.add(
            [this](const std::string& r) { events.push_back("finished " + r); });
        a.OnAddAchievement.add(
            [this](int added) { events.push_back("add " + std::to_string(added)); });
    }

    // Declared before the harness, so the data folder is in place when the scene is built and goes
    // away after it.
    testing::ScopedDataFolder data;
    SceneHarness h;
    std::vector<std::string> events;
};

// With a goal of 3, additions of 2, 1 and 1 give counts of 2, 3 and 4. The count is not capped at
// the goal, so the last addition finishes the achievement again.
TEST_F(AchievementsTest, FinishingIsAnnouncedInOrderAndAgainAtEveryAddition) {
    // The scene's own listeners are in place before the registry starts.
    auto& registry = build([this](AchievementsManager& m) {
        m.AddIntStringAchrievement(3, "50 coins");
        listen(*m.virtualAchievements[0]);
    });
    auto& pots = *registry.virtualAchievements[0];
    pots.AddToAchievement(2);
    EXPECT_EQ(events, (std::vector<std::string>{"update 2/3", "add 2"}));
    events.clear();
    pots.AddToAchievement(1);
    EXPECT_EQ(events, (std::vector<std::string>{"update 3/3", "finished 50 coins",
                                                "registry 0-? 50 coins", "add 1"}));
    events.clear();
    pots.AddToAchievement(1);
    EXPECT_EQ(events, (std::vector<std::string>{"update 4/3", "finished 50 coins",
                                                "registry 0-? 50 coins", "add 1"}));
    // Entries added after the start get no forwarding.
    registry.AddIntStringAchrievement(1, "late");
    events.clear();
    // The goal is 1, so this addition finishes the entry. It has no listeners from the fixture,
    // and any event here could come only through the registry.
    registry.virtualAchievements[1]->AddToAchievement(1);
    EXPECT_TRUE(events.empty());
}

TEST_F(AchievementsTest, InsertingAtAnIndexFillsTheGapWithFillers) {
    auto& registry = build([](AchievementsManager&) {});
    // Position 2 of an empty list needs two fillers in front of it. The following insertion at 0
    // pushes those entries back instead of replacing one.
    registry.AddIntStringAchrievementAtIndex(5, "a vase", 2);
    registry.AddIntStringAchrievementAtIndex(7, "first", 0);
    std::vector<std::string> entries;
    for (const auto& a : registry.virtualAchievements)
        entries.push_back(a->ID + " " + a->name + " " + std::to_string(a->maxAmount) + " " +
                          a->rewardOnFinished);
    // Ids keep the number they were made with and are not renumbered when entries move, so two
    // entries carry 0-? here.
    EXPECT_EQ(entries, (std::vector<std::string>{
                           "0-? Achievement 0 7 first", "0-? Achievement 0 10 100k",
                           "1-? Achievement 1 10 100k", "2-? Achievement 2 5 a vase"}));
    // A negative index is ignored, and the list keeps its four entries.
    registry.AddIntStringAchrievementAtIndex(1, "never", -1);
    EXPECT_EQ(registry.virtualAchievements.size(), 4u);
    // This copy still refers to the entry after the first deletion, so the second call looks for
    // something no longer in the list and has to change nothing.
    auto second = registry.virtualAchievements[1];
    registry.DeleteItem(second);
    registry.DeleteItem(second);
    EXPECT_EQ(registry.virtualAchievements.size(), 3u);
    EXPECT_EQ(registry.virtualAchievements[1]->ID, "1-?");
}

TEST_F(AchievementsTest, ASavedCountReadsBackAfterARestart) {
    {
        // The inner scope ends this object, so the count read afterwards can come only from the
        // store.
        IntMaxAchievement pots;
        pots.ID = "pots";
        pots.maxAmount = 10;
        pots.AddToAchievement(4);
        EXPECT_FALSE(PreferenceStore::shared().hasKey("pots10Ach"));  // adding does not save
        ASSERT_TRUE(pots.SaveProfile());
    }
    IntMaxAchievement again;
    again.ID = "pots";
    again.maxAmount = 10;
    // Asking for the amount is enough to read the saved record; no load call is needed first.
    EXPECT_EQ(again.CurrentAmount(), 4);
    // The goal is part of the key, so the same id with a goal of 11 does not find the record saved
    // for 10 and starts at 0.
    IntMaxAchievement otherGoal;
    otherGoal.ID = "pots";
    otherGoal.maxAmount = 11;
    EXPECT_EQ(otherGoal.CurrentAmount(), 0);

    PreferenceStore::shared().setString("pots10Ach", "not a record");
    IntMaxAchievement damaged;
    damaged.ID = "pots";
    damaged.maxAmount = 10;
    // A record that cannot be read fails the load, leaves the count at 0 and names the achievement
    // in the log.
    EXPECT_FALSE(damaged.LoadProfile());
    EXPECT_EQ(damaged.CurrentAmount(), 0);
    EXPECT_TRUE(h.log().contains("pots"));
}

TEST_F(AchievementsTest, ASecondRegistryDestroysItsWholeObject) {
    auto& first = build([](AchievementsManager&) {});
    auto& other = h.runtime().createObject("Other");
    other.addComponent<AchievementsManager>();
    // The handle turns empty once its object is destroyed, which can be asked after the frame; the
    // plain reference must not be used by then.
    Handle<SceneObject> otherHandle(&other);
    h.frame();
    EXPECT_EQ(AchievementsManager::instance, &first);
    EXPECT_FALSE(otherHandle);
}

}  // namespace
}  // namespace clay
