/*
 * Keeps an anchored rectangle and its object's local position in step, and marks cached layout and
 * bounds stale when either changes. A typical setter takes in any outside move of the transform,
 * copies the old layout, edits it and passes the copy to resized or moved. These write the
 * transform through placeIn, then compare old with new to decide how much to invalidate. Reads go
 * through adoptTransformMove as well, which is why the layout fields are mutable.
 */
#include "platform/ui/rect_transform.h"

#include "platform/runtime/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/layout_state.h"

namespace clay::ui {

namespace {
RectTransform* rectAbove(const SceneObject& object) {
    const SceneObject* parent = object.parent();
    return parent ? parent->getComponent<RectTransform>() : nullptr;
}

// The pivot counts as a size field because the local rectangle starts at -size * pivot.
// anchoredPosition is left out, since it shifts the rectangle without altering its local shape.
bool sizeFieldsDiffer(const RectLayout& a, const RectLayout& b) {
    return a.anchorMin != b.anchorMin || a.anchorMax != b.anchorMax || a.pivot != b.pivot ||
           a.sizeDelta != b.sizeDelta;
}
}  // namespace

void RectTransform::awake() {
    changed();
    markNeedsLayout();
}

void RectTransform::onEnable() {
    markNeedsLayout();
}

void RectTransform::onDisable() {
    markNeedsLayout();
}

// Only the parent is marked, as this rectangle's own cache goes away with it.
void RectTransform::onDestroy() {
    if (RectTransform* above = rectAbove(object())) above->markNeedsLayout();
}

void RectTransform::invalidateBoundsAbove() const {
    for (RectTransform* r = rectAbove(object()); r; r = rectAbove(r->object())) {
        const bool wasValid = r->cache_.boxesValid || r->cache_.boundsValid;
        r->cache_.boxesValid = false;
        // A mask's bounds are its own rectangle, so a change below cannot alter them or anything
        // further up. Its child boxes are still stale and were cleared above.
        if (r->cache_.boundsAreOwnRect && r->cache_.boundsValid) break;
        r->cache_.boundsValid = false;
        // A level that was already wholly stale is taken to have passed that on to its parents, so
        // the climb can end here.
        if (!wasValid) break;
    }
}

void RectTransform::markNeedsLayout() {
    cache_.needsLayout = true;
    cache_.boundsValid = false;
    cache_.boxesValid = false;
    invalidateBoundsAbove();
    // Only the direct parent is flagged, because its layout group may have to place this rectangle
    // again.
    if (RectTransform* above = rectAbove(object())) above->cache_.needsLayout = true;
    noteLayoutChange();
}

void RectTransform::resized(const RectLayout& before) {
    changed();
    // The size check comes first because markNeedsLayout covers everything a position change
    // needs. An offset setter can change both at once.
    if (sizeFieldsDiffer(before, layout_))
        markNeedsLayout();
    else if (before.anchoredPosition != layout_.anchoredPosition)
        moved(before);
}

// A pure move leaves this rectangle's local bounds valid, so only the boxes above go stale. The
// layout version rises only if a live layout group on the parent may have to put the rectangle
// back.
void RectTransform::moved(const RectLayout& before) {
    changed();
    if (before.anchoredPosition == layout_.anchoredPosition) return;
    invalidateBoundsAbove();
    // A layout group above places this rectangle itself.
    if (RectTransform* above = rectAbove(object()))
        for (const LayoutGroup* group : above->parts().layoutGroups)
            if (group->enabled() && !group->isDestroying()) {
                above->cache_.needsLayout = true;
                noteLayoutChange();
                break;
            }
}

// Serves editLayout, which layout groups and fitters use. Unlike markNeedsLayout it leaves the
// parent's flag and the layout version alone, so an edit made while laying out does not itself
// request another pass.
void RectTransform::noteEdit(const RectLayout& before) {
    if (sizeFieldsDiffer(before, layout_)) {
        cache_.needsLayout = true;
        cache_.boundsValid = false;
        cache_.boxesValid = false;
        invalidateBoundsAbove();
    } else if (before.anchoredPosition != layout_.anchoredPosition) {
        invalidateBoundsAbove();
    }
}

void RectTransform::adoptTransformMove() const {
    // Before the first placement there is no written position to compare with, and a canvas-driven
    // transform is not ours to interpret.
    if (!written_ || drivenByCanvas_) return;
    const Vec3 local = transform().localPosition();
    const Vec2 now{local.x, local.y};
    if (now == lastWritten_) return;
    // Measured from the reference used at the last write, not the parent's present rectangle, so a
    // parent resize is not mistaken for a move. With reference (50, 50) and position (10, 0), (60,
    // 50) was written; if the transform is now at (80, 50), the position becomes (30, 0).
    layout_.anchoredPosition = now - lastReference_;
    lastWritten_ = now;
}

void RectTransform::placeIn(const Rect& parentRect) {
    if (drivenByCanvas_) return;
    // Must precede the write below, which would otherwise erase an outside move, and must still
    // see the old lastReference_.
    adoptTransformMove();
    const Vec2 reference = referencePoint(parentRect, layout_);
    const Vec2 local = reference + layout_.anchoredPosition;
    const Vec3 old = transform().localPosition();
    transform().setLocalPosition({local.x, local.y, old.z});
    lastWritten_ = local;
    lastReference_ = reference;
    written_ = true;
}

void RectTransform::changed() {
    placeIn(parentRect());
}

const RectLayout& RectTransform::layout() const {
    adoptTransformMove();
    return layout_;
}

void RectTransform::setLayout(const RectLayout& layout) {
    const RectLayout before = layout_;
    layout_ = layout;
    written_ = false;  // the new anchoredPosition wins over the transform
    resized(before);
}

void RectTransform::setAnchorMin(Vec2 v) {
    adoptTransformMove();
    const RectLayout before = layout_;
    layout_.anchorMin = v;
    resized(before);
}

void RectTransform::setAnchorMax(Vec2 v) {
    adoptTransformMove();
    const RectLayout before = layout_;
    layout_.anchorMax = v;
    resized(before);
}

void RectTransform::setAnchors(Vec2 lo, Vec2 hi) {
    adoptTransformMove();
    const RectLayout before = layout_;
    layout_.anchorMin = lo;
    layout_.anchorMax = hi;
    resized(before);
}

void RectTransform::setPivot(Vec2 v) {
    adoptTransformMove();
    const RectLayout before = layout_;
    layout_.pivot = v;
    resized(before);
}

void RectTransform::mirrorHorizontally() {
    const Vec2 min = anchorMin();
    // The anchors swap roles so that min stays below max. Anchors 0 to 0.25 with pivot 0.2 and
    // position 30 become 0.75 to 1, 0.8 and -30.
    const Vec2 max = anchorMax();
    setAnchors({1.0f - max.x, min.y}, {1.0f - min.x, max.y});
    setPivot({1.0f - pivot().x, pivot().y});
    const Vec2 at = anchoredPosition();
    setAnchoredPosition({-at.x, at.y});
}

void RectTransform::setSizeDelta(Vec2 v) {
    adoptTransformMove();
    const RectLayout before = layout_;
    layout_.sizeDelta = v;
    resized(before);
}

Vec2 RectTransform::anchoredPosition() const {
    return layout().anchoredPosition;
}

void RectTransform::setAnchoredPosition(Vec2 v) {
    // Without this, a pending outside move would be adopted inside placeIn and overwrite v.
    adoptTransformMove();
    const RectLayout before = layout_;
    layout_.anchoredPosition = v;
    moved(before);
}

Vec3 RectTransform::anchoredPosition3D() const {
    const Vec2 p = anchoredPosition();
    return {p.x, p.y, transform().localPosition().z};
}

void RectTransform::setAnchoredPosition3D(Vec3 v) {
    const Vec3 local = transform().localPosition();
    // Keeps x and y as they are so the write does not look like an outside move; placeIn later
    // preserves this z.
    transform().setLocalPosition({local.x, local.y, v.z});
    setAnchoredPosition({v.x, v.y});
}

Vec2 RectTransform::offsetMin() const {
    return ui::offsetMin(layout());
}
Vec2 RectTransform::offsetMax() const {
    return ui::offsetMax(layout());
}

void RectTransform::setOffsetMin(Vec2 v) {
    adoptTransformMove();
    const RectLayout before = layout_;
    ui::setOffsetMin(layout_, v);
    resized(before);
}

void RectTransform::setOffsetMax(Vec2 v) {
    adoptTransformMove();
    const RectLayout before = layout_;
    ui::setOffsetMax(layout_, v);
    resized(before);
}

void RectTransform::setSizeWithCurrentAnchors(int axis, float size) {
    adoptTransformMove();
    const RectLayout before = layout_;
    // The parent's size is needed because sizeDelta is measured against the anchor box: a width of
    // 150 over a box 100 wide gives a sizeDelta of 50.
    ui::setSizeWithCurrentAnchors(layout_, parentRect(), axis, size);
    resized(before);
}

void RectTransform::setInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    adoptTransformMove();
    const RectLayout before = layout_;
    ui::setInsetAndSizeFromParentEdge(layout_, edge, inset, size);
    resized(before);
}

// Together with rect() this recurses up the parents until a canvas-driven rectangle or a parent
// without a RectTransform, so the cost grows with depth. placeIn takes a known parent rectangle
// instead.
Rect RectTransform::parentRect() const {
    const SceneObject* parent = object().parent();
    if (!parent) return Rect{};
    const auto* parentRect = parent->getComponent<RectTransform>();
    if (!parentRect) return Rect{};
    return parentRect->rect();
}

Rect RectTransform::rect() const {
    if (drivenByCanvas_) {
        // Runs before layout_ is read, so a layout the canvas sets here is the one used. Against
        // the empty parent the size is sizeDelta alone.
        if (auto* canvas = getComponent<Canvas>()) canvas->refresh();
        return localRect(Rect{}, layout_);
    }
    return localRect(parentRect(), layout());
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    const Rect r = rect();
    // Fetched after rect(), which may have refreshed a canvas that drives this transform.
    const Mat4 m = transform().localToWorldMatrix();
    auto at = [&m](float x, float y) { return Vec3(m * Vec4(x, y, 0.0f, 1.0f)); };
    return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height),
            at(r.x + r.width, r.y)};
}

// --- cloning ------------------------------------------------------------------------

Component* RectTransform::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<RectTransform>();
    made.drivenByCanvas_ = drivenByCanvas_;
    if (drivenByCanvas_)
        made.layout_ = layout_;  // the canvas drives it again when the copy wakes
    else
        made.setLayout(layout());  // layout() takes in a move of the transform first
    return &made;
}

}  // namespace clay::ui
