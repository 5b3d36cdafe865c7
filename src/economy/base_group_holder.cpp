/*
 * Holds a group's elements and its stored upgrade state, and picks the element that suits the
 * current level. Level and flag accessors go through stored(), which loads the record on first
 * use; the setters change only the copy in memory, so SaveData must follow for a change to last.
 */
#include "economy/base_group_holder.h"

#include "economy/record_labels.h"
#include "economy/stored_record.h"
#include "platform/core/log.h"

namespace clay {

std::string BaseGroupHolder::preferenceKey() const {
    return stored::join({tag, name, _id});
}

Result<std::string> BaseGroupHolder::recordKey() const {
    // _id is not part of this key, unlike the preference key.
    return stored::recordKey(
        {labels::kGroupHead, name, labels::kGroupMiddle, tag, labels::kGroupTail});
}

void BaseGroupHolder::LoadData() {
    auto key = recordKey();
    // A key that cannot be made counts as a failed load, so both failures take the recovery path
    // below.
    Result<std::optional<UserGroupData>> record =
        key ? stored::load<UserGroupData>(preferenceKey(), *key)
            : Result<std::optional<UserGroupData>>(Failure{key.error()});
    if (record && record->has_value()) {
        stored_ = **record;
        return;
    }
    if (!record) {
        log::warning("The group " + _id + " starts afresh: " + record.error());
        // Must come before SaveData, which writes to the same preference key.
        stored::keepUnreadable(preferenceKey());
    }
    // Filled before saving: SaveData calls stored(), which would otherwise enter LoadData again
    // without end.
    stored_ = UserGroupData{};
    if (auto status = SaveData(); !status) log::warning(status.error());
}

Status BaseGroupHolder::SaveData() {
    auto key = recordKey();
    if (!key) return Failure{key.error()};
    return stored::save(stored(), preferenceKey(), *key);
}

UserGroupData& BaseGroupHolder::stored() {
    if (!stored_) LoadData();
    return *stored_;
}

int BaseGroupHolder::CurrentLevel() {
    return stored().currentLevel;
}

void BaseGroupHolder::SetCurrentLevel(int level) {
    stored().currentLevel = level;
}

bool BaseGroupHolder::UpgradableCategory() {
    return stored().sequenceCategoryUpgrade;
}

void BaseGroupHolder::SetUpgradableCategory(bool value) {
    stored().sequenceCategoryUpgrade = value;
}

bool BaseGroupHolder::GetElementStateByIndex(int i, int userLevel) {
    std::string state;
    return GetElementStateByIndex(i, userLevel, state);
}

bool BaseGroupHolder::GetElementStateByIndex(int i, int userLevel, std::string& state) {
    if (i < 0 || static_cast<size_t>(i) >= elements.size() || !elements[i]) {
        state = "Error";
        if (stored::debugOn()) log::info("Out of range");
        return false;
    }
    state.clear();
    const CostElement& element = *elements[i];
    const int level = CurrentLevel();
    if (level != 0) return element.GetState(level, userLevel);
    // At group level 0 the user level must equal the unlock level exactly: with an unlock level of
    // 4, a user at 5 gets false.
    if (userLevel != element.userLevelunlock) return false;
    return element.GetState(0, userLevel);
}

std::shared_ptr<CostElement> BaseGroupHolder::GetCurrentObject() {
    int index = 0;
    return GetCurrentObject(index);
}

std::shared_ptr<CostElement> BaseGroupHolder::GetCurrentObject(int& index) {
    index = 0;
    if (elements.empty()) return nullptr;
    const int level = CurrentLevel();
    int best = -1;
    for (size_t i = 0; i < elements.size(); ++i) {
        if (!elements[i]) continue;
        const int unlockAt = elements[i]->levelToUnlockByGroup;
        if (unlockAt < 0 || unlockAt > level) continue;
        // With unlock levels 0, 2, 2, 5 at group level 3, best moves through 0, 1 and 2, and the
        // last is skipped, so index 2 wins.
        if (best < 0 || unlockAt >= elements[best]->levelToUnlockByGroup)
            best = static_cast<int>(i);
    }
    // index stays 0 here, and the result is null if the first entry is null.
    if (best < 0) return elements.front();
    index = best;
    return elements[best];
}

}  // namespace clay
