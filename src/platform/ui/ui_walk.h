// The interface walk: visits every active object under the root canvases,
// canvases in drawing order, each object before its children, children in
// sibling order, so later visits lie over earlier ones. On the way down it
// does the layout: a root canvas is fitted to the screen, a ContentSizeFitter
// sizes its object, each RectTransform is placed in its parent's rectangle,
// and a layout group arranges its children before they are visited. Drawing,
// hit tests and the per-frame layout update are all walks, so each sees the
// interface exactly as it stands at that moment.
//
// Opacity (CanvasGroup alpha), interactability, raycast blocking and the clip
// of RectMask2D ancestors are carried down. The visitor must not add or
// remove objects.
#pragma once

#include <functional>

#include "platform/core/math.h"
#include "platform/render/ui_draw_list.h"
#include "platform/ui/rect_math.h"

namespace clay {
class Runtime;
class SceneObject;
}  // namespace clay

namespace clay::ui {

class Canvas;
class RectTransform;
struct UiParts;

struct UiVisit {
    SceneObject& object;
    RectTransform* rect;   // null for an object without one
    const UiParts& parts;  // its interface components
    Rect localRect;        // zero-size at the origin without a RectTransform
    const Mat4& world;     // local units to game pixels
    Canvas& canvas;        // the root canvas
    float alpha;           // product of the CanvasGroup alphas above and on it
    bool interactable;
    bool blocksRaycasts;
    const UiClipRect& clip;  // the clip of the masks above it (not its own)
};

using UiVisitor = std::function<void(const UiVisit&)>;

void walkCanvas(Canvas& canvas, Vec2 screenPixels, const UiVisitor& visitor);
void walkInterface(Runtime& runtime, Vec2 screenPixels, const UiVisitor& visitor);
// A walk that only lays out (the event system runs one before dispatching).
void updateLayout(Runtime& runtime, Vec2 screenPixels);
// The screen as Screen reports it.
Vec2 screenSize();

// The screen-aligned bounds of a local rectangle moved by `world`.
UiClipRect screenBounds(const Rect& local, const Mat4& world);
UiClipRect intersect(const UiClipRect& a, const UiClipRect& b);
bool clipContains(const UiClipRect& clip, Vec2 point);

}  // namespace clay::ui
