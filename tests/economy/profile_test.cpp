// The player's profile in the store: first start, round trip, the group count
// in its key, and profiles that cannot be read.
#include "economy/profile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "economy/economy_scene.h"
#include "economy/stored_record.h"
#include "platform/core/log.h"
#include "platform/services/clock.h"
#include "platform/services/device_identifier.h"
#include "platform/store/preference_store.h"

namespace clay {
namespace {

// Each call creates new objects with the same identifiers, so a state seen after a second load has
// come from the store and not from a shared group.
std::vector<std::shared_ptr<BaseGroupHolder>> makeGroups(int count) {
    std::vector<std::shared_ptr<BaseGroupHolder>> groups;
    for (int i = 0; i < count; ++i) {
        auto group = std::make_shared<BaseGroupHolder>();
        group->_id = "1234Group" + std::to_string(i);
        group->name = "Group" + std::to_string(i);
        group->tag = "Tag";
        group->elements.push_back(std::make_shared<CostElement>("item" + std::to_string(i), "I"));
        groups.push_back(group);
    }
    return groups;
}

class ProfileTest : public ::testing::Test {
protected:
    // The groups are set before loading because their records are read along with the profile, and
    // because their number may enter the profile's key.
    Profile load(int groupCount) {
        Profile profile;
        profile.groups = makeGroups(groupCount);
        profile.LoadProfile();
        return profile;
    }
    // Loads first, so the save starts from what the store already holds for this group count.
    void saveProgress(int groupCount, std::int64_t coins) {
        Profile profile = load(groupCount);
        profile.SetCoins(coins);
        profile.SetCurrentLevel(4);
        profile.SaveProfile();
    }
    PreferenceStore& store() { return PreferenceStore::shared(); }

    testing::ScopedDataFolder data;
    // 23:30 UTC plus 60 minutes is 00:30 on the next day. Local and UTC date differ, so a mix-up
    // of the two shows in the stored day.
    ScopedClock clock{utcTime(2025, 3, 7, 23, 30), std::chrono::minutes(60)};
    log::LogCapture log;
};

TEST_F(ProfileTest, AFirstStartGivesANewPlayerAndCreatesOnlyTheGroupRecords) {
    Profile early;
    EXPECT_EQ(early.CurrentLevel(), 1);  // read before any load: defaults
    Profile profile = load(3);
    EXPECT_EQ(profile.CurrentLevel(), 1);
    EXPECT_EQ(profile.Coins(), 0);
    EXPECT_EQ(profile.CurrentExp(), 0);
    EXPECT_EQ(profile.CoinContainer(), 0);
    EXPECT_EQ(profile.levelUpCollected(), std::vector<bool>{true});
    EXPECT_EQ(profile.lastDayOpenedPutty(), "3/8/2025");  // the local date
    // Loading writes the group records at once, whereas the player's own record waits for
    // SaveProfile.
    EXPECT_FALSE(store().hasKey(Profile::kPreferenceKey));
    for (const auto& group : profile.groups) {
        EXPECT_TRUE(group->loaded());
        EXPECT_TRUE(store().hasKey(group->preferenceKey()));
        EXPECT_EQ(store().getString(group->preferenceKey()).empty(), false);
    }
    EXPECT_EQ(store().pendingChanges(), 0u);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ProfileTest, ASavedProfileReadsBackTheSameInEveryField) {
    Profile profile = load(2);
    // The values sit at awkward places: a negative container that must not be raised to zero, the
    // largest balance, experience beyond 32 bits and a date text with bytes outside ASCII.
    profile.SetCoinContainer(-7);
    profile.SetCoins(std::numeric_limits<std::int64_t>::max());
    profile.SetCurrentExp(123456789012);
    profile.SetCurrentLevel(17);
    profile.SetlastDayOpenedPutty("1/2/2024");
    profile.SetlastDayOpenedCoins("\xd9\xa1/\xd9\xa2");
    profile.userSave().levelUpCollected = {true, false, true, false};
    profile.groups[1]->SetCurrentLevel(3);
    profile.groups[1]->SetUpgradableCategory(true);
    profile.SaveProfile();

    Profile back = load(2);
    // Comparing the written JSON covers the whole save in one step, including fields that have no
    // check of their own here.
    EXPECT_EQ(*json::write(back.userSave()), *json::write(profile.userSave()));
    EXPECT_EQ(back.groups[1]->CurrentLevel(), 3);
    EXPECT_TRUE(back.groups[1]->UpgradableCategory());
    // The untouched group must still be at 0, which shows that the records of two groups are not
    // mixed up.
    EXPECT_EQ(back.groups[0]->CurrentLevel(), 0);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ProfileTest, TheKeptGroupCountReadsAProfileWhateverTheScenesCount) {
    saveProgress(9, 500);
    EXPECT_EQ(load(10).Coins(), 500);  // saved under nine groups, read with the kept count
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(load(9).Coins(), 500);

    // A profile saved without the kept count is read with the scene's count.
    store().deleteKey(Profile::kGroupCountKey);
    // Without the kept count the key follows the number of groups in the scene. Nine matches the
    // save and reads silently; ten leads to another key, so the player starts afresh and the
    // single warning is raised.
    EXPECT_EQ(load(9).Coins(), 500);
    EXPECT_EQ(load(10).Coins(), 0);
    EXPECT_EQ(log.texts(log::Level::Warning).size(), 1u);
}

TEST_F(ProfileTest, AProfileOfAnotherDeviceIsKeptAsideAndTheGroupsKeepTheirRecords) {
    saveProgress(2, 900);
    Profile before = load(2);
    before.groups[0]->SetCurrentLevel(5);
    before.SaveProfile();
    // Taken before the folder changes, since store() refers to the new folder's store from then
    // on.
    const std::string otherDevicesProfile = store().getString(Profile::kPreferenceKey);
    std::vector<std::pair<std::string, std::string>> groupRecords;
    for (const auto& group : before.groups)
        groupRecords.emplace_back(group->preferenceKey(),
                                  store().getString(group->preferenceKey()));

    // A new data folder is a new device. Only the identifier's first character
    // reaches a two-group profile's key, so the other device's starts otherwise.
    const std::string thisDevice = DeviceIdentifier::get();
    testing::ScopedDataFolder otherDevice;
    {
        std::ofstream file(otherDevice / DeviceIdentifier::kFileName);
        // Swapping the first character by hand makes the two keys differ for certain. A freshly
        // created identifier could begin with the same character and make the test fail at random.
        file << (thisDevice[0] == 'a' ? 'b' : 'a') << thisDevice.substr(1) << "\n";
    }
    ASSERT_NE(DeviceIdentifier::get()[0], thisDevice[0]);
    log.clear();
    // Places the first device's records in the second device's store, as if the data had been
    // carried over. Only the profile's text depends on the device, so the groups should still read
    // level 5.
    store().setString(Profile::kPreferenceKey, otherDevicesProfile);
    for (const auto& [key, text] : groupRecords) store().setString(key, text);
    store().persist();

    Profile fresh = load(2);
    EXPECT_EQ(fresh.Coins(), 0);
    EXPECT_EQ(fresh.CurrentLevel(), 1);
    EXPECT_EQ(log.texts(log::Level::Warning).size(), 1u);
    EXPECT_TRUE(log.contains("Profile.unreadable"));
    EXPECT_EQ(fresh.groups[0]->CurrentLevel(), 5) << "group records do not depend on the device";

    fresh.SaveProfile();
    // Saving the fresh profile replaces the main record but must leave the text kept aside
    // untouched.
    EXPECT_EQ(store().getString("Profile.unreadable"), otherDevicesProfile);
    EXPECT_EQ(load(2).groups[0]->CurrentLevel(), 5);
    // A second unreadable text does not replace the first one kept.
    store().setString(Profile::kPreferenceKey, "dGVzdHRlc3R0ZXN0dGVzdA==");
    load(2);
    EXPECT_EQ(store().getString("Profile.unreadable"), otherDevicesProfile);
    EXPECT_EQ(store().getString("Profile.unreadable2"), "dGVzdHRlc3R0ZXN0dGVzdA==");
}

// A record is either read or set aside as a whole: wrong types, numbers out of range, an empty
// list or broken JSON give a new player. A level of 0 is the exception that is repaired to 1, with
// a warning and with the 12 coins kept. A missing level reads as 1 without a warning.
TEST_F(ProfileTest, DamagedProfileRecordsLeaveAFreshProfile) {
    const struct {
        std::string json;
        bool readable;  // false: a fresh profile, the text kept aside
        int level;
        std::int64_t coins;
        bool warned;
    } cases[] = {
        {R"({"userData":[{"coins":12,"currentLevel":3}]})", true, 3, 12, false},
        {R"({"userData":[{"coins":12,"currentLevel":0}]})", true, 1, 12, true},  // read as 1
        {R"({"userData":[{"coins":1},{"coins":2}]})", true, 1, 1, false},        // the first counts
        {R"({"userData":[]})", false, 1, 0, true},
        {R"({"userData":[{"coins":"many"}]})", false, 1, 0, true},
        {R"({"userData":[{"coins":1e30}]})", false, 1, 0, true},
        {R"([1,2,3])", false, 1, 0, true},
        {R"({"userData":[{"coins":1}])", false, 1, 0, true},
    };
    for (const auto& c : cases) {
        // Clears the text kept aside by the previous case and the stored group count. The profile
        // is then looked up with the scene's count of one, which matches the key used below.
        store().deleteAll();
        log.clear();
        ASSERT_TRUE(stored::saveText(Profile::kPreferenceKey, *Profile::recordKey(1), c.json));
        Profile profile = load(1);
        EXPECT_EQ(profile.CurrentLevel(), c.level) << c.json;
        EXPECT_EQ(profile.Coins(), c.coins) << c.json;
        EXPECT_EQ(store().hasKey("Profile.unreadable"), !c.readable) << c.json;
        EXPECT_EQ(log.texts(log::Level::Warning).size(), c.warned ? 1u : 0u) << c.json;
    }
}

TEST_F(ProfileTest, AnUnreadableGroupRecordIsKeptAsideAndStartsAfresh) {
    // The first load creates the group's record, which is then overwritten with text that is no
    // record.
    Profile first = load(1);
    const std::string key = first.groups[0]->preferenceKey();
    store().setString(key, "bm90IGEgZ3JvdXAgcmVjb3Jk");
    Profile profile = load(1);
    EXPECT_EQ(profile.groups[0]->CurrentLevel(), 0);
    EXPECT_EQ(store().getString(key + ".unreadable"), "bm90IGEgZ3JvdXAgcmVjb3Jk");
    // A new record takes the place of the damaged one during the load, and the zero pending
    // changes show that it was persisted too.
    EXPECT_NE(store().getString(key), "bm90IGEgZ3JvdXAgcmVjb3Jk");
    EXPECT_EQ(log.texts(log::Level::Warning).size(), 1u);
    EXPECT_EQ(store().pendingChanges(), 0u);
}

TEST_F(ProfileTest, GroupsByTagAndAllElementsKeepTheListOrder) {
    Profile profile;
    profile.groups = makeGroups(3);
    profile.groups[1]->tag = "Other";
    // Tags are compared exactly, including case, and the matches keep the order of the list:
    // groups 0 and 2.
    const auto tagged = profile.GetGroupHoldersByTag("Tag");
    ASSERT_EQ(tagged.size(), 2u);
    EXPECT_EQ(tagged[0], profile.groups[0]);
    EXPECT_EQ(tagged[1], profile.groups[2]);
    EXPECT_TRUE(profile.GetGroupHoldersByTag("tag").empty());  // ordinal comparison
    EXPECT_TRUE(profile.GetGroupHoldersByTag("Nothing").empty());
    std::vector<std::string> ids;
    for (const auto& element : profile.GetAllElements()) ids.push_back(element->identifier);
    EXPECT_EQ(ids, (std::vector<std::string>{"item0", "item1", "item2"}));
}

}  // namespace
}  // namespace clay
