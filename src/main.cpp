// The game's entry point: parse the command line and hand over to the loop.
#include <cstdio>
#include <string>

#include "build_info.h"
#include "content/drawn_ahead.h"
#include "content/house_ads.h"
#include "content/window_icon.h"
#include "platform/app/exit_codes.h"
#include "platform/app/game_loop.h"
#include "platform/app/options.h"
#include "platform/core/log.h"
#include "platform/render/window.h"
#include "scenes/scene_table.h"

int main(int argc, char** argv) {
    auto parsed = clay::app::parseOptions(
        argc, argv, {"clayspin", "Clayspin: throw, fire, paint and sell pots."});
    if (!parsed.error.empty()) {
        clay::log::error(parsed.error);
        if (parsed.showHelp) std::fprintf(stderr, "\n%s", parsed.helpText.c_str());
        return clay::app::kExitBadRequest;
    }
    if (parsed.options.help) {
        std::printf("%s", parsed.helpText.c_str());
        return 0;
    }
    if (parsed.options.version) {
        std::printf("clayspin %s\n", clay::build::kVersion);
        return 0;
    }
    // "Main Game" (and the consent before it) starts with the studio's pictures:
    // they are drawn while the window and the renderer are made.
    const std::string& scene = parsed.options.scene;
    if (scene.empty() || scene == "Consent" || scene == "Main Game")
        clay::content::startDrawingAhead();
    // The title bar and the task bar show the game's own picture.
    if (!parsed.options.offscreen) clay::Window::setIcon(clay::content::drawWindowIcon(64));
    clay::app::GameSetup setup;
    setup.title = "Clayspin";
    setup.scenes = clay::scenes::sceneTable();
    setup.firstScenes = clay::scenes::firstScenes();
    setup.houseAds = clay::content::houseAdLook();
    return clay::app::runGame(parsed.options, setup);
}
