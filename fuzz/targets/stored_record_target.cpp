// A stored record through the cipher and JSON into each record type, the way
// its owner loads it at start-up, and then used the way the game uses it.
#include <chrono>
#include <memory>
#include <string>

#include "economy/base_group_holder.h"
#include "economy/cost_element.h"
#include "economy/custom_timer.h"
#include "economy/profile.h"
#include "economy/stored_record.h"
#include "economy/vantrelsky_aes.h"
#include "economy/virtual_achievement.h"
#include "fuzz_targets.h"
#include "platform/core/log.h"
#include "platform/services/clock.h"
#include "platform/store/json_record.h"
#include "platform/store/preference_store.h"
#include "record_subjects.h"

namespace clay::fuzz {
namespace {

enum class Kind { Profile, Group, Element, Timer, Achievement };
// Must equal the number of Kind values: storedRecord takes the selector modulo this, so a larger
// number would give a kind with no case and a smaller one would leave kinds out.
constexpr int kKinds = 5;

// Puts the input under the preference key as the store would hold it.
// Returns the stored text, or "" when the plain text cannot be encrypted.
std::string store(std::string_view prefKey, const Result<std::string>& recordKey,
                  std::string_view text, bool asStored) {
    std::string stored(text);
    // Text marked as stored goes in unchanged and exercises the decryption; other text is
    // encrypted with the owner's key first, so that it gets past the cipher and reaches the JSON
    // reader.
    if (!asStored) {
        if (!recordKey) return {};
        auto cipher = VantrelskyAES::AesEncrypt(text, *recordKey);
        if (!cipher) return {};
        stored = std::move(*cipher);
    }
    PreferenceStore::shared().setString(prefKey, stored);
    return stored;
}

// A record that cannot be read keeps its stored text under a key of its own.
void checkKeptWhenUnreadable(bool readable, std::string_view prefKey, const std::string& stored) {
    // An empty text means that nothing was stored or that the stored value was empty, so there is
    // nothing to keep.
    if (readable || stored.empty()) return;
    const std::string kept =
        PreferenceStore::shared().getString(std::string(prefKey) + ".unreadable", "");
    check(kept == stored, "the unreadable record under \"" + std::string(prefKey) +
                              "\" is not kept under \".unreadable\"");
}

template <json::Record T>
std::string textOfRecord(const T& record) {
    return json::write(record).valueOr("(cannot be written)");
}

void profile(std::string_view text, bool asStored) {
    Profile loaded;
    // The groups come first because the record key is derived from their number; the same number
    // is needed when the profile is read again below.
    loaded.groups = subjectGroups();
    const auto key = Profile::recordKey(loaded.groups.size());
    const std::string stored = store(Profile::kPreferenceKey, key, text, asStored);
    // Read directly before LoadProfile runs, because loading can replace the record, and the test
    // needs to know whether the original was readable.
    auto direct = key ? stored::load<UserDataHolder>(Profile::kPreferenceKey, *key)
                      : Result<std::optional<UserDataHolder>>(Failure{key.error()});
    // A missing record counts as readable, since there is nothing to set aside. A record that
    // parses but has empty userData counts as unreadable, and its text must be kept.
    const bool readable = direct && (!direct->has_value() || !(*direct)->userData.empty());

    loaded.LoadProfile();
    check(loaded.userDataHolder && !loaded.userDataHolder->userData.empty(),
          "a loaded profile holds no player data");
    check(loaded.CurrentLevel() >= 1, "a loaded profile is below level 1");
    checkKeptWhenUnreadable(readable, Profile::kPreferenceKey, stored);
    for (const auto& group : loaded.groups) check(group->loaded(), "a group was not loaded");

    // What the menus do with it: the level bar, the first reward, a sale's experience.
    (void)loaded.GetLevelExp();
    const int level = loaded.CurrentLevel();
    loaded.AddExp(1'000);
    check(loaded.CurrentLevel() >= level, "experience lowered the level");
    const int reward = loaded.GetFirstLevelReward();
    check(reward < loaded.CurrentLevel(), "a reward above the player's level");
    // A negative reward means there is none to collect. The comparison below reads the store, so
    // the added experience has to be saved on this path too, which the explicit save does.
    if (reward >= 0) {
        loaded.CollectedLevelReward(reward);
    } else {
        loaded.SaveProfile();
    }
    check(loaded.ToPlainJson().ok(), "the profile has no plain copy");

    // A second profile stands for the next start of the game: it shares nothing with the first but
    // the store, so equal text shows that the save kept the whole record.
    Profile again;
    again.groups = subjectGroups();
    again.LoadProfile();
    check(textOfRecord(*again.userDataHolder) == textOfRecord(*loaded.userDataHolder),
          "the saved profile reads back otherwise: " + textOfRecord(*loaded.userDataHolder) +
              " became " + textOfRecord(*again.userDataHolder));
}

void group(std::string_view text, bool asStored) {
    auto holder = subjectGroup();
    const std::string stored = store(holder->preferenceKey(), holder->recordKey(), text, asStored);
    const auto key = holder->recordKey();
    // The direct read comes before LoadData for the same reason as in profile(); here a missing
    // record is a success without a value and so counts as readable.
    const bool readable = key && stored::load<UserGroupData>(holder->preferenceKey(), *key).ok();

    holder->LoadData();
    check(holder->loaded(), "a group is not loaded after its load");
    checkKeptWhenUnreadable(readable, holder->preferenceKey(), stored);
    // The indexes run one past both ends: with three elements, -1 and 3 are asked for besides 0, 1
    // and 2, so the lookup has to cope with an index outside the list.
    for (int userLevel : {0, 1, 7})
        for (int i = -1; i <= static_cast<int>(holder->elements.size()); ++i)
            (void)holder->GetElementStateByIndex(i, userLevel);
    // Starts at -1 so that a call that finds an object but leaves the index unset fails the check.
    int index = -1;
    const auto current = holder->GetCurrentObject(index);
    check(current && index >= 0 && static_cast<size_t>(index) < holder->elements.size(),
          "the group's current object is not one of its elements");
    holder->SetCurrentLevel(holder->CurrentLevel());
    check(holder->SaveData().ok(), "the group cannot be saved");

    // No LoadData call is made on the new group; its getters have to bring in the saved values
    // themselves.
    auto fresh = subjectGroup();
    check(fresh->CurrentLevel() == holder->CurrentLevel() &&
              fresh->UpgradableCategory() == holder->UpgradableCategory(),
          "the saved group reads back otherwise");
}

void element(std::string_view text, bool asStored) {
    CostElement item;
    setUpElement(item);
    (void)store(item.preferenceKey(), item.recordKey(), text, asStored);

    (void)item.LoadData();  // a failure leaves a fresh state, with a warning
    (void)item.bought();
    (void)item.unlocked();
    (void)item.currentAction();
    (void)item.Unlocked();
    for (int groupLevel : {0, 1, 5}) (void)item.GetState(groupLevel, 3);
    // Writing back the value just read must not change it, even when it came from a damaged
    // record; the check at the end compares it after a save.
    item.setCurrentAction(item.currentAction());
    item.Unlock();

    // Set up with the same identifier and hence the same keys, this element sees what Unlock and
    // setCurrentAction saved.
    CostElement fresh;
    setUpElement(fresh);
    check(fresh.bought(), "an element bought and saved does not read back as bought");
    check(fresh.currentAction() == item.currentAction(),
          "the saved element's counted actions read back otherwise");
}

void timer(std::string_view text, bool asStored) {
    // The clock is fixed for the whole function, so the result depends on the input alone and
    // "now" is the same instant at load, at check and at save.
    const UtcTime now = utcTime(2024, 3, 7, 12, 30);
    ScopedClock clock(now);
    CustomTimer daily;
    setUpTimer(daily);
    int fired = 0;
    // Attached before the load, because the load itself can check the interval and fire.
    daily.OnTimeFinished.add([&fired](int) { ++fired; });
    (void)store(daily.preferenceKey(), daily.recordKey(), text, asStored);
    const auto key = daily.recordKey();
    // The stored date is taken before LoadData, since a timer that fires replaces it with the
    // current time.
    const auto before = key ? stored::load<UserCustomEventData>(daily.preferenceKey(), *key)
                            : Result<std::optional<UserCustomEventData>>(Failure{key.error()});

    const bool loaded = daily.LoadData().ok();
    if (!loaded) return;  // told with a warning; the stored record stays as it was
    check(fired <= 1, "a timer fired more than once at one check");
    if (fired == 1) check(daily.LastDayOpened() == now, "a fired timer is not dated now");
    if (before && before->has_value()) {
        // Hours since the stored firing, roughly: an hour's margin either side of the interval.
        constexpr double kTicksPerHour = 3.6e10;
        // Both times become doubles before they are subtracted, so a date far from now cannot
        // overflow the difference. With the 24 hour interval, 25 hours or more must have fired and
        // 23 or fewer must not; between the two either result is accepted.
        const double last = static_cast<double>(
            Clock::fromFileTime((*before)->lastDayOpen).time_since_epoch().count());
        const double hours =
            (static_cast<double>(now.time_since_epoch().count()) - last) / kTicksPerHour;
        if (hours >= daily.hourInterval + 1.0)
            check(fired == 1,
                  "a timer last fired " + std::to_string(hours) + " hours ago did not fire");
        if (hours <= daily.hourInterval - 1.0)
            check(fired == 0, "a timer fired " + std::to_string(hours) + " hours after the last");
    }
    const UtcTime last = daily.LastDayOpened();
    // Asked again at the same fixed instant: whether the timer fired during the load or was not
    // yet due, it must not be due now.
    check(!daily.IntervalFinished(), "a timer fired twice within its interval");
    check(daily.SaveData().ok(), "the timer cannot be saved");

    CustomTimer fresh;
    setUpTimer(fresh);
    fresh.active = false;  // read it without checking it
    check(fresh.LastDayOpened() == last, "the saved timer reads back otherwise");
}

void achievement(std::string_view text, bool asStored) {
    IntMaxAchievement pots;
    setUpAchievement(pots);
    (void)store(pots.preferenceKey(), pots.recordKey(), text, asStored);

    (void)pots.LoadProfile();  // a failure counts from 0, with a warning
    // The count is compared with itself before the addition, not with an expected sum, so a count
    // already at its maximum may stay where it is.
    const int before = pots.CurrentAmount();
    pots.AddToAchievement(1);
    check(pots.CurrentAmount() >= before, "adding to an achievement lowered its count");
    check(pots.SaveProfile().ok(), "the achievement cannot be saved");

    IntMaxAchievement fresh;
    setUpAchievement(fresh);
    check(fresh.CurrentAmount() == pots.CurrentAmount(),
          "the saved achievement reads back otherwise");
}

}  // namespace

// The first byte selects the test and the rest is the record's text. Its low seven bits choose the
// kind and its top bit says whether the text is already encrypted: 0x83 gives 3, a timer with the
// text stored as it is; 0x07 gives 7 % 5 = 2, an element whose text is encrypted first.
void storedRecord(std::span<const std::uint8_t> input) {
    if (input.empty()) return;
    // These two objects must outlive the chosen test, so they are made here, before the switch.
    log::LogCapture quiet;
    FuzzDataFolder data;
    const auto kind = static_cast<Kind>((input[0] & 0x7f) % kKinds);
    const bool asStored = (input[0] & 0x80) != 0;
    const std::string_view text = textOf(input.subspan(1));
    switch (kind) {
        case Kind::Profile:
            return profile(text, asStored);
        case Kind::Group:
            return group(text, asStored);
        case Kind::Element:
            return element(text, asStored);
        case Kind::Timer:
            return timer(text, asStored);
        case Kind::Achievement:
            return achievement(text, asStored);
    }
}

}  // namespace clay::fuzz
