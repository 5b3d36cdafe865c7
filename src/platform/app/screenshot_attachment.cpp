/*
 * Queues the files a script asks for through take(), writes them all from a single readback once
 * the frame is drawn, and holds a copy for --screenshot until runEnded() writes it. Failures go
 * into the shared RunStatus, where an exit code already set is not replaced.
 */
#include "platform/app/screenshot_attachment.h"

#include "platform/app/output_files.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/renderer.h"
#include "platform/runtime/runtime.h"

namespace clay::app {

ScreenshotAttachment::ScreenshotAttachment(const Options& options, Runtime& runtime,
                                           RunStatus& status, std::function<bool()> scriptFailed)
    : options_(options),
      runtime_(runtime),
      status_(status),
      scriptFailed_(std::move(scriptFailed)) {}

bool ScreenshotAttachment::keepsThisFrame() const {
    if (options_.screenshot.empty()) return false;
    // With --frames 100 and no script, frames counted below 100 are not kept.
    return !options_.frames || !options_.script.empty() || Time::frameCount() >= *options_.frames;
}

void ScreenshotAttachment::frameDrawn(Renderer& renderer) {
    const bool keep = keepsThisFrame();
    if (pending_.empty() && !keep) return;
    Image frame = renderer.readFrame();
    for (const auto& file : pending_) {
        if (writeScreenshot(file, frame) || !status_.ok()) continue;
        if (!scriptFailed_()) status_.exitCode = kExitCannotRun;
        runtime_.quit();
    }
    pending_.clear();
    // Moved only after the queue is done, because the loop above still reads the frame.
    if (keep) lastFrame_ = std::move(frame);
}

void ScreenshotAttachment::runEnded() {
    if (options_.screenshot.empty()) return;
    if (lastFrame_.empty()) {
        log::warning("No frame was drawn, so there is no screenshot for '" + options_.screenshot +
                     "'");
    } else if (!writeScreenshot(options_.screenshot, lastFrame_) && status_.ok()) {
        status_.exitCode = kExitCannotRun;
    }
}

}  // namespace clay::app
