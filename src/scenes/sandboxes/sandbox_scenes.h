// The builders of the developers' sandboxes, which the game's scene table
// lists (scenes/scene_table.cpp), each defined at the bottom of its scene's file.
#pragma once

namespace clay {
class Runtime;
}

namespace clay::scenes {

void buildSandbox(Runtime& rt);         // sandbox/sandbox_scene.cpp
void buildEditorScene(Runtime& rt);     // editor/editor_scene.cpp
void buildWheelSandbox(Runtime& rt);    // wheel/wheel_scene.cpp
void buildPopUps(Runtime& rt);          // popups/popups_scene.cpp
void buildAuctionScene(Runtime& rt);    // auction/auction_scene.cpp
void buildStageSandbox(Runtime& rt);    // stage/stage_scene.cpp
void buildCatalogue(Runtime& rt);       // catalogue/catalogue_scene.cpp
void buildEmpty(Runtime& rt);           // empty/empty_scene.cpp
void buildScreensSandbox(Runtime& rt);  // screens/screens_scene.cpp

}  // namespace clay::scenes
