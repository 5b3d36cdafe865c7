/*
 * Turns an advisory lock on one file into an owning object. take() opens the file, confirms that
 * it is a regular one, locks it without waiting and only then writes the process id into it. Each
 * refusal fills in the problem text and returns an object without a descriptor. The open
 * descriptor is the lock itself, so moves hand it over and release() gives it up.
 */
#include "platform/store/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/core/log.h"

namespace clay {
namespace fs = std::filesystem;

namespace {

// O_NOFOLLOW turns a link at the last path component into ELOOP, which take() tests for.
// O_NONBLOCK keeps the open from waiting on a named pipe, and O_CLOEXEC keeps a program started by
// exec from inheriting the descriptor and holding the lock on.
constexpr int kOpenFlags = O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;

// Reads without holding the lock, so the text may be empty or old. Leading digits count, "1234\n"
// giving 1234; an empty file, a first character that is no digit, or a number too large for pid_t
// gives 0.
pid_t holderNamedIn(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    pid_t pid = 0;
    const std::string_view digits(text, static_cast<size_t>(n));
    const auto end = digits.find_first_not_of("0123456789");
    const std::string_view number = digits.substr(0, end);
    if (std::from_chars(number.data(), number.data() + number.size(), pid).ec != std::errc() ||
        pid <= 0)
        return 0;
    return pid;
}

// A link in place of the lock file is never followed (locking and writing
// the file it leads to); it goes aside under a free name, with a warning.
bool moveLinkAside(const fs::path& file) {
    std::error_code error;
    if (fs::symlink_status(file, error).type() != fs::file_type::symlink) return false;
    const std::string base = file.string() + ".corrupt";
    std::string aside = base;
    // Tries ".corrupt", then ".corrupt-2", ".corrupt-3" and so on, because rename would replace an
    // earlier file of that name.
    for (int n = 2; fs::symlink_status(aside, error).type() != fs::file_type::not_found; ++n)
        aside = base + "-" + std::to_string(n);
    fs::rename(file, aside, error);
    if (error) return false;
    log::warning(file.string() + " is a link, not a file; it is not followed: moved it aside as " +
                 aside);
    return true;
}

}  // namespace

FolderLock FolderLock::take(const fs::path& folder) {
    FolderLock lock;
    lock.folder_ = folder;
    const fs::path file = folder / kFileName;
    // Read and write to note this holder; a lock file of another user's that
    // can only be read still locks.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | kOpenFlags, 0644);
    if (fd < 0 && errno == ELOOP && moveLinkAside(file))
        fd = ::open(file.c_str(), O_RDWR | O_CREAT | kOpenFlags, 0644);
    // Without O_CREAT, so a missing file still fails here.
    if (fd < 0 && (errno == EACCES || errno == EROFS))
        fd = ::open(file.c_str(), O_RDONLY | kOpenFlags);
    if (fd < 0) {
        const int reason = errno;
        lock.problem_ =
            "The data folder " + folder.string() + " cannot be locked: " +
            (reason == ELOOP ? file.string() + " is a link"
                             : std::string(std::strerror(reason)) + " (" + file.string() + ")");
        return lock;
    }
    // Owned from here on, so the refusals below close it through release().
    lock.fd_ = fd;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        lock.problem_ = "The data folder " + folder.string() +
                        " cannot be locked: " + file.string() + " is not a regular file";
        lock.release();
        return lock;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        if (reason == EWOULDBLOCK) {
            lock.state_ = State::InUseElsewhere;
            // Must come before release(), which closes the descriptor it reads from.
            lock.holder_ = holderNamedIn(fd);
            lock.problem_ = "The data folder " + folder.string() +
                            " is in use by another running copy of the game" +
                            (lock.holder_ > 0 ? " (process " + std::to_string(lock.holder_) + ")"
                                              : std::string());
        } else {
            lock.problem_ = "The data folder " + folder.string() +
                            " cannot be locked: " + std::strerror(reason);
        }
        lock.release();
        return lock;
    }
    lock.state_ = State::Held;
    // Best effort: only a refused holder's message reads it.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Comes after the lock, so a refused process cannot wipe the holder's number. On a read-only
    // descriptor ftruncate fails and the old text stays, but the lock is held all the same.
    if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
    return lock;
}

FolderLock::~FolderLock() {
    release();
}

// The source is left with -1, so its destructor does not close the descriptor now owned here.
FolderLock::FolderLock(FolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      state_(std::exchange(other.state_, State::CannotLock)),
      problem_(std::move(other.problem_)),
      holder_(other.holder_),
      folder_(std::move(other.folder_)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
        state_ = std::exchange(other.state_, State::CannotLock);
        problem_ = std::move(other.problem_);
        holder_ = other.holder_;
        folder_ = std::move(other.folder_);
    }
    return *this;
}

void FolderLock::release() {
    // Closing the only descriptor of the open file drops the lock.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    // InUseElsewhere survives, so take() can release and still report why it was refused.
    if (state_ == State::Held) state_ = State::CannotLock;
}

}  // namespace clay
