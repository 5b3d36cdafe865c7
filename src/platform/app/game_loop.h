// The main loop: builds the runtime, loads the first scene and runs frames
// until the game quits or --frames is reached. Returns the process exit code.
#pragma once

#include "platform/app/game_setup.h"
#include "platform/app/options.h"

namespace clay::app {

int runGame(const Options& options, const GameSetup& setup);

}  // namespace clay::app
