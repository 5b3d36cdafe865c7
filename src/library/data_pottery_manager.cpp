/*
 * Builds the economy's groups from the catalogue and starts every library load through one guarded
 * function.
 */
#include "library/data_pottery_manager.h"

#include "economy/catalogue_groups.h"

namespace clay {

std::vector<std::shared_ptr<BaseGroupHolder>> DataPotteryManager::GetAllElements() {
    return groupsOfCatalogue(catalogue_);
}

void DataPotteryManager::start() {
    startLoader();
}

void DataPotteryManager::startLoader() {
    if (!library_.isLoadingLibrary()) startSequence(library_.GetPotteries());
}

const std::vector<PotteryPoints>& DataPotteryManager::GetAllPotteries() {
    // Calls made during a load start no second one; the caller gets the live list, not a copy.
    if (potteries.empty()) startLoader();
    return potteries;
}

}  // namespace clay
