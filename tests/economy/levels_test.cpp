// The experience curve, levels and level rewards of the player's profile and
// the price manager.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "economy/economy_scene.h"
#include "economy/price_manager.h"
#include "economy/profile.h"
#include "platform/core/log.h"
#include "support/full_disk.h"

namespace clay {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// The requirement sums 300 * 2^(L / 7) + L over the levels from 1, with L / 7 in whole numbers,
// and divides the total by 4, cutting the rest. Level 2: 301 + 302 = 603, which gives 150. The
// step at 7 comes from the power doubling there.
TEST(LevelCurve, TellingValuesAndSinglePrecisionTerms) {
    const struct {
        int level;
        std::int64_t requirement;
    } cases[] = {{-5, 0},    {0, 0},     {1, 75},          {2, 150},        {3, 226},
                 {6, 455},   {7, 607},   {10, 1063},       {13, 1522},      {14, 1826},
                 {20, 3652}, {21, 4257}, {130, 235931128}, {131, 255591960}};
    for (const auto& c : cases) EXPECT_EQ(Profile::ExpIncreamentation(c.level), c.requirement);

    // Exact integer arithmetic agrees up to L = 130 and first differs at 131.
    std::int64_t exact = 0;
    int firstDifference = 0;
    for (int level = 1; level <= 140 && firstDifference == 0; ++level) {
        // The sum is kept undivided and cut at each comparison; adding up quarters that were
        // already cut would drift from the curve. The shift reaches 20 at level 140, far from
        // overflowing.
        exact += 300 * (std::int64_t{1} << (level / 7)) + level;
        if (exact / 4 != Profile::ExpIncreamentation(level)) firstDifference = level;
    }
    EXPECT_EQ(firstDifference, 131);
}

// It is the sum before the division by 4 that leaves the range. At 362 it is about 8.78e18; level
// 363 adds about 0.68e18 and passes the limit of 9.22e18, although a quarter of it would still
// fit.
TEST(LevelCurve, ARequirementBeyondSixtyFourBitsStopsAtTheLargestValue) {
    log::LogCapture log;
    EXPECT_EQ(Profile::ExpIncreamentation(362), 2195504818343119764);
    EXPECT_TRUE(log.lines().empty());
    for (int level : {363, 385, 1000, std::numeric_limits<int>::max()}) {
        log.clear();
        EXPECT_EQ(Profile::ExpIncreamentation(level), kMax) << level;
        // One warning per call, however far beyond the limit the level lies.
        EXPECT_EQ(log.texts(log::Level::Warning).size(), 1u);
    }
}

// A new profile that records each level it is told it has reached. The callback holds this
// object's address, so it must not be copied or moved.
struct LevelUps {
    Profile profile;
    std::vector<int> levels;
    LevelUps() {
        profile.OnLevelUp = [this](int level) { levels.push_back(level); };
    }
};

// Each level's requirement is taken off before the next is compared. 300 at level 1: less 75
// leaves 225, less 150 leaves 75, which is below the 226 of level 3, so the player stays there
// with 75.
TEST(ProfileExperience, AddExpRaisesOneLevelUpPerLevelAndKeepsTheLeftover) {
    const struct {
        std::vector<std::int64_t> gains;
        int level;
        std::int64_t exp;
        std::vector<int> levelUps;
    } cases[] = {
        {{74}, 1, 74, {}},      {{74, 1}, 2, 0, {2}},
        {{300}, 3, 75, {2, 3}}, {{75 + 150 + 226 + 10}, 4, 10, {2, 3, 4}},
        {{-5}, 1, 0, {}},  // negative experience changes nothing
        {{10, -20}, 1, 10, {}},
    };
    for (const auto& c : cases) {
        LevelUps player;
        for (auto gain : c.gains) player.profile.AddExp(gain);
        EXPECT_EQ(player.profile.CurrentLevel(), c.level);
        EXPECT_EQ(player.profile.CurrentExp(), c.exp);
        EXPECT_EQ(player.levels, c.levelUps);
    }
    LevelUps player;
    player.profile.AddExp(74);
    // The bar holds the level, the filled fraction, the experience and the requirement. Meeting
    // the requirement exactly raises the level and empties the bar.
    EXPECT_EQ(player.profile.GetLevelExp(), (ExpBarInfo{1, 74.0f / 75.0f, 74, 75}));
    player.profile.AddExp(1);
    EXPECT_EQ(player.profile.GetLevelExp(), (ExpBarInfo{2, 0.0f, 0, 150}));
}

TEST(ProfileExperience, TheLargestGainEndsWhereTheCurveLeavesTheRange) {
    log::LogCapture log;
    LevelUps player;
    player.profile.AddExp(kMax);
    player.profile.AddExp(kMax);  // the sum stops at the largest value
    const int level = player.profile.CurrentLevel();
    EXPECT_GT(level, 300);
    // From 363 on the requirement is the largest value itself, which the experience can equal but
    // not exceed, so 364 is the furthest level allowed for.
    EXPECT_LE(level, 364);
    // Levels start at 1 and the first one reported is 2, so there is one call fewer than the
    // level, with no gap or repeat.
    ASSERT_EQ(player.levels.size(), static_cast<size_t>(level - 1));
    for (size_t i = 0; i < player.levels.size(); ++i)
        EXPECT_EQ(player.levels[i], static_cast<int>(i) + 2);
    EXPECT_GE(player.profile.CurrentExp(), 0);
}

// Entry i belongs to level i + 1. The scan stops at the first uncollected entry, so at level 3
// with one entry just one false is added, not two. -1 means that nothing is waiting.
TEST(ProfileRewards, TheFirstUncollectedRewardIsFoundAndMissingEntriesAppendFalse) {
    const struct {
        int level;
        std::vector<bool> collected;
        int reward;
        std::vector<bool> after;
    } cases[] = {
        {1, {true}, -1, {true}},
        {3, {true}, 1, {true, false}},
        {3, {true, true, true}, -1, {true, true, true}},
        {3, {true, false, true}, 1, {true, false, true}},
        {2, {}, 0, {false}},
        {1,
         {true, true, false},
         -1,
         {true, true, false}},  // entries past the level are not scanned
    };
    for (const auto& c : cases) {
        Profile profile;
        profile.SetCurrentLevel(c.level);
        profile.userSave().levelUpCollected = c.collected;
        EXPECT_EQ(profile.GetFirstLevelReward(), c.reward);
        EXPECT_EQ(profile.levelUpCollected(), c.after);
    }
}

class LevelRewardTest : public ::testing::Test {
protected:
    testing::ScopedDataFolder data;
    SceneHarness h;
};

// The coins are the requirement of the player's level divided by index + 3, cut to a whole number
// and at least 10. Level 1 needs 75: index 1 gives 75 / 4 = 18, and index 100 gives 0, raised to
// 10. An index of -3 or less makes the divisor zero or negative, which yields 10 with a warning.
TEST_F(LevelRewardTest, RewardsUseThePlayersLevelAndTheIndexOnlyAsDivisor) {
    auto scene = testing::buildEconomyScene(h);
    PriceManager& price = *scene.price;
    const struct {
        int playerLevel;
        int index;
        std::int64_t coins;
        bool warned;
    } cases[] = {
        {1, 0, 25, false},
        {1, 1, 18, false},
        {1, -1, 37, false},
        {1, 100, 10, false},
        {1, -3, 10, true},
        {1, -4, 10, true},
        {1, std::numeric_limits<int>::min(), 10, true},
        {3, 0, 75, false},
        {3, 2, 45, false},
    };
    for (const auto& c : cases) {
        h.log().clear();
        price.playerProfile->SetCurrentLevel(c.playerLevel);
        EXPECT_EQ(price.LevelUpCoins(c.index), c.coins) << c.index;
        EXPECT_EQ(price.GetCollectedLevelReward(c.index), c.coins);
        EXPECT_EQ(!h.log().texts(log::Level::Warning).empty(), c.warned);
    }
}

TEST_F(LevelRewardTest, CollectingARewardFillsTheContainerAndMarksItSaved) {
    auto scene = testing::buildEconomyScene(h);
    PriceManager& price = *scene.price;
    Profile& profile = *price.playerProfile;
    profile.SetCurrentLevel(4);
    // The second argument multiplies the reward. Entries 1 and 2, which the list did not have yet,
    // are filled in as uncollected.
    price.CollectedLevelReward(3, 2);
    EXPECT_EQ(profile.levelUpCollected(), (std::vector<bool>{true, false, false, true}));
    // 302 / 6 = 50, doubled to 100. The same amount is added as experience, and as it is below the
    // 302 of level 4, no level-up takes any of it away.
    const std::int64_t reward = 2 * (Profile::ExpIncreamentation(4) / 6);
    EXPECT_EQ(price.coinsContainer(), reward);
    EXPECT_EQ(profile.CurrentExp(), reward);

    // Read back by a new profile: it was saved.
    Profile reread;
    reread.groups = profile.groups;
    reread.LoadProfile();
    EXPECT_EQ(reread.levelUpCollected(), profile.levelUpCollected());
    EXPECT_EQ(reread.CoinContainer(), reward);

    // Indexes outside the player's levels are refused with a warning before the list grows; the
    // largest int would otherwise ask for billions of entries.
    for (int bad : {-1, 5, std::numeric_limits<int>::max()}) {
        h.log().clear();
        price.CollectedLevelReward(bad, 1);
        EXPECT_EQ(h.log().texts(log::Level::Warning).size(), 1u) << bad;
    }
    EXPECT_EQ(price.coinsContainer(), reward);
    EXPECT_EQ(profile.levelUpCollected().size(), 4u);
}

// Coins, experience and the collected mark go together: if the save fails, all of them return to
// what they were, so the reward can be collected later.
TEST_F(LevelRewardTest, ARewardThatCannotReachTheDiskStaysAsItWasAndWaiting) {
    auto scene = testing::buildEconomyScene(h);
    PriceManager& price = *scene.price;
    Profile& profile = *price.playerProfile;
    h.frame();
    profile.SetCurrentLevel(2);
    std::vector<std::int64_t> containers;
    price.OnContainerCoinsChanged.add([&](std::int64_t c) { containers.push_back(c); });
    {
        // The disk is full for this block alone, so the same call succeeds after it.
        testing::FullDisk full;
        EXPECT_FALSE(price.CollectedLevelReward(1, 2));
    }
    EXPECT_EQ(price.coinsContainer(), 0);
    EXPECT_EQ(profile.CurrentExp(), 0);
    EXPECT_EQ(profile.CurrentLevel(), 2);
    EXPECT_EQ(profile.GetFirstLevelReward(), 1) << "still waiting";
    ASSERT_FALSE(containers.empty());
    // Just the last value counts: listeners may hear of the raised amount first, but must end on
    // the restored one.
    EXPECT_EQ(containers.back(), 0) << "the container's listeners are told it is back";

    EXPECT_TRUE(price.CollectedLevelReward(1, 2));
    EXPECT_EQ(price.coinsContainer(), 2 * (Profile::ExpIncreamentation(2) / 4));
    EXPECT_EQ(profile.GetFirstLevelReward(), -1);
}

// Each requirement below the player's level is divided by that level and cut before it is added.
// At level 3 that is 75 / 3 + 150 / 3 = 75; at level 10 cutting each share gives 382, where
// dividing the whole sum would give 386. Level 1 has nothing below it and gets 50.
TEST_F(LevelRewardTest, FreeCoinsSumTheRequirementsBelowThePlayersLevel) {
    auto scene = testing::buildEconomyScene(h);
    PriceManager& price = *scene.price;
    const struct {
        int level;
        std::string text;
    } cases[] = {
        {1, "50"},      {3, "75"},          {10, "382"}, {20, "1.22K"},
        {100, "1.15M"}, {400, "912271.7T"},  // requirements past the range count as the largest
                                             // value
    };
    for (const auto& c : cases) {
        price.playerProfile->SetCurrentLevel(c.level);
        EXPECT_EQ(price.GetFreeCoins(), c.text) << c.level;
    }
}

}  // namespace
}  // namespace clay
