// The interface walk: visits every active object under the root canvases,
// canvases in drawing order, each object before its children, children in
// sibling order, so later visits lie over earlier ones.
//
// Layout is a walk of its own, run only when something it depends on changed
// (layout_state.h): a root canvas is fitted to the screen, a ContentSizeFitter
// sizes its object, each RectTransform is placed in its parent's rectangle,
// and a layout group arranges its children before they are visited (again
// only when its rectangle, settings, children or their sizes changed). The
// event system asks for it once a frame before dispatching; drawing and hit
// tests ask too (ensureLayout) and so see the interface as it stands, but
// when nothing changed they only read the layout.
//
// Under a mask (RectMask2D, a scroll rect's viewport) a child whose subtree
// lies wholly outside the clip is skipped, by the bounds its subtree had at
// the last walk; a subtree that needs layout is laid out even when hidden.
// Children are looked up by halving when their bounds run one way (a list, a
// strip, a grid), so a long list costs what it shows. A transform moved
// directly (an animation) inside a hidden subtree is not seen until that
// subtree is laid out again.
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

// Walks after bringing the layout up to date (see ensureLayout).
void walkCanvas(Canvas& canvas, Vec2 screenPixels, const UiVisitor& visitor);
void walkInterface(Runtime& runtime, Vec2 screenPixels, const UiVisitor& visitor,
                   bool lookAtContent = false);
// Lays out what changed since the last layout, if anything did; true when it laid out.
// `lookAtContent` also compares the sizes texts and pictures ask of fitters and line
// groups (the event system and the draw list do; hit tests in between do not).
bool ensureLayout(Runtime& runtime, Vec2 screenPixels, bool lookAtContent);
// ensureLayout with content (the event system runs it before dispatching).
void updateLayout(Runtime& runtime, Vec2 screenPixels);
// Lays out every rectangle, as if nothing had been laid out before (tests compare).
void forceLayout(Runtime& runtime, Vec2 screenPixels);
// The screen as Screen reports it.
Vec2 screenSize();

// The screen-aligned bounds of a local rectangle moved by `world`.
UiClipRect screenBounds(const Rect& local, const Mat4& world);
UiClipRect intersect(const UiClipRect& a, const UiClipRect& b);
bool clipContains(const UiClipRect& clip, Vec2 point);

}  // namespace clay::ui
