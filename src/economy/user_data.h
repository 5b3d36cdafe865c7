// The plain records the economy stores (each through the stored-record
// pipeline, under its own keys): the profile (UserDataHolder with its one
// UserData), an element group's level (UserGroupData), a cost element's
// state (UserElementData) and a custom timer's last firing
// (UserCustomEventData). JSON member names are the field names, in this
// order; there is no version field.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/result.h"
#include "platform/services/clock.h"
#include "platform/store/field_list.h"

namespace clay {

struct UserData {
    std::int64_t coinContainer = 0;
    std::int64_t coins = 0;
    std::int64_t currentExp = 0;
    std::int32_t currentLevel = 1;
    // Written when the record is made (the local short date), never read.
    std::string lastDayOpenedPutty;
    std::string lastDayOpenedCoins;
    // Entry i: the level reward of index i has been collected.
    std::vector<bool> levelUpCollected{true};

    // A new player's record, dated today.
    static UserData createNew();

    CLAY_FIELDS(coinContainer, coins, currentExp, currentLevel, lastDayOpenedPutty,
                lastDayOpenedCoins, levelUpCollected)
};

struct UserDataHolder {
    // Exactly one entry.
    std::vector<UserData> userData;

    static UserDataHolder createNew() { return UserDataHolder{{UserData::createNew()}}; }

    CLAY_FIELDS(userData)
};

struct UserGroupData {
    std::int32_t currentLevel = 0;
    bool sequenceCategoryUpgrade = false;

    CLAY_FIELDS(currentLevel, sequenceCategoryUpgrade)
};

struct UserElementData {
    bool bought = false;
    bool unlocked = false;
    std::int32_t currentAction = 0;

    CLAY_FIELDS(bought, unlocked, currentAction)
};

struct UserCustomEventData {
    // The JsonDateTime value of the timer's last firing; 0 for a new timer.
    std::int64_t lastDayOpen = 0;

    CLAY_FIELDS(lastDayOpen)
};

// A point in time as 100-nanosecond intervals since 1601-01-01 00:00:00 UTC.
struct JsonDateTime {
    std::int64_t value = 0;

    // Dates before 1601 have no value.
    static Result<JsonDateTime> FromDate(UtcTime date);
    UtcTime ToDate() const { return Clock::fromFileTime(value); }

    CLAY_FIELDS(value)
};

}  // namespace clay
