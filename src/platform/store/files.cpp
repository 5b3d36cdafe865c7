#include "platform/store/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/store/data_folder.h"
#include "platform/store/disk_faults.h"

namespace clay::files {
namespace fs = std::filesystem;

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closes now so the caller sees the error of the last write-back.
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

Failure systemFailure(const std::string& what, const fs::path& path) {
    return Failure{what + " " + path.string() + ": " + std::strerror(errno)};
}

Status writeAll(int fd, ByteView bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Failure{std::strerror(errno)};
        }
        done += static_cast<size_t>(n);
    }
    return {};
}

constexpr std::string_view kTemporaryPrefix = ".clayspin-tmp-";

// Hidden, and named for its writer and the attempt only, so that a target
// whose name is near the system's limit still has room for it.
fs::path temporaryBeside(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    std::string name(kTemporaryPrefix);
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(counter++);
    return target.parent_path() / name;
}

// The writer's process id when the name is one of our temporary files.
std::optional<pid_t> temporaryWriter(std::string_view name) {
    if (!name.starts_with(kTemporaryPrefix)) return std::nullopt;
    name.remove_prefix(kTemporaryPrefix.size());
    const size_t dash = name.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == name.size()) return std::nullopt;
    pid_t pid = 0;
    const char* end = name.data() + dash;
    if (std::from_chars(name.data(), end, pid).ptr != end || pid <= 0) return std::nullopt;
    unsigned attempt = 0;
    const char* last = name.data() + name.size();
    if (std::from_chars(end + 1, last, attempt).ptr != last) return std::nullopt;
    return pid;
}

bool isRunningElsewhere(pid_t pid) {
    if (pid == ::getpid()) return false;
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISLNK(mode)) return "a link";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "something else";
}

// A whole-file write may replace a regular file or fill an empty name, and
// nothing else: renaming over a device node or a link would destroy it.
Status checkReplaceable(const fs::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return {};
        return systemFailure("cannot inspect", path);
    }
    if (S_ISREG(info.st_mode)) return {};
    return Failure{"will not rename over " + path.string() + ": it is " + kindOf(info.st_mode) +
                   ", not a regular file"};
}

}  // namespace

Result<Bytes> readWhole(const fs::path& path, size_t maxBytes) {
    // Without waiting: opening a named pipe that has no writer would block.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat info {};
    if (file.get() < 0) {
        // A socket, say, cannot be opened at all; say what it is.
        const int reason = errno;
        if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
            return Failure{path.string() + " is not a regular file"};
        errno = reason;
        return systemFailure("cannot open", path);
    }
    if (::fstat(file.get(), &info) != 0) return systemFailure("cannot inspect", path);
    if (!S_ISREG(info.st_mode)) return Failure{path.string() + " is not a regular file"};
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        return Failure{path.string() + " has " + std::to_string(info.st_size) +
                       " bytes, more than the limit of " + std::to_string(maxBytes)};
    }
    // One byte more than the size seen, so that a file that grew since is
    // noticed without a second allocation for the common case.
    Bytes bytes(static_cast<size_t>(info.st_size) + 1);
    size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (done > maxBytes) {
                return Failure{path.string() + " grew beyond the limit of " +
                               std::to_string(maxBytes)};
            }
            bytes.resize(std::min(maxBytes + 1, bytes.size() * 2));
        }
        const ssize_t n = ::read(file.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return systemFailure("cannot read", path);
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    if (done > maxBytes)
        return Failure{path.string() + " grew beyond the limit of " + std::to_string(maxBytes)};
    bytes.resize(done);
    return bytes;
}

Result<std::string> readWholeText(const fs::path& path, size_t maxBytes) {
    auto bytes = readWhole(path, maxBytes);
    if (!bytes) return Failure{bytes.error()};
    return textOf(*bytes);
}

Status writeAtomic(const fs::path& path, ByteView bytes) {
    if (!path.has_filename()) return Failure{"cannot write " + path.string() + ": not a file name"};
    if (auto replaceable = checkReplaceable(path); !replaceable) return replaceable;
    // The usual permissions under the umask, like any file the user makes. A
    // name left behind by an earlier process with our number is skipped.
    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 16; ++attempt) {
        temporary = temporaryBeside(path);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    FileDescriptor file(fd);
    if (file.get() < 0) return systemFailure("cannot create", temporary);

    auto fail = [&](const std::string& what) -> Status {
        const std::string message = what + " " + temporary.string() + ": " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return Failure{message};
    };
    if (disk_faults::full()) {
        ::unlink(temporary.c_str());
        return Failure{"cannot write " + temporary.string() + ": " + std::strerror(ENOSPC)};
    }
    if (auto written = writeAll(file.get(), bytes); !written) {
        ::unlink(temporary.c_str());
        return Failure{"cannot write " + temporary.string() + ": " + written.error()};
    }
    if (::fsync(file.get()) != 0) return fail("cannot flush");
    if (file.close() != 0) return fail("cannot close");
    // Once more, as close to the rename as can be: the target may have
    // changed while the data was written.
    if (auto replaceable = checkReplaceable(path); !replaceable) {
        ::unlink(temporary.c_str());
        return replaceable;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string message = "cannot rename " + temporary.string() + " to " + path.string() +
                                    ": " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return Failure{message};
    }
    // The rename itself is durable only once the folder is flushed.
    return syncFolder(path.has_parent_path() ? path.parent_path() : fs::path("."));
}

Status syncFile(const fs::path& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (file.get() < 0 || ::fsync(file.get()) != 0) return systemFailure("cannot flush", path);
    return {};
}

Status syncFolder(const fs::path& folder) {
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() < 0 || ::fsync(directory.get()) != 0)
        return systemFailure("cannot flush folder", folder);
    return {};
}

size_t removeStaleTemporaries(const fs::path& folder) {
    size_t removed = 0;
    std::error_code error;
    fs::recursive_directory_iterator entries(folder, fs::directory_options::skip_permission_denied,
                                             error);
    for (; !error && entries != fs::recursive_directory_iterator(); entries.increment(error)) {
        const auto writer = temporaryWriter(entries->path().filename().string());
        if (!writer || isRunningElsewhere(*writer)) continue;
        std::error_code ignored;
        if (entries->is_regular_file(ignored) && fs::remove(entries->path(), ignored)) ++removed;
    }
    return removed;
}

Result<Bytes> readDataFile(const fs::path& path, size_t maxBytes) {
    auto resolved = DataFolder::resolve(path);
    if (!resolved) return Failure{resolved.error()};
    return readWhole(*resolved, maxBytes);
}

Status writeDataFile(const fs::path& path, ByteView bytes) {
    auto resolved = DataFolder::resolve(path);
    if (!resolved) return Failure{resolved.error()};
    return writeAtomic(*resolved, bytes);
}

}  // namespace clay::files
