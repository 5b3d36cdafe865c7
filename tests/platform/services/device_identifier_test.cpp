#include "platform/services/device_identifier.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/log.h"
#include "platform/store/files.h"
#include "support/temp_folder.h"

namespace clay {
namespace {

namespace fs = std::filesystem;
using testing::ScopedDataFolder;
using testing::TempFolder;

TEST(DeviceIdentifier, IsMadeOnceAndReadTheSameOnEveryLaterStart) {
    TempFolder folder;
    const std::string first = DeviceIdentifier::loadOrCreate(folder.path());
    EXPECT_TRUE(DeviceIdentifier::isWellFormed(first)) << first;
    EXPECT_EQ(*files::readWholeText(folder / DeviceIdentifier::kFileName), first);
    EXPECT_EQ(DeviceIdentifier::loadOrCreate(folder.path()), first);

    TempFolder other;
    EXPECT_NE(DeviceIdentifier::loadOrCreate(other.path()), first);
}

TEST(DeviceIdentifier, FollowsTheDataFolder) {
    ScopedDataFolder data;
    const std::string identifier = DeviceIdentifier::get();
    EXPECT_EQ(*files::readWholeText(data / DeviceIdentifier::kFileName), identifier);
    EXPECT_EQ(DeviceIdentifier::get(), identifier);
    ScopedDataFolder next;
    EXPECT_NE(DeviceIdentifier::get(), identifier);
}

TEST(DeviceIdentifier, AFileThatHoldsNoIdentifierIsReplaced) {
    TempFolder folder;
    const fs::path file = folder / DeviceIdentifier::kFileName;
    std::ofstream(file) << "0123456789abcdef0123456789abcdef\n";
    EXPECT_EQ(DeviceIdentifier::loadOrCreate(folder.path()), "0123456789abcdef0123456789abcdef");

    for (const char* bad :
         {"", "not an identifier", "0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef"}) {
        std::ofstream(file, std::ios::trunc) << bad;
        log::LogCapture capture;
        const std::string made = DeviceIdentifier::loadOrCreate(folder.path());
        EXPECT_TRUE(capture.contains("holds no identifier")) << bad;
        EXPECT_TRUE(DeviceIdentifier::isWellFormed(made));
        EXPECT_EQ(*files::readWholeText(file), made);
    }
}

TEST(DeviceIdentifier, AFileThatCannotBeReadIsLeftAloneAndTheIdentifierLastsOneRun) {
    TempFolder folder;
    fs::create_directory(folder / DeviceIdentifier::kFileName);
    std::ofstream(folder / DeviceIdentifier::kFileName / "inside") << "kept";
    log::LogCapture capture;
    const std::string made = DeviceIdentifier::loadOrCreate(folder.path());
    EXPECT_TRUE(DeviceIdentifier::isWellFormed(made));
    EXPECT_TRUE(capture.contains("for this run only"));
    EXPECT_TRUE(fs::exists(folder / DeviceIdentifier::kFileName / "inside"));
}

}  // namespace
}  // namespace clay
