// The session's script runner (--script): steps the script among the
// runtime's input sources, so what it injects is read in the same frame, and
// after a frame is shown ends an offscreen run whose script is done (nobody
// could take over from it). At the end of the run what is still due fails
// it. Its script host is the monkey's too. Without --script it plays no
// events and never ends the run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/app/exit_codes.h"
#include "platform/app/script.h"
#include "platform/app/script_host.h"

namespace clay::app {

class ScriptAttachment {
public:
    // `screenshot` takes the script's screenshots of the frame being drawn; `window` resizes
    // and minimizes the session's window.
    ScriptAttachment(Runtime& runtime, std::vector<ScriptEvent> events, bool endsRun,
                     std::function<void(const std::string&)> screenshot, ScriptWindow window = {});

    ScriptHost& host() { return host_; }
    bool failed() const { return runner_.failed(); }

    // In the runtime's input sources.
    void feedInput();
    // After the frame has been shown.
    void frameShown();
    // After the game has been told it quits: the script's own failure, if the run has none yet.
    void runEnded(RunStatus& status);

private:
    Runtime& runtime_;
    GameScriptHost host_;
    ScriptRunner runner_;
    bool endsRun_;
};

}  // namespace clay::app
