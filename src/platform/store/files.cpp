#include "platform/store/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/store/data_folder.h"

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

fs::path temporaryBeside(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    // Hidden, and named for its target, its writer and the attempt.
    std::string name(1, '.');
    name += target.filename().string();
    name += ".tmp-";
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(counter++);
    return target.parent_path() / name;
}

}  // namespace

Result<Bytes> readWhole(const fs::path& path, size_t maxBytes) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) return systemFailure("cannot open", path);
    struct stat info {};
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
    const fs::path temporary = temporaryBeside(path);
    // The usual permissions under the umask, like any file the user makes.
    FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (file.get() < 0) return systemFailure("cannot create", temporary);

    auto fail = [&](const std::string& what) -> Status {
        const std::string message = what + " " + temporary.string() + ": " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return Failure{message};
    };
    if (auto written = writeAll(file.get(), bytes); !written) {
        ::unlink(temporary.c_str());
        return Failure{"cannot write " + temporary.string() + ": " + written.error()};
    }
    if (::fsync(file.get()) != 0) return fail("cannot flush");
    if (file.close() != 0) return fail("cannot close");
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string message = "cannot rename " + temporary.string() + " to " + path.string() +
                                    ": " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return Failure{message};
    }
    // The rename itself is durable only once the folder is flushed.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() < 0 || ::fsync(directory.get()) != 0)
        return systemFailure("cannot flush folder", folder);
    return {};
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
