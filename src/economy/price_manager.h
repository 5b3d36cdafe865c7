// The economy manager, one component on the shared manager object, reached
// through the class-level `instance`. It owns the player's profile and keeps
// the coin balance (which pays for catalogue items), the coin container
// (earned coins waiting to be collected), experience and levels, and the
// cost element of every catalogue item, looked up by its identifier.
//
// Start-up: a second manager removes itself (the component only). The first
// becomes `instance`, loads the profile, announces the experience
// (OnInitExp), any level reward still waiting (OnLevelUp with its index),
// then the balance (OnCoinsChanged) and the container
// (OnContainerCoinsChanged). After every start of the scene (lateStart) the
// renewing custom timers load and are checked.
//
// Every look-up answers: an unknown or empty identifier logs a warning and
// gives a new default element that belongs to no group, and the state
// reported to the editor is Unlocked for every identifier. Purchases, the
// container and level rewards save the profile at once; each such operation
// is one persist of the store. Amounts are 64-bit; a sum or product beyond
// the range stops at its end with a warning.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/base_group_holder.h"
#include "economy/cost_element.h"
#include "economy/custom_timer.h"
#include "economy/exp_bar_info.h"
#include "economy/profile.h"
#include "platform/core/hook.h"
#include "platform/runtime/component.h"
#include "platform/runtime/trackable.h"

namespace clay {

class Catalogue;

class PriceManager : public Component {
public:
    enum class ElementState { Unlocked = 0, CostLocked = 2, ActionLocked = 3 };

    static PriceManager* instance;

    std::shared_ptr<Profile> playerProfile;
    std::vector<CustomTimer> CustomTimeInterval;
    Hook<std::int64_t> OnCoinsChanged;
    Hook<std::int64_t> OnContainerCoinsChanged;
    Hook<> OnBoughtElement;
    Hook<ExpBarInfo> OnAddExp;
    Hook<ExpBarInfo> OnInitExp;
    Hook<int> OnLevelUp;
    // The category tags offered for groups.
    std::vector<std::string> groupTags;
    // scene-set: the catalogue whose groups UpdateGroups merges (its owner's, DataPotteryManager).
    Handle<Catalogue> catalogue;

    // ---- coins, experience and levels --------------------------------------

    // 0 without a profile; setting changes memory only (no event, no save).
    std::int64_t coins() const;
    void setCoins(std::int64_t value);
    std::int64_t coinsContainer() const;
    void setCoinsContainer(std::int64_t value);

    // Adds experience and raises OnAddExp (after any OnLevelUp); not saved.
    void AddExp(std::int64_t exp);
    // Experience and container grow by addedCoins; OnAddExp, OnContainerCoinsChanged, saved.
    void AddCoinsContainer(std::int64_t addedCoins);
    // The container times multiplier goes into the balance, in one persist.
    // False when that cannot reach the disk: balance and container stay as
    // they were, in memory too (and their events say so).
    bool CollectContainer(int multiplier);
    // Puts the progress back as it was before an operation that did not
    // reach the disk, and raises the coin, container and experience events.
    void RestoreProgress(const UserData& before);
    void CheckLevelUpReward();
    // R(player's level) / (level + 3); 0 becomes 10. A level of -3 or less
    // (no divisor) gives 10 with a warning.
    std::int64_t LevelUpCoins(int level) const;
    std::int64_t GetCollectedLevelReward(int level) const { return LevelUpCoins(level); }
    // The reward times multiplier goes into the container (with its
    // experience) and the reward is marked collected, in one persist. False
    // when that cannot reach the disk: everything stays as it was, in memory
    // too. An index past the player's level is refused with a warning.
    bool CollectedLevelReward(int level, int multiplier);
    // Sum over L = 0 .. level - 1 of R(L) / level (0 becomes 50), abbreviated.
    std::string GetFreeCoins() const;
    void SetProfile();
    void SaveProfile();

    // ---- element look-up and purchase --------------------------------------

    // Every cost element of every group, group by group.
    std::vector<std::shared_ptr<CostElement>> elements() const;
    std::shared_ptr<CostElement> GetCostElement(const std::string& id) const;
    ElementState GetElementState(const std::string& id,
                                 std::shared_ptr<CostElement>& element) const;
    ElementState GetElementState(const std::string& id) const;
    bool canBuyItem(const std::string& id, std::int64_t& cost) const;
    // Pays, sets unlocked and bought, calls OnUnlocked, raises OnBoughtElement
    // and OnCoinsChanged, then saves; adds no experience.
    bool BoughtElementByCost(const std::string& id);
    // Buys element `index` of the group (the very object in the profile's
    // list) through Profile::UnlockSpecificElement, adds its cost as
    // experience, saves, then raises OnBoughtElement and OnCoinsChanged.
    bool BuySpecificItem(const BaseGroupHolder* gp, int index);
    // A trial: sets temp and calls OnUnlocked(true); nothing is stored.
    void TempEnable(const std::string& id);
    void ResetTemp();
    // Counts one action toward the element; stores the whole profile as plain
    // JSON under "PlayerProfile". Yields unlocked afterwards.
    bool AddCustomAction(const std::string& id);
    // Merges the catalogue's groups into the profile, only ever appending,
    // then saves the profile. Without a catalogue (or a profile) nothing
    // changes, with a warning.
    void UpdateGroups();

    int GetTagIndex(const std::string& t) const;
    // groupTags followed by "none".
    std::vector<std::string> GetTags() const;
    // Entry i; "" for i equal to the count, and (with a warning) for any other index outside.
    std::string GetTag(int i) const;

    static constexpr const char* kPlainProfileKey = "PlayerProfile";

protected:
    void start() override;
    void lateStart() override;
    void onDestroy() override;

private:
    bool duplicate_ = false;
};

}  // namespace clay
