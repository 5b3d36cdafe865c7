// Fault injection for the disk under the data folder, so that tests and the
// fault injection tool (the game's --disk-full-after-persist) can fill it at
// a chosen moment. While the disk is full, the preference store's writes
// fail as SQLite reports them on a full disk: a write answers SQLITE_FULL,
// and the shared-memory index of the write-ahead log cannot grow
// (SQLITE_IOERR_SHMSIZE, which a start-up on a full disk meets first); every
// whole-file write (files::writeAtomic) fails with ENOSPC. Reads, and files
// that only need a name (an empty file, a rename), still work, as they do on
// a real full disk.
//
// The store's files go through an SQLite VFS that passes everything to the
// default one; it becomes SQLite's default when the first store opens (or a
// fault is first set), so a fault set at any moment reaches every
// connection. One thread.
#pragma once

#include <cstdint>

namespace clay::disk_faults {

// Makes the passing VFS SQLite's default, once; the store calls it.
void install();

void setFull(bool full);
bool full();

// The disk fills right after the store's nth persist (or step of a rescue,
// see PreferenceStore::persistCount); 0: never. The store calls notePersist
// after each of them.
void fillAfterPersist(std::int64_t n);
void notePersist(std::int64_t count);

}  // namespace clay::disk_faults
