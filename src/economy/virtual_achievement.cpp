/*
 * Counts progress towards a goal, keeps the count in a stored record and announces changes through
 * hooks. The count is reached through stored(), which fills saveAch on first use. An addition runs
 * through IntMaxAchievement, which changes the count and calls the base versions to raise the
 * hooks.
 */
#include "economy/virtual_achievement.h"

#include <limits>

#include "economy/record_labels.h"
#include "economy/stored_record.h"
#include "platform/core/log.h"
#include "platform/services/device_identifier.h"

namespace clay {

// The goal is part of the key, so a changed maxAmount starts a new record and leaves the old count
// under its former key.
std::string VirtualAchievement::preferenceKey() const {
    return stored::join({ID, std::to_string(maxAmount), "Ach"});
}

Result<std::string> VirtualAchievement::recordKey() const {
    return stored::recordKey({labels::kAchievementHead, ID, labels::kAchievementDevice,
                              DeviceIdentifier::get(), labels::kAchievementTail});
}

Status VirtualAchievement::LoadProfile() {
    auto key = recordKey();
    if (!key) return Failure{key.error()};
    auto record = stored::load<AchievementSave<std::int32_t>>(preferenceKey(), *key);
    if (!record) return Failure{"The achievement " + ID + " cannot be read: " + record.error()};
    saveAch = record->value_or(AchievementSave<std::int32_t>{});
    return {};
}

Status VirtualAchievement::SaveProfile() {
    auto key = recordKey();
    if (!key) return Failure{key.error()};
    // stored() loads first when nothing has been read yet, so an early save writes the stored
    // count back instead of 0.
    return stored::save(stored(), preferenceKey(), *key);
}

AchievementSave<std::int32_t>& VirtualAchievement::stored() {
    if (!saveAch) {
        if (auto status = LoadProfile(); !status) {
            log::warning(status.error() + "; it counts from 0");
            // Filling saveAch here means the failed load and its warning are not repeated on the
            // next access.
            saveAch = AchievementSave<std::int32_t>{};
        }
    }
    return *saveAch;
}

int VirtualAchievement::CurrentAmount() {
    return stored().current;
}

void VirtualAchievement::SetCurrentAmount(int amount) {
    stored().current = amount;
}

void VirtualAchievement::UpdateAchievement() {
    OnUpdateAchievement.invoke(CurrentAmount(), maxAmount);
}

void VirtualAchievement::AddToAchievement(int toAdd) {
    OnAddAchievement.invoke(toAdd);
}

std::string VirtualAchievement::FinishedAchievement() {
    OnFinishedAchievement.invoke(rewardOnFinished);
    return rewardOnFinished;
}

void IntMaxAchievement::UpdateAchievement() {
    VirtualAchievement::UpdateAchievement();
}

void IntMaxAchievement::AddToAchievement(int toAdd) {
    int amount = 0;
    if (__builtin_add_overflow(CurrentAmount(), toAdd, &amount)) {
        log::warning("The achievement " + ID + " passes the 32-bit range; it stops at its end");
        // The sum can only overflow in the direction of toAdd's sign: 2147483640 + 10 stops at
        // 2147483647.
        amount = toAdd > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
    SetCurrentAmount(amount);
    UpdateAchievement();
    // A listener of OnUpdateAchievement may have changed the count by now; the goal is tested
    // against that newer value.
    if (CurrentAmount() >= maxAmount) FinishedAchievement();
    VirtualAchievement::AddToAchievement(toAdd);
}

std::string IntMaxAchievement::FinishedAchievement() {
    return VirtualAchievement::FinishedAchievement();
}

}  // namespace clay
