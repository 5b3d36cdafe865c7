// Achievements: counters with a goal. Amounts are added to the count; each
// addition that leaves the count at or above the goal finishes the
// achievement again (the counter does not stop). The count is a stored record
// (AchievementSave) under ID + maxAmount + "Ach", read on first use and
// written only by SaveProfile. A record that cannot be read leaves the count
// at 0 in memory with a warning, and the stored text as it was until the next
// SaveProfile.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/hook.h"
#include "platform/core/result.h"
#include "platform/store/field_list.h"

namespace clay {

template <class T>
struct AchievementSave {
    T current{};

    CLAY_FIELDS(current)
};

class VirtualAchievement {
public:
    VirtualAchievement() = default;
    VirtualAchievement(const VirtualAchievement&) = delete;
    VirtualAchievement& operator=(const VirtualAchievement&) = delete;
    virtual ~VirtualAchievement() = default;

    std::string ID;
    std::string name;
    // The goal.
    std::int32_t maxAmount = 0;
    // (current amount, maxAmount) after every addition.
    Hook<int, int> OnUpdateAchievement;
    // The reward text, each time the goal is met.
    Hook<const std::string&> OnFinishedAchievement;
    // The amount just added.
    Hook<int> OnAddAchievement;
    std::optional<AchievementSave<std::int32_t>> saveAch;
    std::string rewardOnFinished;

    // Reads the record first when it is not loaded; writing changes memory only.
    int CurrentAmount();
    void SetCurrentAmount(int amount);

    Status LoadProfile();
    Status SaveProfile();

    virtual void UpdateAchievement();
    virtual void AddToAchievement(int toAdd);
    virtual std::string FinishedAchievement();

    std::string preferenceKey() const;
    Result<std::string> recordKey() const;

private:
    AchievementSave<std::int32_t>& stored();
};

// Adds to its count, reports the count and finishes at or above the goal.
class IntMaxAchievement : public VirtualAchievement {
public:
    void UpdateAchievement() override;
    // Count += toAdd, UpdateAchievement, FinishedAchievement when the goal is
    // met, then the base (OnAddAchievement last). Does not save.
    void AddToAchievement(int toAdd) override;
    std::string FinishedAchievement() override;
};

}  // namespace clay
