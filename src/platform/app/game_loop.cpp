/*
 * Drives one session from opening to closing; close() runs even when open() fails, since it gives
 * the exit code.
 */
#include "platform/app/game_loop.h"

#include "platform/app/session.h"
#include "platform/app/web_host.h"

namespace clay::app {

int runGame(const Options& options, const GameSetup& setup) {
#ifdef __EMSCRIPTEN__
    return runGameInBrowser(options, setup);
#endif
    Session session(options, setup);
    if (session.open())
        while (session.frame()) session.pace();
    return session.close();
}

}  // namespace clay::app
