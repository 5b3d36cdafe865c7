/*
 * Checks how a device identifier is created, stored in a file of the data folder and read back on
 * later starts. A missing file or one with unsuitable contents leads to a new identifier being
 * written. Something at that path that cannot be read as a file is left untouched, and the
 * identifier made then is not stored. The tests work in temporary folders and watch the log to
 * tell these cases apart.
 */
#include "platform/services/device_identifier.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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

    // A second folder must give another value, which shows that the equality above came from the
    // file.
    TempFolder other;
    EXPECT_NE(DeviceIdentifier::loadOrCreate(other.path()), first);
}

TEST(DeviceIdentifier, FollowsTheDataFolder) {
    ScopedDataFolder data;
    const std::string identifier = DeviceIdentifier::get();
    EXPECT_EQ(*files::readWholeText(data / DeviceIdentifier::kFileName), identifier);
    EXPECT_EQ(DeviceIdentifier::get(), identifier);
    // With the data folder changed, get() may not go on returning the value it gave for the
    // earlier one.
    ScopedDataFolder next;
    EXPECT_NE(DeviceIdentifier::get(), identifier);
}

TEST(DeviceIdentifier, AFileThatHoldsNoIdentifierIsReplaced) {
    TempFolder folder;
    const fs::path file = folder / DeviceIdentifier::kFileName;
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // read. The newline at its end is accepted and left out of the result.
    std::ofstream(file) << "0123456789abcdef0123456789abcdef\n";
    EXPECT_EQ(DeviceIdentifier::loadOrCreate(folder.path()), "0123456789abcdef0123456789abcdef");

    // Well formed means 32 lowercase hexadecimal digits: the third text fails only by its
    // capitals, the last by having 16.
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
    const struct {
        const char* what;
        void (*make)(const fs::path&);
        fs::file_type type;
    } cases[] = {
        {"folder",
         [](const fs::path& p) {
             fs::create_directory(p);
             // A folder with something in it cannot be taken away by a plain remove, which deletes
             // empty folders only.
             std::ofstream(p / "inside") << "kept";
         },
         fs::file_type::directory},
        // With no writer on the other end, a blocking open would wait for ever.
        {"named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         fs::file_type::fifo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const fs::path file = folder / DeviceIdentifier::kFileName;
        c.make(file);
        log::LogCapture capture;
        const std::string made = DeviceIdentifier::loadOrCreate(folder.path());
        EXPECT_TRUE(DeviceIdentifier::isWellFormed(made));
        EXPECT_TRUE(capture.contains("for this run only"));
        // Looks at the entry itself without opening it, so the check cannot block on the pipe.
        EXPECT_EQ(fs::symlink_status(file).type(), c.type);
    }
}

}  // namespace
}  // namespace clay
