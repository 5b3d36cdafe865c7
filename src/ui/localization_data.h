// A language table as stored in resources/Localization/<Language>.json:
//   {"Language":"Arabic","items":[{"key":"Library","value":"..."}, ...]}
// Keys are the English texts; items keep their file order. The files are laid
// out as nlohmann ordered_json::dump(4) writes them, UTF-8 unescaped, and the
// English table maps every key to itself. resources/Localization/keys.txt
// holds the same keys, one per line, in table order, no comments; a key may
// end in a space ("Buy for "), and its line keeps it. Every table holds
// exactly the keys of keys.txt, once each (with a duplicate the manager falls
// back to English); tests/platform/text/language_tables_test.cpp checks this.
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
