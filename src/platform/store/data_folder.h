// The application's private data folder: saves, photographs, the preference
// database and the device identifier live here. By default it is SDL's
// per-user preference folder for organisation "clayspin" and application
// "clayspin"; the game's --data-dir replaces it (set() before anything is
// stored). The folder is created when missing and held as an absolute path
// with links resolved and no trailing separator.
//
// resolve() is the gate for every path that comes from stored data: the path
// (relative paths count from the data folder) is normalised with links
// followed, and it must then name something strictly inside the folder. A
// path that leaves it through "..", through a link or by being absolute
// elsewhere is refused, and so is a dangling link (writing through it would
// land wherever it points).
//
// One running game holds its folder (hold(), see FolderLock): the game takes
// it before it reads or writes anything there, and a second copy on the same
// folder is refused.
#pragma once

#include <filesystem>

#include "platform/core/result.h"
#include "platform/store/folder_lock.h"

namespace clay {

class DataFolder {
public:
    // Empty: SDL's per-user preference folder. Creates the folder. A folder
    // that cannot be created is still taken (every file operation in it will
    // then fail with a warning) and the failure is returned. A hold on
    // another folder is let go.
    static Status set(const std::filesystem::path& folder);
    // Holds the folder in use for this process until clear() or set() of
    // another folder (a second call answers the first hold), and once held
    // removes the temporary files that killed whole-file writes left in it.
    // Refused while another process holds it.
    static const FolderLock& hold();
    // Forgets the folder and lets go of its hold: the next path() resolves
    // the default again.
    static void clear();
    // The folder in use; resolves the default on first use.
    static const std::filesystem::path& path();
    // SDL's per-user preference folder, created by SDL; a folder under the
    // working directory when SDL has none.
    static std::filesystem::path defaultPath();

    static Result<std::filesystem::path> resolve(const std::filesystem::path& candidate);
    static bool contains(const std::filesystem::path& candidate) { return resolve(candidate).ok(); }

    // The same gate for any folder (which must be absolute and resolved).
    static Result<std::filesystem::path> resolveInside(const std::filesystem::path& folder,
                                                       const std::filesystem::path& candidate);
};

}  // namespace clay
