/*
 * Runs the economy on top of the player's profile: methods change the profile in memory, raise
 * hooks with the new values and hand the result to the preference store. Collecting the container
 * or a level reward takes a copy of the progress first and commits a store operation last, so
 * RestoreProgress can put everything back when the commit fails. Purchases find their element
 * through GetCostElement or a group and index, and group their writes in a store batch. Catalogue
 * groups are merged into the same profile list that the look-ups scan.
 */
#include "economy/price_manager.h"

#include <limits>

#include "catalogue/catalogue.h"
#include "economy/catalogue_groups.h"
#include "economy/common_tools.h"
#include "economy/level_curve.h"
#include "economy/saturating.h"
#include "platform/core/log.h"
#include "platform/runtime/runtime.h"
#include "platform/store/preference_store.h"

namespace clay {

PriceManager* PriceManager::instance = nullptr;

// ---- start-up --------------------------------------------------------------

void PriceManager::start() {
    if (instance && instance != this) {
        // Remembered so that lateStart leaves the timers of the surplus component alone.
        duplicate_ = true;
        object().runtime().destroy(*this);
        return;
    }
    instance = this;
    if (!playerProfile) return;
    playerProfile->LoadProfile();
    OnInitExp.invoke(playerProfile->GetLevelExp());
    // Bound only after LoadProfile, so this forwards level-ups from here on; a reward left waiting
    // from earlier is announced by CheckLevelUpReward instead.
    playerProfile->OnLevelUp = [this](int level) { OnLevelUp.invoke(level); };
    CheckLevelUpReward();
    OnCoinsChanged.invoke(coins());
    OnContainerCoinsChanged.invoke(coinsContainer());
}

void PriceManager::lateStart() {
    if (duplicate_) return;
    for (auto& timer : CustomTimeInterval)
        if (timer.autoRenew) (void)timer.LoadData();
}

void PriceManager::onDestroy() {
    // A duplicate being destroyed must not clear the pointer to the surviving manager.
    if (instance == this) instance = nullptr;
}

// ---- coins, experience and levels ------------------------------------------

std::int64_t PriceManager::coins() const {
    return playerProfile ? playerProfile->Coins() : 0;
}

void PriceManager::setCoins(std::int64_t value) {
    if (playerProfile) playerProfile->SetCoins(value);
}

std::int64_t PriceManager::coinsContainer() const {
    return playerProfile ? playerProfile->CoinContainer() : 0;
}

void PriceManager::setCoinsContainer(std::int64_t value) {
    if (playerProfile) playerProfile->SetCoinContainer(value);
}

void PriceManager::AddExp(std::int64_t exp) {
    if (!playerProfile) return;
    playerProfile->AddExp(exp);
    OnAddExp.invoke(playerProfile->GetLevelExp());
}

void PriceManager::AddCoinsContainer(std::int64_t addedCoins) {
    if (!playerProfile) {
        log::warning("No player profile takes the " + std::to_string(addedCoins) + " coins");
        return;
    }
    // Experience goes first, so OnAddExp and OnLevelUp listeners still see the container without
    // these coins; the save at the end covers both changes.
    AddExp(addedCoins);
    setCoinsContainer(saturating::add(coinsContainer(), addedCoins));
    OnContainerCoinsChanged.invoke(coinsContainer());
    SetProfile();
}

// Without a profile there is nothing to collect and the answer is true: false is kept for a commit
// that failed.
bool PriceManager::CollectContainer(int multiplier) {
    if (!playerProfile) return true;
    // The copy has to be taken before the first change, as it is what RestoreProgress writes back.
    const UserData before = playerProfile->userSave();
    PreferenceStore::Operation collection(PreferenceStore::shared());
    // Read before the container is emptied. With 200 in the container, a multiplier of 2 and a
    // balance of 50, the container ends at 0 and the balance at 450.
    const std::int64_t collected = saturating::multiply(coinsContainer(), multiplier);
    setCoinsContainer(0);
    setCoins(saturating::add(coins(), collected));
    // Listeners hear the new amounts before the commit; if it fails, RestoreProgress raises the
    // events again with the old ones.
    OnContainerCoinsChanged.invoke(0);
    OnCoinsChanged.invoke(coins());
    SetProfile();
    if (collection.commit()) return true;
    log::warning("The " + std::to_string(collected) +
                 " coins of the container were not collected: the profile did not reach the disk");
    RestoreProgress(before);
    return false;
}

void PriceManager::RestoreProgress(const UserData& before) {
    if (!playerProfile) return;
    // Replaces the progress in memory only. The events that follow correct what listeners were
    // told during the failed operation, with OnInitExp announcing the experience as a fresh state
    // rather than as a gain.
    playerProfile->setUserSave(before);
    OnCoinsChanged.invoke(coins());
    OnContainerCoinsChanged.invoke(coinsContainer());
    OnInitExp.invoke(playerProfile->GetLevelExp());
}

void PriceManager::CheckLevelUpReward() {
    if (!playerProfile) return;
    // -1 means that no level reward is waiting.
    const int reward = playerProfile->GetFirstLevelReward();
    if (reward != -1) OnLevelUp.invoke(reward);
}

std::int64_t PriceManager::LevelUpCoins(int level) const {
    // Widened to 64 bits first, so that adding 3 cannot overflow for the largest level.
    const std::int64_t divisor = static_cast<std::int64_t>(level) + 3;
    if (divisor <= 0) {
        log::warning("There is no level reward for level " + std::to_string(level) +
                     "; it counts as 10 coins");
        return 10;
    }
    // The amount follows the player's current level, while the level asked for only sets the
    // divisor: reward 2 is a fifth of the current level's figure. Without a profile the level of a
    // default UserData is used.
    const int current = playerProfile ? playerProfile->CurrentLevel() : UserData{}.currentLevel;
    const std::int64_t reward = Profile::ExpIncreamentation(current) / divisor;
    return reward == 0 ? 10 : reward;
}

// Yields false only when the commit fails; a missing profile or a refused index yields true with
// nothing changed.
bool PriceManager::CollectedLevelReward(int level, int multiplier) {
    if (!playerProfile) return true;
    if (level < 0 || level > playerProfile->CurrentLevel()) {
        log::warning("There is no level reward " + std::to_string(level) + " to collect");
        return true;
    }
    const UserData before = playerProfile->userSave();
    PreferenceStore::Operation collection(PreferenceStore::shared());
    // Computed before AddCoinsContainer, whose experience may raise the player's level and with it
    // the result of LevelUpCoins.
    const std::int64_t reward = saturating::multiply(LevelUpCoins(level), multiplier);
    AddCoinsContainer(reward);
    // Marked inside the same operation as the coins, so that the payment and the mark are
    // committed together.
    playerProfile->CollectedLevelReward(level);
    if (collection.commit()) return true;
    log::warning("The level reward " + std::to_string(level) + " of " + std::to_string(reward) +
                 " coins was not collected: the profile did not reach the disk");
    RestoreProgress(before);
    return false;
}

// Keeps a running sum of curve terms instead of recomputing R for each level. At level 3 the terms
// are 301 and 302, the sums 301 and 603, the quarters 75 and 150, and their thirds 25 and 50, so
// the total is 75. Levels 0 and 1 skip the loop and give 50.
std::string PriceManager::GetFreeCoins() const {
    const int level = playerProfile ? playerProfile->CurrentLevel() : UserData{}.currentLevel;
    std::int64_t total = 0;
    std::int64_t termSum = 0;  // the sum inside R(L)
    for (int L = 1; L < level; ++L) {
        if (!level_curve::addTerm(termSum, L)) {
            // R stops at the largest value from here on: the remaining terms are all alike.
            const std::int64_t each = Profile::ExpIncreamentation(L) / level;
            total = saturating::add(total, saturating::multiply(each, level - L));
            break;
        }
        // Both divisions truncate for each level separately, so dividing the finished total once
        // could give a different amount.
        total = saturating::add(total, termSum / 4 / level);
    }
    return CommonTools::AbbreviateNumber(total == 0 ? 50 : total);
}

void PriceManager::SetProfile() {
    if (playerProfile) playerProfile->SaveProfile();
}

// Unlike SetProfile, this also asks the store to persist, with both steps inside one batch.
void PriceManager::SaveProfile() {
    PreferenceStore::Batch batch(PreferenceStore::shared());
    SetProfile();
    PreferenceStore::shared().persist();
}

// ---- element look-up and purchase ------------------------------------------

std::vector<std::shared_ptr<CostElement>> PriceManager::elements() const {
    return playerProfile ? playerProfile->GetAllElements()
                         : std::vector<std::shared_ptr<CostElement>>{};
}

std::shared_ptr<CostElement> PriceManager::GetCostElement(const std::string& id) const {
    // Refused up front, since an empty identifier would otherwise match an element that has none.
    if (id.empty()) {
        log::warning("Empty id");
        return std::make_shared<CostElement>();
    }
    // The same scan as over elements(), without building the list.
    if (playerProfile) {
        // The first match in group order wins when two elements share an identifier.
        for (const auto& group : playerProfile->groups) {
            if (!group) continue;
            for (const auto& element : group->elements)
                if (element && element->identifier == id) return element;
        }
    }
    log::warning("The element of id = " + id + " was not found!");
    return std::make_shared<CostElement>();
}

PriceManager::ElementState PriceManager::GetElementState(
    const std::string& id, std::shared_ptr<CostElement>& element) const {
    element = GetCostElement(id);
    return ElementState::Unlocked;
}

PriceManager::ElementState PriceManager::GetElementState(const std::string& id) const {
    std::shared_ptr<CostElement> element;
    return GetElementState(id, element);
}

bool PriceManager::canBuyItem(const std::string& id, std::int64_t& cost) const {
    const auto element = GetCostElement(id);
    // Filled in before any refusal, so the caller gets the price even when the answer is false;
    // for an unknown identifier it is 0.
    cost = element->cost;
    // GetCostElement never yields null: an empty identifier is the sign that it returned a
    // placeholder element.
    if (element->identifier.empty()) {
        log::warning("Cannot buy since the element was not found");
        return false;
    }
    if (element->unlocked()) {
        log::warning("The element " + id + " is unlocked.");
        return false;
    }
    return coins() >= cost;
}

bool PriceManager::BoughtElementByCost(const std::string& id) {
    const auto element = GetCostElement(id);
    if (element->identifier.empty()) {
        log::warning("Cannot buy since the element was not found");
        return false;
    }
    if (element->unlocked()) {
        log::warning("The element " + id + " is unlocked.");
        return false;
    }
    // A balance equal to the price is enough: 100 coins buy an element costing 100 and leave 0.
    if (coins() < element->cost) return false;
    // Payment and both flags are set before the callbacks and hooks run, so listeners already see
    // the reduced balance and the owned element.
    setCoins(saturating::subtract(coins(), element->cost));
    element->setUnlocked(true);
    element->setBought(true);
    for (const auto& callback : element->OnUnlocked)
        if (callback) callback(true);
    OnBoughtElement.invoke();
    OnCoinsChanged.invoke(coins());
    auto& store = PreferenceStore::shared();
    // The balance belongs to the profile and the bought state to the element's own record, so two
    // separate writes fall within this batch.
    PreferenceStore::Batch batch(store);
    SetProfile();
    store.persist();
    if (auto status = element->SaveData(); !status) log::warning(status.error());
    return true;
}

bool PriceManager::BuySpecificItem(const BaseGroupHolder* gp, int index) {
    if (!playerProfile) return false;
    auto& store = PreferenceStore::shared();
    PreferenceStore::Batch batch(store);
    if (!playerProfile->UnlockSpecificElement(gp, index)) return false;
    // Indexing relies on UnlockSpecificElement having accepted the group and index; when it
    // refuses, the method has already returned.
    AddExp(gp->elements[index]->cost);
    SetProfile();
    store.persist();
    // Raised after the persist here, whereas BoughtElementByCost raises its hooks before saving.
    OnBoughtElement.invoke();
    OnCoinsChanged.invoke(coins());
    return true;
}

void PriceManager::TempEnable(const std::string& id) {
    const auto element = GetCostElement(id);
    element->temp = true;
    for (const auto& callback : element->OnUnlocked)
        if (callback) callback(true);
}

void PriceManager::ResetTemp() {
    if (!playerProfile) return;
    for (const auto& element : playerProfile->GetAllElements()) element->temp = false;
}

bool PriceManager::AddCustomAction(const std::string& id) {
    const auto element = GetCostElement(id);
    const int actions = element->currentAction();
    // The count stays at the largest int, as one more would overflow.
    element->setCurrentAction(actions < std::numeric_limits<int>::max() ? actions + 1 : actions);
    // The flag is written anew on every call. With customAction 3 and a count starting at 0, the
    // first two calls write false and the third writes true.
    element->setUnlocked(element->currentAction() >= element->customAction);
    element->OnCustomAction.invoke(element->currentAction(), element->customAction);
    if (playerProfile) {
        auto plain = playerProfile->ToPlainJson();
        // When the plain copy cannot be made, the text stored earlier stays, and the counted
        // action still stands in memory.
        if (!plain) {
            log::warning("The plain copy of the profile is not written: " + plain.error());
        } else {
            auto& store = PreferenceStore::shared();
            store.setString(kPlainProfileKey, std::move(*plain));
            store.persist();
        }
    }
    return element->unlocked();
}

void PriceManager::UpdateGroups() {
    Catalogue* shop = catalogue.get();
    if (!shop) {
        log::warning("The economy has no catalogue: the groups stay as they are");
        return;
    }
    if (!playerProfile) {
        log::warning("No player profile to take the catalogue's groups");
        return;
    }
    // A reference to the profile's own list, so the additions below take effect in the profile
    // directly.
    auto& groups = playerProfile->groups;
    for (const auto& catalogueGroup : groupsOfCatalogue(*shop)) {
        bool matched = false;
        // The scan goes on after a match, so every profile group with this _id receives the
        // elements it lacks.
        for (size_t g = 0; g < groups.size(); ++g) {
            const auto& group = groups[g];
            if (!group || group->_id != catalogueGroup->_id) continue;
            matched = true;
            for (const auto& element : catalogueGroup->elements) {
                // Only identifiers are compared. If the profile has "a" and the catalogue "a" and
                // "b", then "b" is appended and the existing "a" keeps its price and state.
                // Elements appended a moment ago are seen too, so an identifier repeated in the
                // catalogue group is added once.
                bool present = false;
                for (const auto& existing : group->elements)
                    if (existing && existing->identifier == element->identifier) present = true;
                if (!present) group->elements.push_back(element);
            }
        }
        // A group new to the profile is taken whole; a later catalogue group with the same _id
        // then merges into it.
        if (!matched) groups.push_back(catalogueGroup);
    }
    playerProfile->SaveProfile();
}

// An unknown tag gives the number of tags, which is the position of "none" in GetTags; the first
// entry wins among equal tags.
int PriceManager::GetTagIndex(const std::string& t) const {
    for (size_t i = 0; i < groupTags.size(); ++i)
        if (groupTags[i] == t) return static_cast<int>(i);
    return static_cast<int>(groupTags.size());
}

std::vector<std::string> PriceManager::GetTags() const {
    std::vector<std::string> tags = groupTags;
    tags.push_back("none");
    return tags;
}

std::string PriceManager::GetTag(int i) const {
    if (i >= 0 && static_cast<size_t>(i) < groupTags.size()) return groupTags[i];
    // The index just past the tags stands for "none" and gives the empty text without a warning,
    // so GetTagIndex and GetTag agree on it.
    if (i != static_cast<int>(groupTags.size()))
        log::warning("There is no group tag " + std::to_string(i));
    return {};
}

}  // namespace clay
