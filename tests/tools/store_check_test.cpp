// store_check on folders the game did not write as it is now: its report is
// always valid JSON, whatever bytes the store holds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "library/data_pottery_manager.h"
#include "library/library_scene.h"
#include "platform/store/preference_store.h"
#include "support/scripted_run.h"
#include "support/temp_folder.h"

namespace clay {
namespace {

namespace fs = std::filesystem;

struct Check {
    int exitCode = -1;
    nlohmann::json report;  // discarded when store_check did not print valid JSON
};

// store_check on `folder`, its report kept in `reports`.
Check storeCheck(const fs::path& folder, const fs::path& reports) {
    const testing::ProgramRun run =
        testing::runProgram(testing::storeCheckBinary(), folder.string(), reports,
                            {.name = "check", .timeoutSeconds = 120});
    return {run.exitCode, nlohmann::json::parse(run.out, nullptr, false)};
}

TEST(StoreCheck, NamesThatAreNotUtf8AreReportedAsValidJson) {
    testing::TempFolder temp;
    const fs::path data = temp / "data";
    fs::create_directories(data);
    {
        PreferenceStore store(data / PreferenceStore::kFileName);
        store.setInt(DataPotteryManager::kLastIdKey, 2);
        // A name of bytes that are no UTF-8, its record damaged; an entry naming no pot.
        store.setString("1", "\xff\xfe pot-1");
        store.setString("\xff\xfe pot-Points1", "{\"name\":");
        store.setString("2", "\xc3\x28 no digits");
        ASSERT_TRUE(store.persist());
    }
    const Check check = storeCheck(data, temp.path());
    EXPECT_EQ(check.exitCode, 1) << "broken entries, not a crash";
    ASSERT_FALSE(check.report.is_discarded());
    ASSERT_EQ(check.report["broken"].size(), 2u) << check.report.dump();
    EXPECT_NE(check.report["broken"][1]["why"].get<std::string>().find("\xef\xbf\xbd("),
              std::string::npos)
        << "the ill-formed byte is shown as U+FFFD";
}

// A pot whose index entry was deleted by hand is reported, not passed over.
TEST(StoreCheck, ARecordWithoutItsIndexEntryIsAnOrphan) {
    testing::ScopedDataFolder data;
    {
        SceneHarness h;
        testing::LibraryScene scene = testing::buildLibraryScene(h);
        h.frame();
        ASSERT_TRUE(scene.library->SavePottery(scene.wheel->potOnWheel(), "Kept"));
        ASSERT_TRUE(scene.library->SavePottery(scene.wheel->potOnWheel(), "Vanished"));
        PreferenceStore::shared().deleteKey("2");
        ASSERT_TRUE(PreferenceStore::shared().persist());
    }
    PreferenceStore::closeShared();
    testing::TempFolder reports;
    const Check check = storeCheck(data.path(), reports.path());
    EXPECT_EQ(check.exitCode, 1);
    ASSERT_FALSE(check.report.is_discarded());
    EXPECT_EQ(check.report["orphans"].dump(), R"([{"id":"2","name":"Vanished"}])");
    EXPECT_EQ(check.report["listed"].size(), 2u) << "and the game lists it again";
}

}  // namespace
}  // namespace clay
