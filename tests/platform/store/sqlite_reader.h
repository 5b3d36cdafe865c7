// Reads and writes the preference table the way an outside tool does, with
// its own SQLite connection, so tests check the file and not the store's memory.
#pragma once

#include <sqlite3.h>

#include <map>
#include <stdexcept>
#include <string>

namespace clay::testing {

// Equality is defaulted so that a whole map from rows() can be compared with an expected one.
struct StoredRow {
    std::string type;
    std::string value;  // as text
    bool operator==(const StoredRow&) const = default;
};

// Owns one connection from constructor to destructor. Copying is deleted because two copies would
// close the same handle.
class SqliteFile {
public:
    explicit SqliteFile(const std::string& path, bool create = false) {
        // Without the create flag a missing file is an error, not a new empty database.
        const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
        if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            // SQLite can hand back a handle even when opening fails, and the destructor does not
            // run for a constructor that throws.
            sqlite3_close(db_);
            throw std::runtime_error("cannot open " + path);
        }
    }
    ~SqliteFile() { sqlite3_close(db_); }
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    std::map<std::string, StoredRow> rows() const {
        std::map<std::string, StoredRow> result;
        sqlite3_stmt* statement = nullptr;
        // The cast turns an integer 5 into "5"; the type column still tells it from a string.
        sqlite3_prepare_v2(db_, "SELECT key, type, CAST(value AS TEXT) FROM prefs", -1, &statement,
                           nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            auto text = [&](int column) {
                // A NULL column gives a null pointer and zero bytes, hence an empty string. The
                // byte count also keeps embedded NULs.
                const auto* p =
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                return std::string(p ? p : "",
                                   static_cast<size_t>(sqlite3_column_bytes(statement, column)));
            };
            result[text(0)] = StoredRow{text(1), text(2)};
        }
        sqlite3_finalize(statement);
        return result;
    }

    // Returns the first column of the first row. A failed statement, no row and a NULL all give
    // "".
    std::string scalar(const std::string& sql) const {
        sqlite3_stmt* statement = nullptr;
        std::string value;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            value = p ? p : "";
        }
        sqlite3_finalize(statement);
        return value;
    }

    // Hands back SQLite's result code and does not throw, so the caller has to compare it with
    // SQLITE_OK.
    int exec(const std::string& sql) {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    }

private:
    sqlite3* db_ = nullptr;
};

}  // namespace clay::testing
