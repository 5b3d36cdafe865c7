// The builders of the shipped scenes, which the game's scene table lists
// (scenes/scene_table.cpp), each defined at the bottom of its scene's file.
#pragma once

namespace clay {
class Runtime;
}

namespace clay::scenes {

void buildConsent(Runtime& rt);        // shell/consent_scene.cpp
void buildMainGameScene(Runtime& rt);  // main_game/main_game_scene.cpp
void buildCrashScene(Runtime& rt);     // shell/crash_scene.cpp

}  // namespace clay::scenes
