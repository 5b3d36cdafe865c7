#include "platform/store/files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"

namespace clay {
namespace {

namespace fs = std::filesystem;
using testing::ScopedDataFolder;
using testing::TempFolder;

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Files, AtomicWriteReplacesTheWholeFileAndLeavesNothingBehind) {
    TempFolder temp;
    const fs::path file = temp / "Prev_0.jpg";
    ASSERT_TRUE(files::writeAtomic(file, std::string_view("a much longer first version")));
    ASSERT_TRUE(files::writeAtomic(file, std::string_view("second")));
    auto text = files::readWholeText(file);
    ASSERT_TRUE(text) << text.error();
    EXPECT_EQ(*text, "second");
    EXPECT_EQ(namesIn(temp.path()), std::vector<std::string>{"Prev_0.jpg"});

    const Bytes binary = {0, 1, 2, 255, 0};
    ASSERT_TRUE(files::writeAtomic(file, binary));
    EXPECT_EQ(*files::readWhole(file), binary);
    ASSERT_TRUE(files::writeAtomic(file, Bytes{}));
    EXPECT_TRUE(files::readWhole(file)->empty());
}

TEST(Files, AFailedWriteKeepsTheOldFile) {
    TempFolder temp;
    EXPECT_FALSE(files::writeAtomic(temp / "missing-folder" / "file", std::string_view("x")));
    fs::create_directory(temp / "target");
    std::ofstream(temp / "target" / "inside") << "kept";
    // Renaming a file over a folder that holds something fails.
    auto status = files::writeAtomic(temp / "target", std::string_view("x"));
    EXPECT_FALSE(status);
    EXPECT_NE(status.error().find("rename"), std::string::npos) << status.error();
    EXPECT_EQ(*files::readWholeText(temp / "target" / "inside"), "kept");
    EXPECT_EQ(namesIn(temp.path()), std::vector<std::string>{"target"});
}

TEST(Files, ReadRefusesWhatItShouldNotRead) {
    TempFolder temp;
    std::ofstream(temp / "ten") << "0123456789";
    EXPECT_TRUE(files::readWhole(temp / "ten", 10));
    auto tooLarge = files::readWhole(temp / "ten", 9);
    ASSERT_FALSE(tooLarge);
    EXPECT_NE(tooLarge.error().find("limit"), std::string::npos);
    EXPECT_FALSE(files::readWhole(temp / "absent"));
    auto folder = files::readWhole(temp.path());
    ASSERT_FALSE(folder);
    EXPECT_NE(folder.error().find("not a regular file"), std::string::npos);
}

TEST(Files, DataFilesStayInsideTheDataFolder) {
    ScopedDataFolder data;
    TempFolder outside;
    std::ofstream(outside / "victim") << "untouched";
    fs::create_directory_symlink(outside.path(), data / "escape");

    ASSERT_TRUE(files::writeDataFile(data / "Prev_3.jpg", bytesOf("jpeg")));
    EXPECT_EQ(textOf(*files::readDataFile("Prev_3.jpg")), "jpeg");

    for (const fs::path& hostile : {data / ".." / fs::path(outside.path().filename()) / "victim",
                                    data / "escape" / "victim", outside / "victim"}) {
        EXPECT_FALSE(files::writeDataFile(hostile, bytesOf("overwritten"))) << hostile;
        auto read = files::readDataFile(hostile);
        ASSERT_FALSE(read) << hostile;
        EXPECT_NE(read.error().find("outside the data folder"), std::string::npos) << read.error();
    }
    EXPECT_EQ(*files::readWholeText(outside / "victim"), "untouched");
}

}  // namespace
}  // namespace clay
