// The game's scene table in a test's runtime, as the session gives it to the
// game's: a test then loads scenes by name, and the game's own scene changes
// (consent to "Main Game", a locked version to "CrashScene") find them.
#pragma once

#include <string>

#include "platform/runtime/harness.h"
#include "scenes/scene_table.h"

namespace clay::testing {

inline void addGameScenes(Runtime& runtime) {
    runtime.addScenes(scenes::sceneTable());
}

// Builds the game's scene `name` now, with the whole table added first.
inline bool loadGameScene(SceneHarness& harness, const std::string& name) {
    addGameScenes(harness.runtime());
    return harness.load(name);
}

}  // namespace clay::testing
