// The whole run of the game as the desktop plays it: a session opened, its
// frames run one after another with the frame-rate cap between them, then
// closed (session.h). Returns the process exit code.
#pragma once

#include "platform/app/game_setup.h"
#include "platform/app/options.h"

namespace clay::app {

int runGame(const Options& options, const GameSetup& setup);

}  // namespace clay::app
