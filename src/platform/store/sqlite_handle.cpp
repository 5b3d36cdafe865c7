/*
 * Each wrapper owns one SQLite pointer, null when it holds nothing, and hands the library's result
 * codes straight back. A failed open() keeps no connection, so the message and system error number
 * are copied out first. message() and systemErrno() ask the live connection when there is one and
 * those copies otherwise.
 */
#include "platform/store/sqlite_handle.h"

namespace clay::sqlite {

Database::~Database() {
    close();
}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        // The connection held so far must go first, or overwriting db_ would leak it; the source
        // is then nulled so that one object alone closes the pointer.
        close();
        db_ = other.db_;
        other.db_ = nullptr;
        openError_ = std::move(other.openError_);
    }
    return *this;
}

int Database::open(const std::string& path, const std::string& vfs, int flags) {
    close();
    openError_.clear();
    openErrno_ = 0;
    const int code =
        sqlite3_open_v2(path.c_str(), &db_, flags, vfs.empty() ? nullptr : vfs.c_str());
    if (code != SQLITE_OK) {
        // sqlite3_open_v2 may hand back a connection even when it fails; it
        // carries the message and must still be closed.
        openError_ = db_ ? sqlite3_errmsg(db_) : describe(code);
        openErrno_ = db_ ? sqlite3_system_errno(db_) : 0;
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return code;
    }
    // Later calls report extended codes: SQLITE_BUSY_SNAPSHOT comes back as 517, not 5, and 517 &
    // 0xff gives the primary SQLITE_BUSY.
    sqlite3_extended_result_codes(db_, 1);
    return SQLITE_OK;
}

void Database::close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

int Database::exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
}

std::string Database::message() const {
    return db_ ? sqlite3_errmsg(db_) : openError_;
}

int Database::systemErrno() const {
    return db_ ? sqlite3_system_errno(db_) : openErrno_;
}

Statement::~Statement() {
    sqlite3_finalize(statement_);
}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(statement_);
        statement_ = other.statement_;
        other.statement_ = nullptr;
    }
    return *this;
}

int Statement::prepare(const Database& db, std::string_view sql) {
    // Finalizing null does nothing, so a first prepare and a repeated one take the same path.
    sqlite3_finalize(statement_);
    statement_ = nullptr;
    return sqlite3_prepare_v2(db.get(), sql.data(), static_cast<int>(sql.size()), &statement_,
                              nullptr);
}

void Statement::reset() {
    // sqlite3_reset keeps the bound values, hence the separate clearing.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

std::string describe(int code) {
    return sqlite3_errstr(code);
}

}  // namespace clay::sqlite
