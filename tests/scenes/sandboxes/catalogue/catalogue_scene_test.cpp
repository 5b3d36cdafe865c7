// The catalogue sandbox shows every item of the catalogue under the identifier the
// catalogue gives it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/data_pottery_manager.h"
#include "platform/runtime/harness.h"
#include "platform/ui/text.h"
#include "support/game_scenes.h"
#include "support/temp_folder.h"

namespace clay {
namespace {

// Builds the expected identifiers from the catalogue's own data with DataPotteryManager's static
// functions, then looks each one up as an object name under Canvas and compares the text shown
// there with it. The scene runs two frames before anything is read. Colours, textures, parts and
// presets all go into one list, so one loop checks them alike.
TEST(CatalogueScene, EveryItemShowsItsIdentifier) {
    testing::ScopedDataFolder data;
    SceneHarness harness;
    ASSERT_TRUE(testing::loadGameScene(harness, "catalogue"));
    harness.frames(2);
    SceneObject* managers = harness.runtime().findRoot("Managers");
    ASSERT_NE(managers, nullptr);
    const auto* dpm = managers->getComponent<DataPotteryManager>();
    ASSERT_NE(dpm, nullptr);

    std::vector<std::string> ids;
    for (size_t i = 0; i < dpm->colors.size(); ++i)
        ids.push_back(DataPotteryManager::GenerateColorID(dpm->colors[i], static_cast<int>(i)));
    // The index restarts at 0 in each list, and the category name is passed along with it.
    // Counting on across lists would ask for identifiers of the wrong positions.
    for (const auto* lists : {&dpm->texturePatternHolder, &dpm->textureBackgroundHolder})
        for (const TextureList& list : *lists)
            for (size_t i = 0; i < list.textures.size(); ++i)
                ids.push_back(DataPotteryManager::GenerateBackgroundID(
                    list.textures[i], list.categoryName, static_cast<int>(i)));
    const auto& parts = dpm->partHolder.maxParts;
    for (size_t i = 0; i < parts.size(); ++i)
        ids.push_back(DataPotteryManager::PartIdentifier(parts[i], static_cast<int>(i)));
    const auto& presets = dpm->predefineShapeHolder.textures;
    for (size_t i = 0; i < presets.size(); ++i)
        ids.push_back(DataPotteryManager::PresetIdentifier(presets[i], static_cast<int>(i)));
    // At least 40 identifiers have to be collected, so a catalogue that comes up short can't let
    // the loop below pass with little or nothing checked.
    ASSERT_GE(ids.size(), 12u + 12u + 6u + 4u + 6u);

    for (const std::string& id : ids) {
        const auto found = harness.runtime().findAll("Canvas/" + id + "/Text");
        // Exactly one: none means the item is not shown, two that an identifier is used twice. It
        // also guards found[0] below.
        ASSERT_EQ(found.size(), 1u) << id;
        const auto* text = found[0]->getComponent<ui::Text>();
        ASSERT_NE(text, nullptr) << id;
        EXPECT_EQ(text->text, id);
    }
}

}  // namespace
}  // namespace clay
