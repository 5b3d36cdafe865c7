#include "platform/app/monkey_attachment.h"

#include <cstdio>

#include "platform/runtime/runtime.h"
#include "platform/ui/selectable.h"

namespace clay::app {
namespace {
// What a player would aim at: every live widget that takes a press.
std::vector<SceneObject*> pressableWidgets(Runtime& runtime) {
    std::vector<SceneObject*> widgets;
    for (SceneObject* root : runtime.roots())
        for (ui::Selectable* widget : root->getComponentsInChildren<ui::Selectable>())
            if (widget->isActiveAndEnabled() && widget->isInteractable())
                widgets.push_back(&widget->object());
    return widgets;
}
}  // namespace

MonkeyAttachment::MonkeyAttachment(std::uint32_t seed, std::vector<std::string> avoid,
                                   std::vector<std::string> favour, ScriptHost& host,
                                   Runtime& runtime)
    : runtime_(runtime),
      monkey_(
          seed, std::move(avoid), host, [&runtime] { return pressableWidgets(runtime); },
          std::move(favour)) {
    // The monkey's back keys reach the main menu's quit: the run goes on.
    runtime_.refuseQuits(true);
}

void MonkeyAttachment::runEnding() {
    std::printf("%s; the game asked to quit %d times\n", monkey_.summary().c_str(),
                runtime_.refusedQuits());
    std::fflush(stdout);
    runtime_.refuseQuits(false);
}

}  // namespace clay::app
