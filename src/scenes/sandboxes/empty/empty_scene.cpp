// An empty scene: what the game starts when nothing else is asked for, and a
// floor for headless runs.
#include "platform/runtime/runtime.h"

namespace clay::scenes {
namespace {
void buildEmpty(Runtime&) {}
}  // namespace
CLAY_SCENE("empty", buildEmpty);
}  // namespace clay::scenes
