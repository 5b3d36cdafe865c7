// An element group: the cost elements of one catalogue category, with the
// group's stored upgrade level (a UserGroupData record). Groups form the
// profile's group list; they are made from the catalogue's element groups
// (groupsOfCatalogue) and the scene may add its own.
//
// The stored part is loaded when the profile loads, or on the first use of
// CurrentLevel / UpgradableCategory. A group with no record, or with one that
// cannot be read, starts from level 0 and is saved at once; an unreadable
// text is first kept under another key (see stored::keepUnreadable).
// Preference key: tag + name + _id; two groups with the same three share one
// record.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/cost_element.h"
#include "economy/user_data.h"
#include "platform/core/result.h"

namespace clay {

class BaseGroupHolder {
public:
    std::string _id;
    std::string name;
    std::vector<std::shared_ptr<CostElement>> elements;
    // Never invoked.
    std::vector<std::function<void(const std::any&, int, float, const std::vector<int>&)>>
        OnUpgrade;
    std::string tag;

    int CurrentLevel();
    void SetCurrentLevel(int level);
    bool UpgradableCategory();
    void SetUpgradableCategory(bool value);

    void LoadData();
    Status SaveData();

    // Whether element i is available; state is "Error" when i is outside the list.
    bool GetElementStateByIndex(int i, int userLevel);
    bool GetElementStateByIndex(int i, int userLevel, std::string& state);
    // The element with the highest levelToUnlockByGroup within 0..CurrentLevel
    // (the later one among equals); the first element when none qualifies;
    // null for an empty group.
    std::shared_ptr<CostElement> GetCurrentObject();
    std::shared_ptr<CostElement> GetCurrentObject(int& index);
    std::int64_t GetCostAtLevel(int) const { return 0; }
    std::int64_t GetEarningAtLevel(int) const { return 0; }
    float GetfillAmount() const { return 0.0f; }

    std::string preferenceKey() const;
    Result<std::string> recordKey() const;
    bool loaded() const { return stored_.has_value(); }

private:
    UserGroupData& stored();
    std::optional<UserGroupData> stored_;
};

}  // namespace clay
