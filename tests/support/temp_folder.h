// Temporary folders for tests: a fresh folder under the system's temporary
// folder, removed with everything in it when the owner goes. ScopedDataFolder
// also makes it the game's data folder (and closes the shared preference
// store on both ends, so no store outlives its folder).
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/store/data_folder.h"
#include "platform/store/preference_store.h"

namespace clay::testing {

class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "clayspin-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        // Resolved, so tests can compare it with what the code under test resolves.
        path_ = std::filesystem::canonical(pattern);
    }
    ~TempFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& child) const {
        return path_ / child;
    }

private:
    std::filesystem::path path_;
};

class ScopedDataFolder : public TempFolder {
public:
    ScopedDataFolder() {
        PreferenceStore::closeShared();
        (void)DataFolder::set(path());
    }
    ~ScopedDataFolder() {
        PreferenceStore::closeShared();
        DataFolder::clear();
    }
};

}  // namespace clay::testing
