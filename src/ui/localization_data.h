// A language table as stored in resources/Localization/<Language>.json:
//   {"Language":"Arabic","items":[{"key":"Library","value":"..."}, ...]}
// Keys are the English texts; items keep their file order.
#pragma once

#include <string>
#include <vector>

#include "platform/store/field_list.h"

namespace clay {

struct LocalizationItem {
    std::string key;
    std::string value;
    CLAY_FIELDS(key, value)
};

struct LocalizationData {
    std::string Language;
    std::vector<LocalizationItem> items;
    CLAY_FIELDS(Language, items)

    // Sets the value of the first item with this key, or appends a new item.
    void SetValue(const std::string& key, const std::string& value);
};

}  // namespace clay
