// Whole files: read with a size limit, write atomically.
// writeAtomic writes a temporary file in the target's folder, flushes it to
// the disk, renames it over the target and flushes the folder, so a reader
// (or the next start after a crash) sees the old file or the new one, never a
// mix. The target's folder must exist. readWhole refuses anything that is not
// a regular file and, before reading, a file larger than maxBytes.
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

Result<Bytes> readDataFile(const std::filesystem::path& path, size_t maxBytes = kDefaultMaxBytes);
Status writeDataFile(const std::filesystem::path& path, ByteView bytes);

}  // namespace clay::files
