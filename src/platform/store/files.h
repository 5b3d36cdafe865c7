// Whole files: read with a size limit, write atomically.
// writeAtomic writes a temporary file in the target's folder, flushes it to
// the disk, renames it over the target and flushes the folder, so a reader
// (or the next start after a crash) sees the old file or the new one, never a
// mix. The target's folder must exist, and the target must be a regular file
// or nothing: a folder, a link, a device or a pipe is never replaced.
// readWhole opens without waiting (a named pipe with no writer would block
// for ever), refuses anything that is not a regular file and, before
// reading, a file larger than maxBytes.
//
// Temporary files are named ".clayspin-tmp-<process id>-<n>", short whatever
// the target's name. A write killed half way leaves one behind;
// removeStaleTemporaries (run when the data folder is set) deletes those whose
// writer is no longer running.
// The DataFile variants first pass the path through DataFolder::resolve: use
// them for every path that comes from stored data.
// Failures carry the system's message; nothing is logged here.
#pragma once

#include <filesystem>
#include <string>

#include "platform/core/bytes.h"
#include "platform/core/result.h"

namespace clay::files {

inline constexpr size_t kDefaultMaxBytes = 64u << 20;

Result<Bytes> readWhole(const std::filesystem::path& path, size_t maxBytes = kDefaultMaxBytes);
Result<std::string> readWholeText(const std::filesystem::path& path,
                                  size_t maxBytes = kDefaultMaxBytes);
Status writeAtomic(const std::filesystem::path& path, ByteView bytes);
inline Status writeAtomic(const std::filesystem::path& path, std::string_view text) {
    return writeAtomic(path, bytesOf(text));
}

// Flushes a file's data to the disk, or a folder's entries (a rename or a
// new name in it becomes durable only then).
Status syncFile(const std::filesystem::path& path);
Status syncFolder(const std::filesystem::path& folder);

// Removes, in the folder and every folder below it, the temporary files of
// whole-file writes whose process has ended (or is this one, which must have
// no write under way). Returns how many it removed.
size_t removeStaleTemporaries(const std::filesystem::path& folder);

Result<Bytes> readDataFile(const std::filesystem::path& path, size_t maxBytes = kDefaultMaxBytes);
Status writeDataFile(const std::filesystem::path& path, ByteView bytes);

}  // namespace clay::files
