#include "platform/store/disk_faults.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace clay::disk_faults {
namespace {

struct State {
    bool full = false;
    std::int64_t fillAfter = 0;
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
};

State& state() {
    static State s;
    return s;
}

// The wrapper's header, followed by the default VFS's own file object.
struct alignas(8) File {
    sqlite3_file base;
    const char* name;  // valid until xClose, as SQLite promises
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* real(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->real();
}

// The log's index grows by regions; on a full disk a region the file does
// not hold yet cannot be added.
bool indexWouldGrow(sqlite3_file* file, int region, int size) {
    const char* name = reinterpret_cast<File*>(file)->name;
    if (!name) return true;
    struct stat info {};
    const std::string index = std::string(name) + "-shm";
    if (::stat(index.c_str(), &info) != 0) return true;
    return info.st_size < static_cast<off_t>(region + 1) * size;
}

const sqlite3_io_methods& methods() {
    static const sqlite3_io_methods table = {
        3,
        [](sqlite3_file* f) {
            sqlite3_file* r = real(f);
            const int code = r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
            f->pMethods = nullptr;
            return code;
        },
        [](sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
            return real(f)->pMethods->xRead(real(f), buffer, amount, offset);
        },
        [](sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
            if (state().full) return SQLITE_FULL;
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
            if (state().full && indexWouldGrow(f, region, size)) return SQLITE_IOERR_SHMSIZE;
            return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
        },
        [](sqlite3_file* f, int offset, int n, int flags) {
            return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
        },
        [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); },
        [](sqlite3_file* f, int deleteFlag) {
            return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
        },
        [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
            sqlite3_file* r = real(f);
            if (r->pMethods->iVersion < 3) {
                *out = nullptr;
                return SQLITE_OK;
            }
            return r->pMethods->xFetch(r, offset, amount, out);
        },
        [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
            sqlite3_file* r = real(f);
            if (r->pMethods->iVersion < 3) return SQLITE_OK;
            return r->pMethods->xUnfetch(r, offset, page);
        },
    };
    return table;
}

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    file->pMethods = nullptr;
    reinterpret_cast<File*>(file)->name = name;
    sqlite3_vfs* underlying = state().real;
    // Registered only once the default VFS was found; never otherwise.
    if (!underlying) return SQLITE_CANTOPEN;
    const int code = underlying->xOpen(underlying, name, real(file), flags, outFlags);
    if (code == SQLITE_OK) file->pMethods = &methods();
    return code;
}

}  // namespace

// Made SQLite's default once; from then on every connection opened goes through it.
void install() {
    State& s = state();
    if (s.real) return;
    s.real = sqlite3_vfs_find(nullptr);
    if (!s.real) return;
    // The default VFS's other calls (delete, access, full path names, time)
    // take it as their first argument and ignore it: they are shared as they are.
    s.vfs = *s.real;
    s.vfs.zName = "clayspin-disk";
    s.vfs.szOsFile = static_cast<int>(sizeof(File)) + s.real->szOsFile;
    s.vfs.xOpen = &open;
    s.vfs.pNext = nullptr;
    if (sqlite3_vfs_register(&s.vfs, 1) != SQLITE_OK) s.real = nullptr;
}

void setFull(bool isFull) {
    install();
    state().full = isFull;
}

bool full() {
    return state().full;
}

void fillAfterPersist(std::int64_t n) {
    install();
    state().fillAfter = n;
}

void notePersist(std::int64_t count) {
    State& s = state();
    if (s.fillAfter > 0 && count >= s.fillAfter) s.full = true;
}

}  // namespace clay::disk_faults
