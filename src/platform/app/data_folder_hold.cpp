#include "platform/app/data_folder_hold.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/core/log.h"
#include "platform/store/data_folder.h"

namespace clay::app {

bool holdDataFolder(const Options& options) {
    const FolderLock& lock = DataFolder::hold();
    if (lock.held()) return true;
    if (lock.state() == FolderLock::State::CannotLock) {
        // A folder where no lock file can be made cannot be written by anyone
        // else either; the store says what it can and cannot keep.
        log::warning(lock.problem() + "; playing on without the lock");
        return true;
    }
    const std::string message = lock.problem() +
                                ". Only one copy of the game can use a data folder at a time: " +
                                "quit the other copy first (nothing was changed here).";
    log::error(message);
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool offscreen = options.offscreen || (driver && std::strcmp(driver, "offscreen") == 0);
    if (!offscreen) {
        // Needs no window and no SDL_Init; without a display it fails at once.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Clayspin is already running",
                                 message.c_str(), nullptr);
    }
    return false;
}

}  // namespace clay::app
