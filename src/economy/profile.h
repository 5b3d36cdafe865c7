// The player's progress: coin balance, coin container, experience and level,
// collected level rewards (one stored UserDataHolder record under "Profile"),
// and the list of element groups whose records are saved with it.
//
// The record key holds the number of groups. The count that the last save
// used is also kept, as a plain integer under "ProfileGroupCount", and the
// next load uses it, so a profile saved after groups were appended (the group
// rebuild) reads back at the next start whatever the scene's count is; a
// profile saved before that key existed is read with the scene's count.
//
// A stored profile that cannot be read (another device, another count,
// damaged text) leaves a fresh profile in memory with one warning; its text
// is kept under "Profile.unreadable" (see stored::keepUnreadable) before
// anything can overwrite it, and the groups still load their own records so
// the first save does not write over them.
//
// Levels: R(L) = (sum for i = 1..L of floor(300 * 2^(i/7) + i)) / 4, each term
// in single precision (from i = 113 some terms round; R first differs from
// exact arithmetic at L = 131), the sum in 64 bits. From L = 363 the sum
// passes the 64-bit range and R stops at the largest 64-bit value.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/base_group_holder.h"
#include "economy/exp_bar_info.h"
#include "economy/user_data.h"
#include "platform/core/result.h"

namespace clay {

class Profile {
public:
    static constexpr const char* kPreferenceKey = "Profile";
    static constexpr const char* kGroupCountKey = "ProfileGroupCount";

    // The loaded record; empty until loaded or first used.
    std::optional<UserDataHolder> userDataHolder;
    std::vector<std::shared_ptr<BaseGroupHolder>> groups;
    // Called with the new level after each level gained; not stored.
    std::function<void(int)> OnLevelUp;

    // Reads "Profile" (none: a new record, nothing written), then every group's record.
    void LoadProfile();
    // Writes "Profile" and every group's record in one persist.
    void SaveProfile();

    // The one UserData; a new record is made first when there is none.
    UserData& userSave();
    void setUserSave(const UserData& data) { userSave() = data; }

    std::int64_t CoinContainer() { return userSave().coinContainer; }
    void SetCoinContainer(std::int64_t value) { userSave().coinContainer = value; }
    std::int64_t Coins() { return userSave().coins; }
    void SetCoins(std::int64_t value) { userSave().coins = value; }
    std::int64_t CurrentExp() { return userSave().currentExp; }
    void SetCurrentExp(std::int64_t value) { userSave().currentExp = value; }
    int CurrentLevel() { return userSave().currentLevel; }
    void SetCurrentLevel(int value) { userSave().currentLevel = value; }
    const std::string& lastDayOpenedPutty() { return userSave().lastDayOpenedPutty; }
    void SetlastDayOpenedPutty(std::string value) { userSave().lastDayOpenedPutty = value; }
    const std::string& lastDayOpenedCoins() { return userSave().lastDayOpenedCoins; }
    void SetlastDayOpenedCoins(std::string value) { userSave().lastDayOpenedCoins = value; }
    const std::vector<bool>& levelUpCollected() { return userSave().levelUpCollected; }

    std::vector<std::shared_ptr<BaseGroupHolder>> GetGroupHoldersByTag(
        const std::string& tag) const;
    std::vector<std::shared_ptr<CostElement>> GetAllElements() const;

    // ---- experience and levels ---------------------------------------------

    // R(currentLevel); 0 for levels of 0 or less.
    static std::int64_t ExpIncreamentation(int currentLevel);
    // Negative amounts change nothing; one OnLevelUp call per level gained.
    void AddExp(std::int64_t exp);
    int GetLevelExp(float& expRatio, std::int64_t& targetExp);
    ExpBarInfo GetLevelExp();
    // The first level reward not collected, or -1. Appends false (in memory)
    // when the list ends before the player's level.
    int GetFirstLevelReward();
    // Marks reward `level` collected and saves. Refused (with a warning) for a
    // negative level or one above the player's.
    void CollectedLevelReward(int level);

    // ---- purchases ---------------------------------------------------------

    // Buys element `index` of `group` (the very object, found in `groups`) when
    // the balance and the level allow: pays and calls its Unlock().
    bool UnlockSpecificElement(const BaseGroupHolder* group, int index);

    // The whole profile as plain JSON (the record, then every group with its
    // elements' authored fields), for the unencrypted copy "PlayerProfile".
    Result<std::string> ToPlainJson();

    // The record key for a profile with this many groups.
    static Result<std::string> recordKey(size_t groupCount);

private:
    bool acceptLoaded(UserDataHolder& holder, std::string& why);
};

}  // namespace clay
