// RAII owners of an SQLite connection and a prepared statement, copying
// deleted, moving allowed. They check nothing themselves: callers look at the
// SQLite result codes where they happen and read the library's own message
// with message(). A statement must be destroyed before its connection.
#pragma once

#include <sqlite3.h>

#include <string>
#include <string_view>

namespace clay::sqlite {

class Database {
public:
    Database() = default;
    ~Database();
    Database(Database&& other) noexcept : db_(other.db_) { other.db_ = nullptr; }
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens (by default for reading and writing, creating when missing) the
    // file through the named VFS (empty: SQLite's default); returns the
    // SQLite result code. On failure the connection is closed again, and
    // message() and systemErrno() hold the reason.
    int open(const std::string& path, const std::string& vfs = {},
             int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    void close();

    sqlite3* get() const { return db_; }
    explicit operator bool() const { return db_ != nullptr; }
    // Runs statements without results; returns the SQLite result code.
    int exec(const char* sql);
    std::string message() const;
    // The operating system's error number behind the last failure (0: none).
    int systemErrno() const;

private:
    sqlite3* db_ = nullptr;
    std::string openError_;
    int openErrno_ = 0;
};

class Statement {
public:
    Statement() = default;
    ~Statement();
    Statement(Statement&& other) noexcept : statement_(other.statement_) {
        other.statement_ = nullptr;
    }
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Returns the SQLite result code of sqlite3_prepare_v2.
    int prepare(const Database& db, std::string_view sql);
    sqlite3_stmt* get() const { return statement_; }
    explicit operator bool() const { return statement_ != nullptr; }
    int step() { return sqlite3_step(statement_); }
    // Ready for the next binding, bindings cleared.
    void reset();

private:
    sqlite3_stmt* statement_ = nullptr;
};

// "text of the result code"; for messages when no connection is at hand.
std::string describe(int code);

}  // namespace clay::sqlite
