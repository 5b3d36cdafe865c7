#include "library/data_pottery_manager.h"

#include "economy/catalogue_groups.h"

namespace clay {

std::vector<std::shared_ptr<BaseGroupHolder>> DataPotteryManager::GetAllElements() {
    return groupsOfCatalogue(catalogue_);
}

}  // namespace clay
