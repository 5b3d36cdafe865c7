#include "platform/store/disk_faults.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <string>

#include "platform/store/passing_vfs.h"

namespace clay::disk_faults {
namespace {

struct State {
    bool full = false;
    std::int64_t fillAfter = 0;
};

State& state() {
    static State s;
    return s;
}

// The log's index grows by regions; on a full disk a region the file does
// not hold yet cannot be added.
bool indexWouldGrow(const char* name, int region, int size) {
    if (!name) return true;
    struct stat info {};
    const std::string index = std::string(name) + "-shm";
    if (::stat(index.c_str(), &info) != 0) return true;
    return info.st_size < static_cast<off_t>(region + 1) * size;
}

// Writes as a full disk answers them while the disk is full; everything else passes.
class DiskVfs : public PassingVfs {
public:
    DiskVfs() : PassingVfs("clayspin-disk", true) {}

protected:
    int beforeWrite() override { return state().full ? SQLITE_FULL : SQLITE_OK; }
    int beforeGrowIndex(const char* name, int region, int size) override {
        return state().full && indexWouldGrow(name, region, size) ? SQLITE_IOERR_SHMSIZE
                                                                  : SQLITE_OK;
    }
};

}  // namespace

// Made SQLite's default once; from then on every connection opened goes
// through it. It is never taken down: a connection may outlive any static.
void install() {
    static const DiskVfs* const vfs = new DiskVfs;
    (void)vfs;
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
