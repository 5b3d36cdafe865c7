// The game's entry point: parse the command line and hand over to the loop.
#include <cstdio>
#include <string>

#include "build_info.h"
#include "content/drawn_ahead.h"
#include "platform/app/exit_codes.h"
#include "platform/app/game_loop.h"
#include "platform/app/options.h"

int main(int argc, char** argv) {
    auto parsed = clay::app::parseOptions(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "clayspin: %s\n\n%s", parsed.error.c_str(), parsed.helpText.c_str());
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
    return clay::app::runGame(parsed.options);
}
