// One running game holds a data folder. Two copies of the game on one folder
// would each keep the store in memory and write only their own changes, so
// the last writer would win on the pot count, the index and the profile, and
// pots and coins would be lost without a word. A holder takes an advisory
// lock (flock) on the file "clayspin.lock" in the folder, without waiting,
// and keeps it until it is destroyed or the process ends, however it ends:
// the kernel drops the lock of a killed process, so a crash never leaves the
// folder locked.
//
// The lock file is created when missing and never removed (removing it would
// let a second holder lock a new file of the same name while the first still
// holds the old one). It holds the holder's process id as text, so that a
// refused holder can name it. It is opened without following links: a link
// in its place goes aside (clayspin.lock.corrupt, with a warning) and a new
// file is made; anything else but a regular file there is refused.
//
// A folder where the file cannot be made or opened (a read-only folder)
// cannot be held, but then nothing can write there either; the caller goes
// on with a warning. Flock locks of two open files conflict even inside one
// process, so tests can hold a folder and see a second holder refused.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace clay {

class FolderLock {
public:
    static constexpr const char* kFileName = "clayspin.lock";

    enum class State {
        Held,            // this holder has the folder
        InUseElsewhere,  // another holder has it now
        CannotLock,      // the lock file cannot be made or opened; nothing was locked
    };

    // Tries once, without waiting.
    static FolderLock take(const std::filesystem::path& folder);

    FolderLock() = default;
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }
    bool held() const { return state_ == State::Held; }
    // What went wrong when not held, ready for the log ("The data folder …
    // is in use by another running copy of the game (process 1234)").
    const std::string& problem() const { return problem_; }
    // The other holder's process id when known, else 0.
    pid_t holder() const { return holder_; }
    const std::filesystem::path& folder() const { return folder_; }

private:
    void release();

    int fd_ = -1;
    State state_ = State::CannotLock;
    std::string problem_;
    pid_t holder_ = 0;
    std::filesystem::path folder_;
};

}  // namespace clay
