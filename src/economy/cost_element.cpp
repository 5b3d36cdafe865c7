/*
 * Connects a catalogue element to its stored record and answers whether it is bought or unlocked.
 * The accessors go through stored(), which loads the record on first use and then works on the
 * copy in memory. Setters change only that copy; SaveData writes it out. The unlock checks combine
 * the stored flags with price, player level and group level.
 */
#include "economy/cost_element.h"

#include "economy/price_manager.h"
#include "economy/record_labels.h"
#include "economy/stored_record.h"
#include "platform/core/log.h"

namespace clay {
namespace {

int playerLevel() {
    const PriceManager* manager = PriceManager::instance;
    if (!manager || !manager->playerProfile) return UserData{}.currentLevel;
    return manager->playerProfile->CurrentLevel();
}

}  // namespace

// Built from the current field values on each call, so changing one of them between load and save
// writes the state under a different key.
std::string CostElement::preferenceKey() const {
    return stored::join({std::to_string(cost), Name, identifier, std::to_string(userLevelunlock)});
}

Result<std::string> CostElement::recordKey() const {
    return stored::recordKey({identifier, std::to_string(userLevelunlock), labels::kElementLevel,
                              std::to_string(cost), labels::kElementCost, labels::kElementTail});
}

Status CostElement::LoadData() {
    return load();
}

// Returns before touching stored_ on failure, so a state that was already loaded survives a failed
// reload.
Status CostElement::load() const {
    auto key = recordKey();
    if (!key) return Failure{key.error()};
    auto record = stored::load<UserElementData>(preferenceKey(), *key);
    if (!record) return Failure{record.error()};
    stored_ = record->value_or(UserElementData{});
    return {};
}

Status CostElement::SaveData() {
    if (stored::debugOn()) log::info("Saving element");
    auto key = recordKey();
    if (!key) return Failure{key.error()};
    return stored::save(stored(), preferenceKey(), *key);
}

// After a failed load the fresh state fills stored_, so later calls neither retry the load nor
// warn again.
UserElementData& CostElement::stored() const {
    if (!stored_) {
        if (auto status = load(); !status) {
            log::warning("The element " + identifier + " starts afresh: " + status.error());
            stored_ = UserElementData{};
        }
    }
    return *stored_;
}

// forceUnlocked is tested first, so the record is not loaded for such an element, and
// setBought(false) does not change the answer.
bool CostElement::bought() const {
    return forceUnlocked || stored().bought;
}

void CostElement::setBought(bool value) {
    stored().bought = value;
}

bool CostElement::unlocked() const {
    return forceUnlocked || stored().unlocked;
}

void CostElement::setUnlocked(bool value) {
    stored().unlocked = value;
}

int CostElement::currentAction() const {
    return stored().currentAction;
}

void CostElement::setCurrentAction(int value) {
    stored().currentAction = value;
}

void CostElement::Unlock() {
    setBought(true);
    if (auto status = SaveData(); !status) log::warning(status.error());
}

// With cost 0 and userLevelunlock 5, level 5 sets unlocked in memory without saving, while level 4
// yields false. With cost 100, level 4 yields false even for a bought element, and level 5 yields
// what bought() says.
bool CostElement::Unlocked() {
    const int level = playerLevel();
    if (level >= userLevelunlock && cost == 0) {
        setUnlocked(true);
        return true;
    }
    if (level < userLevelunlock) return false;
    return bought();
}

bool CostElement::GetState() const {
    return unlocked() || cost == 0;
}

// Stricter than the overload without levels: a free element that is not unlocked must also need no
// counted actions and meet both levels. With levelToUnlockByGroup 2, group level 1 yields false.
bool CostElement::GetState(int groupLevel, int userLevel) const {
    if (unlocked()) return true;
    if (cost != 0 || customAction != 0 || groupLevel < levelToUnlockByGroup) return false;
    return userLevel >= userLevelunlock;
}

}  // namespace clay
