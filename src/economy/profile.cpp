/*
 * Keeps the player's progress in memory as one record, reached through userSave(), and moves it to
 * and from the preference store together with the groups' own records. The record is encrypted
 * under a key that depends on the number of groups, so LoadProfile looks up the count that
 * SaveProfile kept before it builds the key. AddExp turns experience into levels and
 * UnlockSpecificElement spends coins; the new level and balance stay in memory until SaveProfile
 * runs. Fill groups and call LoadProfile before using the rest, or a save writes a fresh record
 * over the stored one.
 */
#include "economy/profile.h"

#include <limits>

#include "economy/level_curve.h"
#include "economy/record_labels.h"
#include "economy/saturating.h"
#include "economy/stored_record.h"
#include "platform/core/log.h"
#include "platform/services/device_identifier.h"
#include "platform/store/json_record.h"
#include "platform/store/preference_store.h"

namespace clay {
namespace {

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

}  // namespace

// The count follows the 6-letter head, inside the 16 characters that stored::recordKey keeps, so 9
// groups and 10 groups give different keys. Reordering the pieces would make saved profiles
// unreadable.
Result<std::string> Profile::recordKey(size_t groupCount) {
    return stored::recordKey({labels::kProfileHead, std::to_string(groupCount),
                              labels::kProfileDevice, DeviceIdentifier::get(),
                              labels::kProfileTail});
}

// The reference points into the holder's vector, so do not keep it across LoadProfile, which
// replaces the holder.
UserData& Profile::userSave() {
    if (!userDataHolder || userDataHolder->userData.empty())
        userDataHolder = UserDataHolder::createNew();
    return userDataHolder->userData.front();
}

bool Profile::acceptLoaded(UserDataHolder& holder, std::string& why) {
    if (holder.userData.empty()) {
        why = "it holds no player data";
        return false;
    }
    UserData& data = holder.userData.front();
    // At level 0 the experience needed is 0, so without this repair the next AddExp would report a
    // level gained for nothing.
    if (data.currentLevel < 1) {
        log::warning("The stored profile's level " + std::to_string(data.currentLevel) +
                     " is below 1; it reads as level 1");
        data.currentLevel = 1;
    }
    return true;
}

void Profile::LoadProfile() {
    auto& store = PreferenceStore::shared();
    PreferenceStore::Batch batch(store);
    const int keptCount = store.getInt(kGroupCountKey, -1);
    // A negative kept count is treated like a missing one; cast to size_t it would become a huge
    // number.
    const size_t count = store.hasKey(kGroupCountKey) && keptCount >= 0
                             ? static_cast<size_t>(keptCount)
                             : groups.size();
    // Stays empty both when nothing is stored and when the record is accepted. Every other outcome
    // has to fill it, because the recovery below tests nothing else.
    std::string why;
    auto key = recordKey(count);
    auto record = key ? stored::load<UserDataHolder>(kPreferenceKey, *key)
                      : Result<std::optional<UserDataHolder>>(Failure{key.error()});
    if (!record) {
        why = record.error();
    } else if (!record->has_value()) {
        userDataHolder = UserDataHolder::createNew();
    } else if (acceptLoaded(**record, why)) {
        userDataHolder = std::move(**record);
    }
    if (!why.empty()) {
        // The copy has to be made while the text is still under its own key. The persist below
        // then writes it out, since keepUnreadable changes memory only.
        const std::string keptAt = stored::keepUnreadable(kPreferenceKey);
        log::warning("The stored profile cannot be read (" + why +
                     "); the game goes on with a fresh profile and keeps the stored text under \"" +
                     keptAt + "\"");
        userDataHolder = UserDataHolder::createNew();
        store.persist();
    }
    for (auto& group : groups)
        if (group) group->LoadData();
}

void Profile::SaveProfile() {
    auto& store = PreferenceStore::shared();
    PreferenceStore::Batch batch(store);
    // Called for its side effect: the holder must have a value before it is dereferenced below.
    userSave();
    auto key = recordKey(groups.size());
    Status status =
        key ? stored::save(*userDataHolder, kPreferenceKey, *key) : Status(Failure{key.error()});
    if (!status) {
        log::warning("The profile is not saved: " + status.error());
    } else {
        // Stored only once the record is saved under this count. After a failed save the old count
        // must stay, because the older record still needs it for its key.
        store.setInt(kGroupCountKey, static_cast<int>(groups.size()));
        store.persist();
    }
    for (auto& group : groups) {
        if (!group) continue;
        // A group that fails is logged and the remaining groups are still saved.
        if (auto saved = group->SaveData(); !saved) log::warning(saved.error());
    }
}

// The result shares ownership, so the holders stay alive even if groups changes afterwards.
std::vector<std::shared_ptr<BaseGroupHolder>> Profile::GetGroupHoldersByTag(
    const std::string& tag) const {
    std::vector<std::shared_ptr<BaseGroupHolder>> found;
    for (const auto& group : groups)
        if (group && group->tag == tag) found.push_back(group);
    return found;
}

// Null groups and elements are skipped, so a position in this flat list is not an index for
// UnlockSpecificElement.
std::vector<std::shared_ptr<CostElement>> Profile::GetAllElements() const {
    std::vector<std::shared_ptr<CostElement>> all;
    for (const auto& group : groups) {
        if (!group) continue;
        for (const auto& element : group->elements)
            if (element) all.push_back(element);
    }
    return all;
}

Result<std::string> Profile::ToPlainJson() {
    json::Json groupList = json::Json::array();
    for (const auto& group : groups) {
        if (!group) continue;
        json::Json elementList = json::Json::array();
        for (const auto& element : group->elements) {
            if (!element) continue;
            elementList.push_back({{"identifier", element->identifier},
                                   {"Name", element->Name},
                                   {"cost", element->cost},
                                   {"customAction", element->customAction},
                                   {"levelToUnlockByGroup", element->levelToUnlockByGroup},
                                   {"userLevelunlock", element->userLevelunlock},
                                   {"forceUnlocked", element->forceUnlocked}});
        }
        groupList.push_back({{"_id", group->_id},
                             {"name", group->name},
                             {"elements", std::move(elementList)},
                             {"tag", group->tag}});
    }
    userSave();
    json::Json profile = json::Json::object();
    profile["userDataHolder"] = json::toJson(*userDataHolder);
    profile["groups"] = std::move(groupList);
    return json::dump(profile);
}

// ---- experience and levels -------------------------------------------------

std::int64_t Profile::ExpIncreamentation(int currentLevel) {
    std::int64_t sum = 0;
    for (int i = 1; i <= currentLevel; ++i) {
        if (!level_curve::addTerm(sum, i)) {
            log::warning("The experience needed at level " + std::to_string(currentLevel) +
                         " passes the 64-bit range; it stops at its end");
            // Returned undivided, as the highest possible requirement. Leaving here also keeps i
            // from overflowing when the level is the largest int.
            return kInt64Max;
        }
    }
    // Dividing the whole sum keeps the remainders: at level 3 the terms 332, 367 and 406 give 1105
    // / 4 = 276, where dividing each term first would give 275.
    return sum / 4;
}

// One call can gain several levels. From level 1 with no experience, 300 pays 83 for level 2,
// leaving 217, then 174 for level 3, leaving 43, which is below the 276 needed next.
void Profile::AddExp(std::int64_t exp) {
    if (exp < 0) return;
    SetCurrentExp(saturating::add(CurrentExp(), exp));
    for (;;) {
        const std::int64_t needed = ExpIncreamentation(CurrentLevel());
        if (CurrentExp() < needed || CurrentLevel() == std::numeric_limits<int>::max()) break;
        // The cost belongs to the level being left, so it is paid before the level goes up. Both
        // are stored before OnLevelUp runs, so the callback sees the finished state.
        SetCurrentExp(CurrentExp() - needed);
        SetCurrentLevel(CurrentLevel() + 1);
        if (OnLevelUp) OnLevelUp(CurrentLevel());
    }
}

int Profile::GetLevelExp(float& expRatio, std::int64_t& targetExp) {
    targetExp = ExpIncreamentation(CurrentLevel());
    // A level of 0 or less needs no experience, and the ratio is then 0 instead of a division by
    // zero. With 43 of 276 it is about 0.16.
    expRatio =
        targetExp == 0 ? 0.0f : static_cast<float>(CurrentExp()) / static_cast<float>(targetExp);
    return CurrentLevel();
}

ExpBarInfo Profile::GetLevelExp() {
    ExpBarInfo info;
    info.level = GetLevelExp(info.expRatio, info.targetExp);
    // This is the experience gathered at the current level, not the amount still missing.
    info.leftExp = CurrentExp();
    return info;
}

int Profile::GetFirstLevelReward() {
    std::vector<bool>& collected = userSave().levelUpCollected;
    const int level = CurrentLevel();
    for (int i = 0; i < level; ++i) {
        if (static_cast<size_t>(i) >= collected.size()) {
            // The scan reaches the end of the list at exactly i, so one new entry is enough. For
            // {true} at level 3 it becomes {true, false} and the answer is 1, as it is on the next
            // call.
            collected.push_back(false);
            return i;
        }
        if (!collected[i]) return i;
    }
    return -1;
}

void Profile::CollectedLevelReward(int level) {
    if (level < 0 || level > CurrentLevel()) {
        log::warning("There is no level reward " + std::to_string(level) + " to collect");
        return;
    }
    std::vector<bool>& collected = userSave().levelUpCollected;
    // Collecting reward 3 with only {true} stored gives {true, false, false, true}, so the skipped
    // rewards 1 and 2 still count as uncollected.
    if (collected.size() <= static_cast<size_t>(level)) collected.resize(level + 1, false);
    collected[level] = true;
    SaveProfile();
}

// ---- purchases -------------------------------------------------------------

bool Profile::UnlockSpecificElement(const BaseGroupHolder* group, int index) {
    for (const auto& candidate : groups) {
        if (!candidate || candidate.get() != group) continue;
        if (index < 0 || static_cast<size_t>(index) >= candidate->elements.size() ||
            !candidate->elements[index]) {
            log::warning("The group " + candidate->_id + " has no element " +
                         std::to_string(index));
            return false;
        }
        CostElement& element = *candidate->elements[index];
        // Both conditions are checked before anything changes, so a refusal costs nothing. A
        // balance equal to the cost is enough.
        if (Coins() < element.cost || CurrentLevel() < element.userLevelunlock) return false;
        SetCoins(saturating::subtract(Coins(), element.cost));
        element.Unlock();
        return true;
    }
    return false;
}

}  // namespace clay
