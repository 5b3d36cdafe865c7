// The library against stored data it did not write as it is now: damaged
// records, photographs and paths, a damaged "ID", sales of keys that are not
// pots; and the one-persist promise of saves and sales.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "library/library_scene.h"
#include "platform/codec/base64.h"
#include "platform/codec/png.h"
#include "platform/store/sqlite_reader.h"
#include "support/full_disk.h"

namespace clay::testing {
namespace {

using Json = nlohmann::ordered_json;

// Each test puts the library in front of stored data or requests it must refuse, or of a disk that
// takes no more, and then compares what is listed, what the store holds in memory and what the
// database file contains. The file is read directly through fileRows(), so a change that was never
// persisted does not show there. Tests about loading damage the records after a normal save,
// persist, close the store with restart() and load with a second harness. Tests about saves, sales
// and retakes mostly stay in one harness and compare the file before and after the call.
class LibraryRobustness : public ::testing::Test {
protected:
    PreferenceStore& store() { return PreferenceStore::shared(); }
    // Opens the database file itself and not the store, so the result is what a restart would
    // find. Two calls around an operation show whether it wrote anything.
    std::map<std::string, StoredRow> fileRows() const {
        return SqliteFile((data / PreferenceStore::kFileName).string()).rows();
    }
    // Counts the warnings in the log of the given harness, so those of an earlier harness in the
    // same test are left out.
    int warnings(SceneHarness& h) const {
        return static_cast<int>(h.log().texts(log::Level::Warning).size());
    }

    // As a member of the fixture the folder outlives the harnesses that a test body creates, and
    // the lambdas in the tests can reach it through DataFolder::path().
    ScopedDataFolder data;
};

// The result is a complete PNG with four channels, so a layer made from it can only be refused for
// its dimensions.
std::string pngBase64(int width, int height) {
    return base64::encode(*png::encode(Image(width, height, 4)));
}

// The pot "First" gets id 1 and the nine damaged pots get ids 2 to 10. With the three bad index
// entries at 20 to 22 this makes 9 + 3 = 12 warnings; ids 11 to 19 have no entry and are passed
// over silently.
TEST_F(LibraryRobustness, DamagedRecordsAreSkippedWithOneWarningAndNeverRewritten) {
    const struct {
        const char* name;
        std::function<std::string(Json)> damage;  // the stored record's new text
    } cases[] = {
        {"NotJson", [](Json j) { return j.dump().substr(0, 200); }},
        {"IdNumber",
         [](Json j) {
             j["id"] = 3;
             return j.dump();
         }},
        {"PointsText",
         [](Json j) {
             j["points"] = "wide";
             return j.dump();
         }},
        {"NotBase64",
         [](Json j) {
             j["coloringImage"] = "not base64!";
             return j.dump();
         }},
        {"NotPng",
         [](Json j) {
             j["patternImage"] = base64::encode(std::string("GIF89a..."));
             return j.dump();
         }},
        {"CutPng",
         [](Json j) {
             // Half of the bytes keeps the PNG signature and header intact, so a check of the
             // beginning alone would accept this layer.
             Bytes png = *base64::decode(j["patternImage"].get<std::string>());
             png.resize(png.size() / 2);
             j["patternImage"] = base64::encode(png);
             return j.dump();
         }},
        {"HugeLayer",
         [](Json j) {
             j["coloringImage"] = pngBase64(4096, 1);
             return j.dump();
         }},
        {"IdOfTheCount",
         [](Json j) {
             // The record now disagrees with the index entry that leads to it. "ID" is also the
             // key of the count, so a pot listed under this id would point later operations at the
             // counter.
             j["id"] = "ID";
             return j.dump();
         }},
        {"NameOfTheProfile",
         [](Json j) {
             j["name"] = "Profile";
             return j.dump();
         }},
    };
    {
        SceneHarness h;
        LibraryScene scene = buildLibraryScene(h);
        h.frame();
        scene.shapePot(0.5f, 0.3f, {9, 9, 9, 255});
        scene.library->SavePottery(scene.wheel->potOnWheel(), "First");
        for (const auto& c : cases) {
            auto pot = scene.library->SavePottery(scene.wheel->potOnWheel(), c.name);
            const std::string key = DataPotteryManager::RecordKey(c.name, pot->id);
            // The record is damaged in place under its own key, after a normal save, so the index
            // entry stays right and leads the loader to it.
            store().setString(key, c.damage(Json::parse(store().getString(key))));
        }
        // Index entries that name no pot.
        store().setString("20", "NoDigits");
        store().setString("21", "Dash-");
        store().setString("22", "x-1a");
        // The count has to reach 22, or the walk would end at the last saved pot, id 10, and never
        // meet the three entries above.
        store().setInt("ID", 22);
        store().persist();
    }
    restart();
    const auto before = fileRows();

    SceneHarness h;
    LibraryScene scene = buildLibraryScene(h);
    finishLoading(h, *scene.library);
    EXPECT_EQ(listedIds(*scene.library), (std::vector<std::string>{"1"}));
    EXPECT_EQ(warnings(h), static_cast<int>(std::size(cases)) + 3);
    for (const auto& c : cases) EXPECT_TRUE(h.log().contains(c.name)) << c.name;

    // Onto the wheel: each damaged pot changes nothing.
    scene.shapePot(0.9f, 0.45f, {1, 2, 3, 255});
    // Values that no stored pot has are put on the wheel first, so even a partly applied record
    // would show in the shape, the height or the colour.
    for (const auto& c : cases) {
        scene.loadPot(c.name);
        EXPECT_FLOAT_EQ(scene.firstShapeValue(), 0.9f) << c.name;
        EXPECT_FLOAT_EQ(scene.wheel->heightFactor(), 0.45f) << c.name;
        EXPECT_EQ(scene.colourLayerPixel(), (Color32{1, 2, 3, 255})) << c.name;
    }
    // The counterpart to the loop above: a whole record does change the wheel, from 0.9 back to
    // 0.5, so the unchanged values were not due to a loadPot that never does anything.
    scene.loadPot("First");
    EXPECT_FLOAT_EQ(scene.firstShapeValue(), 0.5f);
    EXPECT_EQ(fileRows(), before);
}

TEST_F(LibraryRobustness, PhotographsThatCannotBeShownLeaveThePotWithoutAPicture) {
    // The text of this path begins with the data folder, so comparing prefixes is not enough to
    // refuse it; the ".." has to be resolved first.
    const std::filesystem::path outside = data / ".." / "elsewhere.jpg";
    const struct {
        const char* name;
        std::function<std::string()> photograph;  // the record's iconImage
        bool picture;
        // The listed record's iconImage: nullptr the stored one, "" none, else a file of the
        // folder.
        const char* listedAs;
    } cases[] = {
        {"Good", [] { return writePhotograph("Prev_0.jpg", 640, 480); }, true, nullptr},
        {"Missing", [] { return (DataFolder::path() / "Prev_9.jpg").string(); }, false, nullptr},
        {"Cut",
         [] {
             const std::string path = writePhotograph("Prev_1.jpg");
             std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
             return path;
         },
         false, nullptr},
        {"NotJpeg",
         [] {
             const std::string path = (DataFolder::path() / "Prev_2.jpg").string();
             (void)files::writeAtomic(path, std::string_view("not a picture"));
             return path;
         },
         false, nullptr},
        {"Absolute", [] { return std::string("/etc/hostname"); }, false, ""},
        {"Parent", [&] { return outside.string(); }, false, ""},
        {"Link",
         [] {
             // The link lies inside the folder and its target outside, so the place of the link's
             // own name does not decide; the path has to be followed to its target.
             const auto link = DataFolder::path() / "Prev_3.jpg";
             std::filesystem::create_symlink("/etc/hostname", link);
             return link.string();
         },
         false, ""},
        {"None", [] { return std::string(); }, false, nullptr},
        // The data folder was moved (a backup restored elsewhere): the full path names the
        // old folder, and the photograph of that name is found in this one.
        {"Moved",
         [] {
             writePhotograph("Prev_4.jpg");
             return std::string("/home/someone-else/.local/share/clayspin/Prev_4.jpg");
         },
         true, "Prev_4.jpg"},
        // Moved, and the photograph lost on the way: listed without it, as when it is
        // deleted from a folder that stayed put (not as a path outside the folder).
        {"MovedAndGone",
         [] { return std::string("/home/someone-else/.local/share/clayspin/Prev_5.jpg"); }, false,
         "Prev_5.jpg"},
    };
    std::vector<std::string> paths;
    {
        SceneHarness h;
        LibraryScene scene = buildLibraryScene(h);
        h.frame();
        for (const auto& c : cases) {
            auto pot = scene.library->SavePottery(scene.wheel->potOnWheel(), c.name);
            const std::string key = DataPotteryManager::RecordKey(c.name, pot->id);
            Json record = Json::parse(store().getString(key));
            // Called once per case and the result kept, because the lambdas create files and a
            // second create_symlink on the same name would throw.
            paths.push_back(c.photograph());
            record["iconImage"] = paths.back();
            store().setString(key, record.dump());
        }
        store().persist();
    }
    restart();
    SceneHarness h;
    LibraryScene scene = buildLibraryScene(h);
    finishLoading(h, *scene.library);
    ASSERT_EQ(scene.library->potteries.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const PotteryPoints& pot = scene.library->potteries[i];
        EXPECT_EQ(pot.icon.has_value(), cases[i].picture) << cases[i].name;
        // A null listedAs expects the stored path unchanged. Otherwise the first character
        // decides: for "" it is the terminator, which expects an empty path, and any other text
        // names a file in this test's folder.
        const std::string listedAs = !cases[i].listedAs   ? paths[i]
                                     : *cases[i].listedAs ? (data / cases[i].listedAs).string()
                                                          : std::string();
        EXPECT_EQ(pot.iconImage, listedAs) << cases[i].name;
    }
    // Only files inside the data folder were opened; the good one is decoded to fit the list.
    EXPECT_EQ(scene.library->photographsDecoded(), 6);
    EXPECT_TRUE(h.log().contains("\"MovedAndGone\" (id 10) is listed without its photograph"));
    const Sprite& picture = *scene.library->potteries[0].icon;
    // The longer side is brought to 240 and the shape is kept: 640 x 480 becomes 240 x (480 * 240
    // / 640) = 240 x 180.
    EXPECT_EQ(picture.width, 240.0f);
    EXPECT_EQ(picture.height, 180.0f);
    EXPECT_EQ(picture.pivot, (Vec2{0.5f, 0.5f}));
    // Ten pots, of which Good, None and Moved are nothing to warn about, leave seven warnings.
    EXPECT_EQ(warnings(h), 7);
}

// A photograph file belongs to one pot. A retake writes the same file again, so a second pot that
// named it would change its picture along with the first.
TEST_F(LibraryRobustness, APotSavedWithoutANewPhotographDoesNotTakeAnotherPotsFile) {
    SceneHarness h;
    LibraryScene scene = buildLibraryScene(h);
    h.frame();
    DataPotteryManager& library = *scene.library;
    takePhotograph(library, "Prev_0.jpg", 1500, 900);
    const std::string first = library.potteryIconPath;
    auto a = library.SavePottery(scene.wheel->potOnWheel(), "A");
    auto b = library.SavePottery(scene.wheel->potOnWheel(), "B");  // same photograph still held
    takePhotograph(library, "Prev_1.jpg");
    auto c = library.SavePottery(scene.wheel->potOnWheel(), "C");
    library.potteryIconPath = first;  // what a retake leaves behind
    auto d = library.SavePottery(scene.wheel->potOnWheel(), "D");

    EXPECT_EQ(a->iconImage, first);
    EXPECT_TRUE(a->icon);
    // The list keeps a small copy, not the photograph.
    EXPECT_LE(a->icon->width, library.listPictureSize);
    EXPECT_LE(a->icon->height, library.listPictureSize);
    EXPECT_EQ(b->iconImage, "");
    EXPECT_FALSE(b->icon);
    EXPECT_EQ(c->iconImage, (DataFolder::path() / "Prev_1.jpg").string());
    EXPECT_EQ(d->iconImage, "");
    // The stored record has to agree with the returned pot, or the picture of A would appear on B
    // after the next start.
    EXPECT_EQ(Json::parse(store().getString("B-Points2"))["iconImage"], "");
}

// The store holds three pots in each round and only the count is wrong. A count that is unusable
// or too large still lists all three, while a count of 1 is believed and lists only pot 1. In each
// case the next save has to take id 4, since ids 2 and 3 are occupied even when they are not
// listed.
TEST_F(LibraryRobustness, ADamagedCountWalksNoFurtherThanTheStoreAndNothingIsWrittenOver) {
    const struct {
        const char* what;
        std::function<void(PreferenceStore&)> damage;
    } cases[] = {
        {"huge", [](PreferenceStore& s) { s.setInt("ID", INT_MAX); }},
        {"negative", [](PreferenceStore& s) { s.setInt("ID", -5); }},
        {"text", [](PreferenceStore& s) { s.setString("ID", "3"); }},
        {"fraction", [](PreferenceStore& s) { s.setFloat("ID", 2.5f); }},
        {"too small", [](PreferenceStore& s) { s.setInt("ID", 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The rounds share one data folder, so the store is emptied on disk as well before the
        // next three pots are saved as 1 to 3.
        store().deleteAll();
        store().persist();
        {
            SceneHarness h;
            LibraryScene scene = buildLibraryScene(h);
            for (const char* name : {"A", "B", "C"})
                scene.library->SavePottery(scene.wheel->potOnWheel(), name);
            c.damage(store());
            store().persist();
        }
        restart();
        SceneHarness h;
        LibraryScene scene = buildLibraryScene(h);
        // Without photographs a pot costs one frame. Pot 1 is listed during start-up, pots 2 and 3
        // in the next two frames, and the third frame ends the loader.
        EXPECT_LE(finishLoading(h, *scene.library), 3);
        const auto expected = std::string(c.what) == "too small"
                                  ? std::vector<std::string>{"1"}
                                  : std::vector<std::string>{"1", "2", "3"};
        EXPECT_EQ(listedIds(*scene.library), expected);
        auto next = scene.library->SavePottery(scene.wheel->potOnWheel(), "D");
        ASSERT_TRUE(next);
        EXPECT_EQ(next->id, "4");
        EXPECT_EQ(store().getInt("ID"), 4);
        // The third character of the entry is its id: "B-2" gives the key "2". The entries must be
        // unchanged after the new save.
        for (const char* entry : {"A-1", "B-2", "C-3"})
            EXPECT_EQ(store().getString(std::string(1, entry[2])), entry);
        restart();
    }
}

TEST_F(LibraryRobustness, ASaleOnlyClearsTheKeysOfAPotInTheIndex) {
    SceneHarness h;
    LibraryScene scene = buildLibraryScene(h);
    h.frame();
    scene.library->SavePottery(scene.wheel->potOnWheel(), "A");
    scene.library->SavePottery(scene.wheel->potOnWheel(), "B");
    store().setString("Profile", "the player's progress");
    store().persist();
    const auto before = fileRows();
    // Id and name must both match the index entry exactly. "ID" and "Profile" are keys that are
    // not pots, pot 2 is not called "A", "02", "-2" and "1 " are not the way an id is written, id
    // 3 does not exist, and "A-1" is the whole entry and not the name.
    const struct {
        const char* id;
        const char* name;
    } sales[] = {{"ID", "x"}, {"Profile", ""}, {"2", "A"},  {"02", "B"}, {"-2", "B"},
                 {"", ""},    {"3", "B"},      {"1 ", "A"}, {"1", "A-1"}};
    for (const auto& sale : sales) scene.library->SetPotterySold(sale.id, sale.name);
    EXPECT_EQ(fileRows(), before);
    // The unchanged file alone would not be enough: a cleared key could still wait in memory and
    // go out with the next persist.
    EXPECT_EQ(store().pendingChanges(), 0u);
    EXPECT_EQ(listedIds(*scene.library), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(warnings(h), static_cast<int>(std::size(sales)));
}

TEST_F(LibraryRobustness, ASaveAndASaleEachReachTheFileInOnePersistThatJoinsTheCallersBatch) {
    SceneHarness h;
    LibraryScene scene = buildLibraryScene(h);
    h.frame();
    {
        // While the batch is open the save stays in memory, so the file is still empty below. The
        // end of the scope writes the count, the index entry and the record together.
        PreferenceStore::Batch batch(store());
        ASSERT_TRUE(scene.library->SavePottery(scene.wheel->potOnWheel(), "A"));
        EXPECT_TRUE(fileRows().empty());
    }
    const auto saved = fileRows();
    EXPECT_EQ(saved.at("ID").value, "1");
    EXPECT_EQ(saved.at("1").value, "A-1");
    EXPECT_FALSE(saved.at("A-Points1").value.empty());

    {
        // The auction's payout and the sale: both or neither.
        PreferenceStore::Batch batch(store());
        store().setInt("Coins", 40);
        scene.library->SetPotterySold("1", "A");
        EXPECT_EQ(fileRows(), saved);
    }
    const auto sold = fileRows();
    EXPECT_EQ(sold.at("Coins").value, "40");
    // A sale blanks the values but keeps the keys. at() would throw if either row had been
    // deleted.
    EXPECT_EQ(sold.at("1").value, "");
    EXPECT_EQ(sold.at("A-Points1").value, "");
    EXPECT_TRUE(scene.library->potteries.empty());
}

// Tools that kill the game read these lines as "it is on disk": never before the persist.
TEST_F(LibraryRobustness, EachOperationSaysSoOnlyOnceItIsOnDisk) {
    log::setInfoEnabled(true);
    SceneHarness h;
    LibraryScene scene = buildLibraryScene(h);
    h.frame();
    // rfind with position 0 can match only at the start of the line, so this counts the lines that
    // begin with the given text.
    const auto said = [&h](const std::string& start) {
        int n = 0;
        for (const auto& line : h.log().texts(log::Level::Info)) n += line.rfind(start, 0) == 0;
        return n;
    };
    auto pot = scene.library->SavePottery(scene.wheel->potOnWheel(), "A");
    EXPECT_EQ(said("Saved the pot 1 \"A\" at the price "), 1);
    scene.library->Updatepotterypoint(*pot);
    EXPECT_EQ(said("Rewrote the pot 1 \"A\""), 1);
    {
        PreferenceStore::Batch batch(store());
        scene.library->SavePottery(scene.wheel->potOnWheel(), "B");
        scene.library->SetPotterySold("1", "A");
    }
    // Checked after the batch has closed: the library does not make up for the message later, even
    // though the data is on disk by then.
    EXPECT_EQ(said("Saved the pot 2"), 0) << "saved inside a caller's batch: the caller tells";
    EXPECT_EQ(said("Sold the pot 1"), 0);
    scene.library->SetPotterySold("2", "B");
    EXPECT_EQ(said("Sold the pot 2 \"B\""), 1);
    // The switch belongs to the log and not to the harness, so it is turned back here for the
    // tests that follow.
    log::setInfoEnabled(false);
}

// On a full disk a save, a rewrite and a sale each fail whole: nothing of
// them is listed, nothing stays in the store's memory to be written behind
// the player's back, and nothing says it is on disk. With room again the
// same save makes one pot.
TEST_F(LibraryRobustness, OperationsThatCannotReachTheDiskChangeNothingAndARetrySavesOnce) {
    log::setInfoEnabled(true);
    SceneHarness h;
    LibraryScene scene = buildLibraryScene(h);
    h.frame();
    const std::optional<PotteryPoints> kept =
        scene.library->SavePottery(scene.wheel->potOnWheel(), "Kept");
    ASSERT_TRUE(kept);
    const auto before = fileRows();
    {
        FullDisk full;
        EXPECT_FALSE(scene.library->SavePottery(scene.wheel->potOnWheel(), "New"));
        PotteryPoints retaken = *kept;
        // The field has to differ from the saved pot, or the check further down could not tell a
        // refused rewrite from one that went through.
        retaken.backgroundID = "elsewhere~backdrops~1";
        EXPECT_FALSE(scene.library->Updatepotterypoint(retaken));
        scene.library->SetPotterySold("1", "Kept");
        EXPECT_EQ(store().writeProblem(), PreferenceStore::WriteProblem::DiskFull);
    }
    // The list, the store's memory and the file are checked in turn, because a failed operation
    // could leave traces in any one of them.
    EXPECT_EQ(listedIds(*scene.library), std::vector<std::string>{"1"});
    EXPECT_EQ(scene.library->potteries[0].backgroundID, kept->backgroundID);
    EXPECT_EQ(store().getInt(DataPotteryManager::kLastIdKey), 1);
    EXPECT_EQ(store().getString("1"), "Kept-1");
    EXPECT_FALSE(store().hasKey("2"));
    EXPECT_EQ(store().pendingChanges(), 0u);
    EXPECT_EQ(fileRows(), before);
    int told = 0;
    for (const auto& line : h.log().texts(log::Level::Info))
        told += line.rfind("Saved the pot", 0) == 0 || line.rfind("Rewrote", 0) == 0 ||
                line.rfind("Sold", 0) == 0;
    EXPECT_EQ(told, 1) << "only the pot that reached the disk";

    const std::optional<PotteryPoints> retry =
        scene.library->SavePottery(scene.wheel->potOnWheel(), "New");
    ASSERT_TRUE(retry);
    // The failed attempt used up no number: the count was put back to 1, so the retry becomes pot
    // 2 and not 3.
    EXPECT_EQ(retry->id, "2");
    EXPECT_EQ(listedIds(*scene.library), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(fileRows().at("ID").value, "2");
    log::setInfoEnabled(false);
}

// A pot whose index entry was deleted by hand had vanished without a word:
// its record is whole, so the loader lists it again and writes the entry back.
// A sold pot (its entry blanked, its key kept) stays sold.
TEST_F(LibraryRobustness, AWholeRecordWithoutItsIndexEntryIsListedAgain) {
    {
        SceneHarness h;
        LibraryScene scene = buildLibraryScene(h);
        h.frame();
        ASSERT_TRUE(scene.library->SavePottery(scene.wheel->potOnWheel(), "Kept"));
        ASSERT_TRUE(scene.library->SavePottery(scene.wheel->potOnWheel(), "Orphan"));
        ASSERT_TRUE(scene.library->SavePottery(scene.wheel->potOnWheel(), "Sold"));
        scene.library->SetPotterySold("3", "Sold");
        store().deleteKey("2");
        ASSERT_TRUE(store().persist());
    }
    // Asked before a scene is built, because the loader repairs the index. Pot 3 is not reported:
    // its key "3" still exists with an empty value, while the key "2" is gone.
    EXPECT_EQ(DataPotteryManager::Orphans(store()),
              (std::vector<std::pair<std::string, int>>{{"Orphan", 2}}));
    SceneHarness h;
    LibraryScene scene = buildLibraryScene(h);
    // The frame count is used as a condition here: zero would mean that the loader had nothing
    // left to do after start-up.
    ASSERT_TRUE(finishLoading(h, *scene.library));
    EXPECT_EQ(listedIds(*scene.library), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(warnings(h), 1);
    EXPECT_TRUE(h.log().contains("\"Orphan\" (id 2) had lost its index entry"));
    EXPECT_EQ(fileRows().at("2").value, "Orphan-2");
    EXPECT_TRUE(DataPotteryManager::Orphans(store()).empty());
}

TEST_F(LibraryRobustness, ARetakeRewritesTheListedPotInPlace) {
    SceneHarness h;
    LibraryScene scene = buildLibraryScene(h);
    h.frame();
    DataPotteryManager& library = *scene.library;
    takePhotograph(library, "Prev_0.jpg");
    library.SavePottery(scene.wheel->potOnWheel(), "A");
    library.SavePottery(scene.wheel->potOnWheel(), "B");

    // The picture taker: the same file, a new texture, the background chosen
    // now, and the path of the newest photograph file left in potteryIconPath
    // (one of a pot sold in an earlier run).
    PotteryPoints retaken = library.potteries[0];
    takePhotograph(library, "Prev_0.jpg", 1200, 800);
    library.potteryIconPath = (DataFolder::path() / "Prev_7.jpg").string();
    retaken.icon = Sprite::whole(*library.potteryIcon);
    retaken.backgroundID = "pond~Garden~1";
    library.Updatepotterypoint(retaken);
    // The retake has used up the photograph that is still held, so C gets neither that texture nor
    // the file Prev_7.jpg, although potteryIconPath names it.
    EXPECT_EQ(library.SavePottery(scene.wheel->potOnWheel(), "C")->iconImage, "");

    ASSERT_EQ(listedIds(library), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(library.potteries[0].backgroundID, "pond~Garden~1");
    EXPECT_EQ(Json::parse(store().getString("A-Points1"))["backgroundID"], "pond~Garden~1");
    ASSERT_TRUE(library.potteries[0].icon);
    // The list needs a texture of its own. The next takePhotograph replaces potteryIcon and frees
    // the old texture, and the full photograph is larger than a list picture should be.
    EXPECT_NE(library.potteries[0].icon->texture.get(), library.potteryIcon.get());
    EXPECT_LE(library.potteries[0].icon->width, library.listPictureSize);

    // A record that is not the index's is not written.
    const auto before = fileRows();
    // The stranger keeps the name "A". "ID" is the key of the count, entry 2 belongs to "B", and 7
    // has no entry, so none of them matches the index.
    for (const char* id : {"ID", "2", "7"}) {
        PotteryPoints stranger = retaken;
        stranger.id = id;
        library.Updatepotterypoint(stranger);
    }
    EXPECT_EQ(fileRows(), before);
}

}  // namespace
}  // namespace clay::testing
