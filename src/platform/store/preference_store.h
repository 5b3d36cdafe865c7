// The persistent key-value preference store: integers, floats and strings
// under string keys, in one SQLite database, <data folder>/prefs.sqlite3,
// table prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN
// ('int','float','string')), value NOT NULL). Tools and tests read that table
// directly; keep its shape.
//
// The whole table is read when the store opens; reads are served from memory.
// Writes change memory only until persist(), which writes every change since
// the last persist in one transaction: after a crash the file holds exactly
// what the last successful persist saw. Destroying the store without a
// persist drops the changes since the last one (nothing is written at
// shutdown).
//
// A key holds one type at a time: a setter replaces the type, and a getter of
// another type than the stored one reads as the caller's default. A float
// that is not a number is refused with a warning (SQLite cannot keep NaN), and
// so is a string value over kMaxValueBytes or a key over kMaxKeyBytes.
//
// Only damage moves a database aside: a file that is not a database, fails
// SQLite's quick check, holds a table of another shape, holds two rows under
// one key (a flipped byte can turn one key into another), or is a link (the
// store and its log are never opened through a link, which would make or
// write a database wherever it points; a log or index that is a link goes
// aside by itself). It is renamed
// prefs.sqlite3.corrupt-<UTC time> with its -wal and -shm, byte for byte as it
// was found, never deleted; one warning says so, and the store goes on in a
// new file, with the rows it could read when only keys clashed. That new file
// is built whole beside the damaged one (prefs.sqlite3.rescue-tmp, then
// prefs.sqlite3.rescued once it is on the disk) before the damaged file goes
// aside and the new one takes its name, so a kill or a full disk during the
// rescue leaves the damaged file in place (the next start rescues it again)
// or a whole rescued file (the next start puts it in place). A database
// that is only unavailable (an I/O error, no permission, a full disk, busy,
// read-only, no folder) is left alone. When it can still be read (a
// read-only folder or file, a full disk where the log's index cannot grow)
// it is opened for reading only: every preference is there, and every
// persist fails (readOnly(), writeProblem()); otherwise the store runs in
// memory. Either way one warning says so and every persist fails with a
// warning. A row that does not fit its type (a float
// beyond float range, a value over the limit) reads as absent, with a
// warning; strings read as UTF-8 whatever the database's text encoding.
//
// An Operation is a batch that is all or nothing in memory too: when its
// persist fails, every key it changed goes back to the value it had before
// (and stays pending only if it was), so the store never holds as saved what
// is not on the disk and a retry starts from the same state. whenPersisted
// runs a change of the caller's own (a list shown to the player) only once
// the changes made so far are on the disk.
//
// A Batch groups the persists of several saves into one transaction: while a
// batch of the store lives, persist() only notes the request (and answers
// true); when the outermost batch ends, one real persist writes everything, so
// an operation that saves several records is done whole or not at all.
//
// One thread at a time. The game reaches its store through shared(); tests
// open their own store on a file in a temporary folder.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/result.h"
#include "platform/store/sqlite_handle.h"

namespace clay {

class PreferenceStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    struct Options {
        // Time used to name a damaged database moved aside; the wall clock when empty.
        std::function<std::chrono::system_clock::time_point()> now;
        // How long a persist waits for another connection's write lock.
        int busyTimeoutMilliseconds = 2000;
        // The SQLite VFS the file is opened through; empty: SQLite's default.
        // Tests pass one that injects I/O faults.
        std::string vfs;
    };

    // Why changes cannot reach the disk: a full disk, or anything else that
    // stops the writing (a read-only folder or file, no permission, an I/O error).
    enum class WriteProblem { None, DiskFull, CannotWrite };

    static constexpr size_t kMaxValueBytes = 16u << 20;
    static constexpr size_t kMaxKeyBytes = 64u << 10;

    explicit PreferenceStore(std::filesystem::path file);
    PreferenceStore(std::filesystem::path file, Options options);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // The game's store: <DataFolder::path()>/prefs.sqlite3, opened on first
    // use and opened anew when the data folder has changed since.
    static PreferenceStore& shared();
    // Closes the shared store (without persisting); the next shared() opens it again.
    static void closeShared();

    bool hasKey(std::string_view key) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    // Every key, in order.
    std::vector<std::string> keys() const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string value);
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes the changes since the last persist in one transaction. On
    // failure nothing of them is written, they stay pending, and a warning
    // names the reason. Inside a Batch it is put off to the batch's end.
    bool persist();

    class Batch {
    public:
        explicit Batch(PreferenceStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PreferenceStore& store_;
    };
    bool inBatch() const { return batchDepth_ > 0; }

    // A batch whose changes reach the disk whole or are taken back from
    // memory too. Opened inside a caller's batch (or operation) it only
    // joins it: that one's persist decides, and nothing is taken back here.
    class Operation {
    public:
        explicit Operation(PreferenceStore& store);
        ~Operation();  // commits when commit() was not called
        Operation(const Operation&) = delete;
        Operation& operator=(const Operation&) = delete;

        // Ends the batch with one persist. False when it failed: the keys
        // changed since the operation began hold their old values again.
        // Inside a caller's batch: true (the caller's persist decides).
        bool commit();

    private:
        PreferenceStore& store_;
        bool recording_;
        bool done_ = false;
        bool committed_ = true;
        std::optional<Batch> batch_;
    };

    // Runs `change` once everything changed so far is on the disk: at once
    // outside a batch when nothing is pending, else at the end of the
    // outermost batch when its persist succeeds; never when it fails.
    void whenPersisted(std::function<void()> change);

    // Read from the file, but nothing can be written this run.
    bool readOnly() const { return readOnly_; }
    // Why this run cannot write (readOnly()), or why the last persist
    // failed; None once a persist succeeds.
    WriteProblem writeProblem() const { return writeProblem_; }

    // Persists that reached a file, in this process, every store counted;
    // each of a rescue's four steps (the new file committed, marked whole,
    // the damaged file aside, the new file in place) counts as one.
    static std::int64_t persistCount();
    // Fault injection (the game's --kill-after-persist): the process kills
    // itself with SIGKILL right after the nth persist that reached a file (or
    // step of a rescue), as a crash between that one and the next would. 0: never.
    static void setKillAfterPersist(std::int64_t n);

    const std::filesystem::path& file() const { return file_; }
    // False when the database could not be opened: the store lives in memory.
    bool backedByFile() const { return static_cast<bool>(db_); }
    size_t pendingChanges() const { return dirty_.size() + (clearAll_ ? 1 : 0); }
    size_t size() const { return values_.size(); }

private:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    // Damaged with its rows read: only keys clashed, and every row that could
    // be read is in values_.
    enum class OpenOutcome { Ok, Damaged, DamagedRowsRead, Unavailable };

    OpenOutcome openDatabase(std::string& why);
    OpenOutcome openDatabaseAs(const std::string& name, int flags, std::string& why);
    OpenOutcome openForReading(std::string& why);
    void noteFailure(int code);
    static std::string linkAt(const std::filesystem::path& place);
    void moveLinkedCompanionsAside();
    void remember(std::string_view key);
    void endOutermostBatch();
    OpenOutcome loadRows(std::string& why);
    std::optional<Value> readRow(sqlite3_stmt* row, std::string& key);
    void keepRows(std::vector<std::pair<std::string, Value>> rows,
                  const std::vector<sqlite3_int64>& rowids, std::string& why, bool& clashed);
    bool prepareForWriting(std::string& why);
    void openOrRecover();
    void recoverFromDamage(OpenOutcome outcome, const std::string& why);
    std::filesystem::path rescueBuildingPath() const;
    std::filesystem::path rescuedPath() const;
    Status buildRescue(const Values& rows);
    Result<std::string> finishRescue();
    void finishUnfinishedRescue();
    Result<std::string> moveAside();
    void countDurableStep();
    bool acceptsKey(std::string_view key) const;
    bool writeChanges(std::string& why);
    void markDirty(std::string_view key);
    void closeDatabase();
    static std::int64_t& persistCounter();
    static std::int64_t& killAfterPersist();

    std::filesystem::path file_;
    Options options_;
    sqlite::Database db_;
    sqlite::Statement upsert_;
    sqlite::Statement remove_;
    Values values_;
    std::set<std::string, std::less<>> dirty_;
    bool clearAll_ = false;
    int batchDepth_ = 0;
    bool persistRequested_ = false;
    bool lastBatchPersisted_ = true;
    std::vector<std::function<void()>> afterPersist_;
    // The values keys had before the open operation first changed them.
    struct Prior {
        std::optional<Value> value;
        bool pending = false;
    };
    std::optional<std::map<std::string, Prior, std::less<>>> priors_;
    bool readOnly_ = false;
    WriteProblem writeProblem_ = WriteProblem::None;
    int failureCode_ = SQLITE_OK;
    int failureErrno_ = 0;
};

}  // namespace clay
