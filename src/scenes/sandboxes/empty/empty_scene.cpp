// An empty scene: what the game starts when nothing else is asked for, and a
// floor for headless runs.
#include "platform/runtime/runtime.h"
#include "scenes/sandboxes/sandbox_scenes.h"

namespace clay::scenes {
void buildEmpty(Runtime&) {}
}  // namespace clay::scenes
