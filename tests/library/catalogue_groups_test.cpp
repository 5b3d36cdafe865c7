// The catalogue as the economy's element groups, and as the manager that owns it shows it.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "economy/base_group_holder.h"
#include "economy/economy_scene.h"
#include "library/data_pottery_manager.h"

namespace clay {
namespace {

// Flattens the groups into one list, a bracketed header followed by that group's elements, so a
// single comparison covers order, names and membership. It also checks on the way that each
// element is free.
std::vector<std::string> describe(const std::vector<std::shared_ptr<BaseGroupHolder>>& groups) {
    std::vector<std::string> lines;
    for (const auto& group : groups) {
        lines.push_back("[" + group->_id + "|" + group->name + "|" + group->tag + "]");
        for (const auto& element : group->elements) {
            lines.push_back(element->identifier + " = " + element->Name);
            EXPECT_EQ(element->cost, 0);
        }
    }
    return lines;
}

// The order is patterns, colours, parts, backgrounds, preset shapes. It matters to users of the
// groups, which address them by index.
TEST(CatalogueGroups, EveryCategoryBecomesAGroupInAFixedOrder) {
    SceneHarness h;
    DataPotteryManager* catalogue = nullptr;
    h.build([&](Runtime& rt) {
        catalogue = &rt.createObject("Managers").addComponent<DataPotteryManager>();
        testing::fillTestCatalogue(*catalogue);
    });
    EXPECT_EQ(describe(catalogue->GetAllElements()),
              (std::vector<std::string>{
                  "[1234PatternsDots|PatternsDots|Dots]",
                  "dot~Dots~0 = dot",
                  "ring~Dots~1 = ring",
                  "[1234Color|Color|Color]",
                  "RGBA(1.000, 0.000, 0.000, 1.000)color0 = RGBA(1.000, 0.000, 0.000, 1.000)",
                  "RGBA(0.000, 0.500, 0.000, 1.000)color1 = RGBA(0.000, 0.500, 0.000, 1.000)",
                  "RGBA(0.250, 0.250, 1.000, 1.000)color2 = RGBA(0.250, 0.250, 1.000, 1.000)",
                  "[1234Parts|Parts|Parts]",
                  "VasePart0 = Vase",
                  "meh = Not Set",
                  "[1234Backgrounds_0Garden|Background|Background]",
                  "hedge~Garden~0 = hedge",
                  "pond~Garden~1 = pond",
                  "[1234Predefine Shapes|PredefineShape|PredefineShape]",
                  "0.5PredefineShape0 = Preset Shape",
                  "meh = Not Set",
              }));
    // Parts and presets keep their identifiers.
    EXPECT_EQ(catalogue->partHolder.maxParts[0].identifier, "VasePart0");
    // An entry whose identifier is "meh" keeps it and is not given a numbered one. The second part
    // and the second preset share it, so identifiers in the result need not be unique.
    EXPECT_EQ(catalogue->partHolder.maxParts[1].identifier, "meh");
    EXPECT_EQ(catalogue->predefineShapeHolder.textures[0].identifier, "0.5PredefineShape0");
    // Every call makes new elements.
    EXPECT_NE(catalogue->GetAllElements()[0]->elements[0],
              catalogue->GetAllElements()[0]->elements[0]);
}

// Patterns and backgrounds yield a group per texture holder, so with no holders they vanish.
// Colours, parts and preset shapes have one group each, which remains even when it has no
// elements.
TEST(CatalogueGroups, AnEmptyCatalogueGivesEmptyFixedGroupsAndNoTextureGroups) {
    SceneHarness h;
    DataPotteryManager* catalogue = nullptr;
    // The catalogue is left unfilled on purpose; adding the component is the whole setup.
    h.build([&](Runtime& rt) {
        catalogue = &rt.createObject("Managers").addComponent<DataPotteryManager>();
    });
    EXPECT_EQ(describe(catalogue->GetAllElements()),
              (std::vector<std::string>{"[1234Color|Color|Color]", "[1234Parts|Parts|Parts]",
                                        "[1234Predefine Shapes|PredefineShape|PredefineShape]"}));
}

// Every catalogue name of the manager is the catalogue's own field, so a fill
// through one is seen through the other.
TEST(CatalogueGroups, TheManagersCatalogueFieldsAreTheCataloguesOwn) {
    // Created on its own, without a runtime or scene, since the check concerns only where the
    // fields live.
    DataPotteryManager manager;
    Catalogue& catalogue = manager.catalogue();
    // The fields have different types, so their addresses are compared as untyped pointers in one
    // table. Equal contents would not be enough: a copy would match at first and drift apart after
    // the first change.
    const std::pair<const void*, const void*> views[] = {
        {&manager.colors, &catalogue.colors},
        {&manager.iconsList, &catalogue.iconsList},
        {&manager.texturePatternHolder, &catalogue.texturePatternHolder},
        {&manager.textureBackgroundHolder, &catalogue.textureBackgroundHolder},
        {&manager.partHolder, &catalogue.partHolder},
        {&manager.predefineShapeHolder, &catalogue.predefineShapeHolder},
        {&manager.ColorEventClick, &catalogue.ColorEventClick},
        {&manager.BackgroundEventClick, &catalogue.BackgroundEventClick},
        {&manager.PatternsEventClick, &catalogue.PatternsEventClick},
    };
    // The index goes into the failure message, because the addresses alone would not tell which
    // row is wrong.
    for (size_t i = 0; i < std::size(views); ++i)
        EXPECT_EQ(views[i].first, views[i].second) << "view " << i;

    // Fills through the manager and reads through the catalogue, which shows that the shared
    // fields also work after their lists have grown.
    testing::fillTestCatalogue(manager);
    EXPECT_EQ(catalogue.colors.size(), 3u);
    // The identifier is made of name, holder and position, so "pond~Garden~1" must lead to texture
    // 1 of the first background holder, and to that same object rather than a copy.
    EXPECT_EQ(manager.GetBackgroundTexture("pond~Garden~1"),
              catalogue.textureBackgroundHolder[0].textures[1].get());
}

}  // namespace
}  // namespace clay
