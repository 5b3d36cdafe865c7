/*
 * Keeps one data folder and one lock on it for the whole process, both in function-local statics.
 * set() creates the folder, resolves it and records it; path() falls back to the default when
 * nothing is recorded, and hold() locks whatever path() gives. Stored paths pass through
 * resolveInside(), which compares them with the folder only after links and ".." are resolved.
 */
#include "platform/store/data_folder.h"

#include <SDL.h>
#include <unistd.h>

#include <optional>
#include <system_error>

#include "platform/core/log.h"
#include "platform/store/files.h"

namespace clay {
namespace fs = std::filesystem;

namespace {

constexpr const char* kOrganisation = "clayspin";
constexpr const char* kApplication = "clayspin";

// Empty until set() runs, and again after clear().
std::optional<fs::path>& current() {
    static std::optional<fs::path> folder;
    return folder;
}

FolderLock& heldLock() {
    static FolderLock lock;
    return lock;
}

fs::path withoutTrailingSeparator(fs::path p) {
    // "/data/clay/" has an empty filename, so its parent "/data/clay" is taken; "/" has no
    // relative part and stays as it is.
    if (!p.has_filename() && p.has_relative_path()) p = p.parent_path();
    return p;
}

// Compares whole components, not text: "/data/clay2/a" is not under "/data/clay". The folder
// itself does not count either, since at least one non-empty component must remain after the
// shared ones.
bool isStrictlyUnder(const fs::path& inner, const fs::path& folder) {
    auto i = inner.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++i) {
        if (f->empty()) continue;  // a trailing separator
        if (i == inner.end() || *i != *f) return false;
    }
    for (; i != inner.end(); ++i) {
        if (!i->empty()) return true;
    }
    return false;
}

// weakly_canonical keeps a dangling link in the part it could not resolve:
// refuse it, since opening the path would follow the link.
Status checkNoDanglingLink(const fs::path& resolved) {
    fs::path prefix;
    for (const auto& part : resolved) {
        prefix /= part;
        std::error_code error;
        const auto status = fs::symlink_status(prefix, error);
        // Once a prefix does not exist, nothing below it can, so the rest holds no links.
        if (status.type() == fs::file_type::not_found) return {};
        if (status.type() == fs::file_type::symlink) {
            return Failure{"path " + resolved.string() + " goes through a link that leads nowhere"};
        }
    }
    return {};
}

}  // namespace

fs::path DataFolder::defaultPath() {
    // SDL allocates the string, so it is freed once the path has copied it.
    if (char* pref = SDL_GetPrefPath(kOrganisation, kApplication)) {
        fs::path folder = withoutTrailingSeparator(pref);
        SDL_free(pref);
        return folder;
    }
    log::warning(std::string("No per-user preference folder (") + SDL_GetError() +
                 "); keeping data under the working directory");
    std::error_code error;
    return fs::current_path(error) / "clayspin-data";
}

Status DataFolder::set(const fs::path& folder) {
    fs::path chosen = folder.empty() ? defaultPath() : folder;
    std::error_code error;
    fs::create_directories(chosen, error);
    if (error) {
        const std::string message =
            "data folder " + chosen.string() + " cannot be created: " + error.message();
        log::warning(message);
        // The folder is recorded even on failure, so path() always has something to return. The
        // message is built first because fs::absolute reuses the error code.
        current() = withoutTrailingSeparator(fs::absolute(chosen, error));
        heldLock() = FolderLock();
        return Failure{message};
    }
    // canonical() needs an existing path, hence the creation above.
    fs::path resolved = fs::canonical(chosen, error);
    if (error) {
        const std::string message =
            "data folder " + chosen.string() + " cannot be resolved: " + error.message();
        log::warning(message);
        current() = withoutTrailingSeparator(fs::absolute(chosen, error));
        heldLock() = FolderLock();
        return Failure{message};
    }
    current() = withoutTrailingSeparator(resolved);
    // Compared after resolving, so setting the same folder again under another spelling keeps the
    // hold.
    if (heldLock().folder() != *current()) heldLock() = FolderLock();
    return {};
}

const FolderLock& DataFolder::hold() {
    FolderLock& lock = heldLock();
    if (lock.held() && lock.folder() == path()) return lock;
    lock = FolderLock::take(path());
    // Temporary files are removed only once the lock is held; before that they could belong to
    // another running copy's unfinished writes.
    if (!lock.held()) return lock;
    log::info("The data folder " + path().string() + " is held by this game (process " +
              std::to_string(::getpid()) + ")");
    // Writes killed half way leave their temporary files behind.
    if (const size_t removed = files::removeStaleTemporaries(path()); removed > 0) {
        log::info("Removed " + std::to_string(removed) + " unfinished temporary files from " +
                  path().string());
    }
    return lock;
}

void DataFolder::clear() {
    current().reset();
    heldLock() = FolderLock();
}

const fs::path& DataFolder::path() {
    // The result can be dropped because set() records a folder on failure too.
    if (!current()) (void)set({});
    return *current();
}

Result<fs::path> DataFolder::resolve(const fs::path& candidate) {
    return resolveInside(path(), candidate);
}

Result<fs::path> DataFolder::resolveInside(const fs::path& folder, const fs::path& candidate) {
    if (candidate.empty()) return Failure{"empty path"};
    const fs::path joined = candidate.is_absolute() ? candidate : folder / candidate;
    std::error_code error;
    // The weak form accepts a file that does not exist yet, as a first save needs. With the folder
    // "/data/clay", "../x" becomes "/data/x" and is refused below.
    fs::path resolved = fs::weakly_canonical(joined, error);
    if (error)
        return Failure{"path " + joined.string() + " cannot be resolved: " + error.message()};
    if (!isStrictlyUnder(resolved, folder)) {
        return Failure{"path " + candidate.string() + " lies outside the data folder " +
                       folder.string()};
    }
    if (auto links = checkNoDanglingLink(resolved); !links) return Failure{links.error()};
    return resolved;
}

}  // namespace clay
