/*
 * Connects the script runner to the session's frame loop and passes its exit code on to the
 * RunStatus.
 */
#include "platform/app/script_attachment.h"

#include "platform/core/time.h"
#include "platform/runtime/runtime.h"

namespace clay::app {

ScriptAttachment::ScriptAttachment(Runtime& runtime, std::vector<ScriptEvent> events, bool endsRun,
                                   std::function<void(const std::string&)> screenshot,
                                   ScriptWindow window)
    : runtime_(runtime),
      host_(runtime, std::move(screenshot), std::move(window)),
      runner_(std::move(events), host_),
      endsRun_(endsRun) {}

void ScriptAttachment::feedInput() {
    runner_.step(Time::time(), Time::deltaTime());
}

void ScriptAttachment::frameShown() {
    if (endsRun_ && runner_.finished()) runtime_.quit();
}

void ScriptAttachment::runEnded(RunStatus& status) {
    // What is pending is judged only in a run that is good so far. The second check also picks up
    // a failure from an earlier step.
    if (status.ok()) runner_.runEnded(Time::time());
    if (status.ok() && runner_.failed()) status.exitCode = runner_.exitCode();
}

}  // namespace clay::app
