/*
 * Registers an altered copy of SQLite's default VFS, so that opening a file comes here first. Each
 * opened file is a small header with the real VFS's file object behind it in one block. The method
 * table finds the header from SQLite's pointer, asks the owner's hook where there is one, then
 * calls the real file's method. The owner must outlive its open files, since every header points
 * back to it.
 */
#include "platform/store/passing_vfs.h"

namespace clay {

// The wrapper's header, followed by the real VFS's own file object.
struct alignas(8) PassingVfs::File {
    // Must stay the first member: SQLite holds a pointer to this base, and fileOf casts it back to
    // the whole header.
    sqlite3_file base;
    PassingVfs* owner;
    const char* name;  // valid until xClose, as SQLite promises
    // The real object starts right after the header; the 8-byte alignment rounds the header's size
    // up so that this address is aligned too.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

PassingVfs::File* PassingVfs::fileOf(sqlite3_file* file) {
    return reinterpret_cast<File*>(file);
}

PassingVfs::PassingVfs(const char* name, bool makeDefault) {
    // Looked up before registering, or a wrapper made default could find itself. With no VFS,
    // registered_ stays false and the destructor has nothing to undo.
    real_ = sqlite3_vfs_find(nullptr);
    if (!real_) return;
    // The real VFS's other calls (delete, access, full path names, time) take
    // it as their first argument and ignore it: they are shared as they are.
    vfs_ = *real_;
    vfs_.zName = name;
    // SQLite allocates this many bytes per file. With a 24-byte header and a real size of 120 it
    // sets aside 144, and the real object begins at byte 24.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.xOpen = &open;
    vfs_.pNext = nullptr;
    // The static open has no other way back to this object.
    vfs_.pAppData = this;
    registered_ = sqlite3_vfs_register(&vfs_, makeDefault ? 1 : 0) == SQLITE_OK;
}

PassingVfs::~PassingVfs() {
    // SQLite keeps a pointer to vfs_, so it must leave the list before the member is destroyed.
    if (registered_) sqlite3_vfs_unregister(&vfs_);
}

int PassingVfs::open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags,
                     int* outFlags) {
    auto* self = static_cast<PassingVfs*>(vfs->pAppData);
    // SQLite calls xClose whenever this is set, even after a failed open, so it stays null until
    // the real open succeeds.
    file->pMethods = nullptr;
    File* h = fileOf(file);
    h->owner = self;
    h->name = name;
    // The hook takes flags by reference, so its changes reach the real open below. The name is
    // null for a temporary file.
    if (const int refused = self->beforeOpen(name, flags); refused != SQLITE_OK) return refused;
    sqlite3_vfs* underlying = self->real_;
    // The real VFS gets itself as first argument, not the copy, whose pAppData and szOsFile were
    // replaced.
    const int code = underlying->xOpen(underlying, name, h->real(), flags, outFlags);
    if (code == SQLITE_OK) file->pMethods = &methods();
    return code;
}

const sqlite3_io_methods& PassingVfs::methods() {
    // Entries follow the field order of sqlite3_io_methods, starting with its version. One table
    // serves every wrapper, as each call finds its owner through the file.
    static const sqlite3_io_methods table = {
        3,
        [](sqlite3_file* f) {
            sqlite3_file* r = fileOf(f)->real();
            const int code = r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
            f->pMethods = nullptr;
            return code;
        },
        [](sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
            if (const int refused = fileOf(f)->owner->beforeRead(); refused != SQLITE_OK)
                return refused;
            sqlite3_file* r = fileOf(f)->real();
            return r->pMethods->xRead(r, buffer, amount, offset);
        },
        [](sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
            if (const int refused = fileOf(f)->owner->beforeWrite(); refused != SQLITE_OK)
                return refused;
            sqlite3_file* r = fileOf(f)->real();
            return r->pMethods->xWrite(r, buffer, amount, offset);
        },
        [](sqlite3_file* f, sqlite3_int64 size) {
            sqlite3_file* r = fileOf(f)->real();
            return r->pMethods->xTruncate(r, size);
        },
        [](sqlite3_file* f, int flags) {
            sqlite3_file* r = fileOf(f)->real();
            return r->pMethods->xSync(r, flags);
        },
        [](sqlite3_file* f, sqlite3_int64* size) {
            sqlite3_file* r = fileOf(f)->real();
            return r->pMethods->xFileSize(r, size);
        },
        [](sqlite3_file* f, int lock) {
            sqlite3_file* r = fileOf(f)->real();
            return r->pMethods->xLock(r, lock);
        },
        [](sqlite3_file* f, int lock) {
            sqlite3_file* r = fileOf(f)->real();
            return r->pMethods->xUnlock(r, lock);
        },
        [](sqlite3_file* f, int* out) {
            sqlite3_file* r = fileOf(f)->real();
            return r->pMethods->xCheckReservedLock(r, out);
        },
        [](sqlite3_file* f, int op, void* arg) {
            sqlite3_file* r = fileOf(f)->real();
            return r->pMethods->xFileControl(r, op, arg);
        },
        [](sqlite3_file* f) {
            sqlite3_file* r = fileOf(f)->real();
            return r->pMethods->xSectorSize(r);
        },
        [](sqlite3_file* f) {
            sqlite3_file* r = fileOf(f)->real();
            return r->pMethods->xDeviceCharacteristics(r);
        },
        [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
            File* h = fileOf(f);
            // Asked on every mapping call, whether or not extend lets the index grow.
            if (const int refused = h->owner->beforeGrowIndex(h->name, region, size);
                refused != SQLITE_OK)
                return refused;
            sqlite3_file* r = h->real();
            return r->pMethods->xShmMap(r, region, size, extend, out);
        },
        [](sqlite3_file* f, int offset, int n, int flags) {
            sqlite3_file* r = fileOf(f)->real();
            return r->pMethods->xShmLock(r, offset, n, flags);
        },
        [](sqlite3_file* f) {
            sqlite3_file* r = fileOf(f)->real();
            r->pMethods->xShmBarrier(r);
        },
        [](sqlite3_file* f, int deleteFlag) {
            sqlite3_file* r = fileOf(f)->real();
            return r->pMethods->xShmUnmap(r, deleteFlag);
        },
        [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
            File* h = fileOf(f);
            sqlite3_file* r = h->real();
            // A null page with SQLITE_OK makes SQLite fall back to xRead, and so to beforeRead. A
            // real table below version 3 has no xFetch to call.
            if (!h->owner->mapsMemory() || r->pMethods->iVersion < 3) {
                *out = nullptr;
                return SQLITE_OK;
            }
            return r->pMethods->xFetch(r, offset, amount, out);
        },
        [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
            File* h = fileOf(f);
            sqlite3_file* r = h->real();
            // The same test as in xFetch: where no page was handed out, there is none to give
            // back.
            if (!h->owner->mapsMemory() || r->pMethods->iVersion < 3) return SQLITE_OK;
            return r->pMethods->xUnfetch(r, offset, page);
        },
    };
    return table;
}

}  // namespace clay
