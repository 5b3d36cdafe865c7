/*
 * Walks a canvas's object tree depth first, laying out each active object and then handing it to
 * the visitor. visitNode does the work: it settles the object's rectangle and world matrix,
 * arranges its layout group, folds in its CanvasGroups, calls the visitor, and then recurses with
 * its own rectangle as the children's parent rectangle. A parent must be finished before its
 * children because they are placed from its result. The public entry points differ in how many
 * canvases they walk and whether a visitor is given.
 */
#include "platform/ui/ui_walk.h"

#include <algorithm>

#include "platform/core/screen.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"

namespace clay::ui {
namespace {
// What a parent passes down. visitNode takes it by value, so changes made for one object reach its
// descendants but not its siblings.
struct Carried {
    Mat4 world;
    Rect parentRect;
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    UiClipRect clip;
};

template <class T>
T* firstEnabled(const std::vector<T*>& list) {
    for (T* t : list)
        if (t->enabled() && !t->isDestroying()) return t;
    return nullptr;
}

// Applies the first usable fitter and ignores later ones. Axis 0 takes horizontalFit and axis 1
// verticalFit; an Unconstrained axis keeps its size.
void fitContent(SceneObject& object, const UiParts& parts, RectTransform& rect,
                const Rect& parentRect) {
    for (const ContentSizeFitter* fitter : parts.fitters) {
        if (!fitter->enabled() || fitter->isDestroying()) continue;
        const ContentSizeFitter::FitMode modes[2] = {fitter->horizontalFit, fitter->verticalFit};
        for (int axis = 0; axis < 2; ++axis) {
            if (modes[axis] == ContentSizeFitter::FitMode::Unconstrained) continue;
            const float size = modes[axis] == ContentSizeFitter::FitMode::MinSize
                                   ? layoutMinSize(object, axis)
                                   : layoutPreferredSize(object, axis);
            rect.editLayout(parentRect, [&](RectLayout& l) {
                setSizeWithCurrentAnchors(l, parentRect, axis, size);
            });
        }
        return;
    }
}

// With a carried alpha of 0.5, a group of 0.8 gives 0.4; if it ignores its parents it gives 0.8.
// Several groups on one object are applied in component order, so an ignoring one also discards
// those before it.
void applyGroups(const UiParts& parts, Carried& c) {
    for (const CanvasGroup* group : parts.groups) {
        if (!group->enabled() || group->isDestroying()) continue;
        if (group->ignoreParentGroups) {
            c.alpha = group->alpha;
            c.interactable = group->interactable;
            c.blocksRaycasts = group->blocksRaycasts;
        } else {
            c.alpha *= group->alpha;
            c.interactable = c.interactable && group->interactable;
            c.blocksRaycasts = c.blocksRaycasts && group->blocksRaycasts;
        }
    }
}

void visitNode(SceneObject& object, Canvas& canvas, Carried carried, bool isRoot, Vec2 screen,
               const UiVisitor& visitor) {
    // Returning here skips the whole subtree, layout included.
    if (object.isDestroying() || !object.activeInHierarchy()) return;
    RectTransform* rect = object.getComponent<RectTransform>();
    // Holds the lists for an object that has no RectTransform to cache them. It must outlive the
    // visitor call, because parts refers to it.
    UiParts collected;
    if (!rect) collected.collect(object);
    const UiParts& parts = rect ? rect->parts() : collected;
    Rect local;
    if (isRoot) {
        // The refresh comes first because it fits the canvas to the screen; the rectangle and
        // matrix are read afterwards.
        canvas.refresh(screen);
        local = rect ? rect->rect() : Rect{};
        carried.world = object.transform().localToWorldMatrix();
    } else {
        if (rect) {
            // The fitter changes the size that placeIn and rectIn then work from, and the local
            // matrix below is read only once the object has been placed.
            fitContent(object, parts, *rect, carried.parentRect);
            rect->placeIn(carried.parentRect);
            local = rect->rectIn(carried.parentRect);
        }
        carried.world = carried.world * object.transform().localMatrix();
    }
    if (rect)
        if (LayoutGroup* group = firstEnabled(parts.layoutGroups)) group->arrange(local);
    applyGroups(parts, carried);

    if (visitor) {
        const UiVisit visit{object,
                            rect,
                            parts,
                            local,
                            carried.world,
                            canvas,
                            carried.alpha,
                            carried.interactable,
                            carried.blocksRaycasts,
                            carried.clip};
        visitor(visit);
    }
    // Done after the visitor has run, so a mask clips its descendants and not its own object.
    if (firstEnabled(parts.masks)) {
        const UiClipRect own = screenBounds(local, carried.world);
        carried.clip = carried.clip.enabled ? intersect(carried.clip, own) : own;
    }
    carried.parentRect = local;
    for (int i = 0; i < object.childCount(); ++i)
        visitNode(*object.child(i), canvas, carried, false, screen, visitor);
}
}  // namespace

Vec2 screenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

UiClipRect screenBounds(const Rect& local, const Mat4& world) {
    const Vec2 corners[4] = {local.min(),
                             {local.x + local.width, local.y},
                             local.max(),
                             {local.x, local.y + local.height}};
    // The first corner replaces these zeros; otherwise the bounds would always stretch to include
    // the origin.
    Vec2 lo{0.0f}, hi{0.0f};
    for (int i = 0; i < 4; ++i) {
        const Vec4 p = world * Vec4(corners[i], 0.0f, 1.0f);
        const Vec2 q{p.x, p.y};
        lo = i == 0 ? q : glm::min(lo, q);
        hi = i == 0 ? q : glm::max(hi, q);
    }
    return UiClipRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y, true};
}

// Does not look at the inputs' enabled flags, so callers check them first. Spans 0 to 100 and 150
// to 200 give x0 = 150 and x1 = 100, and the width is held at 0 rather than -50. The empty result
// stays enabled and so still clips.
UiClipRect intersect(const UiClipRect& a, const UiClipRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width),
                y1 = std::min(a.y + a.height, b.y + b.height);
    return UiClipRect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0), true};
}

bool clipContains(const UiClipRect& clip, Vec2 p) {
    if (!clip.enabled) return true;
    return p.x >= clip.x && p.y >= clip.y && p.x <= clip.x + clip.width &&
           p.y <= clip.y + clip.height;
}

void walkCanvas(Canvas& canvas, Vec2 screen, const UiVisitor& visitor) {
    visitNode(canvas.object(), canvas, Carried{}, true, screen, visitor);
}

void walkInterface(Runtime& runtime, Vec2 screen, const UiVisitor& visitor) {
    for (Canvas* canvas : Canvas::rootCanvases(runtime)) walkCanvas(*canvas, screen, visitor);
}

// The null visitor becomes an empty std::function, which visitNode tests before calling.
void updateLayout(Runtime& runtime, Vec2 screen) {
    walkInterface(runtime, screen, nullptr);
}

}  // namespace clay::ui
