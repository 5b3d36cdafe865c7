// The pottery library: saves, their keys and records, load by name, sales,
// restarts and the loader's pacing.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "library/library_scene.h"
#include "platform/core/random.h"

namespace clay::testing {
namespace {

// Runs the library through a built scene and checks it from two sides: the pots listed in memory
// and the raw keys in the shared preference store. A save moves the "ID" counter on, then leaves
// an index entry under the id and a JSON record under the name and id. Loads, sales and restarts
// are then judged by those keys. Tests that restart close the first harness and scene before a
// second pair reads the same store, while the fixture's data folder outlives both.
class PotteryLibrary : public ::testing::Test {
protected:
    PreferenceStore& store() { return PreferenceStore::shared(); }

    ScopedDataFolder data;
};

TEST_F(PotteryLibrary, AFreshInstallLooksAtIndexZeroOnlyAndLeavesTheButtonOff) {
    SceneHarness h;
    // Buttons start interactable; the loader, with nothing to wait for, ends at start-up.
    LibraryScene scene = buildLibraryScene(h);
    // No frame has run yet, so loading must already be over when the scene is built.
    EXPECT_FALSE(scene.library->isLoadingLibrary());
    EXPECT_TRUE(scene.library->potteries.empty());
    EXPECT_FALSE(scene.libraryButton->interactable());
    // Looking for pots must not write: even the id counter stays absent until a first save.
    EXPECT_FALSE(store().hasKey("ID"));
    EXPECT_EQ(store().size(), 0u);
}

TEST_F(PotteryLibrary, SavesNamedABAGetTheirIdsIndexEntriesAndKeys) {
    SceneHarness h;
    LibraryScene scene = buildLibraryScene(h);
    h.frame();
    scene.library->SetName("A");
    scene.library->backgroundID = "hedge~Garden~0";
    scene.wheel->meshIndex.identifier = "VasePart0";
    // The icon needs a value before its name can be set through the arrow.
    scene.wheel->meshIndex.icon = Sprite{};
    scene.wheel->meshIndex.icon->name = "Vase";
    // The repeated "A" shows that the id, not the name, keeps two pots apart: A-Points1 and
    // A-Points3 are separate records.
    for (const char* name : {"A", "B", "A"})
        ASSERT_TRUE(scene.library->SavePottery(scene.wheel->potOnWheel(), name));

    // The counter holds the last id given out, not the next free one.
    EXPECT_EQ(store().getInt("ID"), 3);
    const struct {
        const char* indexKey;
        const char* entry;
        const char* recordKey;
    } keys[] = {{"1", "A-1", "A-Points1"}, {"2", "B-2", "B-Points2"}, {"3", "A-3", "A-Points3"}};
    for (const auto& k : keys) {
        EXPECT_EQ(store().getString(k.indexKey), k.entry);
        EXPECT_FALSE(store().getString(k.recordKey).empty()) << k.recordKey;
    }
    EXPECT_EQ(listedIds(*scene.library), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(scene.library->potteryName, "A");  // a save does not clear it

    // The record's members in order, with their JSON types; the runtime icon is not written.
    const auto record = nlohmann::ordered_json::parse(store().getString("B-Points2"));
    // ordered_json keeps members as they were written; plain json would sort them by name and hide
    // a changed order.
    std::vector<std::string> members;
    for (const auto& member : record.items()) members.push_back(member.key());
    EXPECT_EQ(members, (std::vector<std::string>{
                           "name", "id", "points", "coloringImage", "patternImage", "iconImage",
                           "scaling", "deformedPertancage", "partShape", "price", "backgroundID"}));
    EXPECT_EQ(record["id"], "2");
    EXPECT_EQ(record["name"], "B");
    EXPECT_EQ(record["points"].size(), 15u);
    EXPECT_EQ(record["backgroundID"], "hedge~Garden~0");
    EXPECT_EQ(record["partShape"],
              (nlohmann::ordered_json{{"identifier", "VasePart0"}, {"icon", "Vase"}, {"id", 0}}));
    // The comparison above would also accept 0.0, as the JSON library compares numbers by value,
    // so the integer type is checked separately.
    EXPECT_TRUE(record["partShape"]["id"].is_number_integer());
}

TEST_F(PotteryLibrary, LoadByNameTakesTheFirstMatchAndFallsBackToTheNewestKey) {
    SceneHarness h;
    LibraryScene scene = buildLibraryScene(h);
    h.frame();
    // Each pot has its own radius and red value, so shape and colour both tell which record was
    // loaded.
    const struct {
        const char* name;
        float radius;
        Color32 marker;
    } pots[] = {{"A", 0.5f, {10, 0, 0, 255}},
                {"B", 0.6f, {20, 0, 0, 255}},
                {"A", 0.7f, {30, 0, 0, 255}},
                {"C", 0.8f, {40, 0, 0, 255}}};
    for (const auto& pot : pots) {
        scene.shapePot(pot.radius, 0.3f, pot.marker);
        ASSERT_TRUE(scene.library->SavePottery(scene.wheel->potOnWheel(), pot.name));
    }
    // Puts the wheel in a state no saved pot has, so that a load which does nothing cannot pass
    // for the first "A".
    scene.shapePot(1.0f, 0.4f, {0, 0, 0, 0});

    const struct {
        const char* name;
        float radius;  // 1: nothing loaded
        std::uint8_t marker;
    } loads[] = {
        {"A", 0.5f, 10},  // ids 1 and 3 match: the first
        {"B", 0.6f, 20},
        {"C", 0.8f, 40},  // the newest pot: no index entry below "ID", read through the fallback
        {"D", 0.8f, 40},  // reads D-Points4, finds nothing and changes nothing
    };
    // The wheel is not reset between loads. That is why "D", which finds nothing, still expects
    // the 0.8 and 40 left by "C".
    for (const auto& load : loads) {
        scene.loadPot(load.name);
        EXPECT_FLOAT_EQ(scene.firstShapeValue(), load.radius) << load.name;
        EXPECT_EQ(scene.colourLayerPixel().r, load.marker) << load.name;
    }
    // All four pots were saved at 0.3 and the wheel was then set to 0.4, so the height must have
    // come from a record.
    EXPECT_FLOAT_EQ(scene.wheel->heightFactor(), 0.3f);
}

TEST_F(PotteryLibrary, ASoldPotStaysGoneAfterARestartAndItsIdIsNotReused) {
    {
        // The inner scope ends the first scene before the restart, leaving the store as the only
        // source for the second.
        SceneHarness h;
        LibraryScene scene = buildLibraryScene(h);
        h.frame();
        for (const char* name : {"A", "B", "A"})
            scene.library->SavePottery(scene.wheel->potOnWheel(), name);
        scene.library->SetPotterySold("2", "B");
        EXPECT_EQ(store().getString("2"), "");
        EXPECT_EQ(store().getString("B-Points2"), "");
        // A sale empties the record but keeps its key.
        EXPECT_TRUE(store().hasKey("B-Points2"));
        EXPECT_EQ(listedIds(*scene.library), (std::vector<std::string>{"1", "3"}));
    }
    restart();
    SceneHarness h;
    LibraryScene scene = buildLibraryScene(h);
    finishLoading(h, *scene.library);
    EXPECT_EQ(listedIds(*scene.library), (std::vector<std::string>{"1", "3"}));
    EXPECT_TRUE(scene.libraryButton->interactable());
    // Saving "B" again does not fill the gap at 2: the counter still stands at 3, so the new pot
    // gets 4.
    auto next = scene.library->SavePottery(scene.wheel->potOnWheel(), "B");
    ASSERT_TRUE(next);
    EXPECT_EQ(next->id, "4");
    EXPECT_EQ(store().getString("4"), "B-4");
}

TEST_F(PotteryLibrary, AnyNameSurvivesARestartInTheOrderOfSaving) {
    // Dashes matter because an entry is name, dash, id: "pot-12" saved second becomes "pot-12-2",
    // and only the last dash marks off the id. The explicit length of 10 keeps the text after the
    // embedded zero, where a plain literal would end at "nul".
    const std::string names[] = {"my-pot",
                                 "pot-12",
                                 "-",
                                 "",
                                 "it's'; DROP TABLE prefs;--",
                                 "../../etc/passwd",
                                 "a/b\\c",
                                 "Kürbis 🏺 إناء",
                                 std::string("nul\0inside", 10),
                                 "\xff\xfe"};
    {
        SceneHarness h;
        LibraryScene scene = buildLibraryScene(h);
        h.frame();
        for (const auto& name : names)
            ASSERT_TRUE(scene.library->SavePottery(scene.wheel->potOnWheel(), name));
    }
    restart();
    SceneHarness h;
    LibraryScene scene = buildLibraryScene(h);
    finishLoading(h, *scene.library);
    // Stops the test on a short list, since the loop below indexes one pot per name.
    ASSERT_EQ(scene.library->potteries.size(), std::size(names));
    // Ids start at 1, so position 0 holds id "1". Only the last name changes: each of its two
    // invalid bytes becomes one replacement character.
    for (size_t i = 0; i < std::size(names); ++i) {
        EXPECT_EQ(scene.library->potteries[i].id, std::to_string(i + 1));
        // Text that is not UTF-8 is stored mended, once, and reads back as stored.
        EXPECT_EQ(scene.library->potteries[i].name,
                  i + 1 < std::size(names) ? names[i] : "\xEF\xBF\xBD\xEF\xBF\xBD");
    }
    // This is the second harness's log, so it covers reading the names back, not saving them.
    EXPECT_TRUE(h.log().texts(log::Level::Warning).empty());
}

TEST_F(PotteryLibrary, ThePriceIsTheWheelsWorthTimesAFactorFromThreeQuartersToFiveQuarters) {
    SceneHarness h(7);
    LibraryScene scene = buildLibraryScene(h);
    h.frame();
    scene.wheel->estimatedPrice = 50.0f;
    scene.painter->patternCost = 20.0f;
    scene.painter->colorCost = 25.0f;
    // The pot's 50, the pattern and colour costs of 45 and a fixed 5 make 100, so prices must lie
    // between 75 and 125.
    const float worth = 50.0f + 45.0f + 5.0f;
    // The starting values lie outside the price range, so the first price replaces both.
    float lowest = 1e9f, highest = 0.0f;
    for (int i = 0; i < 40; ++i) {
        const float price = scene.library->SavePottery(scene.wheel->potOnWheel(), "P")->price;
        EXPECT_GE(price, 0.75f * worth);
        EXPECT_LE(price, 1.25f * worth);
        lowest = std::min(lowest, price);
        highest = std::max(highest, price);
    }
    // Bounds alone would pass with a constant factor. Among the 40 prices, one must fall below 85
    // and one above 115, the outer fifths of the range.
    EXPECT_LT(lowest, 0.85f * worth);
    EXPECT_GT(highest, 1.15f * worth);
    // The fortieth save has id 40; its stored price must be the one listed in memory, not a second
    // draw.
    EXPECT_FLOAT_EQ(nlohmann::json::parse(store().getString("P-Points40"))["price"].get<float>(),
                    scene.library->potteries.back().price);
}

}  // namespace
}  // namespace clay::testing
