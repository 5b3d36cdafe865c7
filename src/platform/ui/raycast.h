// Hit tests of the interface at a screen point (game pixels, origin
// bottom-left). A graphic is hit when it is active and enabled, is a
// raycastTarget, its groups block raycasts, the point lies in its rectangle
// and inside the clip of every mask above it. Hits are ordered topmost first:
// higher canvases over lower ones, and within a canvas later-drawn graphics
// over earlier ones. The alpha of a graphic does not matter: an invisible
// raycast target still catches the finger.
//
// The free functions read the current runtime and Input; game code calls
// them after the input stage (in its updates).
#pragma once

#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace clay {
class Runtime;
class SceneObject;
}  // namespace clay

namespace clay::ui {

class Canvas;
class Graphic;

struct UiHit {
    SceneObject* object = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    Vec2 localPoint{0.0f};  // in the graphic's local space
};

std::vector<UiHit> raycastAll(Runtime& runtime, Vec2 screenPoint);
std::optional<UiHit> raycast(Runtime& runtime, Vec2 screenPoint);
// The hit object followed by its parents, up to and including the root canvas.
std::vector<SceneObject*> hitChain(const UiHit& hit);

// Whether the touch with this finger id is over an interface element (false when there is no such
// touch).
bool isPointerOverGameObject(int fingerId);
// Whether the pointer (mouse, or the first finger on a touch screen) is over an interface element.
bool isPointerOverGameObject();
// Whether any current touch is over an interface element.
bool isAnyTouchOverGameObject();
// Whether anything of the interface lies under this screen point.
bool isOverInterface(Vec2 screenPoint);

}  // namespace clay::ui
