// The session's monkey (--monkey SEED, see monkey.h): steps among the
// runtime's input sources right after the script, through the script's host,
// aiming at the scene's live, interactable widgets. While it plays the
// runtime refuses the game's quits (its back keys reach the main menu's
// quit) and counts them; at the end of the run it prints its summary on
// standard output and lets quits through again.
#pragma once

#include <string>
#include <vector>

#include "platform/app/monkey.h"

namespace clay {
class Runtime;
}

namespace clay::app {

class MonkeyAttachment {
public:
    MonkeyAttachment(std::uint32_t seed, std::vector<std::string> avoid,
                     std::vector<std::string> favour, ScriptHost& host, Runtime& runtime);

    // In the runtime's input sources.
    void feedInput() { monkey_.step(); }
    // Before the game is told it quits.
    void runEnding();

private:
    Runtime& runtime_;
    Monkey monkey_;
};

}  // namespace clay::app
