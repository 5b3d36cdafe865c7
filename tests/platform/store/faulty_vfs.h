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

#include "platform/store/passing_vfs.h"

namespace clay::testing {

class FaultyVfs : public PassingVfs {
public:
    static constexpr const char* kName = "clay-faulty";
    enum class Fault { None, OpenDatabase, Read, GrowSharedMemory, ReadOnlyFile, ReadOnlyFolder };

    FaultyVfs() : PassingVfs(kName, false) {
        if (!registered()) throw std::runtime_error("cannot register the faulty VFS");
    }

    void set(Fault fault) { fault_ = fault; }

protected:
    int beforeOpen(const char* name, int& flags) override {
        if (fault_ == Fault::OpenDatabase && (flags & SQLITE_OPEN_MAIN_DB)) return SQLITE_CANTOPEN;
        if (fault_ == Fault::ReadOnlyFolder && (flags & SQLITE_OPEN_CREATE) && !exists(name))
            return SQLITE_CANTOPEN;
        if ((fault_ == Fault::ReadOnlyFile && (flags & SQLITE_OPEN_MAIN_DB)) ||
            fault_ == Fault::ReadOnlyFolder) {
            // As the system answers a write-protected file: for reading only.
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
        return SQLITE_OK;
    }
    int beforeRead() override { return fault_ == Fault::Read ? SQLITE_IOERR_READ : SQLITE_OK; }
    int beforeGrowIndex(const char* name, int, int) override {
        if (fault_ == Fault::GrowSharedMemory) return SQLITE_IOERR_SHMSIZE;
        if (fault_ == Fault::ReadOnlyFolder && !exists(name, "-shm"))
            return SQLITE_READONLY_CANTINIT;
        return SQLITE_OK;
    }
    // Memory-mapped reads would pass the read fault by.
    bool mapsMemory() const override { return false; }

private:
    static bool exists(const char* name, const char* suffix = "") {
        struct stat info {};
        return name && ::stat((std::string(name) + suffix).c_str(), &info) == 0;
    }

    Fault fault_ = Fault::None;
};

}  // namespace clay::testing
