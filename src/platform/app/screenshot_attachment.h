// The session's screenshots: a script's screenshots of the frame being drawn,
// read back (bars and all, as the player sees it) in the draw stage once the
// frame is drawn and written at once, and --screenshot's last frame, written
// at the end of the run. That last frame is read back only in the final frame
// when --frames says which one that is and no script may end the run sooner,
// else in every frame.
//
// A script's screenshot that cannot be written fails the run at once (exit 1,
// unless the script has failed already: its exit 3 stands); --screenshot
// fails the run at its end unless it has failed already. With no frame drawn
// there is no --screenshot, only a warning.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/app/exit_codes.h"
#include "platform/app/options.h"
#include "platform/core/image.h"

namespace clay {
class Renderer;
class Runtime;
}  // namespace clay

namespace clay::app {

class ScreenshotAttachment {
public:
    ScreenshotAttachment(const Options& options, Runtime& runtime, RunStatus& status,
                         std::function<bool()> scriptFailed);

    // A script's screenshot of the frame being drawn.
    void take(const std::string& file) { pending_.push_back(file); }
    // In the draw stage, once the frame is drawn.
    void frameDrawn(Renderer& renderer);
    void runEnded();

private:
    bool keepsThisFrame() const;

    const Options& options_;
    Runtime& runtime_;
    RunStatus& status_;
    std::function<bool()> scriptFailed_;
    std::vector<std::string> pending_;
    Image lastFrame_;
};

}  // namespace clay::app
