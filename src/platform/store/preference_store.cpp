#include "platform/store/preference_store.h"

#include <cassert>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <ctime>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/core/log.h"
#include "platform/store/data_folder.h"
#include "platform/store/disk_faults.h"
#include "platform/store/files.h"

namespace clay {
namespace fs = std::filesystem;

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK (type IN ('int','float','string')), value NOT NULL)";
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO prefs(key, type, value) VALUES (?1, ?2, ?3)";
constexpr const char* kRemove = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kSelectRow = "SELECT key, type, value FROM prefs WHERE rowid = ?1";

// Only these say that the file itself is damaged. Every other failure (an
// I/O error, no permission, a full disk, a lock, no memory) is about reaching
// the file now, and a file we cannot reach must be left where it is.
bool meansDamaged(int code) {
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
            return true;
        default:
            return false;
    }
}

// What stops the writing, from SQLite's code and the system's error number:
// a log index that cannot grow is what a full disk answers first.
PreferenceStore::WriteProblem problemOf(int code, int systemErrno) {
    using P = PreferenceStore::WriteProblem;
    if (systemErrno == ENOSPC || systemErrno == EDQUOT || (code & 0xff) == SQLITE_FULL)
        return P::DiskFull;
    const bool refused = systemErrno == EROFS || systemErrno == EACCES || systemErrno == EPERM;
    if (code == SQLITE_IOERR_SHMSIZE && !refused) return P::DiskFull;
    return P::CannotWrite;
}

// "file:" and the path with everything but plain letters, digits and "/-._~"
// written as %XX, then the query.
std::string uriOf(const fs::path& file, const char* query) {
    static const char* digits = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += digits[c >> 4];
            uri += digits[c & 15];
        }
    }
    return uri + "?" + query;
}

// The same for a statement that reads the table: one that cannot be
// prepared at all names columns the table does not have.
bool meansDamagedOrOtherShape(int code) {
    return meansDamaged(code) || (code & 0xff) == SQLITE_ERROR;
}

// A row at most this long: a value at the limit, a key at the limit and the
// row's own header. SQLite refuses longer strings and rows before it
// allocates them, reading or writing.
constexpr int kRowLimit =
    static_cast<int>(PreferenceStore::kMaxValueBytes + PreferenceStore::kMaxKeyBytes + 1024);

// From half a step above the largest float on, a double rounds to infinity.
constexpr double kFloatOverflow = 0x1.ffffffp+127;

std::string textColumn(sqlite3_stmt* row, int column) {
    // Text comes as UTF-8 whatever the database's encoding; the length is
    // asked after the text so that it counts the UTF-8 bytes.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(row, column)));
}

std::string utcStamp(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

sqlite::Statement prepareOrEmpty(const sqlite::Database& db, const char* sql, int& code) {
    sqlite::Statement statement;
    code = statement.prepare(db, sql);
    return statement;
}

std::string typeName(size_t index) {
    static const char* names[] = {"int", "float", "string"};
    return names[index];
}

std::unique_ptr<PreferenceStore>& sharedSlot() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

}  // namespace

PreferenceStore::PreferenceStore(fs::path file) : PreferenceStore(std::move(file), Options{}) {}

PreferenceStore::PreferenceStore(fs::path file, Options options)
    : file_(std::move(file)), options_(std::move(options)) {
    if (!options_.now) options_.now = [] { return std::chrono::system_clock::now(); };
    disk_faults::install();
    openOrRecover();
}

PreferenceStore::~PreferenceStore() {
    closeDatabase();
}

PreferenceStore& PreferenceStore::shared() {
    auto& store = sharedSlot();
    const fs::path file = DataFolder::path() / kFileName;
    if (!store || store->file() != file) {
        store.reset();
        store = std::make_unique<PreferenceStore>(file);
    }
    return *store;
}

void PreferenceStore::closeShared() {
    sharedSlot().reset();
}

void PreferenceStore::closeDatabase() {
    upsert_ = {};
    remove_ = {};
    db_.close();
}

void PreferenceStore::openOrRecover() {
    finishUnfinishedRescue();
    // A link in place of the store is never followed: SQLite would make the
    // database wherever a dangling one points, or write into the database
    // another one leads to. It is damage, and goes aside as the link it is.
    if (const std::string link = linkAt(file_); !link.empty()) {
        recoverFromDamage(OpenOutcome::Damaged, link);
        return;
    }
    moveLinkedCompanionsAside();
    std::string why;
    OpenOutcome outcome = openDatabase(why);
    if (outcome == OpenOutcome::Ok) outcome = loadRows(why);
    if (outcome == OpenOutcome::Unavailable) {
        // Writing may be all that is out of reach: then the file is read.
        const int code = failureCode_, systemErrno = failureErrno_;
        values_.clear();
        std::string whyRead;
        OpenOutcome read = openForReading(whyRead);
        if (read == OpenOutcome::Ok) read = loadRows(whyRead);
        if (read == OpenOutcome::Damaged || read == OpenOutcome::DamagedRowsRead) {
            recoverFromDamage(read, whyRead);
            return;
        }
        if (read == OpenOutcome::Ok) {
            closeDatabase();
            readOnly_ = true;
            writeProblem_ = problemOf(code, systemErrno);
            log::warning("Preference store " + file_.string() + " can be read but not written (" +
                         why + "); its " + std::to_string(values_.size()) +
                         " preferences are shown, and changes will not be saved this run");
            return;
        }
        failureCode_ = code;
        failureErrno_ = systemErrno;
    }
    if (outcome == OpenOutcome::Damaged || outcome == OpenOutcome::DamagedRowsRead) {
        recoverFromDamage(outcome, why);
        return;
    }
    if (outcome != OpenOutcome::Ok) {
        // The file is sound, only out of reach: its connection may close as usual.
        if (db_) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        closeDatabase();
        values_.clear();
        writeProblem_ = problemOf(failureCode_, failureErrno_);
        log::warning("Preference store " + file_.string() + " cannot be opened (" + why +
                     "); preferences are kept in memory only and will not be saved");
        return;
    }
    // A file we could read is never moved aside: when it cannot be made
    // ready for writing, this run keeps what it read and saves nothing.
    if (!prepareForWriting(why)) {
        closeDatabase();
        readOnly_ = true;
        writeProblem_ = problemOf(failureCode_, failureErrno_);
        log::warning("Preference store " + file_.string() + " cannot be written (" + why +
                     "); its " + std::to_string(values_.size()) +
                     " preferences are shown, and changes will not be saved this run");
    }
}

// A file this run cannot write, read as a reader first, which shares the
// log's index; where that index cannot be made or grown either, and no log
// holds commits that the file does not, as a file that does not change
// (nothing else writes it: the game holds its folder).
PreferenceStore::OpenOutcome PreferenceStore::openForReading(std::string& why) {
    closeDatabase();
    OpenOutcome outcome =
        openDatabaseAs(file_.string(), SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, why);
    if (outcome != OpenOutcome::Unavailable) return outcome;
    closeDatabase();
    std::error_code error;
    const fs::path log = file_.string() + "-wal";
    if (fs::symlink_status(log, error).type() == fs::file_type::regular &&
        fs::file_size(log, error) > 0)
        return outcome;
    outcome = openDatabaseAs(uriOf(file_, "immutable=1"),
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, why);
    if (outcome == OpenOutcome::Unavailable) closeDatabase();
    return outcome;
}

// What stands at `place` when it is a link ("it is a link to …, not a
// file"), else "".
std::string PreferenceStore::linkAt(const fs::path& place) {
    std::error_code error;
    if (fs::symlink_status(place, error).type() != fs::file_type::symlink) return {};
    const fs::path target = fs::read_symlink(place, error);
    return "it is a link" + (error ? std::string() : " to " + target.string()) +
           ", not a file; it is not followed";
}

// A log, index or journal that is a link would be written through; it goes
// aside by itself, and the store opens without it.
void PreferenceStore::moveLinkedCompanionsAside() {
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const fs::path companion = file_.string() + suffix;
        const std::string link = linkAt(companion);
        if (link.empty()) continue;
        const std::string base = companion.string() + ".corrupt-" + utcStamp(options_.now());
        std::string aside = base;
        std::error_code error;
        for (int n = 2; fs::symlink_status(aside, error).type() != fs::file_type::not_found; ++n)
            aside = base + "-" + std::to_string(n);
        fs::rename(companion, aside, error);
        log::warning("Preference store " + file_.string() + ": " + companion.filename().string() +
                     " " + link.substr(3) +
                     (error ? "; it cannot be moved aside (" + error.message() + ")"
                            : "; moved it aside as " + aside));
    }
}

void PreferenceStore::noteFailure(int code) {
    failureCode_ = code;
    failureErrno_ = db_.systemErrno();
}

// A damaged file is replaced all or nothing. The rows it could read are
// written into a new file beside it, under a temporary name; once that file
// is whole and on the disk it takes a second name that says so, and only then
// does the damaged file go aside and the new one take its place. At every
// instant the folder holds the damaged file in place (the next start rescues
// it again) or a whole rescued file (the next start finishes putting it in
// place, see finishUnfinishedRescue): a kill or a full disk half way never
// leaves an empty store where the player's pots were.
void PreferenceStore::recoverFromDamage(OpenOutcome outcome, const std::string& why) {
    // Closed without writing: the file and its log go aside as they were found.
    closeDatabase();
    Values rescued;
    if (outcome == OpenOutcome::DamagedRowsRead) rescued = std::move(values_);
    values_.clear();
    const std::string message =
        "Preference store " + file_.string() + " cannot be read (" + why + ")";
    const size_t count = rescued.size();

    if (auto built = buildRescue(rescued); !built) {
        values_ = std::move(rescued);
        readOnly_ = true;
        writeProblem_ = problemOf(failureCode_, failureErrno_);
        log::warning(message + " and cannot be rescued (" + built.error() +
                     "); it stays where it is and the next start tries again; this run shows " +
                     std::to_string(count) + " preferences it could read and saves nothing");
        return;
    }
    auto aside = finishRescue();
    if (!aside) {
        values_ = std::move(rescued);
        readOnly_ = true;
        writeProblem_ = WriteProblem::CannotWrite;
        log::warning(message + "; the rescued file cannot be put in its place (" + aside.error() +
                     "); the next start does it; this run saves nothing");
        return;
    }
    std::string whyNew;
    OpenOutcome fresh = openDatabase(whyNew);
    if (fresh == OpenOutcome::Ok) fresh = loadRows(whyNew);
    if (fresh != OpenOutcome::Ok || !prepareForWriting(whyNew)) {
        closeDatabase();
        values_ = std::move(rescued);
        log::warning(message + "; moved it aside as " + *aside +
                     "; the new file cannot be opened (" + whyNew +
                     "); preferences are kept in memory only and will not be saved");
        return;
    }
    if (count == 0) {
        log::warning(message + "; moved it aside as " + *aside + "; starting with no preferences");
        return;
    }
    log::warning(message + "; moved it aside as " + *aside + "; the " + std::to_string(count) +
                 " preferences it could read go on in a new file");
}

fs::path PreferenceStore::rescueBuildingPath() const {
    return file_.string() + ".rescue-tmp";
}

fs::path PreferenceStore::rescuedPath() const {
    return file_.string() + ".rescued";
}

// The new file, whole and on the disk, under the name that says it is whole.
Status PreferenceStore::buildRescue(const Values& rows) {
    const fs::path building = rescueBuildingPath();
    const auto removeBuilding = [&] {
        std::error_code ignored;
        fs::remove(building, ignored);
        fs::remove(building.string() + "-journal", ignored);
    };
    removeBuilding();
    std::string why;
    // A rollback journal, deleted at the commit: the finished file has no
    // companions that would have to travel with it.
    if (const int code =
            db_.open(building.string(), options_.vfs,
                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW);
        code != SQLITE_OK) {
        why = db_.message();
        closeDatabase();
        removeBuilding();
        return Failure{why};
    }
    sqlite3_limit(db_.get(), SQLITE_LIMIT_LENGTH, kRowLimit);
    int code = SQLITE_OK;
    if ((code = db_.exec("PRAGMA journal_mode=DELETE")) != SQLITE_OK ||
        (code = db_.exec("PRAGMA synchronous=FULL")) != SQLITE_OK ||
        (code = db_.exec(kSchema)) != SQLITE_OK) {
        why = db_.message();
    } else {
        upsert_ = prepareOrEmpty(db_, kUpsert, code);
        if (code == SQLITE_OK) remove_ = prepareOrEmpty(db_, kRemove, code);
        if (code != SQLITE_OK) why = db_.message();
    }
    if (code == SQLITE_OK) {
        values_ = rows;
        for (const auto& entry : values_) dirty_.insert(entry.first);
        const bool written = writeChanges(why);
        dirty_.clear();
        values_.clear();
        if (!written) code = SQLITE_ERROR;
    }
    closeDatabase();
    if (code != SQLITE_OK) {
        removeBuilding();
        return Failure{why};
    }
    countDurableStep();
    if (auto synced = files::syncFile(building); !synced) {
        removeBuilding();
        return synced;
    }
    std::error_code error;
    fs::rename(building, rescuedPath(), error);
    if (error) {
        removeBuilding();
        return Failure{"cannot rename " + building.string() + ": " + error.message()};
    }
    if (auto synced = files::syncFolder(file_.parent_path()); !synced) return synced;
    countDurableStep();
    return {};
}

// The damaged file (with its log) goes aside and the rescued file takes its
// place; the name it went aside under comes back.
Result<std::string> PreferenceStore::finishRescue() {
    auto aside = moveAside();
    if (!aside) return aside;
    countDurableStep();
    std::error_code error;
    fs::rename(rescuedPath(), file_, error);
    if (error) return Failure{"cannot rename " + rescuedPath().string() + ": " + error.message()};
    if (auto synced = files::syncFolder(file_.parent_path()); !synced)
        return Failure{synced.error()};
    countDurableStep();
    return aside;
}

// A rescue cut short: a file still being built is dropped (the damaged file
// is in place and is rescued again), a whole one is put in place.
void PreferenceStore::finishUnfinishedRescue() {
    std::error_code error;
    for (const fs::path& part :
         {rescueBuildingPath(), fs::path(rescueBuildingPath().string() + "-journal")})
        if (fs::symlink_status(part, error).type() != fs::file_type::not_found)
            fs::remove(part, error);
    if (fs::symlink_status(rescuedPath(), error).type() != fs::file_type::regular) return;
    if (auto aside = finishRescue(); aside) {
        log::warning("Preference store " + file_.string() +
                     ": a rescue cut short at the last start is finished; the damaged file " +
                     (aside->empty() ? std::string("went aside then") : "is aside as " + *aside));
    } else {
        log::warning("Preference store " + file_.string() +
                     ": a rescue cut short at the last start cannot be finished (" + aside.error() +
                     ")");
    }
}

PreferenceStore::OpenOutcome PreferenceStore::openDatabase(std::string& why) {
    return openDatabaseAs(file_.string(),
                          SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, why);
}

PreferenceStore::OpenOutcome PreferenceStore::openDatabaseAs(const std::string& name, int flags,
                                                             std::string& why) {
    if (const int code = db_.open(name, options_.vfs, flags); code != SQLITE_OK) {
        why = db_.message();
        noteFailure(code);
        return meansDamaged(code) ? OpenOutcome::Damaged : OpenOutcome::Unavailable;
    }
    // Another process (a second copy of the game, a tool) may hold the write lock briefly.
    sqlite3_busy_timeout(db_.get(), options_.busyTimeoutMilliseconds);
    sqlite3_limit(db_.get(), SQLITE_LIMIT_LENGTH, kRowLimit);
    // Everything is checked before anything is written, so a file we cannot
    // read is moved aside exactly as we found it. Closing the last connection
    // would otherwise copy the log into the file and delete the log.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    sqlite::Statement check;
    int code = check.prepare(db_, "PRAGMA quick_check");
    if (code == SQLITE_OK) code = check.step();
    if (code != SQLITE_ROW) {
        why = db_.message();
        noteFailure(sqlite3_extended_errcode(db_.get()));
        return meansDamaged(code) ? OpenOutcome::Damaged : OpenOutcome::Unavailable;
    }
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (!verdict || std::string_view(verdict) != "ok") {
        why = std::string("integrity check: ") + (verdict ? verdict : "no answer");
        return OpenOutcome::Damaged;
    }
    return OpenOutcome::Ok;
}

bool PreferenceStore::prepareForWriting(std::string& why) {
    // A write-protected file opens for reading only, and a database already
    // in write-ahead mode with its table makes no write before the first persist.
    if (sqlite3_db_readonly(db_.get(), "main") == 1) {
        why = sqlite::describe(SQLITE_READONLY);
        failureCode_ = SQLITE_READONLY;
        failureErrno_ = 0;
        return false;
    }
    // The file is sound: from now on a close may fold the log into it.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // Write-ahead log with a sync at every commit: a persist costs one flush of
    // the log, and a committed persist survives a crash or a power cut.
    sqlite::Statement journal;
    int code = journal.prepare(db_, "PRAGMA journal_mode=WAL");
    if (code == SQLITE_OK) code = journal.step();
    if (code != SQLITE_ROW) {
        why = db_.message();
        noteFailure(sqlite3_extended_errcode(db_.get()));
        return false;
    }
    const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(journal.get(), 0));
    if (!mode || std::string_view(mode) != "wal") {
        log::warning("Preference store " + file_.string() +
                     " runs without a write-ahead log (journal mode " + (mode ? mode : "unknown") +
                     ")");
    }
    journal = {};
    // A persist of a whole pot record grows the log by its size; keep what
    // stays on disk after a checkpoint small.
    if ((code = db_.exec("PRAGMA synchronous=FULL")) != SQLITE_OK ||
        (code = db_.exec("PRAGMA journal_size_limit=4194304")) != SQLITE_OK ||
        (code = db_.exec(kSchema)) != SQLITE_OK) {
        why = db_.message();
        noteFailure(sqlite3_extended_errcode(db_.get()));
        return false;
    }
    upsert_ = prepareOrEmpty(db_, kUpsert, code);
    if (code == SQLITE_OK) remove_ = prepareOrEmpty(db_, kRemove, code);
    if (code != SQLITE_OK) {
        why = db_.message();
        noteFailure(code);
        return false;
    }
    return true;
}

// The value of one row of (key, type, value), or nothing (with a warning)
// when it does not fit its type or the limits.
std::optional<PreferenceStore::Value> PreferenceStore::readRow(sqlite3_stmt* row,
                                                               std::string& key) {
    key = textColumn(row, 0);
    const std::string type = textColumn(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    std::string problem = "holds a value that does not fit its type '" + type + "'";
    if (key.size() > kMaxKeyBytes) {
        problem = "has a key longer than " + std::to_string(kMaxKeyBytes) + " bytes";
    } else if (type == "int" && storage == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(row, 2);
        if (std::in_range<int>(value)) return Value(static_cast<int>(value));
    } else if (type == "float" && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
        // Infinity is a float; a finite number beyond float range is not.
        const double value = sqlite3_column_double(row, 2);
        if (!(std::isfinite(value) && std::fabs(value) >= kFloatOverflow))
            return Value(static_cast<float>(value));
    } else if (type == "string" && (storage == SQLITE_TEXT || storage == SQLITE_BLOB)) {
        std::string value;
        if (storage == SQLITE_TEXT) {
            value = textColumn(row, 2);
        } else {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 2));
            value.assign(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(row, 2)));
        }
        if (value.size() <= kMaxValueBytes) return Value(std::move(value));
        problem = "holds a value longer than " + std::to_string(kMaxValueBytes) + " bytes";
    }
    log::warning("Preference '" + key + "' " + problem + "; it reads as absent");
    return std::nullopt;
}

PreferenceStore::OpenOutcome PreferenceStore::loadRows(std::string& why) {
    sqlite::Statement table;
    int code =
        table.prepare(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
    if (code == SQLITE_OK) code = table.step();
    if (code == SQLITE_DONE) return OpenOutcome::Ok;  // a new file
    if (code != SQLITE_ROW) {
        why = db_.message();
        noteFailure(sqlite3_extended_errcode(db_.get()));
        return meansDamaged(code) ? OpenOutcome::Damaged : OpenOutcome::Unavailable;
    }
    table = {};

    // Row by row, so that one row over the length limit (which SQLite
    // refuses before it allocates the row) costs that row only. A table of
    // another shape fails here, before anything is written.
    sqlite::Statement rowids;
    sqlite::Statement select;
    code = rowids.prepare(db_, "SELECT rowid FROM prefs");
    if (code == SQLITE_OK) code = select.prepare(db_, kSelectRow);
    if (code != SQLITE_OK) {
        why = db_.message();
        return meansDamagedOrOtherShape(code) ? OpenOutcome::Damaged : OpenOutcome::Unavailable;
    }
    std::vector<std::pair<std::string, Value>> rows;
    std::vector<sqlite3_int64> rowidOfRow;
    while ((code = rowids.step()) == SQLITE_ROW) {
        const sqlite3_int64 rowid = sqlite3_column_int64(rowids.get(), 0);
        sqlite3_bind_int64(select.get(), 1, rowid);
        const int step = select.step();
        if (step == SQLITE_ROW) {
            std::string key;
            if (auto value = readRow(select.get(), key)) {
                rows.emplace_back(std::move(key), std::move(*value));
                rowidOfRow.push_back(rowid);
            }
        } else if ((step & 0xff) == SQLITE_TOOBIG) {
            log::warning("Preference row " + std::to_string(rowid) + " is longer than " +
                         std::to_string(kRowLimit) + " bytes; it reads as absent");
        } else {
            code = step;
            break;
        }
        select.reset();
    }
    if (code != SQLITE_DONE) {
        why = db_.message();
        noteFailure(sqlite3_extended_errcode(db_.get()));
        return meansDamaged(code) ? OpenOutcome::Damaged : OpenOutcome::Unavailable;
    }
    bool clashed = false;
    keepRows(std::move(rows), rowidOfRow, why, clashed);
    return clashed ? OpenOutcome::DamagedRowsRead : OpenOutcome::Ok;
}

// Two rows under one key mean damage: a flipped byte can turn one row's key
// into another's, and the quick check does not compare the table with its key
// index. The index still holds each row's own key, so a clashing row takes
// the key the index gives it when that key is free.
void PreferenceStore::keepRows(std::vector<std::pair<std::string, Value>> rows,
                               const std::vector<sqlite3_int64>& rowids, std::string& why,
                               bool& clashed) {
    std::map<std::string, int, std::less<>> count;
    for (const auto& row : rows) ++count[row.first];
    std::map<sqlite3_int64, std::string> indexed;
    std::vector<std::string> clashing;
    for (const auto& [key, n] : count) {
        if (n > 1) clashing.emplace_back(key);
    }
    clashed = !clashing.empty();
    if (clashed) {
        sqlite::Statement index;
        if (index.prepare(db_,
                          "SELECT rowid, key FROM prefs INDEXED BY sqlite_autoindex_prefs_1") ==
            SQLITE_OK) {
            while (index.step() == SQLITE_ROW)
                indexed.emplace(sqlite3_column_int64(index.get(), 0), textColumn(index.get(), 1));
        }
    }
    std::set<std::string> lost;
    for (size_t i = 0; i < rows.size(); ++i) {
        auto& [key, value] = rows[i];
        if (count[key] > 1) {
            const auto own = indexed.find(rowids[i]);
            if (own != indexed.end() && own->second != key &&
                count.find(own->second) == count.end())
                key = own->second;
        }
        if (!values_.emplace(key, std::move(value)).second) lost.insert(key);
    }
    if (!clashed) return;
    why = "two rows under the key '" + clashing.front() + "'";
    if (clashing.size() > 1) why += " and " + std::to_string(clashing.size() - 1) + " more";
    if (!lost.empty()) why += "; only one value of '" + *lost.begin() + "' could be kept";
}

// The damaged file and its companions, renamed to one free name. After a
// kill in the middle of this the file may be gone already while a companion
// is still there: it goes aside by itself then, since a log left beside the
// rescued file would be read into it.
Result<std::string> PreferenceStore::moveAside() {
    const std::string base = file_.string() + ".corrupt-" + utcStamp(options_.now());
    const auto taken = [](const std::string& name) {
        std::error_code error;
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            if (fs::symlink_status(name + suffix, error).type() != fs::file_type::not_found)
                return true;
        return false;
    };
    std::string aside = base;
    for (int n = 2; taken(aside); ++n) aside = base + "-" + std::to_string(n);
    std::error_code error;
    bool moved = false;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const fs::path part = file_.string() + suffix;
        if (fs::symlink_status(part, error).type() == fs::file_type::not_found) continue;
        fs::rename(part, aside + suffix, error);
        if (error) return Failure{"cannot move " + part.string() + " aside: " + error.message()};
        moved = true;
    }
    if (auto synced = files::syncFolder(file_.parent_path()); !synced)
        return Failure{synced.error()};
    // Nothing left to move: the damaged file went aside before a kill.
    return moved ? aside : std::string();
}

void PreferenceStore::countDurableStep() {
    ++persistCounter();
    disk_faults::notePersist(persistCounter());
    // Fault injection: the process ends as a crash would, right after this step.
    if (killAfterPersist() > 0 && persistCounter() == killAfterPersist()) ::raise(SIGKILL);
}

std::vector<std::string> PreferenceStore::keys() const {
    std::vector<std::string> all;
    all.reserve(values_.size());
    for (const auto& entry : values_) all.push_back(entry.first);
    return all;
}

bool PreferenceStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

int PreferenceStore::getInt(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

float PreferenceStore::getFloat(std::string_view key, float fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    const float* value = std::get_if<float>(&found->second);
    return value ? *value : fallback;
}

std::string PreferenceStore::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::string(fallback);
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

void PreferenceStore::markDirty(std::string_view key) {
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

bool PreferenceStore::acceptsKey(std::string_view key) const {
    if (key.size() <= kMaxKeyBytes) return true;
    log::warning("A preference key of " + std::to_string(key.size()) +
                 " bytes is longer than the limit of " + std::to_string(kMaxKeyBytes) +
                 "; it is not kept");
    return false;
}

void PreferenceStore::setInt(std::string_view key, int value) {
    if (!acceptsKey(key)) return;
    remember(key);
    values_.insert_or_assign(std::string(key), Value(value));
    markDirty(key);
}

void PreferenceStore::setFloat(std::string_view key, float value) {
    if (!acceptsKey(key)) return;
    if (std::isnan(value)) {
        log::warning("Preference '" + std::string(key) +
                     "' cannot hold NaN; keeping its previous value");
        return;
    }
    remember(key);
    values_.insert_or_assign(std::string(key), Value(value));
    markDirty(key);
}

void PreferenceStore::setString(std::string_view key, std::string value) {
    if (!acceptsKey(key)) return;
    if (value.size() > kMaxValueBytes) {
        log::warning("Preference '" + std::string(key) + "' cannot hold " +
                     std::to_string(value.size()) + " bytes, more than the limit of " +
                     std::to_string(kMaxValueBytes) + "; keeping its previous value");
        return;
    }
    remember(key);
    values_.insert_or_assign(std::string(key), Value(std::move(value)));
    markDirty(key);
}

void PreferenceStore::deleteKey(std::string_view key) {
    if (values_.find(key) == values_.end()) return;
    remember(key);
    values_.erase(values_.find(key));
    markDirty(key);
}

void PreferenceStore::remember(std::string_view key) {
    if (!priors_ || priors_->find(key) != priors_->end()) return;
    Prior prior;
    if (const auto found = values_.find(key); found != values_.end()) prior.value = found->second;
    prior.pending = dirty_.find(key) != dirty_.end();
    priors_->emplace(std::string(key), std::move(prior));
}

void PreferenceStore::deleteAll() {
    // An operation cannot take a cleared table back.
    assert(!priors_);
    values_.clear();
    dirty_.clear();
    clearAll_ = true;
}

PreferenceStore::Batch::Batch(PreferenceStore& store) : store_(store) {
    ++store_.batchDepth_;
}

PreferenceStore::Batch::~Batch() {
    if (--store_.batchDepth_ > 0) return;
    store_.endOutermostBatch();
}

void PreferenceStore::endOutermostBatch() {
    bool persisted = pendingChanges() == 0;
    if (persistRequested_) {
        persistRequested_ = false;
        persisted = persist();
    }
    lastBatchPersisted_ = persisted;
    auto changes = std::move(afterPersist_);
    afterPersist_.clear();
    if (persisted)
        for (auto& change : changes) change();
}

void PreferenceStore::whenPersisted(std::function<void()> change) {
    if (batchDepth_ > 0) {
        afterPersist_.push_back(std::move(change));
    } else if (pendingChanges() == 0) {
        change();
    }
}

PreferenceStore::Operation::Operation(PreferenceStore& store)
    : store_(store), recording_(!store.inBatch()) {
    if (recording_) store_.priors_.emplace();
    batch_.emplace(store_);
}

PreferenceStore::Operation::~Operation() {
    commit();
}

bool PreferenceStore::Operation::commit() {
    if (done_) return committed_;
    done_ = true;
    // One persist at the end (the caller's, when inside its batch), whether
    // or not the changes asked for one.
    store_.persistRequested_ = true;
    batch_.reset();
    if (!recording_) return committed_ = true;
    committed_ = store_.lastBatchPersisted_;
    auto priors = std::move(*store_.priors_);
    store_.priors_.reset();
    if (committed_) return true;
    for (auto& [key, prior] : priors) {
        if (prior.value)
            store_.values_.insert_or_assign(key, std::move(*prior.value));
        else
            store_.values_.erase(key);
        if (prior.pending)
            store_.markDirty(key);
        else
            store_.dirty_.erase(key);
    }
    return false;
}

std::int64_t& PreferenceStore::persistCounter() {
    static std::int64_t count = 0;
    return count;
}

std::int64_t& PreferenceStore::killAfterPersist() {
    static std::int64_t n = 0;
    return n;
}

std::int64_t PreferenceStore::persistCount() {
    return persistCounter();
}

void PreferenceStore::setKillAfterPersist(std::int64_t n) {
    killAfterPersist() = n;
}

bool PreferenceStore::persist() {
    if (batchDepth_ > 0) {
        persistRequested_ = true;
        return true;
    }
    if (dirty_.empty() && !clearAll_) return true;
    if (readOnly_) {
        log::warning("Preference store " + file_.string() + " cannot be written this run; " +
                     std::to_string(pendingChanges()) + " changes are not saved");
        return false;
    }
    if (!db_) {
        if (writeProblem_ == WriteProblem::None) writeProblem_ = WriteProblem::CannotWrite;
        log::warning("Preference store " + file_.string() + " is not open; " +
                     std::to_string(pendingChanges()) + " changes are not saved");
        return false;
    }
    std::string why;
    if (writeChanges(why)) {
        dirty_.clear();
        clearAll_ = false;
        writeProblem_ = WriteProblem::None;
        countDurableStep();
        return true;
    }
    writeProblem_ = problemOf(failureCode_, failureErrno_);
    log::warning("Preference store " + file_.string() + " could not save " +
                 std::to_string(pendingChanges()) + " changes: " + why);
    return false;
}

bool PreferenceStore::writeChanges(std::string& why) {
    auto failed = [&] {
        why = db_.message();
        noteFailure(sqlite3_extended_errcode(db_.get()));
        upsert_.reset();
        remove_.reset();
        db_.exec("ROLLBACK");
        return false;
    };
    if (db_.exec("BEGIN IMMEDIATE") != SQLITE_OK) {
        why = db_.message();
        noteFailure(sqlite3_extended_errcode(db_.get()));
        return false;
    }
    if (clearAll_ && db_.exec("DELETE FROM prefs") != SQLITE_OK) return failed();
    for (const auto& key : dirty_) {
        const auto found = values_.find(key);
        sqlite::Statement& statement = found == values_.end() ? remove_ : upsert_;
        sqlite3_stmt* s = statement.get();
        sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (found != values_.end()) {
            const Value& value = found->second;
            const std::string type = typeName(value.index());
            sqlite3_bind_text64(s, 2, type.data(), type.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            if (const int* i = std::get_if<int>(&value)) {
                sqlite3_bind_int64(s, 3, *i);
            } else if (const float* f = std::get_if<float>(&value)) {
                sqlite3_bind_double(s, 3, *f);
            } else {
                const auto& text = std::get<std::string>(value);
                sqlite3_bind_text64(s, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
            }
        }
        if (statement.step() != SQLITE_DONE) return failed();
        statement.reset();
    }
    if (db_.exec("COMMIT") != SQLITE_OK) return failed();
    return true;
}

}  // namespace clay
