// Builds the interface's part of a frame: every active root canvas, in
// sorting order, appends its graphics to the draw list in hierarchy order
// (children over parents, later siblings over earlier ones), in game pixels
// with the origin at the bottom-left. The list is appended to, not cleared.
// Graphics that are disabled, fully transparent after their groups' alpha, or
// clipped away entirely by a mask are left out. Called by the glue once per
// frame in the draw stage, after the game's updates.
#pragma once

#include "platform/render/ui_draw_list.h"

namespace clay {
class Runtime;
}

namespace clay::ui {

void buildDrawList(Runtime& runtime, int windowWidth, int windowHeight, UiDrawList& list);
// The same with the size Screen reports.
void buildDrawList(Runtime& runtime, UiDrawList& list);

}  // namespace clay::ui
