/*
 * Lays out and visits the interface with one recursive routine, visitNode, which runs in two
 * modes. A layout pass places rectangles, arranges groups and stores what it learned in each
 * RectTransform's WalkCache; a visiting pass leaves placing alone and hands each node to the
 * visitor. The public walks call ensureLayout first, which compares the runtime's stamp with the
 * current versions and screen and runs a pass only on a difference. World matrix, group state and
 * clip travel down by value, while subtree bounds come back up through the caches and let later
 * walks skip hidden children.
 */
#include "platform/ui/ui_walk.h"

#include <algorithm>

#include "platform/core/screen.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/layout_state.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"

namespace clay::ui {
namespace {
// State handed from parent to child. visitNode takes it by value, so what a node changes reaches
// its descendants but not its siblings.
struct Carried {
    Mat4 world;
    Rect parentRect;
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    UiClipRect clip;
};

// Settings of one pass. A layout pass has no visitor, and a visiting pass leaves `layout`, `full`
// and `hierarchyChanged` false.
struct Walk {
    Vec2 screen;
    const UiVisitor* visitor = nullptr;
    bool layout = false;            // place, fit and arrange on the way
    bool full = false;              // every rectangle, nothing skipped
    bool hierarchyChanged = false;  // children may have come, gone or moved
};

// What a layout pass needs to know to tell whether the last one still holds.
struct LayoutStamp {
    const Runtime* runtime = nullptr;
    std::uint64_t layout = 0;
    std::uint64_t hierarchy = 0;
    Vec2 screen{0.0f};
    bool valid = false;
};

// Finds the runtime's stamp or adds one that is not valid yet, which makes its first ensureLayout
// run a pass. Adding may move the vector's storage, so a returned reference must not be kept
// across a call for a runtime not seen before.
LayoutStamp& stampOf(const Runtime& runtime) {
    static std::vector<LayoutStamp> stamps;
    for (LayoutStamp& s : stamps)
        if (s.runtime == &runtime) return s;
    stamps.push_back(LayoutStamp{&runtime});
    return stamps.back();
}

// Null when no entry is usable. With several layout groups or masks on one object, only the first
// usable one counts.
template <class T>
T* firstEnabled(const std::vector<T*>& list) {
    for (T* t : list)
        if (t->enabled() && !t->isDestroying()) return t;
    return nullptr;
}

void fitContent(SceneObject& object, const UiParts& parts, RectTransform& rect,
                const Rect& parentRect) {
    for (const ContentSizeFitter* fitter : parts.fitters) {
        if (!fitter->enabled() || fitter->isDestroying()) continue;
        const ContentSizeFitter::FitMode modes[2] = {fitter->horizontalFit, fitter->verticalFit};
        // Axis 0 is written before axis 1 is measured, so a height that depends on the width sees
        // the fitted one. The return below the loop leaves any further fitters unused.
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

// Under a carried alpha of 0.5, a group with alpha 0.4 gives 0.2; with ignoreParentGroups it gives
// 0.4. Groups apply in component order, so an ignoring one also discards what earlier groups on
// the same object set.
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

// The bounds of a rectangle moved by `m`, as a rectangle in the target space.
Rect boundsUnder(const Rect& r, const Mat4& m) {
    // All four corners are moved because a rotation can make any of them the extreme one: a 2 x 2
    // square turned by 45 degrees needs a box about 2.83 wide. The first corner seeds both limits,
    // as starting from zero would pull the origin into the bounds.
    const Vec2 corners[4] = {r.min(), {r.x + r.width, r.y}, r.max(), {r.x, r.y + r.height}};
    Vec2 lo{0.0f}, hi{0.0f};
    for (int i = 0; i < 4; ++i) {
        const Vec4 p = m * Vec4(corners[i], 0.0f, 1.0f);
        const Vec2 q{p.x, p.y};
        lo = i == 0 ? q : glm::min(lo, q);
        hi = i == 0 ? q : glm::max(hi, q);
    }
    return Rect::fromMinMax(lo, hi);
}

Rect unite(const Rect& a, const Rect& b) {
    return Rect::fromMinMax(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
}

// Strict comparisons: a box that ends at 100 and one that starts at 100 still count as meeting, so
// a child that just touches the clip is visited.
bool disjoint(const Rect& a, const Rect& b) {
    return a.x + a.width < b.x || b.x + b.width < a.x || a.y + a.height < b.y ||
           b.y + b.height < a.y;
}

// The clip (screen pixels, a pixel wider all round against rounding) in a node's local space.
Rect clipIn(const UiClipRect& clip, const Mat4& world) {
    const Rect screen{clip.x - 1.0f, clip.y - 1.0f, clip.width + 2.0f, clip.height + 2.0f};
    // For a rotated node this is the box around the turned clip, larger than the clip itself.
    // Culling against it may keep a hidden child but does not drop a visible one.
    return boundsUnder(screen, glm::inverse(world));
}

// Whether the children differ from those seen last (and remembers them).
bool childrenChanged(const SceneObject& object, RectTransform::WalkCache& cache) {
    const int n = object.childCount();
    bool same = static_cast<int>(cache.children.size()) == n;
    // Order counts, so swapping two siblings is a change. Activity is compared as well, because a
    // child switched off or being destroyed changes the set a layout group has to arrange.
    for (int i = 0; same && i < n; ++i) {
        const SceneObject* child = object.child(i);
        same = cache.children[static_cast<size_t>(i)] == child &&
               cache.childActive[static_cast<size_t>(i)] ==
                   (child->activeSelf() && !child->isDestroying());
    }
    if (same) return false;
    cache.children.resize(static_cast<size_t>(n));
    cache.childActive.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const SceneObject* child = object.child(i);
        cache.children[static_cast<size_t>(i)] = child;
        cache.childActive[static_cast<size_t>(i)] = child->activeSelf() && !child->isDestroying();
    }
    return true;
}

// Finds an axis along which the boxes only move one way (a list, a strip, a grid filled in
// rows), so that the ones a clip shows can be found by halving.
void orderBoxes(RectTransform::WalkCache& cache) {
    cache.searchAxis = -1;
    const auto& b = cache.boxes;
    // Both edges must run the same way, since the lookup halves once on the minimum and once on
    // the maximum. Equal neighbours fit either direction: a grid of three columns and two rows has
    // x at 0, 100, 200, 0, which breaks both ways, but y at 0, 0, 0, -100, which runs down, giving
    // axis 1 with `ascending` false.
    for (int axis = 0; axis < 2 && cache.searchAxis < 0; ++axis) {
        bool up = true, down = true;
        for (size_t i = 1; i < b.size() && (up || down); ++i) {
            const float lo0 = b[i - 1].box.min()[axis], lo1 = b[i].box.min()[axis];
            const float hi0 = b[i - 1].box.max()[axis], hi1 = b[i].box.max()[axis];
            up = up && lo1 >= lo0 && hi1 >= hi0;
            down = down && lo1 <= lo0 && hi1 <= hi0;
        }
        if (up || down) {
            cache.searchAxis = axis;
            cache.ascending = up;
        }
    }
}

void visitNode(SceneObject& object, Canvas& canvas, Carried carried, bool isRoot, Walk& walk);

void visitChild(SceneObject& child, Canvas& canvas, const Carried& carried, Walk& walk) {
    visitNode(child, canvas, carried, false, walk);
}

// The children under a clip: those whose bounds lie outside it are skipped, unless they
// need layout. Keeps the boxes of the children for the next walk.
void visitClippedChildren(SceneObject& object, RectTransform* rect, Canvas& canvas,
                          const Carried& carried, Walk& walk, bool visitAll) {
    const Rect clipLocal = clipIn(carried.clip, carried.world);
    if (rect && !visitAll) {
        RectTransform::WalkCache& cache = rect->walkCache();
        // The stored boxes are used without looking at the children's own caches, so boxesValid
        // must be false as soon as one of them is out of date.
        if (cache.boxesValid && cache.searchAxis >= 0) {
            const int axis = cache.searchAxis;
            const auto& boxes = cache.boxes;
            const float lo = clipLocal.min()[axis], hi = clipLocal.max()[axis];
            auto endsBefore = [&](const RectTransform::WalkCache::ChildBox& c) {
                return cache.ascending ? c.box.max()[axis] < lo : c.box.min()[axis] > hi;
            };
            auto startsBefore = [&](const RectTransform::WalkCache::ChildBox& c) {
                return cache.ascending ? c.box.min()[axis] <= hi : c.box.max()[axis] >= lo;
            };
            // For boxes 100 wide at 0, 100, 200 and so on, and a clip from 250 to 450, `first` is
            // the box at 200, the first to reach 250, and `last` is the one at 500, the first to
            // start beyond 450. Three children remain. Descending boxes use the mirrored tests.
            const auto first = std::partition_point(boxes.begin(), boxes.end(), endsBefore);
            const auto last = std::partition_point(first, boxes.end(), startsBefore);
            for (auto it = first; it != last; ++it) {
                // The halving settled one axis only; this drops boxes that miss the clip on the
                // other.
                if (disjoint(it->box, clipLocal)) continue;
                if (SceneObject* child = object.child(it->index))
                    visitChild(*child, canvas, carried, walk);
            }
            return;
        }
    }
    RectTransform::WalkCache* cache = rect ? &rect->walkCache() : nullptr;
    if (cache) cache->boxes.clear();
    // Becomes false at the first active child without usable bounds. The loop still visits the
    // remaining children, but an incomplete set of boxes must not serve the next lookup.
    bool known = cache != nullptr;
    for (int i = 0; i < object.childCount(); ++i) {
        SceneObject& child = *object.child(i);
        if (child.isDestroying() || !child.activeInHierarchy()) continue;
        RectTransform* childRect = child.getComponent<RectTransform>();
        bool culled = false;
        if (!visitAll && childRect) {
            const RectTransform::WalkCache& c = childRect->walkCache();
            // A child is culled only on valid bounds, so one that was never measured gets visited
            // and can be measured then.
            if (c.boundsValid && !(walk.layout && c.needsLayout)) {
                const Rect box = boundsUnder(c.bounds, child.transform().localMatrix());
                culled = disjoint(box, clipLocal);
            }
        }
        if (!culled) visitChild(child, canvas, carried, walk);
        if (!known) continue;
        if (!childRect || !childRect->walkCache().boundsValid) {
            known = false;
            continue;
        }
        // Recorded after the visit, which may have just renewed the child's bounds. The index is
        // the sibling index, as inactive children leave gaps in the list.
        cache->boxes.push_back(
            {i, boundsUnder(childRect->walkCache().bounds, child.transform().localMatrix())});
    }
    if (!cache) return;
    cache->boxesValid = known && !walk.full;
    if (cache->boxesValid) orderBoxes(*cache);
}

// The order matters: a node is fitted and placed, its group arranges the children, the visitor
// sees it, its mask narrows the clip, and then the children are walked. Its bounds come last
// because they are built from the children's.
void visitNode(SceneObject& object, Canvas& canvas, Carried carried, bool isRoot, Walk& walk) {
    if (object.isDestroying() || !object.activeInHierarchy()) return;
    RectTransform* rect = object.getComponent<RectTransform>();
    UiParts collected;
    // Without a RectTransform there is no cache to hold the parts, so they are collected into a
    // local on each visit.
    if (!rect) collected.collect(object);
    const UiParts& parts = rect ? rect->parts() : collected;
    // Read before this node's own mask joins the clip: an outermost mask cannot be culled itself
    // and needs no bounds.
    const bool underClip = carried.clip.enabled;
    Rect local;
    if (isRoot) {
        canvas.refresh(walk.screen);
        local = rect ? rect->rect() : Rect{};
        carried.world = object.transform().localToWorldMatrix();
    } else {
        if (rect) {
            if (walk.layout) {
                // Fitting edits the layout values that placeIn then turns into a position, so it
                // has to come first.
                fitContent(object, parts, *rect, carried.parentRect);
                rect->placeIn(carried.parentRect);
            }
            local = rect->rectIn(carried.parentRect);
        }
        carried.world = carried.world * object.transform().localMatrix();
    }
    // Whether every child must be walked: the layout of this one changed under them.
    bool visitAll = walk.full;
    if (rect && walk.layout) {
        RectTransform::WalkCache& cache = rect->walkCache();
        const bool rectChanged = !cache.placedOnce || !(cache.lastLocal == local);
        // childrenChanged also stores the new child list, and the short circuit spares the
        // comparison while the hierarchy version stands still.
        const bool childrenMoved =
            (walk.hierarchyChanged || walk.full) && childrenChanged(object, cache);
        if (LayoutGroup* group = firstEnabled(parts.layoutGroups))
            if (walk.full || cache.needsLayout || rectChanged || childrenMoved ||
                group->needsArrange(local)) {
                group->arrange(local);
                group->noteArranged(local);
            }
        visitAll = visitAll || rectChanged || childrenMoved;
        // Boxes and bounds were measured with the old rectangle or children; kept, they would cull
        // by outdated positions.
        if (childrenMoved || rectChanged || walk.full) {
            cache.boxesValid = false;
            cache.boundsValid = false;
        }
        // Cleared after arranging but before the children are walked, so a mark set during their
        // walk survives for the next pass.
        cache.needsLayout = false;
        cache.placedOnce = true;
        cache.lastLocal = local;
    }
    applyGroups(parts, carried);

    if (walk.visitor) {
        // Holds references to locals of this call, so a visitor must copy what it wants to keep.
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
        (*walk.visitor)(visit);
    }
    const bool masked = firstEnabled(parts.masks) != nullptr;
    if (masked) {
        const UiClipRect own = screenBounds(local, carried.world);
        // Nested masks can only narrow the clip. The visitor has already run, so the mask's own
        // graphic is cut by outer masks alone.
        carried.clip = carried.clip.enabled ? intersect(carried.clip, own) : own;
    }
    carried.parentRect = local;
    if (carried.clip.enabled) {
        visitClippedChildren(object, rect, canvas, carried, walk, visitAll);
    } else {
        for (int i = 0; i < object.childCount(); ++i)
            visitChild(*object.child(i), canvas, carried, walk);
    }
    // Under a clip, the subtree's bounds let the next walk skip it while it is out of sight.
    if (!rect || !underClip) return;
    RectTransform::WalkCache& cache = rect->walkCache();
    // A full pass keeps no bounds, so the next ordinary walk visits these nodes and measures them
    // again.
    if (walk.full) {
        cache.boundsValid = false;
        return;
    }
    if (cache.boundsValid) return;
    cache.boundsAreOwnRect = masked;
    // Children of a mask show only inside its rectangle, so that rectangle stands for the whole
    // subtree. Otherwise the children's boxes are added: a node from 0 to 100 with a child from 80
    // to 150 gets 0 to 150. If the boxes are incomplete, the bounds stay invalid and the subtree
    // is not skipped.
    if (masked) {
        cache.bounds = local;
    } else if (cache.boxesValid || object.childCount() == 0) {
        Rect bounds = local;
        for (const auto& c : cache.boxes) bounds = unite(bounds, c.box);
        cache.bounds = bounds;
    } else {
        return;
    }
    cache.boundsValid = true;
}

void walkRoot(Canvas& canvas, Walk& walk) {
    visitNode(canvas.object(), canvas, Carried{}, true, walk);
}

void layoutPass(Runtime& runtime, Vec2 screen, bool full) {
    LayoutStamp& stamp = stampOf(runtime);
    Walk walk;
    walk.screen = screen;
    walk.layout = true;
    walk.full = full;
    walk.hierarchyChanged = !stamp.valid || stamp.hierarchy != SceneObject::hierarchyVersion();
    noteLayoutPass();
    for (Canvas* canvas : sortedRootCanvases(runtime)) walkRoot(*canvas, walk);
    // The versions are read after the walk, so counts that fitting and arranging moved themselves
    // are taken as handled and do not start another pass.
    stamp.layout = layoutVersion();
    stamp.hierarchy = SceneObject::hierarchyVersion();
    stamp.screen = screen;
    stamp.valid = true;
}
}  // namespace

Vec2 screenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

UiClipRect screenBounds(const Rect& local, const Mat4& world) {
    const Rect r = boundsUnder(local, world);
    return UiClipRect{r.x, r.y, r.width, r.height, true};
}

// Rectangles that do not meet give a zero size: 0 to 100 with 150 to 200 has x0 = 150 and x1 =
// 100, and the width is clamped from -50 to 0. The result stays enabled, since a disabled clip
// would mean no clipping at all.
UiClipRect intersect(const UiClipRect& a, const UiClipRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width),
                y1 = std::min(a.y + a.height, b.y + b.height);
    return UiClipRect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0), true};
}

// Both edges are inclusive, so a clip from 0 to 100 contains 100.
bool clipContains(const UiClipRect& clip, Vec2 p) {
    if (!clip.enabled) return true;
    return p.x >= clip.x && p.y >= clip.y && p.x <= clip.x + clip.width &&
           p.y <= clip.y + clip.height;
}

bool ensureLayout(Runtime& runtime, Vec2 screen, bool lookAtContent) {
    // Scanned before the stamp is compared and on every call, so version changes the scan makes
    // are seen by the test below.
    const bool inputsChanged = scanLayoutInputs(lookAtContent);
    const LayoutStamp& stamp = stampOf(runtime);
    if (!inputsChanged && stamp.valid && stamp.layout == layoutVersion() &&
        stamp.hierarchy == SceneObject::hierarchyVersion() && stamp.screen == screen)
        return false;
    layoutPass(runtime, screen, false);
    return true;
}

// Runs the pass whatever the scan or the stamp says.
void forceLayout(Runtime& runtime, Vec2 screen) {
    scanLayoutInputs(true);
    layoutPass(runtime, screen, true);
}

void walkCanvas(Canvas& canvas, Vec2 screen, const UiVisitor& visitor) {
    // Brings all root canvases of the runtime up to date, although only this one is visited.
    ensureLayout(canvas.object().runtime(), screen, false);
    Walk walk;
    walk.screen = screen;
    walk.visitor = &visitor;
    walkRoot(canvas, walk);
}

void walkInterface(Runtime& runtime, Vec2 screen, const UiVisitor& visitor, bool lookAtContent) {
    ensureLayout(runtime, screen, lookAtContent);
    Walk walk;
    walk.screen = screen;
    walk.visitor = &visitor;
    for (Canvas* canvas : sortedRootCanvases(runtime)) walkRoot(*canvas, walk);
}

void updateLayout(Runtime& runtime, Vec2 screen) {
    ensureLayout(runtime, screen, true);
}

}  // namespace clay::ui
