// The editor screen as the sandbox lays it out at the 1080 x 1920 reference: an
// element button template and a category tab template, and the four sub-panels
// at the screen's edges so the pot stays clear in the middle:
//   shaping     a hint at the top; a sheet with the preset strip, Reset and Fire
//   decoration  a hint and the price button at the top; the tab bar (parts,
//               colours, patterns, undo, camera) with the drawer above it that
//               holds the shared strip and the pattern category tabs
//   firing      a card with the kiln bar
//   camera      a hint; a sheet with the background tabs and strip, Back and Take Photo
// and the coin pop-up and the save pop-up (a name field whose two buttons wait
// for a name). Automation names: "PresetStrip", "CustomizationStrip",
// "BackgroundStrip", "PatternTabs", "BackgroundTabs", "PartsTab", "ColorsTab",
// "PatternsTab".
#pragma once

namespace clay {
class Runtime;
}

namespace clay::scenes {

class EditorSandbox;
class StudioPictures;

// Builds the editor canvas and fills the sandbox's references to it.
void buildEditorInterface(Runtime& rt, StudioPictures& pictures, EditorSandbox& sandbox);

}  // namespace clay::scenes
