/*
 * Looks up resource files by name against real folders on disk. The first two tests build a
 * temporary tree and point the lookup at it through the folder override. The last test runs
 * without an override, so it sees the default search folders.
 */
#include "platform/store/resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "support/temp_folder.h"

namespace clay {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

class ResourcesTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends a test early; an override left behind would redirect the
    // lookups of the next test.
    void TearDown() override { resources::setFolderOverride({}); }
};

TEST_F(ResourcesTest, ReadsTextByNameWithTheJsonExtensionFirst) {
    TempFolder folder;
    fs::create_directories(folder / "Localization");
    std::ofstream(folder / "Localization" / "Arabic.json") << R"({"Language":"Arabic"})";
    // Shares its stem with the .json file but holds other text, so a wrong extension order shows
    // as a wrong value.
    std::ofstream(folder / "Localization" / "Arabic.txt") << "not this one";
    std::ofstream(folder / "notes.txt") << "plain";
    resources::setFolderOverride(folder.path());

    EXPECT_EQ(resources::readText("Localization/Arabic").valueOr(""), R"({"Language":"Arabic"})");
    EXPECT_EQ(resources::readText("notes").valueOr(""), "plain");
    EXPECT_EQ(resources::readText("notes.txt").valueOr(""), "plain");
    auto missing = resources::readText("Localization/French");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("no resource named 'Localization/French'"), std::string::npos);
}

TEST_F(ResourcesTest, NamesCannotLeaveTheResourcesFolder) {
    TempFolder root;
    fs::create_directories(root / "resources");
    std::ofstream(root / "secret.json") << "{}";
    resources::setFolderOverride(root / "resources");
    // Read lexically, both relative names lead to root/secret.json, which exists, so a plain path
    // join could find it.
    for (const char* name : {"../secret", "Localization/../../secret", "/etc/passwd", ""}) {
        auto text = resources::readText(name);
        EXPECT_FALSE(text) << name;
    }
}

TEST_F(ResourcesTest, FindsTheResourcesCopiedNextToTheExecutable) {
    const std::vector<fs::path> folders = resources::folders();
    ASSERT_FALSE(folders.empty());
    EXPECT_EQ(folders.front(), fs::path(CLAYSPIN_BINARY_DIR) / "resources");

    // The process id keeps test runs that overlap from writing and removing each other's file.
    const std::string name = "test-only-" + std::to_string(::getpid());
    const fs::path file = fs::path(CLAYSPIN_BINARY_DIR) / "resources" / (name + ".json");
    std::ofstream(file) << "[1]";
    auto text = resources::readText(name);
    fs::remove(file);
    EXPECT_EQ(text.valueOr(""), "[1]");
}

}  // namespace
}  // namespace clay
