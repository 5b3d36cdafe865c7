/*
 * Turns a resource name into a file by trying three spellings in each search folder and taking the
 * first regular file found. exists() and readText() check the name first, then walk the same
 * folders and spellings in the same order, so both settle on the same candidate. The override
 * folder is process-wide state, and folders() consults it anew on each call.
 */
#include "platform/store/resources.h"

#include <SDL.h>

#include <system_error>

#include "build_info.h"
#include "platform/store/files.h"

namespace clay::resources {
namespace fs = std::filesystem;

namespace {

fs::path& folderOverride() {
    static fs::path folder;
    return folder;
}

bool isSafeName(const fs::path& name) {
    if (name.empty() || name.is_absolute() || name.has_root_name() || name.has_root_directory())
        return false;
    for (const auto& part : name) {
        // Whole parts are compared, so "a..b" passes while "a/../b" is refused even though it
        // would end up inside the folder.
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

std::vector<fs::path> folders() {
    if (!folderOverride().empty()) return {folderOverride()};
    std::vector<fs::path> result;
    if (char* base = SDL_GetBasePath()) {
        result.push_back(fs::path(base) / "resources");
        SDL_free(base);
    }
    result.push_back(fs::path(build::kSourceDir) / "resources");
    return result;
}

void setFolderOverride(const fs::path& folder) {
    folderOverride() = folder;
}

bool exists(std::string_view name) {
    const fs::path relative(name);
    if (!isSafeName(relative)) return false;
    // The extension is appended, not substituted, so "v1.2" is tried as "v1.2.json".
    const std::string candidates[] = {std::string(name) + ".json", std::string(name) + ".txt",
                                      std::string(name)};
    for (const auto& folder : folders())
        for (const auto& candidate : candidates) {
            std::error_code error;
            if (fs::is_regular_file(folder / candidate, error)) return true;
        }
    return false;
}

Result<std::string> readText(std::string_view name) {
    const fs::path relative(name);
    if (!isSafeName(relative))
        return Failure{"resource name '" + std::string(name) + "' leaves the resources folder"};
    const std::string candidates[] = {std::string(name) + ".json", std::string(name) + ".txt",
                                      std::string(name)};
    for (const auto& folder : folders()) {
        for (const auto& candidate : candidates) {
            const fs::path path = folder / candidate;
            std::error_code error;
            if (!fs::is_regular_file(path, error)) continue;
            // The first match decides: if reading it fails, that failure is returned and later
            // candidates are not tried.
            return files::readWholeText(path, kMaxTextBytes);
        }
    }
    return Failure{"no resource named '" + std::string(name) + "'"};
}

}  // namespace clay::resources
