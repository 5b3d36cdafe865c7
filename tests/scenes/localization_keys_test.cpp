// Every localization key that a scene of the game uses is in both language
// tables; the failure lists the keys that are missing.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/runtime/harness.h"
#include "platform/store/json_record.h"
#include "platform/store/resources.h"
#include "support/game_scenes.h"
#include "support/temp_folder.h"
#include "ui/localization_data.h"
#include "ui/localized_text.h"

namespace clay {
namespace {

// Loads the two language tables as sets of keys, then builds each scene of the scene table, walks
// its object tree for LocalizedText keys and looks them up in both sets. A table that can't be
// read or parsed is reported without stopping the test and gives an empty set, so the keys in use
// are then listed as lacking in that language. The missing keys are gathered into one string per
// scene, so a single failure names them all.
std::set<std::string> keysOf(const std::string& language) {
    std::set<std::string> keys;
    auto text = resources::readText("Localization/" + language);
    EXPECT_TRUE(text.ok()) << language << ": " << text.error();
    if (!text) return keys;
    auto table = json::read<LocalizationData>(*text);
    EXPECT_TRUE(table.ok()) << language << ": " << table.error();
    if (!table) return keys;
    for (const auto& item : table->items) keys.insert(item.key);
    return keys;
}

// Empty keys are skipped, so they are not reported as missing, and the set holds a key once
// however many texts share it.
void collectKeys(SceneObject& object, std::set<std::string>& keys) {
    for (auto* text : object.getComponents<LocalizedText>())
        if (!text->key.empty()) keys.insert(text->key);
    for (int i = 0; i < object.childCount(); ++i) collectKeys(*object.child(i), keys);
}

TEST(LocalizationKeys, EveryKeyTheScenesUseIsInBothTables) {
    const auto english = keysOf("English");
    const auto arabic = keysOf("Arabic");
    for (const SceneEntry& entry : scenes::sceneTable()) {
        const std::string scene(entry.name);
        // Declared before the harness so that it outlives it: both are made anew for each scene
        // and destroyed in reverse order.
        testing::ScopedDataFolder data;
        SceneHarness h;
        ASSERT_TRUE(testing::loadGameScene(h, scene)) << scene;
        std::set<std::string> used;
        for (SceneObject* root : h.runtime().roots()) collectKeys(*root, used);
        // Guards against a walk that finds nothing: with no keys collected, the comparison below
        // would pass without checking one.
        if (scene == "sandbox") {
            EXPECT_GE(used.size(), 4u) << "the sandbox's settings row is localized";
        }
        std::string missing;
        for (const auto& key : used) {
            if (!english.count(key)) missing += "\n  English lacks \"" + key + "\"";
            if (!arabic.count(key)) missing += "\n  Arabic lacks \"" + key + "\"";
        }
        EXPECT_TRUE(missing.empty()) << "scene " << scene << ":" << missing;
    }
}

}  // namespace
}  // namespace clay
