#include "platform/store/preference_store.h"

#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>

#include "platform/core/log.h"
#include "platform/store/data_folder.h"

namespace clay {
namespace fs = std::filesystem;

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK (type IN ('int','float','string')), value NOT NULL)";
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO prefs(key, type, value) VALUES (?1, ?2, ?3)";
constexpr const char* kRemove = "DELETE FROM prefs WHERE key = ?1";

// Codes that say the file is not a database we can read, as opposed to one we
// cannot reach right now.
bool meansUnreadable(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_INTERRUPT:
            return false;
        default:
            return true;
    }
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
    std::string why;
    auto read = [&] {
        OpenOutcome outcome = openDatabase(why);
        if (outcome == OpenOutcome::Ok) outcome = loadRows(why);
        return outcome;
    };
    OpenOutcome outcome = read();
    if (outcome == OpenOutcome::Unreadable) {
        closeDatabase();
        values_.clear();
        log::warning("Preference store " + file_.string() + " cannot be read (" + why + ")");
        if (moveAside()) outcome = read();
    }
    if (outcome != OpenOutcome::Ok) {
        closeDatabase();
        values_.clear();
        log::warning("Preference store " + file_.string() + " cannot be opened (" + why +
                     "); preferences are kept in memory only and will not be saved");
        return;
    }
    // A file we could read is never moved aside: when it cannot be made
    // ready for writing, this run keeps what it read and saves nothing.
    if (!prepareForWriting(why)) {
        closeDatabase();
        log::warning("Preference store " + file_.string() + " cannot be written (" + why +
                     "); changes are kept in memory only and will not be saved");
    }
}

PreferenceStore::OpenOutcome PreferenceStore::openDatabase(std::string& why) {
    std::error_code error;
    const bool existed = fs::exists(file_, error);
    if (const int code = db_.open(file_.string()); code != SQLITE_OK) {
        why = db_.message();
        return existed && meansUnreadable(code) ? OpenOutcome::Unreadable
                                                : OpenOutcome::Unavailable;
    }
    // Another process (a second copy of the game, a tool) may hold the write lock briefly.
    sqlite3_busy_timeout(db_.get(), options_.busyTimeoutMilliseconds);

    // Everything is checked before anything is written, so a file we cannot
    // read is moved aside exactly as we found it.
    sqlite::Statement check;
    int code = check.prepare(db_, "PRAGMA quick_check");
    if (code == SQLITE_OK) code = check.step();
    if (code != SQLITE_ROW) {
        why = db_.message();
        return meansUnreadable(code) ? OpenOutcome::Unreadable : OpenOutcome::Unavailable;
    }
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (!verdict || std::string_view(verdict) != "ok") {
        why = std::string("integrity check: ") + (verdict ? verdict : "no answer");
        return OpenOutcome::Unreadable;
    }
    check = {};
    return OpenOutcome::Ok;
}

bool PreferenceStore::prepareForWriting(std::string& why) {
    // Write-ahead log with a sync at every commit: a persist costs one flush of
    // the log, and a committed persist survives a crash or a power cut.
    sqlite::Statement journal;
    int code = journal.prepare(db_, "PRAGMA journal_mode=WAL");
    if (code == SQLITE_OK) code = journal.step();
    if (code != SQLITE_ROW) {
        why = db_.message();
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
        return false;
    }
    upsert_ = prepareOrEmpty(db_, kUpsert, code);
    if (code == SQLITE_OK) remove_ = prepareOrEmpty(db_, kRemove, code);
    if (code != SQLITE_OK) {
        why = db_.message();
        return false;
    }
    return true;
}

PreferenceStore::OpenOutcome PreferenceStore::loadRows(std::string& why) {
    sqlite::Statement table;
    int code =
        table.prepare(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
    if (code == SQLITE_OK) code = table.step();
    if (code == SQLITE_DONE) return OpenOutcome::Ok;  // a new file
    if (code != SQLITE_ROW) {
        why = db_.message();
        return meansUnreadable(code) ? OpenOutcome::Unreadable : OpenOutcome::Unavailable;
    }
    table = {};

    // A table of another shape fails here, before anything is written.
    sqlite::Statement select;
    code = select.prepare(db_, "SELECT key, type, value FROM prefs");
    if (code != SQLITE_OK) {
        why = db_.message();
        return meansUnreadable(code) ? OpenOutcome::Unreadable : OpenOutcome::Unavailable;
    }
    while ((code = select.step()) == SQLITE_ROW) {
        sqlite3_stmt* row = select.get();
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(row, 0)));
        const auto* typeText = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
        const std::string_view type = typeText ? typeText : "";
        const int storage = sqlite3_column_type(row, 2);
        if (type == "int" && storage == SQLITE_INTEGER) {
            const sqlite3_int64 value = sqlite3_column_int64(row, 2);
            if (value >= std::numeric_limits<int>::min() &&
                value <= std::numeric_limits<int>::max()) {
                values_.emplace(std::move(key), static_cast<int>(value));
                continue;
            }
        } else if (type == "float" && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
            values_.emplace(std::move(key), static_cast<float>(sqlite3_column_double(row, 2)));
            continue;
        } else if (type == "string" && (storage == SQLITE_TEXT || storage == SQLITE_BLOB)) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 2));
            values_.emplace(
                std::move(key),
                std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(row, 2))));
            continue;
        }
        log::warning("Preference '" + key + "' holds a value that does not fit its type '" +
                     std::string(type) + "'; it reads as absent");
    }
    if (code != SQLITE_DONE) {
        why = db_.message();
        values_.clear();
        return meansUnreadable(code) ? OpenOutcome::Unreadable : OpenOutcome::Unavailable;
    }
    return OpenOutcome::Ok;
}

bool PreferenceStore::moveAside() {
    const std::string base = file_.string() + ".corrupt-" + utcStamp(options_.now());
    std::string aside = base;
    std::error_code error;
    for (int n = 2; fs::exists(aside, error); ++n) aside = base + "-" + std::to_string(n);
    fs::rename(file_, aside, error);
    if (error) {
        log::warning("Preference store " + file_.string() +
                     " cannot be moved aside: " + error.message());
        return false;
    }
    // The log and index of the damaged file belong to it, not to the new one.
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path companion = file_.string() + suffix;
        if (fs::exists(companion, error)) fs::rename(companion, aside + suffix, error);
        if (error) log::warning("Cannot move " + companion.string() + " aside: " + error.message());
    }
    log::warning("Moved the unreadable preference store aside as " + aside +
                 "; starting with no preferences");
    return true;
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

void PreferenceStore::setInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), Value(value));
    markDirty(key);
}

void PreferenceStore::setFloat(std::string_view key, float value) {
    if (std::isnan(value)) {
        log::warning("Preference '" + std::string(key) +
                     "' cannot hold NaN; keeping its previous value");
        return;
    }
    values_.insert_or_assign(std::string(key), Value(value));
    markDirty(key);
}

void PreferenceStore::setString(std::string_view key, std::string value) {
    values_.insert_or_assign(std::string(key), Value(std::move(value)));
    markDirty(key);
}

void PreferenceStore::deleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    markDirty(key);
}

void PreferenceStore::deleteAll() {
    values_.clear();
    dirty_.clear();
    clearAll_ = true;
}

PreferenceStore::Batch::Batch(PreferenceStore& store) : store_(store) {
    ++store_.batchDepth_;
}

PreferenceStore::Batch::~Batch() {
    if (--store_.batchDepth_ > 0 || !store_.persistRequested_) return;
    store_.persistRequested_ = false;
    store_.persist();
}

bool PreferenceStore::persist() {
    if (batchDepth_ > 0) {
        persistRequested_ = true;
        return true;
    }
    if (dirty_.empty() && !clearAll_) return true;
    if (!db_) {
        log::warning("Preference store " + file_.string() + " is not open; " +
                     std::to_string(pendingChanges()) + " changes are not saved");
        return false;
    }
    std::string why;
    if (writeChanges(why)) {
        dirty_.clear();
        clearAll_ = false;
        return true;
    }
    log::warning("Preference store " + file_.string() + " could not save " +
                 std::to_string(pendingChanges()) + " changes: " + why);
    return false;
}

bool PreferenceStore::writeChanges(std::string& why) {
    auto failed = [&] {
        why = db_.message();
        upsert_.reset();
        remove_.reset();
        db_.exec("ROLLBACK");
        return false;
    };
    if (db_.exec("BEGIN IMMEDIATE") != SQLITE_OK) {
        why = db_.message();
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
