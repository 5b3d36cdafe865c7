/*
 * Keeps an anchored layout and the object's local position in step, in both directions. Most
 * setters first take in a direct move of the transform, then edit the layout, then place the
 * result through changed() and placeIn(). The last written position and its reference point are
 * the shared memory that tells an outside move from the class's own write. While a canvas drives
 * the object, both directions are switched off and the layout is used as given.
 */
#include "platform/ui/rect_transform.h"

#include "platform/runtime/scene_object.h"
#include "platform/ui/canvas.h"

namespace clay::ui {

void RectTransform::awake() {
    changed();
}

// Compares the transform with the last position written here; a difference means someone else
// moved it, and the old reference point turns it into an anchoredPosition. With reference (100,
// 50), a move to (130, 50) becomes (30, 0). Before the first write there is nothing to compare
// with, so the layout stands.
void RectTransform::adoptTransformMove() const {
    if (!written_ || drivenByCanvas_) return;
    const Vec3 local = transform().localPosition();
    const Vec2 now{local.x, local.y};
    if (now == lastWritten_) return;
    layout_.anchoredPosition = now - lastReference_;
    lastWritten_ = now;
}

void RectTransform::placeIn(const Rect& parentRect) {
    if (drivenByCanvas_) return;
    // Must come before the write below, which would otherwise overwrite an outside move.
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
    layout_ = layout;
    written_ = false;  // the new anchoredPosition wins over the transform
    changed();
}

void RectTransform::setAnchorMin(Vec2 v) {
    adoptTransformMove();
    layout_.anchorMin = v;
    changed();
}

void RectTransform::setAnchorMax(Vec2 v) {
    adoptTransformMove();
    layout_.anchorMax = v;
    changed();
}

void RectTransform::setAnchors(Vec2 lo, Vec2 hi) {
    adoptTransformMove();
    layout_.anchorMin = lo;
    layout_.anchorMax = hi;
    changed();
}

void RectTransform::setPivot(Vec2 v) {
    adoptTransformMove();
    layout_.pivot = v;
    changed();
}

void RectTransform::setSizeDelta(Vec2 v) {
    adoptTransformMove();
    layout_.sizeDelta = v;
    changed();
}

Vec2 RectTransform::anchoredPosition() const {
    return layout().anchoredPosition;
}

void RectTransform::setAnchoredPosition(Vec2 v) {
    // Without this, placeIn would find the pending move and put it over the value just set.
    adoptTransformMove();
    layout_.anchoredPosition = v;
    changed();
}

Vec3 RectTransform::anchoredPosition3D() const {
    const Vec2 p = anchoredPosition();
    return {p.x, p.y, transform().localPosition().z};
}

void RectTransform::setAnchoredPosition3D(Vec3 v) {
    const Vec3 local = transform().localPosition();
    // Only z changes here; x and y are written back as they were, so this write is not itself
    // taken for an outside move, and the placing that follows keeps the new z.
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
    ui::setOffsetMin(layout_, v);
    changed();
}

void RectTransform::setOffsetMax(Vec2 v) {
    adoptTransformMove();
    ui::setOffsetMax(layout_, v);
    changed();
}

void RectTransform::setSizeWithCurrentAnchors(int axis, float size) {
    adoptTransformMove();
    ui::setSizeWithCurrentAnchors(layout_, parentRect(), axis, size);
    changed();
}

void RectTransform::setInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    adoptTransformMove();
    ui::setInsetAndSizeFromParentEdge(layout_, edge, inset, size);
    changed();
}

Rect RectTransform::parentRect() const {
    const SceneObject* parent = object().parent();
    if (!parent) return Rect{};
    const auto* parentRect = parent->getComponent<RectTransform>();
    if (!parentRect) return Rect{};
    return parentRect->rect();
}

Rect RectTransform::rect() const {
    if (drivenByCanvas_) {
        if (auto* canvas = getComponent<Canvas>()) canvas->refresh();
        // Against an empty parent the anchors contribute nothing, so the size is sizeDelta alone.
        return localRect(Rect{}, layout_);
    }
    return localRect(parentRect(), layout());
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    const Rect r = rect();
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
