/*
 * The linear search keeps file order; a later duplicate of the key keeps its old value.
 */
#include "ui/localization_data.h"

namespace clay {

void LocalizationData::SetValue(const std::string& key, const std::string& value) {
    for (auto& item : items) {
        if (item.key == key) {
            item.value = value;
            return;
        }
    }
    items.push_back(LocalizationItem{key, value});
}

}  // namespace clay
