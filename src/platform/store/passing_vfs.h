// An SQLite VFS that passes every call to the VFS that was the default when
// it was made, with a place to put a fault in before each call a disk can
// fail: opening a file, reading, writing and growing the write-ahead log's
// shared-memory index. Each hook answers SQLITE_OK to pass the call on, or the
// code to answer instead. The disk's fault injection (disk_faults.h) and the
// store's tests build on it. It stays registered until it goes; one thread.
#pragma once

#include <sqlite3.h>

namespace clay {

class PassingVfs {
public:
    // Registered under `name` (kept by the caller), as SQLite's default when
    // `makeDefault`. registered() is false when there was no VFS to pass to.
    PassingVfs(const char* name, bool makeDefault);
    virtual ~PassingVfs();
    PassingVfs(const PassingVfs&) = delete;
    PassingVfs& operator=(const PassingVfs&) = delete;

    bool registered() const { return registered_; }

protected:
    // `flags` may be changed before the file is opened with them.
    virtual int beforeOpen(const char* /*name*/, int& /*flags*/) { return SQLITE_OK; }
    virtual int beforeRead() { return SQLITE_OK; }
    virtual int beforeWrite() { return SQLITE_OK; }
    // `name` is the database's (or the log's) file name, its index beside it.
    virtual int beforeGrowIndex(const char* /*name*/, int /*region*/, int /*size*/) {
        return SQLITE_OK;
    }
    // Whether memory-mapped reads may pass to the real file; a VFS that fails
    // reads says no, so no read goes by its fault.
    virtual bool mapsMemory() const { return true; }

private:
    struct File;
    static File* fileOf(sqlite3_file* file);
    static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags,
                    int* outFlags);
    static const sqlite3_io_methods& methods();

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    bool registered_ = false;
};

}  // namespace clay
