// What the command line tells the game's scenes: which store build this run
// plays, the debug mode, whether the mediation test screen is wanted, and the
// file the remote settings are read from. The main loop sets them on the
// runtime's services (Services::configure) before the first scene is built;
// scene builders read them from Services::of(runtime).launch. Tests that
// build scenes get the defaults unless they set them first.
#pragma once

#include <filesystem>
#include <string>

namespace clay {

struct LaunchSettings {
    std::string store = "googleplay";
    bool debug = false;
    bool mediationTest = false;
    // Empty: "remote-settings.json" in the data folder.
    std::filesystem::path remoteSettingsFile;
};

}  // namespace clay
