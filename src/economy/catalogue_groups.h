// The catalogue's element groups as the economy keeps them (Catalogue::
// ElementGroups, in its order): every group and every cost element new, with
// only the identifiers, names and the group's tag set. The profile merges them
// into its list (PriceManager::UpdateGroups) or starts from them.
#pragma once

#include <memory>
#include <vector>

#include "economy/base_group_holder.h"

namespace clay {

class Catalogue;

std::vector<std::shared_ptr<BaseGroupHolder>> groupsOfCatalogue(Catalogue& catalogue);

}  // namespace clay
