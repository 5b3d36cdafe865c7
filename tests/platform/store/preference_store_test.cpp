/*
 * Drives a preference store that keeps typed values in memory, writes them to an SQLite file on
 * persist(), and reads them back when opened again. A second SQLite connection checks what really
 * reached the file or plants rows and damage there. The later tests cover a start that goes wrong:
 * unreadable files are renamed, files out of reach are left alone, and rows under clashing keys
 * are rescued. Faults come from a replaceable VFS, a simulated full disk, and a child process
 * killed midway. Blocks are scoped so that a store closes before its file is compared, damaged or
 * opened again.
 */
#include "platform/store/preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <limits>

#include "platform/core/log.h"
#include "platform/store/faulty_vfs.h"
#include "platform/store/files.h"
#include "platform/store/sqlite_reader.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace clay {
namespace {

namespace fs = std::filesystem;
using testing::FaultyVfs;
using testing::FullDisk;
using testing::SqliteFile;
using testing::StoredRow;
using testing::TempFolder;

class PreferenceStoreTest : public ::testing::Test {
protected:
    fs::path file() const { return folder_ / PreferenceStore::kFileName; }
    // An empty vfs name leaves SQLite on its default VFS; the fault tests pass FaultyVfs::kName
    // instead.
    std::unique_ptr<PreferenceStore> open(std::string vfs = {}) {
        PreferenceStore::Options options;
        options.vfs = std::move(vfs);
        // The clock stands still at 2025-03-07 14:05:09 UTC, so a file moved aside gets the suffix
        // .corrupt-20250307T140509Z and the tests can name it exactly. It also means that two
        // files moved aside in one folder compete for the same name.
        options.now = [] {
            return std::chrono::sys_days{std::chrono::year{2025} / 3 / 7} + std::chrono::hours(14) +
                   std::chrono::minutes(5) + std::chrono::seconds(9);
        };
        // With no waiting time, a persist that meets another connection's lock fails at once
        // instead of stalling the test.
        options.busyTimeoutMilliseconds = 0;
        return std::make_unique<PreferenceStore>(file(), options);
    }
    // The store's file is as it was, nothing went aside and nothing was left
    // but the log's index (scratch memory, no data) and an empty log.
    void expectLeftAlone(const std::string& original) const {
        for (const auto& name : folderNames()) {
            if (name == PreferenceStore::kFileName || name == "prefs.sqlite3-shm") continue;
            EXPECT_EQ(name, "prefs.sqlite3-wal");
            EXPECT_EQ(fs::file_size(folder_ / name), 0u) << name;
        }
        // Compared with == inside EXPECT_TRUE, so a mismatch does not print two whole databases
        // into the test log.
        EXPECT_TRUE(*files::readWholeText(file()) == original);
    }
    // The names are a copy, so callers can delete entries while they loop over the result without
    // disturbing a directory iterator.
    std::vector<std::string> folderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_.path()))
            names.push_back(entry.path().filename());
        // directory_iterator gives entries in no set order; sorting makes the result the same on
        // every run.
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder folder_;
};

TEST_F(PreferenceStoreTest, EachKeyHoldsOneTypeAndOtherTypesReadAsTheDefault) {
    auto store = open();
    EXPECT_FALSE(store->hasKey("ID"));
    EXPECT_EQ(store->getInt("ID"), 0);
    EXPECT_EQ(store->getInt("ID", 7), 7);
    EXPECT_EQ(store->getFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(store->getString("Language", "English"), "English");

    store->setInt("ID", 3);
    store->setFloat("volume", 0.25f);
    store->setString("Language", "Arabic");
    EXPECT_TRUE(store->hasKey("ID"));
    EXPECT_EQ(store->getInt("ID"), 3);
    // A read through the wrong type gives the caller's default and converts nothing: the stored
    // int 3 does not come back as 3.0f or "3".
    EXPECT_EQ(store->getFloat("ID", -1.0f), -1.0f);
    EXPECT_EQ(store->getString("ID", "none"), "none");
    EXPECT_EQ(store->getFloat("volume"), 0.25f);
    EXPECT_EQ(store->getInt("volume", -1), -1);
    EXPECT_EQ(store->getString("Language"), "Arabic");
    EXPECT_EQ(store->getInt("Language", -1), -1);

    store->setString("ID", "4");  // replaces the type
    EXPECT_EQ(store->getInt("ID", -1), -1);
    EXPECT_EQ(store->getString("ID"), "4");

    store->deleteKey("ID");
    EXPECT_FALSE(store->hasKey("ID"));
    store->deleteAll();
    EXPECT_FALSE(store->hasKey("volume"));
    EXPECT_EQ(store->size(), 0u);
}

TEST_F(PreferenceStoreTest, WritesReachTheFileOnlyAtPersistAndReadBackExactly) {
    // The length is passed because the constructor from a plain C string would stop at the NUL and
    // keep just "a".
    const std::string withNul("a\0b", 3);
    const std::string arabic = "\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a";
    {
        auto store = open();
        store->setInt("max", std::numeric_limits<int>::max());
        store->setInt("min", std::numeric_limits<int>::min());
        store->setFloat("third", 1.0f / 3.0f);
        store->setFloat("tiny", std::numeric_limits<float>::denorm_min());
        store->setFloat("infinite", -std::numeric_limits<float>::infinity());
        store->setString("nul", withNul);
        store->setString(arabic, arabic);
        store->setString("", "empty key");
        store->setString("empty", "");
        store->setString("quote'; DROP TABLE prefs; --", "bound, not pasted");
        // The store has ten values in memory by now, yet a separate connection finds the table
        // without rows. Setters alone must not touch the file.
        EXPECT_TRUE(SqliteFile(file().string()).rows().empty());
        EXPECT_EQ(store->pendingChanges(), 10u);
        ASSERT_TRUE(store->persist());
        EXPECT_EQ(store->pendingChanges(), 0u);
        // Set after the persist and never saved. The store is destroyed right after, and the
        // reopened one has ten keys, which shows that closing a store does not save what is
        // pending.
        store->setInt("never persisted", 1);
    }
    auto store = open();
    EXPECT_EQ(store->size(), 10u);
    EXPECT_FALSE(store->hasKey("never persisted"));
    EXPECT_EQ(store->getInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store->getInt("min"), std::numeric_limits<int>::min());
    // The bits are compared, not just the values. SQLite keeps reals as 64-bit doubles, which hold
    // each float exactly, so narrowing on the way back has to give the same 32 bits.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store->getFloat("third")),
              std::bit_cast<std::uint32_t>(1.0f / 3.0f));
    // The smallest denormal float is an ordinary number as a double, so it survives the trip
    // unless something flushes it to zero or takes it for an underflow.
    EXPECT_EQ(store->getFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store->getFloat("infinite"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(store->getString("nul"), withNul);
    EXPECT_EQ(store->getString(arabic), arabic);
    EXPECT_EQ(store->getString(""), "empty key");
    EXPECT_TRUE(store->hasKey("empty"));
    EXPECT_EQ(store->getString("quote'; DROP TABLE prefs; --"), "bound, not pasted");
}

TEST_F(PreferenceStoreTest, PersistsInsideABatchBecomeOneWriteWhenTheOutermostBatchEnds) {
    auto store = open();
    {
        // While a batch is open, persist() just notes that a save was asked for and returns true.
        // That true is no proof that the data is in the file; the write happens when the outermost
        // batch is destroyed.
        PreferenceStore::Batch outer(*store);
        store->setInt("coins", 5);
        EXPECT_TRUE(store->persist());
        {
            PreferenceStore::Batch inner(*store);
            store->setString("element", "bought");
            EXPECT_TRUE(store->persist());
        }
        // The inner batch has ended and had a persist of its own, but the outer one is still open.
        // Writing here would split into two saves what the caller meant as one.
        EXPECT_TRUE(SqliteFile(file().string()).rows().empty()) << "the inner batch wrote";
        EXPECT_EQ(store->pendingChanges(), 2u);
    }
    EXPECT_EQ(store->pendingChanges(), 0u);
    EXPECT_EQ(SqliteFile(file().string()).rows().size(), 2u);

    // A batch in which nobody asked for a persist writes nothing.
    {
        PreferenceStore::Batch batch(*store);
        // No persist() is called in this batch, so its end leaves the change pending. A batch
        // delays a requested save; it does not ask for one.
        store->setInt("coins", 6);
    }
    EXPECT_EQ(store->pendingChanges(), 1u);
}

TEST_F(PreferenceStoreTest, TheTableHasTheAgreedShapeForOutsideTools) {
    {
        auto store = open();
        store->setInt("ID", 2);
        store->setFloat("scale", 1.5f);
        store->setString("1", "A-1");
        ASSERT_TRUE(store->persist());
        // Both keys are already in the file as rows, so this persist has to replace a row, type
        // included, and remove another. A mere insert would run into the primary key.
        store->setString("ID", "now a string");
        store->deleteKey("1");
        ASSERT_TRUE(store->persist());

        SqliteFile tool(file().string());
        // SQLite keeps the CREATE statement as it was written, so this compares text: even a
        // changed space in the store's statement fails here, though the table would work the same.
        EXPECT_EQ(
            tool.scalar("SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN "
            "('int','float','string')), value NOT NULL)");
        const std::map<std::string, StoredRow> expected = {{"ID", {"string", "now a string"}},
                                                           {"scale", {"float", "1.5"}}};
        EXPECT_EQ(tool.rows(), expected);
        // The value column has no declared type, so SQLite keeps each value in the form it was
        // bound in. The float must therefore be bound as a real; bound as text it would stay text,
        // and rows() alone would not show the difference.
        EXPECT_EQ(tool.scalar("SELECT typeof(value) FROM prefs WHERE key = 'scale'"), "real");
        EXPECT_EQ(tool.scalar("PRAGMA journal_mode"), "wal");

        // A tool writes rows of its own while the file is closed.
        ASSERT_EQ(
            tool.exec(
                "INSERT INTO prefs VALUES ('is_debug', 'int', 1), ('name', 'string', 'tool'), "
                "('odd', 'int', 'not a number'), ('huge', 'int', 9000000000)"),
            SQLITE_OK);
    }
    log::LogCapture capture;
    auto store = open();
    EXPECT_EQ(store->getInt("is_debug"), 1);
    EXPECT_EQ(store->getString("name"), "tool");
    // The table's CHECK covers the type word, not the value, so SQLite accepts both bad rows and
    // the store has to sort them out on loading. 'odd' holds text under 'int', and 9000000000 is
    // above the int maximum of 2147483647. They read as absent instead of being cut to fit, and
    // the good rows still load.
    EXPECT_FALSE(store->hasKey("odd"));
    EXPECT_FALSE(store->hasKey("huge"));
    EXPECT_TRUE(capture.contains("Preference 'odd' holds a value that does not fit"));
    EXPECT_EQ(store->getString("ID"), "now a string");
}

TEST_F(PreferenceStoreTest, DeleteAllThenWritesPersistAsOneNewState) {
    {
        auto store = open();
        for (int i = 0; i < 20; ++i) store->setInt(std::to_string(i) + "k", i);
        ASSERT_TRUE(store->persist());
        // The clearing and the new key go out in one persist, and their order counts. If the
        // clearing were lost, the twenty old rows would stay; if it ran after the insert, "after"
        // would be gone too.
        store->deleteAll();
        store->setString("after", "yes");
        ASSERT_TRUE(store->persist());
    }
    const std::map<std::string, StoredRow> expected = {{"after", {"string", "yes"}}};
    EXPECT_EQ(SqliteFile(file().string()).rows(), expected);
}

TEST_F(PreferenceStoreTest, KeepsValuesOfSixteenMebibytes) {
    // 16u << 20 is 16777216 bytes. The pattern repeats every 53 bytes, which does not divide a
    // power-of-two page size, so a lost or swapped page shifts the letters and shows up in the
    // comparison.
    std::string large(16u << 20, '\0');
    for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>('A' + i % 53);
    {
        auto store = open();
        store->setString("Pottery-Points1", large);
        ASSERT_TRUE(store->persist());
    }
    EXPECT_EQ(open()->getString("Pottery-Points1"), large);
}

TEST_F(PreferenceStoreTest, NotANumberIsRefusedAndThePreviousValueKept) {
    auto store = open();
    store->setFloat("price", 2.0f);
    log::LogCapture capture;
    // SQLite stores a bound NaN as NULL, which the NOT NULL value column would reject at persist
    // time, far from the call that caused it. The setter refuses it first, so the earlier 2.0
    // stays and the persist below succeeds.
    store->setFloat("price", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(capture.contains("cannot hold NaN"));
    EXPECT_EQ(store->getFloat("price"), 2.0f);
    EXPECT_TRUE(store->persist());
}

TEST_F(PreferenceStoreTest, APersistThatCannotGetTheLockWritesNothingAndStaysPending) {
    auto store = open();
    store->setInt("a", 1);
    ASSERT_TRUE(store->persist());
    store->setInt("a", 2);
    store->setString("b", "two");
    {
        SqliteFile other(file().string());
        // BEGIN IMMEDIATE takes SQLite's single write lock straight away, without changing
        // anything. The store can then not begin its own write until the ROLLBACK.
        ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
        log::LogCapture capture;
        EXPECT_FALSE(store->persist());
        EXPECT_TRUE(capture.contains("could not save 2 changes"));
        EXPECT_EQ(store->pendingChanges(), 2u);
        other.exec("ROLLBACK");
        // The old row is intact and "b" is absent, so the failed persist did not leave half of its
        // two changes in the file.
        const std::map<std::string, StoredRow> before = {{"a", {"int", "1"}}};
        EXPECT_EQ(other.rows(), before);
    }
    // Nothing is set again before this call. The changes kept from the failed try are what gets
    // written.
    ASSERT_TRUE(store->persist());
    const std::map<std::string, StoredRow> after = {{"a", {"int", "2"}}, {"b", {"string", "two"}}};
    EXPECT_EQ(SqliteFile(file().string()).rows(), after);
}

// Writes 200 values of 3000 bytes, about 600000 bytes spread over many pages, so that cutting the
// file in half surely loses rows. The store is closed before the file is read: closing the last
// connection folds the log into the main file, and the bytes are then complete on their own.
std::string validDatabaseBytes(const fs::path& scratch) {
    {
        PreferenceStore store(scratch);
        for (int i = 0; i < 200; ++i)
            store.setString("record " + std::to_string(i), std::string(3000, 'r'));
        EXPECT_TRUE(store.persist());
    }
    return *files::readWholeText(scratch);
}

// The right magic text, then nonsense where the page size and the rest belong.
std::string damagedHeader() {
    // The literal has 15 characters; the NUL pushed after it completes SQLite's 16-byte magic. A
    // check of the magic alone would accept this file, so the damage must be noticed further on.
    std::string bytes("SQLite format 3");
    bytes.push_back('\0');
    bytes.append(4000, '\xff');
    return bytes;
}

TEST_F(PreferenceStoreTest, AnUnreadableDatabaseIsMovedAsideAndTheStoreStartsEmpty) {
    TempFolder scratch;
    const std::string valid = validDatabaseBytes(scratch / "valid.sqlite3");
    ASSERT_GT(valid.size(), 100000u);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"garbage", std::string(5000, '\x5a')},
        {"text", "this is not a database, it is a note\n"},
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"damaged header", damagedHeader()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the last round moved aside. The clock is fixed, so a leftover would already
        // have this round's .corrupt- name and the new one would get a different name from the one
        // checked below.
        for (const auto& entry : fs::directory_iterator(folder_.path())) fs::remove(entry.path());
        ASSERT_TRUE(files::writeAtomic(file(), c.bytes));

        log::LogCapture capture;
        auto store = open();
        EXPECT_TRUE(capture.contains("cannot be read")) << c.what;
        EXPECT_TRUE(capture.contains("prefs.sqlite3.corrupt-20250307T140509Z"));
        EXPECT_EQ(store->size(), 0u);
        // Moving the bad file away frees the name, so the store goes on with a new file there.
        // This differs from a file that is merely out of reach, where the store falls back to
        // memory.
        EXPECT_TRUE(store->backedByFile());
        EXPECT_TRUE(*files::readWholeText(folder_ / "prefs.sqlite3.corrupt-20250307T140509Z") ==
                    c.bytes);

        store->setInt("fresh", 1);
        ASSERT_TRUE(store->persist());
        // Closes the first store, so the value read next comes from the file and not from a store
        // still open.
        store.reset();
        EXPECT_EQ(open()->getInt("fresh"), 1);
    }
}

TEST_F(PreferenceStoreTest, ATableOfAnotherShapeIsMovedAsideUnderAFreeName) {
    {
        // This is a sound SQLite database, but its prefs table lacks the type and value columns.
        // It is treated like an unreadable file and kept whole, not altered to fit.
        SqliteFile tool(file().string(), true);
        ASSERT_EQ(
            tool.exec(
                "CREATE TABLE prefs(key TEXT, amount INTEGER); INSERT INTO prefs VALUES ('ID', 4)"),
            SQLITE_OK);
    }
    const std::string original = *files::readWholeText(file());
    // Takes the name that the fixed clock will produce. The store must neither overwrite this file
    // nor give up: it adds "-2" and leaves the earlier one untouched.
    std::ofstream(folder_ / "prefs.sqlite3.corrupt-20250307T140509Z") << "an earlier one";

    log::LogCapture capture;
    auto store = open();
    EXPECT_TRUE(capture.contains("cannot be read"));
    EXPECT_EQ(store->size(), 0u);
    EXPECT_EQ(*files::readWholeText(folder_ / "prefs.sqlite3.corrupt-20250307T140509Z"),
              "an earlier one");
    EXPECT_TRUE(*files::readWholeText(folder_ / "prefs.sqlite3.corrupt-20250307T140509Z-2") ==
                original);
    store->setInt("ID", 1);
    EXPECT_TRUE(store->persist());
}

TEST_F(PreferenceStoreTest, AFileThatCannotBeReachedNowIsLeftAloneAndTheStoreRunsInMemory) {
    {
        auto store = open();
        store->setString("Language", "Arabic");
        store->setInt("coins", 40);
        ASSERT_TRUE(store->persist());
    }
    const std::string original = *files::readWholeText(file());
    // Declared outside the loop so that it outlives the stores opened under its name. Its fault is
    // switched between them with set().
    FaultyVfs vfs;
    const struct {
        const char* what;
        FaultyVfs::Fault fault;
        const char* reason;
    } cases[] = {
        {"no permission to open it", FaultyVfs::Fault::OpenDatabase,
         "unable to open database file"},
        {"an I/O error", FaultyVfs::Fault::Read, "disk I/O error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vfs.set(c.fault);
        {
            log::LogCapture capture;
            auto store = open(FaultyVfs::kName);
            // An error in reaching the file says nothing about its contents. Moving it aside here
            // would make a passing disk or permission problem look like lost preferences, so the
            // store stays in memory and leaves the file where it is.
            EXPECT_FALSE(store->backedByFile());
            EXPECT_EQ(store->size(), 0u);
            const auto warnings = capture.texts(log::Level::Warning);
            // Exactly one warning is allowed, and it has to carry both SQLite's own reason and the
            // consequence for the player.
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_NE(warnings[0].find(c.reason), std::string::npos) << warnings[0];
            EXPECT_NE(warnings[0].find("memory only"), std::string::npos) << warnings[0];
            store->setInt("coins", 41);
            EXPECT_FALSE(store->persist());
        }
        // Nothing moved aside; SQLite may leave an empty log it could not use.
        for (const auto& name : folderNames()) {
            EXPECT_EQ(name.find("corrupt"), std::string::npos) << name;
            if (name != PreferenceStore::kFileName) {
                EXPECT_EQ(fs::file_size(folder_ / name), 0u) << name;
            }
        }
        EXPECT_TRUE(*files::readWholeText(file()) == original);

        // Once the disk answers again, the preferences are all there.
        vfs.set(FaultyVfs::Fault::None);
        auto store = open(FaultyVfs::kName);
        EXPECT_EQ(store->getString("Language"), "Arabic");
        // 40 and not 41: the change made while the disk was failing lived in that store's memory
        // and went with it.
        EXPECT_EQ(store->getInt("coins"), 40);
    }
}

// Where only writing is out of reach, every preference is shown (the player's
// pots and coins), every persist fails and says why, and nothing moves.
TEST_F(PreferenceStoreTest, AFileThatCanBeReadButNotWrittenIsOpenedForReadingOnly) {
    {
        auto store = open();
        store->setString("Language", "Arabic");
        store->setInt("coins", 40);
        ASSERT_TRUE(store->persist());
    }
    FaultyVfs vfs;
    using Problem = PreferenceStore::WriteProblem;
    // The full disk is the platform's own seam, under SQLite's default VFS.
    const struct {
        const char* what;
        FaultyVfs::Fault fault;
        bool fullDisk;
        Problem problem;
    } cases[] = {
        {"a full disk", FaultyVfs::Fault::None, true, Problem::DiskFull},
        {"a log index that cannot grow", FaultyVfs::Fault::GrowSharedMemory, false,
         Problem::DiskFull},
        {"a write-protected file", FaultyVfs::Fault::ReadOnlyFile, false, Problem::CannotWrite},
        {"a read-only folder", FaultyVfs::Fault::ReadOnlyFolder, false, Problem::CannotWrite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Read anew for each case, because the successful persist at the end of the previous round
        // may have changed the file's bytes.
        const std::string original = *files::readWholeText(file());
        vfs.set(c.fault);
        {
            // Created for the first case alone. It stands before the store in this block, so it is
            // destroyed after it and the disk is still full while the store closes.
            std::optional<FullDisk> full;
            if (c.fullDisk) full.emplace();
            log::LogCapture capture;
            auto store = open(c.fullDisk ? "" : FaultyVfs::kName);
            EXPECT_TRUE(store->readOnly());
            // The reason is known right after opening, before any persist has failed, so a caller
            // can tell the player early. A log index that cannot grow counts as a full disk, while
            // write protection is CannotWrite.
            EXPECT_EQ(store->writeProblem(), c.problem);
            EXPECT_EQ(store->getString("Language"), "Arabic");
            EXPECT_EQ(store->getInt("coins"), 40);
            const auto warnings = capture.texts(log::Level::Warning);
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_NE(warnings[0].find("not be saved this run"), std::string::npos) << warnings[0];
            store->setInt("coins", 41);
            EXPECT_FALSE(store->persist());
            EXPECT_EQ(store->writeProblem(), c.problem);
        }
        expectLeftAlone(original);

        vfs.set(FaultyVfs::Fault::None);
        auto store = open(FaultyVfs::kName);
        EXPECT_FALSE(store->readOnly());
        EXPECT_EQ(store->getInt("coins"), 40);
        // Writes the value that is already there: this proves that saving works again and leaves
        // 40 in the file for the next case to expect.
        store->setInt("coins", 40);
        EXPECT_TRUE(store->persist());
        EXPECT_EQ(store->writeProblem(), Problem::None);
    }
}

// A link in place of the store or of its log is damage: never followed
// (SQLite would make the database where a dangling link points, or save into
// the database another one leads to), moved aside as the link it is.
TEST_F(PreferenceStoreTest, LinksInPlaceOfTheStoreOrItsLogAreNeverFollowed) {
    TempFolder outside;
    {
        PreferenceStore elsewhere(outside / "theirs.sqlite3");
        elsewhere.setString("theirs", "not the game's");
        ASSERT_TRUE(elsewhere.persist());
    }
    const std::string theirs = *files::readWholeText(outside / "theirs.sqlite3");
    const struct {
        const char* what;
        const char* name;  // the link, in the data folder
        fs::path target;
        bool rowsKept;  // the store's own rows stay (only a companion was a link)
    } cases[] = {
        {"a dangling link", PreferenceStore::kFileName, outside / "made-there.sqlite3", false},
        {"a link to another database", PreferenceStore::kFileName, outside / "theirs.sqlite3",
         false},
        {"a log that is a link", "prefs.sqlite3-wal", outside / "log-there", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing a symlink deletes the link and not what it points to, so this clears the last
        // round without touching the files in outside.
        for (const auto& name : folderNames()) fs::remove(folder_ / name);
        {
            auto store = open();
            store->setInt("coins", 40);
            ASSERT_TRUE(store->persist());
        }
        // A link cannot be created over an existing name, so the real store has to go first. The
        // log needs no such step, since SQLite deletes it when the last connection closes cleanly.
        if (std::string(c.name) == PreferenceStore::kFileName) fs::remove(file());
        fs::create_symlink(c.target, folder_ / c.name);

        log::LogCapture capture;
        {
            auto store = open();
            // When the store itself was swapped for a link, there are no rows of its own left and
            // the default 0 comes back. When just the log was a link, the database beside it is
            // still good and its 40 must survive.
            EXPECT_EQ(store->getInt("coins"), c.rowsKept ? 40 : 0);
            EXPECT_TRUE(capture.contains("is a link")) << c.name;
            store->setInt("coins", 45);
            EXPECT_TRUE(store->persist());
            EXPECT_FALSE(fs::is_symlink(file()));
        }
        EXPECT_FALSE(fs::exists(outside / "made-there.sqlite3"));
        EXPECT_FALSE(fs::exists(outside / "log-there"));
        EXPECT_TRUE(*files::readWholeText(outside / "theirs.sqlite3") == theirs);
        // The matches are counted, not just looked for: one link under a .corrupt- name means that
        // it was renamed as a link, neither deleted nor replaced by a copy of its target.
        int asideLinks = 0;
        for (const auto& name : folderNames())
            asideLinks +=
                name.find(".corrupt-") != std::string::npos && fs::is_symlink(folder_ / name);
        EXPECT_EQ(asideLinks, 1) << "the link itself went aside";
        EXPECT_EQ(open()->getInt("coins"), 45);
    }
}

// A save that cannot reach the disk must not stay in memory as if it had:
// the next persist would write it behind the player's back, and a retry
// would save a second copy.
TEST_F(PreferenceStoreTest, AnOperationThatCannotReachTheDiskIsTakenBackFromMemory) {
    auto store = open();
    store->setInt("ID", 1);
    store->setString("1", "first-1");
    ASSERT_TRUE(store->persist());
    std::vector<std::string> shown;
    {
        FullDisk full;
        store->setString("Language", "Arabic");
        // This leaves "Language" pending as Arabic although the file has no such row. Taking the
        // operation back must therefore return to the memory state at its start, not to what the
        // file holds.
        EXPECT_FALSE(store->persist());  // pending from before the operation
        // The changes from here on belong to the operation: one overwrites a saved key, one adds a
        // key, one deletes a key, and one overwrites a value that was still pending. Each needs a
        // different step to undo.
        PreferenceStore::Operation save(*store);
        store->setInt("ID", 2);
        store->setString("2", "second-2");
        store->deleteKey("1");
        store->setString("Language", "English");
        // The callback stands for telling the player that the save worked, so it must not run when
        // the commit fails, nor later when some other persist succeeds.
        store->whenPersisted([&] { shown.push_back("second"); });
        EXPECT_FALSE(save.commit());
        EXPECT_EQ(store->writeProblem(), PreferenceStore::WriteProblem::DiskFull);
    }
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(store->getInt("ID"), 1);
    EXPECT_FALSE(store->hasKey("2"));
    EXPECT_EQ(store->getString("1"), "first-1");
    EXPECT_EQ(store->getString("Language"), "Arabic");
    // Language = Arabic is the one change left. The operation's own changes no longer count, so a
    // later persist cannot write them.
    EXPECT_EQ(store->pendingChanges(), 1u) << "what was pending before stays pending";

    // With room again the retry is the only save, and takes the older change along.
    {
        PreferenceStore::Operation retry(*store);
        store->setInt("ID", 2);
        store->setString("2", "second-2");
        store->whenPersisted([&] { shown.push_back("second"); });
        EXPECT_TRUE(retry.commit());
    }
    // One entry, although the callback was registered in both tries: the failed operation dropped
    // its own.
    EXPECT_EQ(shown, std::vector<std::string>{"second"});
    const std::map<std::string, StoredRow> rows = {{"ID", {"int", "2"}},
                                                   {"1", {"string", "first-1"}},
                                                   {"2", {"string", "second-2"}},
                                                   {"Language", {"string", "Arabic"}}};
    EXPECT_EQ(SqliteFile(file().string()).rows(), rows);

    // Inside a caller's batch an operation joins it: the batch's persist decides.
    {
        // The batch is declared before the operation and is thus destroyed after it. The operation
        // has ended by the time the batch writes.
        PreferenceStore::Batch caller(*store);
        PreferenceStore::Operation sale(*store);
        store->setString("2", "");
        store->whenPersisted([&] { shown.push_back("sold"); });
        // True here means that the commit was handed to the batch, not that it is on the disk. The
        // callback has not run and the change is still pending until the block ends.
        EXPECT_TRUE(sale.commit());
        EXPECT_EQ(shown.size(), 1u);
        EXPECT_EQ(store->pendingChanges(), 1u);
    }
    EXPECT_EQ(shown.back(), "sold");
    EXPECT_EQ(SqliteFile(file().string()).rows().at("2").value, "");
}

TEST_F(PreferenceStoreTest, ADamagedFileGoesAsideTogetherWithItsLogByteForByte) {
    {
        auto store = open();
        for (int i = 0; i < 200; ++i)
            store->setString("record " + std::to_string(i), std::string(3000, 'r'));
        ASSERT_TRUE(store->persist());
    }
    // A tool's last change still in the log, as a crash leaves it.
    std::string log;
    std::string database;
    {
        SqliteFile tool(file().string());
        // Switching off automatic checkpoints keeps the new row in the log instead of letting
        // SQLite copy it into the main file.
        ASSERT_EQ(tool.exec("PRAGMA wal_autocheckpoint=0; INSERT INTO prefs VALUES ('late', "
                            "'string', 'only in the log')"),
                  SQLITE_OK);
        // Both files are read while the tool is still connected. Closing it would fold the log
        // into the database and delete it, and there would be nothing left to put back.
        log = *files::readWholeText(file().string() + "-wal");
        database = *files::readWholeText(file());
    }
    ASSERT_FALSE(log.empty());
    const std::string truncated = database.substr(0, database.size() / 2);
    ASSERT_TRUE(files::writeAtomic(file(), truncated));
    ASSERT_TRUE(files::writeAtomic(file().string() + "-wal", log));

    // The local string is named log as well, but before :: the compiler looks only for namespaces
    // and types, so this still means the namespace.
    log::LogCapture capture;
    auto store = open();
    EXPECT_EQ(capture.texts(log::Level::Warning).size(), 1u);
    EXPECT_TRUE(capture.contains("cannot be read"));
    const std::string aside = (folder_ / "prefs.sqlite3.corrupt-20250307T140509Z").string();
    EXPECT_TRUE(*files::readWholeText(aside) == truncated);
    // The log may hold rows that the main file lacks, here 'late', so it has to keep the damaged
    // file's new name plus "-wal". Left behind, it would sit beside the fresh database that takes
    // over the old name.
    EXPECT_TRUE(*files::readWholeText(aside + "-wal") == log);
    EXPECT_EQ(store->size(), 0u);
}

// The offset of the only occurrence of text in bytes.
size_t onlyOffsetOf(const std::string& bytes, std::string_view text) {
    // The second search begins one byte further on, so an overlapping match is noticed as well.
    const size_t at = bytes.find(text);
    EXPECT_NE(at, std::string::npos) << text;
    EXPECT_EQ(bytes.find(text, at + 1), std::string::npos) << text;
    return at;
}

// A store of three rows where one flipped byte in the table turns the first
// row's key into the second's; the key index, which the quick check passes
// over, keeps "keyA". Its bytes come back.
std::string writeStoreWithClashingKeys(const fs::path& file) {
    std::error_code ignored;
    // The log and index go together with the database, since a leftover log could otherwise be
    // taken for part of the new file.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix, ignored);
    {
        PreferenceStore store(file);
        store.setString("keyA", "alpha");
        store.setString("keyB", "bravo");
        store.setInt("coins", 40);
        EXPECT_TRUE(store.persist());
    }
    std::string damaged = *files::readWholeText(file);
    // A table record holds its columns back to back, so key, type and value read "keyAstringalpha"
    // there. The index entry has the key without type and value and does not match. Offset 3 is
    // the key's last letter, which turns "keyA" into "keyB".
    damaged[onlyOffsetOf(damaged, "keyAstringalpha") + 3] = 'B';
    EXPECT_TRUE(files::writeAtomic(file, damaged));
    // Confirms that SQLite's quick check finds nothing wrong, so the clash has to be noticed by
    // the store itself while it reads the rows.
    EXPECT_EQ(SqliteFile(file.string()).scalar("PRAGMA quick_check"), "ok");
    return damaged;
}

// The three rows as they were before the damage. The table now spells two keys "keyB", so getting
// "alpha" back under "keyA" depends on the key index.
const std::map<std::string, StoredRow> kRescuedRows = {
    {"coins", {"int", "40"}}, {"keyA", {"string", "alpha"}}, {"keyB", {"string", "bravo"}}};

TEST_F(PreferenceStoreTest, TwoRowsUnderOneKeyAreDamageAndEveryRowIsKept) {
    const std::string damaged = writeStoreWithClashingKeys(file());
    log::LogCapture capture;
    auto store = open();
    const auto warnings = capture.texts(log::Level::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("two rows under the key 'keyB'"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("prefs.sqlite3.corrupt-20250307T140509Z"), std::string::npos);
    EXPECT_TRUE(*files::readWholeText(folder_ / "prefs.sqlite3.corrupt-20250307T140509Z") ==
                damaged);
    EXPECT_EQ(store->size(), 3u);
    EXPECT_EQ(store->getString("keyA"), "alpha");
    EXPECT_EQ(store->getString("keyB"), "bravo");
    // The rescued rows are already in the new file when the constructor returns. They are not left
    // waiting for a persist that may never come.
    EXPECT_EQ(store->pendingChanges(), 0u);
    EXPECT_EQ(SqliteFile(file().string()).rows(), kRescuedRows);
}

// Whatever instant of a rescue a kill lands on, the next start finds every
// row that could be read, and the damaged file aside once, byte for byte.
TEST_F(PreferenceStoreTest, ARescueCutShortByAKillAtAnyOfItsStepsLosesNoRow) {
    const struct {
        int step;
        const char* after;
    } steps[] = {{1, "the new file is committed"},
                 {2, "the new file is marked whole"},
                 {3, "the damaged file went aside"},
                 {4, "the new file is in place"}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.after);
        for (const auto& name : folderNames()) fs::remove(folder_ / name);
        const std::string damaged = writeStoreWithClashingKeys(file());
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The kill point is relative to the current count, because the child inherits the
            // number of persists this process has already made. Should no kill come, the child
            // leaves by _exit, which skips the destructors that would delete the parent's folder.
            PreferenceStore::setKillAfterPersist(PreferenceStore::persistCount() + s.step);
            log::LogCapture quiet;
            open();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Proves that the step was really reached. If a rescue came to have fewer steps, the child
        // would exit normally and the round would fail here instead of passing without testing
        // anything.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "not killed";
        // In place, the damaged file or the whole rescued one (or, beside it, a whole one).
        const std::string inPlace = files::readWholeText(file()).valueOr("");
        if (inPlace != damaged) {
            // Between the third and fourth step nothing stands under the store's own name: the
            // damaged file has gone and the new one has not arrived. The whole copy is then the
            // .rescued file.
            const fs::path whole = fs::exists(file()) ? file() : folder_ / "prefs.sqlite3.rescued";
            EXPECT_EQ(SqliteFile(whole.string()).rows(), kRescuedRows);
        }

        log::LogCapture capture;
        auto store = open();
        EXPECT_EQ(SqliteFile(file().string()).rows(), kRescuedRows);
        EXPECT_EQ(store->getString("keyA"), "alpha");
        int aside = 0;
        for (const auto& name : folderNames()) {
            EXPECT_EQ(name.find("rescue"), std::string::npos) << name << " is left behind";
            // The damaged file's log and index went with it.
            if (name.find(".corrupt-") == std::string::npos || name.ends_with("-wal") ||
                name.ends_with("-shm"))
                continue;
            ++aside;
            EXPECT_TRUE(*files::readWholeText(folder_ / name) == damaged) << name;
        }
        // One copy, even where the kill came after the damaged file had been moved: the next start
        // finishes the rescue and does not put a second file aside.
        EXPECT_EQ(aside, 1);
    }
}

TEST_F(PreferenceStoreTest, ARescueThatCannotBeWrittenLeavesTheDamagedFileInPlace) {
    const std::string damaged = writeStoreWithClashingKeys(file());
    {
        // A full disk stops writing but not reading, so the rows can still be collected even
        // though no new file can be made for them.
        FullDisk full;
        log::LogCapture capture;
        auto store = open();
        const auto warnings = capture.texts(log::Level::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("cannot be rescued (database or disk is full)"),
                  std::string::npos)
            << warnings[0];
        EXPECT_NE(warnings[0].find("stays where it is"), std::string::npos) << warnings[0];
        // What could be read is shown; nothing is saved.
        EXPECT_EQ(store->getInt("coins"), 40);
        EXPECT_EQ(store->getString("keyB"), "bravo");
        store->setInt("coins", 45);
        // Saving into the damaged file is refused as well, so its bytes stay as they were for a
        // later rescue.
        EXPECT_FALSE(store->persist());
    }
    expectLeftAlone(damaged);

    // With room on the disk again, the next start rescues it.
    auto store = open();
    EXPECT_EQ(SqliteFile(file().string()).rows(), kRescuedRows);
    EXPECT_EQ(store->getInt("coins"), 40);
}

TEST_F(PreferenceStoreTest, RowsBeyondTheLimitsReadAsAbsentAndSettersRefuseThem) {
    const size_t limit = PreferenceStore::kMaxValueBytes;
    {
        auto store = open();
        store->setInt("kept", 1);
        ASSERT_TRUE(store->persist());
        SqliteFile tool(file().string());
        const std::string longValue = std::to_string(limit + 1);
        // Plants values around the limits. 1e300 is beyond any float, while -9e999 is read by
        // SQLite as minus infinity, which a float can hold. The last blob is larger than a value,
        // a key and 2048 bytes together, so its row is refused before its key is known and the
        // warning gives the row number: 'kept' is row 1, which makes this one row 7.
        ASSERT_EQ(tool.exec("INSERT INTO prefs VALUES ('far', 'float', 1e300), "
                            "('infinite', 'float', -9e999), ('widest', 'float', 3.4028235e38), "
                            "('at the limit', 'string', zeroblob(" +
                            std::to_string(limit) + ")), ('over the limit', 'string', zeroblob(" +
                            longValue + ")), ('over the row limit', 'string', zeroblob(" +
                            std::to_string(limit + PreferenceStore::kMaxKeyBytes + 2048) + "))"),
                  SQLITE_OK);
    }
    log::LogCapture capture;
    auto store = open();
    const struct {
        const char* key;
        bool kept;
        const char* warning;
    } cases[] = {
        {"kept", true, nullptr},
        {"far", false, "Preference 'far' holds a value that does not fit its type 'float'"},
        {"infinite", true, nullptr},
        {"widest", true, nullptr},
        {"at the limit", true, nullptr},
        {"over the limit", false, "Preference 'over the limit' holds a value longer than"},
        {"over the row limit", false, "Preference row 7 is longer than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store->hasKey(c.key), c.kept);
        if (c.warning) {
            EXPECT_TRUE(capture.contains(c.warning));
        }
    }
    EXPECT_EQ(capture.texts(log::Level::Warning).size(), 3u);
    EXPECT_EQ(store->getFloat("infinite"), -std::numeric_limits<float>::infinity());
    // As a double, 3.4028235e38 lies slightly above the largest float, yet it rounds to that
    // float. A range check made before rounding would wrongly drop it.
    EXPECT_EQ(store->getFloat("widest"), std::numeric_limits<float>::max());
    EXPECT_EQ(store->getString("at the limit").size(), limit);

    capture.clear();
    // Both refusals happen in the setter, before memory changes: "kept" is still the int 1 rather
    // than a string, and nothing becomes pending.
    store->setString("kept", std::string(limit + 1, 'x'));
    store->setInt(std::string(PreferenceStore::kMaxKeyBytes + 1, 'k'), 1);
    EXPECT_TRUE(capture.contains("more than the limit"));
    EXPECT_TRUE(capture.contains("longer than the limit"));
    EXPECT_EQ(store->getInt("kept"), 1);
    EXPECT_EQ(store->pendingChanges(), 0u);
}

TEST_F(PreferenceStoreTest, TextReadsAsUtf8WhateverTheDatabaseEncoding) {
    const std::string arabic = "\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a";
    {
        SqliteFile tool(file().string(), true);
        ASSERT_EQ(tool.exec("PRAGMA encoding='UTF-16le'; CREATE TABLE prefs(key TEXT PRIMARY KEY "
                            "NOT NULL, type TEXT NOT NULL CHECK (type IN "
                            "('int','float','string')), value NOT NULL); "
                            "INSERT INTO prefs VALUES ('Language', 'string', '" +
                            arabic + "'), ('" + arabic + "', 'string', 'key')"),
                  SQLITE_OK);
        ASSERT_EQ(tool.scalar("PRAGMA encoding"), "UTF-16le");
    }
    {
        auto store = open();
        EXPECT_EQ(store->getString("Language"), arabic);
        EXPECT_EQ(store->getString(arabic), "key");
        store->setString("written", arabic);
        ASSERT_TRUE(store->persist());
    }
    // The store writes UTF-8 into a UTF-16 file and SQLite converts it. A text length or byte
    // count taken in the wrong encoding would show up here or in the reopened store below.
    EXPECT_EQ(SqliteFile(file().string()).rows().at("written"), (StoredRow{"string", arabic}));
    EXPECT_EQ(open()->getString("written"), arabic);
}

TEST_F(PreferenceStoreTest, AFolderThatIsNotThereLeavesAStoreInMemoryThatSaysItCannotSave) {
    log::LogCapture capture;
    PreferenceStore store(folder_ / "missing" / PreferenceStore::kFileName);
    EXPECT_TRUE(capture.contains("kept in memory only"));
    // A missing folder is not damage, so there must be no talk of moving a file.
    EXPECT_FALSE(capture.contains("moved"));
    EXPECT_FALSE(store.backedByFile());
    store.setInt("ID", 1);
    EXPECT_EQ(store.getInt("ID"), 1);
    capture.clear();
    EXPECT_FALSE(store.persist());
    EXPECT_TRUE(capture.contains("1 changes are not saved"));
    // The missing folder was not created either: the store does not make its own parent folder.
    EXPECT_TRUE(folderNames().empty());
}

TEST(SharedPreferenceStore, LivesInTheDataFolderAndFollowsItWhenItChanges) {
    testing::ScopedDataFolder first;
    // This reference is not used after closeShared(); the checks from there on call shared()
    // again.
    PreferenceStore& store = PreferenceStore::shared();
    EXPECT_EQ(store.file(), first / PreferenceStore::kFileName);
    EXPECT_EQ(&PreferenceStore::shared(), &store);
    store.setString("Language", "Arabic");
    ASSERT_TRUE(store.persist());
    store.setInt("unsaved", 1);

    PreferenceStore::closeShared();
    EXPECT_EQ(PreferenceStore::shared().getString("Language"), "Arabic");
    // Closing the shared store drops pending changes just as destroying an ordinary one does, so
    // callers have to persist first.
    EXPECT_FALSE(PreferenceStore::shared().hasKey("unsaved"));

    TempFolder second;
    // There is no closeShared() before this change of folder. The next shared() call has to notice
    // by itself that the data folder is another one and open the store there.
    ASSERT_TRUE(DataFolder::set(second.path()));
    EXPECT_EQ(PreferenceStore::shared().file(), second / PreferenceStore::kFileName);
    EXPECT_FALSE(PreferenceStore::shared().hasKey("Language"));
    // Closes the shared store while its folder still exists, since second is destroyed at the end
    // of this test.
    PreferenceStore::closeShared();
}

}  // namespace
}  // namespace clay
