// The cost element of one catalogue item: its price and unlock conditions
// (set by the scene or by code) and its stored state (bought, unlocked,
// counted actions), keyed by the item's catalogue identifier.
//
// The stored part is a UserElementData record loaded on the first read or
// write of bought, unlocked or currentAction, and written only by SaveData
// (after a purchase or Unlock). Its preference key joins cost, Name,
// identifier and userLevelunlock, so a change of any of them starts the
// element from a fresh record, and two elements with the same four values
// share one. A record that cannot be read leaves the element with a fresh
// state in memory (one warning) and the stored text as it was until the
// element is next saved.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/user_data.h"
#include "platform/core/hook.h"
#include "platform/core/result.h"

namespace clay {

class CostElement {
public:
    CostElement() = default;
    CostElement(std::string id, std::string n) : identifier(std::move(id)), Name(std::move(n)) {}

    std::string identifier;
    std::string Name;
    // Price in coins; 0 is free.
    std::int64_t cost = 0;
    // Counted actions that unlock the element; 0: none.
    std::int32_t customAction = 0;
    std::int32_t levelToUnlockByGroup = 0;
    std::int32_t userLevelunlock = 0;
    // Always reads as bought and unlocked, without touching the store.
    bool forceUnlocked = false;
    // Enabled for a trial; never stored.
    bool temp = false;
    // Called with true when the element is bought or enabled for a trial.
    std::vector<std::function<void(bool)>> OnUnlocked;
    // (currentAction, customAction) after each counted action.
    Hook<int, int> OnCustomAction;

    bool bought() const;
    void setBought(bool value);
    bool unlocked() const;
    void setUnlocked(bool value);
    int currentAction() const;
    void setCurrentAction(int value);

    // Reads the record; no record gives a fresh state and writes nothing.
    Status LoadData();
    Status SaveData();
    // Sets bought and saves.
    void Unlock();
    // Free at the player's level: sets unlocked and yields true. Otherwise
    // false below userLevelunlock, else whether it was bought.
    bool Unlocked();
    bool GetState() const;
    bool GetState(int groupLevel, int userLevel) const;

    std::string preferenceKey() const;
    Result<std::string> recordKey() const;
    bool loaded() const { return stored_.has_value(); }

private:
    Status load() const;
    UserElementData& stored() const;
    mutable std::optional<UserElementData> stored_;
};

}  // namespace clay
