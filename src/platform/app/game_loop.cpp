#include "platform/app/game_loop.h"

#include "platform/app/session.h"

namespace clay::app {

int runGame(const Options& options, const GameSetup& setup) {
    Session session(options, setup);
    if (session.open())
        while (session.frame()) session.pace();
    return session.close();
}

}  // namespace clay::app
