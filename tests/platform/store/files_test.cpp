/*
 * Runs the file functions against real temporary folders and judges them by what is on disk
 * afterwards as well as by the results they return. Writes must replace a file whole or leave the
 * old one alone, and must leave no temporary behind, which is why several tests list or count the
 * folder's entries. Reads and writes must refuse what is not a regular file, and the data-file
 * functions must also refuse paths that lead out of the data folder. The data folder is state of
 * the whole process, so a test that sets it has to clear it again.
 */
#include "platform/store/files.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>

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
    // Directory iteration has no defined order, so the names are sorted to be comparable with a
    // fixed list. Names with a leading dot are included, so a forgotten temporary shows up.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Files, AtomicWriteReplacesTheWholeFileAndLeavesNothingBehind) {
    TempFolder temp;
    const fs::path file = temp / "Prev_0.jpg";
    ASSERT_TRUE(files::writeAtomic(file, std::string_view("a much longer first version")));
    // The second text is shorter than the first, so writing over the old file without cutting it
    // would leave a tail of the first version.
    ASSERT_TRUE(files::writeAtomic(file, std::string_view("second")));
    auto text = files::readWholeText(file);
    ASSERT_TRUE(text) << text.error();
    EXPECT_EQ(*text, "second");
    EXPECT_EQ(namesIn(temp.path()), std::vector<std::string>{"Prev_0.jpg"});

    // Zero bytes in the middle and at the end would be lost if the content were treated as a C
    // string.
    const Bytes binary = {0, 1, 2, 255, 0};
    ASSERT_TRUE(files::writeAtomic(file, binary));
    EXPECT_EQ(*files::readWhole(file), binary);
    // Writing nothing is a success that leaves an empty file, which is different from a file that
    // cannot be read.
    ASSERT_TRUE(files::writeAtomic(file, Bytes{}));
    EXPECT_TRUE(files::readWhole(file)->empty());
}

TEST(Files, AFailedWriteKeepsTheOldFile) {
    TempFolder temp;
    // A missing parent folder is an error; it is not created on the way.
    EXPECT_FALSE(files::writeAtomic(temp / "missing-folder" / "file", std::string_view("x")));
    fs::create_directory(temp / "target");
    std::ofstream(temp / "target" / "inside") << "kept";
    // Renaming a file over a folder that holds something fails.
    auto status = files::writeAtomic(temp / "target", std::string_view("x"));
    EXPECT_FALSE(status);
    // The error names the step that failed. By then the new content had already been written to a
    // temporary, which the folder listing below would reveal if it were left.
    EXPECT_NE(status.error().find("rename"), std::string::npos) << status.error();
    EXPECT_EQ(*files::readWholeText(temp / "target" / "inside"), "kept");
    EXPECT_EQ(namesIn(temp.path()), std::vector<std::string>{"target"});
}

TEST(Files, ReadRefusesWhatItShouldNotRead) {
    TempFolder temp;
    std::ofstream(temp / "ten") << "0123456789";
    // The limit is inclusive: ten bytes pass a limit of 10 and fail a limit of 9.
    EXPECT_TRUE(files::readWhole(temp / "ten", 10));
    auto tooLarge = files::readWhole(temp / "ten", 9);
    ASSERT_FALSE(tooLarge);
    EXPECT_NE(tooLarge.error().find("limit"), std::string::npos);
    EXPECT_FALSE(files::readWhole(temp / "absent"));
    auto folder = files::readWhole(temp.path());
    ASSERT_FALSE(folder);
    EXPECT_NE(folder.error().find("not a regular file"), std::string::npos);
}

// Things that are not regular files, made where a file is expected.
void makeFifo(const fs::path& path) {
    // A failed ASSERT returns from this helper only, not from the test that called it.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
}
void makeSocket(const fs::path& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must be strictly shorter than the fixed array so that strcpy has room for the
    // terminating zero.
    ASSERT_LT(path.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, path.c_str());
    // Binding is what creates the entry on disk, and it stays there after the descriptor is
    // closed.
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

// A node for the device /dev/full is, where the system lets us make one (as root).
bool makeFullDevice(const fs::path& path) {
    return ::mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 7)) == 0;
}

TEST(Files, OnlyRegularFilesAreReadOrReplaced) {
    TempFolder temp;
    std::ofstream(temp / "aimed-at") << "kept";
    // The device is kept out of the table below because it can be made only with enough rights;
    // without them its checks are skipped.
    const bool device = makeFullDevice(temp / "full");
    if (device) {
        auto written = files::writeAtomic(temp / "full", std::string_view("replaced"));
        ASSERT_FALSE(written);
        EXPECT_NE(written.error().find("it is a device, not a regular file"), std::string::npos)
            << written.error();
        EXPECT_EQ(fs::symlink_status(temp / "full").type(), fs::file_type::character);
    }
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        fs::file_type type;
    } cases[] = {
        // A named pipe with no writer: opening it to read would wait for ever.
        {"named pipe", makeFifo, fs::file_type::fifo},
        {"socket", makeSocket, fs::file_type::socket},
        {"link to a file", [&](const fs::path& p) { fs::create_symlink(temp / "aimed-at", p); },
         fs::file_type::symlink},
        {"empty folder", [](const fs::path& p) { fs::create_directory(p); },
         fs::file_type::directory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path target = temp / c.what;
        c.make(target);
        // For the link only the write is checked, so this test says nothing about reading through
        // one.
        if (c.type != fs::file_type::symlink) {
            auto read = files::readWhole(target);
            ASSERT_FALSE(read);
            EXPECT_NE(read.error().find("not a regular file"), std::string::npos) << read.error();
        }
        auto written = files::writeAtomic(target, std::string_view("replaced"));
        ASSERT_FALSE(written);
        EXPECT_NE(written.error().find("not a regular file"), std::string::npos) << written.error();
        // symlink_status looks at the entry itself, so a link that had been replaced by a regular
        // file would be noticed; the text of its target is checked after the loop.
        EXPECT_EQ(fs::symlink_status(target).type(), c.type);
    }
    EXPECT_EQ(*files::readWholeText(temp / "aimed-at"), "kept");
    // Four cases and the link's target make five entries, or six with the device; one more would
    // be a leftover temporary.
    EXPECT_EQ(namesIn(temp.path()).size(), std::size(cases) + (device ? 2 : 1));
}

TEST(Files, NamesUpToTheSystemLimitCanBeWritten) {
    TempFolder temp;
    // A temporary named by adding to the target's own name would break here: 255 leaves no room at
    // all under the usual limit of 255, and 240 leaves only 15 characters.
    for (size_t length : {240u, 255u}) {
        const fs::path file = temp / std::string(length, 'n');
        auto written = files::writeAtomic(file, std::string_view("long"));
        ASSERT_TRUE(written) << length << ": " << written.error();
        EXPECT_EQ(*files::readWholeText(file), "long");
    }
}

TEST(Files, UnfinishedTemporaryFilesOfWritersThatAreGoneAreRemoved) {
    TempFolder temp;
    fs::create_directory(temp / "photos");
    // No process can have a number above the kernel's largest, 2^22.
    const std::string gone = std::to_string((1 << 22) + 1);
    const std::string ours = std::to_string(::getpid());
    const std::vector<fs::path> stale = {
        temp / (".clayspin-tmp-" + gone + "-0"),
        temp / "photos" / (".clayspin-tmp-" + gone + "-17"),
        // This process opens the folder, so it has no write under way.
        temp / (".clayspin-tmp-" + ours + "-3"),
    };
    // Most of these miss the pattern by one detail: no process number, a counter that is not a
    // number, or no leading dot.
    const std::vector<fs::path> kept = {
        temp / "Prev_0.jpg",
        // The first process lives as long as the system: its write may be under way.
        temp / ".clayspin-tmp-1-0",
        temp / ".clayspin-tmp-notes",
        temp / (".clayspin-tmp-" + gone + "-x"),
        temp / "photos" / ("clayspin-tmp-" + gone + "-0"),
    };
    for (const auto& path : stale) std::ofstream(path) << "half a file";
    for (const auto& path : kept) std::ofstream(path) << "kept";

    // The count covers subfolders too, since one of the three stale files lies in photos.
    EXPECT_EQ(files::removeStaleTemporaries(temp.path()), stale.size());
    for (const auto& path : stale) EXPECT_FALSE(fs::exists(path)) << path;
    for (const auto& path : kept) EXPECT_TRUE(fs::exists(path)) << path;

    // A folder is cleaned only once it is held: a copy of the game that is
    // refused the folder writes nothing there.
    for (const auto& path : stale) std::ofstream(path) << "half a file";
    // Setting the folder only names it; the files must survive this call and disappear with
    // hold().
    ASSERT_TRUE(DataFolder::set(temp.path()));
    for (const auto& path : stale) EXPECT_TRUE(fs::exists(path)) << path;
    ASSERT_TRUE(DataFolder::hold().held()) << DataFolder::hold().problem();
    for (const auto& path : stale) EXPECT_FALSE(fs::exists(path)) << path;
    // The temporary folder is deleted when the test ends, so the process must not go on pointing
    // at it.
    DataFolder::clear();
}

TEST(Files, DataFilesStayInsideTheDataFolder) {
    ScopedDataFolder data;
    TempFolder outside;
    std::ofstream(outside / "victim") << "untouched";
    // A path through this link looks as if it lay inside the data folder, so comparing the text of
    // paths would not be enough to refuse it.
    fs::create_directory_symlink(outside.path(), data / "escape");

    // Written by its full path and read back by its bare name: both forms must lead to the same
    // file.
    ASSERT_TRUE(files::writeDataFile(data / "Prev_3.jpg", bytesOf("jpeg")));
    EXPECT_EQ(textOf(*files::readDataFile("Prev_3.jpg")), "jpeg");

    // Three ways out: climbing with "..", following the link, and naming an outside path directly.
    for (const fs::path& hostile : {data / ".." / fs::path(outside.path().filename()) / "victim",
                                    data / "escape" / "victim", outside / "victim"}) {
        EXPECT_FALSE(files::writeDataFile(hostile, bytesOf("overwritten"))) << hostile;
        auto read = files::readDataFile(hostile);
        ASSERT_FALSE(read) << hostile;
        EXPECT_NE(read.error().find("outside the data folder"), std::string::npos) << read.error();
    }
    // readWholeText is not confined to the data folder, so it can show that the outside file kept
    // its content.
    EXPECT_EQ(*files::readWholeText(outside / "victim"), "untouched");
}

}  // namespace
}  // namespace clay
