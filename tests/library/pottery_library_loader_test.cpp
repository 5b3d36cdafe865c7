// The start-up loader's pacing: what each frame reads, decodes and lists.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "library/library_scene.h"

namespace clay::testing {
namespace {

// Pots are saved through one harness, that harness goes out of scope, restart() closes the shared
// store, and a second harness loads them from disk. The loader already runs while
// buildLibraryScene does, so a test reads its counters once before the first frame() call. The
// tests then watch how far the list, the photograph counter and the loading flag move, and check
// that a second request starts no second loader and that damaged records do not stop the walk. A
// record edited by hand has to be persisted before restart(), or the second harness would not see
// the edit.
class LibraryLoader : public ::testing::Test {
protected:
    // Fetched anew at each call, because restart() closes the shared store and a reference kept
    // from before it must not be used afterwards.
    PreferenceStore& store() { return PreferenceStore::shared(); }

    ScopedDataFolder data;
};

// The loader as seen between two frames. The defaulted equality compares all three values, so a
// whole run can be checked as one vector.
struct Step {
    size_t listed;
    int decoded;
    bool loading;
    bool operator==(const Step&) const = default;
};

// GoogleTest finds this operator through the type's namespace and prints a failed comparison as
// readable steps instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Step& s) {
    return out << "{" << s.listed << ", " << s.decoded << ", " << s.loading << "}";
}

TEST_F(LibraryLoader, EmptyEntriesGoOnAtOnceEmptyRecordsWaitAFrameAndPhotographsTwo) {
    {
        SceneHarness h;
        LibraryScene scene = buildLibraryScene(h);
        h.frame();
        scene.library->SavePottery(scene.wheel->potOnWheel(), "Plain");  // 1
        scene.library->SavePottery(scene.wheel->potOnWheel(), "Sold");   // 2
        scene.library->SetPotterySold("2", "Sold");
        scene.library->SavePottery(scene.wheel->potOnWheel(), "Blank");  // 3: its record emptied
        // Only the record is emptied; the index entry of pot 3 still names it. That makes it
        // differ from the sold pot 2, whose index entry is empty too and which therefore costs no
        // frame.
        store().setString("Blank-Points3", "");
        takePhotograph(*scene.library, "Prev_0.jpg");
        scene.library->SavePottery(scene.wheel->potOnWheel(), "Photo");  // 4
        store().persist();
    }
    restart();
    SceneHarness h;
    LibraryScene scene = buildLibraryScene(h);
    std::vector<Step> steps;
    auto note = [&] {
        steps.push_back({scene.library->potteries.size(), scene.library->photographsDecoded(),
                         scene.library->isLoadingLibrary()});
    };
    note();  // after start-up: index 0 (absent) and pot 1 in the first frame
    for (int f = 0; f < 5; ++f) {
        h.frame(1.0f / 60.0f);
        note();
    }
    // Six steps: one after start-up and one for each of the five frames. The last repeats the one
    // before it, which shows that the loader stays finished.
    EXPECT_EQ(steps, (std::vector<Step>{{1, 0, true},   // pot 1 listed, waiting
                                        {1, 0, true},   // 2 sold (same frame), 3 empty: waits
                                        {1, 1, true},   // 4's photograph decoded, waits
                                        {2, 1, true},   // 4 listed with its picture, waits
                                        {2, 1, false},  // done: the button is set
                                        {2, 1, false}}));
    EXPECT_TRUE(scene.library->potteries[1].icon);
    EXPECT_TRUE(scene.libraryButton->interactable());
}

// A pot with a photograph takes two frames, one to decode and one to list. Pot 1 is decoded during
// start-up and listed in frame 1, pot 2 is decoded in frame 2, and so on until pot 100 is listed
// in frame 199 and the loader ends in frame 200. That is the lower bound of 2 * kPots below.
TEST_F(LibraryLoader, AHundredPotsDecodeAtMostOnePhotographAFrame) {
    constexpr int kPots = 100;
    {
        SceneHarness h;
        LibraryScene scene = buildLibraryScene(h);
        h.frame();
        for (int i = 0; i < kPots; ++i) {
            takePhotograph(*scene.library, "Prev_" + std::to_string(i) + ".jpg", 64, 48);
            ASSERT_TRUE(scene.library->SavePottery(scene.wheel->potOnWheel(), "Pot"));
        }
    }
    restart();
    SceneHarness h;
    LibraryScene scene = buildLibraryScene(h);
    int frames = 0;
    int decoded = scene.library->photographsDecoded();
    EXPECT_LE(decoded, 1);
    // The limit of 1000 frames only ends the test if the loader never finishes; the counts after
    // the loop then fail.
    while (scene.library->isLoadingLibrary() && frames < 1000) {
        h.frame(1.0f / 60.0f);
        ++frames;
        const int now = scene.library->photographsDecoded();
        ASSERT_LE(now - decoded, 1) << "frame " << frames;
        decoded = now;
    }
    EXPECT_EQ(decoded, kPots);
    EXPECT_GE(frames, 2 * kPots);
    ASSERT_EQ(scene.library->potteries.size(), static_cast<size_t>(kPots));
    for (int i = 0; i < kPots; ++i) {
        EXPECT_EQ(scene.library->potteries[i].id, std::to_string(i + 1));
        EXPECT_TRUE(scene.library->potteries[i].icon);
    }
}

TEST_F(LibraryLoader, AskingForTheListWhileTheLoaderRunsStartsNoSecondOne) {
    {
        SceneHarness h;
        LibraryScene scene = buildLibraryScene(h);
        h.frame();
        for (int i = 0; i < 3; ++i) {
            takePhotograph(*scene.library, "Prev_" + std::to_string(i) + ".jpg");
            scene.library->SavePottery(scene.wheel->potOnWheel(), "P");
        }
    }
    restart();
    SceneHarness h;
    LibraryScene scene = buildLibraryScene(h);
    // The main menu's return asks for the list every frame while it is still empty.
    for (int f = 0; f < 20; ++f) {
        EXPECT_EQ(scene.library->GetAllPotteries().size(), scene.library->potteries.size());
        // A loader started directly while one runs ends at once.
        if (scene.library->isLoadingLibrary())
            scene.library->startSequence(scene.library->GetPotteries());
        h.frame(1.0f / 60.0f);
    }
    EXPECT_FALSE(scene.library->isLoadingLibrary());
    EXPECT_EQ(listedIds(*scene.library), (std::vector<std::string>{"1", "2", "3"}));
    // Three decodes for three pots: a second loader working through the same index would have
    // raised the counter or listed ids twice.
    EXPECT_EQ(scene.library->photographsDecoded(), 3);

    // Once everything is sold, asking again reads the (empty) library anew.
    for (const char* id : {"1", "2", "3"}) scene.library->SetPotterySold(id, "P");
    // An empty list makes this call start the loader again. The three index entries are blank by
    // now and blank entries cost no frame, so the loader has already ended when the call returns.
    EXPECT_TRUE(scene.library->GetAllPotteries().empty());
    EXPECT_FALSE(scene.library->isLoadingLibrary());
}

// Damaged records are skipped with one warning each, whether or not they have a
// photograph (whose decode comes a frame before the layers'), and the pots
// after them are listed.
TEST_F(LibraryLoader, DamagedRecordsAreSkippedWithOneWarningEachAndTheRestListed) {
    {
        SceneHarness h;
        LibraryScene scene = buildLibraryScene(h);
        h.frame();
        for (int i = 1; i <= 5; ++i) {
            // Pot 2 gets no photograph of its own. The scene still holds the one of pot 1, but
            // that file already belongs to pot 1.
            if (i != 2) takePhotograph(*scene.library, "Prev_" + std::to_string(i) + ".jpg");
            ASSERT_TRUE(scene.library->SavePottery(scene.wheel->potOnWheel(), "P"));
        }
        store().setString("P-Points1", "{not json");
        auto brokenLayer = [&](const std::string& key, const char* field, bool outside) {
            auto record = nlohmann::json::parse(store().getString(key));
            // "AAAA" is valid base64 for three zero bytes, so decoding the text succeeds and it is
            // the PNG check that refuses the layer.
            record[field == std::string("coloring") ? "coloringImage" : "patternImage"] = "AAAA";
            if (outside) record["iconImage"] = "/etc/hostname";
            store().setString(key, record.dump());
        };
        brokenLayer("P-Points2", "coloring", false);  // no photograph
        brokenLayer("P-Points3", "pattern", false);   // with its photograph
        brokenLayer("P-Points4", "coloring", true);   // a photograph outside the folder
        store().persist();
    }
    restart();
    SceneHarness h;
    LibraryScene scene = buildLibraryScene(h);
    for (int f = 0; f < 20 && scene.library->isLoadingLibrary(); ++f) h.frame(1.0f / 60.0f);
    ASSERT_FALSE(scene.library->isLoadingLibrary());
    EXPECT_EQ(listedIds(*scene.library), (std::vector<std::string>{"5"}));
    EXPECT_TRUE(scene.library->potteries[0].icon);
    const auto warnings = h.log().texts(log::Level::Warning);
    ASSERT_EQ(warnings.size(), 4u) << ::testing::PrintToString(warnings);
    const char* expected[] = {"does not read as a pot record", "colour layer is not a usable PNG",
                              "pattern layer is not a usable PNG",
                              "colour layer is not a usable PNG"};
    // The loader walks the ids upwards, so warning k belongs to pot k + 1. Pot 4 has two things
    // wrong, its layer and its photograph path, and still gives a single warning.
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_NE(warnings[k].find("(id " + std::to_string(k + 1) + ") is skipped"),
                  std::string::npos)
            << warnings[k];
        EXPECT_NE(warnings[k].find(expected[k]), std::string::npos) << warnings[k];
    }
}

}  // namespace
}  // namespace clay::testing
