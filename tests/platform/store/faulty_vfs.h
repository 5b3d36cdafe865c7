// An SQLite VFS that passes everything to the default one, except the one
// fault a test asks for: the database file cannot be opened (what a file of
// mode 000 gives anyone but root), every read fails (a failing disk), the
// shared-memory index of the write-ahead log cannot grow (a full disk at
// start-up), the database file is write-protected (the system opens it for
// reading only, as it does for anyone but root), or the folder is
// read-only (no new file, the log's index included, can be made in it).
// Open a store with Options::vfs = FaultyVfs::kName while one is alive;
// faults change at once for every file opened through it.
#pragma once

#include <sqlite3.h>
#include <sys/stat.h>

#include <stdexcept>
#include <string>

namespace clay::testing {

class FaultyVfs {
public:
    static constexpr const char* kName = "clay-faulty";
    enum class Fault { None, OpenDatabase, Read, GrowSharedMemory, ReadOnlyFile, ReadOnlyFolder };

    FaultyVfs() {
        real_ = sqlite3_vfs_find(nullptr);
        if (!real_) throw std::runtime_error("no default SQLite VFS");
        // The default VFS's own calls (delete, access, full path names, time)
        // take it as their first argument and ignore it, so they are shared as
        // they are; only opening a file is wrapped.
        vfs_ = *real_;
        vfs_.zName = kName;
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.xOpen = &open;
        vfs_.pNext = nullptr;
        current() = this;
        if (sqlite3_vfs_register(&vfs_, 0) != SQLITE_OK)
            throw std::runtime_error("cannot register the faulty VFS");
    }
    ~FaultyVfs() {
        sqlite3_vfs_unregister(&vfs_);
        current() = nullptr;
    }
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

    void set(Fault fault) { fault_ = fault; }

private:
    // The wrapper's header, followed by the default VFS's own file object.
    struct alignas(8) File {
        sqlite3_file base;
        const char* name;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static bool exists(const char* name, const char* suffix = "") {
        struct stat info {};
        return name && ::stat((std::string(name) + suffix).c_str(), &info) == 0;
    }

    static FaultyVfs*& current() {
        static FaultyVfs* vfs = nullptr;
        return vfs;
    }
    static Fault fault() { return current()->fault_; }
    static sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real(); }

    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                    int* outFlags) {
        file->pMethods = nullptr;
        reinterpret_cast<File*>(file)->name = name;
        if (fault() == Fault::OpenDatabase && (flags & SQLITE_OPEN_MAIN_DB)) return SQLITE_CANTOPEN;
        if (fault() == Fault::ReadOnlyFolder && (flags & SQLITE_OPEN_CREATE) && !exists(name))
            return SQLITE_CANTOPEN;
        if ((fault() == Fault::ReadOnlyFile && (flags & SQLITE_OPEN_MAIN_DB)) ||
            fault() == Fault::ReadOnlyFolder) {
            // As the system answers a write-protected file: for reading only.
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
        sqlite3_vfs* underlying = current()->real_;
        const int code = underlying->xOpen(underlying, name, real(file), flags, outFlags);
        if (code == SQLITE_OK) file->pMethods = &methods();
        return code;
    }

    static const sqlite3_io_methods& methods() {
        static const sqlite3_io_methods table = {
            3,
            [](sqlite3_file* f) {
                sqlite3_file* r = real(f);
                const int code = r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
                f->pMethods = nullptr;
                return code;
            },
            [](sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
                if (fault() == Fault::Read) return SQLITE_IOERR_READ;
                return real(f)->pMethods->xRead(real(f), buffer, amount, offset);
            },
            [](sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
                return real(f)->pMethods->xWrite(real(f), buffer, amount, offset);
            },
            [](sqlite3_file* f, sqlite3_int64 size) {
                return real(f)->pMethods->xTruncate(real(f), size);
            },
            [](sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); },
            [](sqlite3_file* f, sqlite3_int64* size) {
                return real(f)->pMethods->xFileSize(real(f), size);
            },
            [](sqlite3_file* f, int lock) { return real(f)->pMethods->xLock(real(f), lock); },
            [](sqlite3_file* f, int lock) { return real(f)->pMethods->xUnlock(real(f), lock); },
            [](sqlite3_file* f, int* out) {
                return real(f)->pMethods->xCheckReservedLock(real(f), out);
            },
            [](sqlite3_file* f, int op, void* arg) {
                return real(f)->pMethods->xFileControl(real(f), op, arg);
            },
            [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); },
            [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); },
            [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
                if (fault() == Fault::GrowSharedMemory) return SQLITE_IOERR_SHMSIZE;
                if (fault() == Fault::ReadOnlyFolder &&
                    !exists(reinterpret_cast<File*>(f)->name, "-shm"))
                    return SQLITE_READONLY_CANTINIT;
                return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
            },
            [](sqlite3_file* f, int offset, int n, int flags) {
                return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
            },
            [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); },
            [](sqlite3_file* f, int deleteFlag) {
                return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
            },
            // Memory-mapped reads would pass the read fault by; there are none.
            [](sqlite3_file*, sqlite3_int64, int, void** out) {
                *out = nullptr;
                return SQLITE_OK;
            },
            [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; },
        };
        return table;
    }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    Fault fault_ = Fault::None;
};

}  // namespace clay::testing
