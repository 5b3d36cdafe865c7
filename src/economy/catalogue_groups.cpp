/*
 * Copies the catalogue's element groups, in their order, into new holders with one new cost
 * element per source element; prices and unlock conditions keep their defaults, and no stored
 * record is read while copying.
 */
#include "economy/catalogue_groups.h"

#include "catalogue/catalogue.h"

namespace clay {

std::vector<std::shared_ptr<BaseGroupHolder>> groupsOfCatalogue(Catalogue& catalogue) {
    std::vector<std::shared_ptr<BaseGroupHolder>> groups;
    for (const ElementGroup& source : catalogue.ElementGroups()) {
        auto group = std::make_shared<BaseGroupHolder>();
        group->_id = source.id;
        group->name = source.name;
        group->tag = source.tag;
        for (const ElementGroup::Element& element : source.elements)
            group->elements.push_back(
                std::make_shared<CostElement>(element.identifier, element.name));
        groups.push_back(std::move(group));
    }
    return groups;
}

}  // namespace clay
