/*
 * Moves the content by drag, by coasting and springing each frame, or by a normalised position;
 * all three end in moveContent, which applies the axis switches and reports the change. bounds()
 * measures view and content in the view's local space, and offsetFor() turns that into the
 * correction that brings the content back over the view. A drag records its starting points,
 * lateUpdate measures the speed while it lasts, and after release the same method uses that speed.
 */
#include "platform/ui/scroll_rect.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/runtime/clone.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"

namespace clay::ui {

// The result keeps the sign of the pull and levels off towards viewSize. In a view of 100, a pull
// of 100 gives (1 - 1 / 1.55) * 100, about 35.5.
float rubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

float smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    if (dt <= 0.0f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // The step went past the target, so it lands there and the spring stops instead of swinging
    // back.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        speed = 0.0f;
    }
    return output;
}

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return getComponent<RectTransform>();
}

void ScrollRect::start() {
    RectTransform* view = viewRect();
    if (clipViewport && view && !view->getComponent<RectMask2D>())
        view->object().addComponent<RectMask2D>();
    if (RectTransform* c = content.get()) previousPosition_ = c->anchoredPosition();
}

void ScrollRect::onDisable() {
    dragging_ = false;
    velocity_ = Vec2{0.0f};
}

Vec2 ScrollRect::toViewLocal(Vec2 screen) const {
    const RectTransform* view = viewRect();
    if (!view) return screen;
    const Vec4 p = view->transform().worldToLocalMatrix() * Vec4(screen, 0.0f, 1.0f);
    return {p.x, p.y};
}

ScrollRect::Bounds ScrollRect::bounds() const {
    Bounds b;
    const RectTransform* view = viewRect();
    const RectTransform* c = content.get();
    if (!view || !c) return b;
    b.view = view->rect();
    const Mat4 toView = view->transform().worldToLocalMatrix();
    Vec2 lo{0.0f}, hi{0.0f};
    const auto corners = c->worldCorners();
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec4 p = toView * Vec4(corners[i], 1.0f);
        const Vec2 q{p.x, p.y};
        lo = i == 0 ? q : glm::min(lo, q);
        hi = i == 0 ? q : glm::max(hi, q);
    }
    // Content smaller than the view counts as view-sized, resting at its pivot's side.
    const Vec2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // View height 100, content 60, pivot y 1: the excess of 40 all goes below, so the content
        // hangs from the top.
        const float excess = b.view.size()[axis] - (hi[axis] - lo[axis]);
        if (excess > 0.0f) {
            lo[axis] -= excess * pivot[axis];
            hi[axis] += excess * (1.0f - pivot[axis]);
        }
    }
    b.content = Rect::fromMinMax(lo, hi);
    return b;
}

// Returns what to add to a position moved by delta so that no gap shows at an edge. Content is at
// least view-sized here, so at most one edge per axis can have a gap. View 0 to 100 with content
// starting at 10 gives -10.
Vec2 ScrollRect::offsetFor(const Bounds& b, Vec2 delta) const {
    Vec2 offset{0.0f};
    if (movementType == MovementType::Unrestricted) return offset;
    const bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        const float lo = b.content.min()[axis] + delta[axis];
        const float hi = b.content.max()[axis] + delta[axis];
        const float toMax = b.view.max()[axis] - hi;
        const float toMin = b.view.min()[axis] - lo;
        if (toMin < -0.001f)
            offset[axis] = toMin;
        else if (toMax > 0.001f)
            offset[axis] = toMax;
    }
    return offset;
}

void ScrollRect::moveContent(Vec2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    const Vec2 now = c->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    // Stops here so that listeners hear only of real moves.
    if (position == now) return;
    c->setAnchoredPosition(position);
    onValueChanged.invoke(normalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) {
    // A touch halts a coasting list even if no drag follows.
    velocity_ = Vec2{0.0f};
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    RectTransform* c = content.get();
    if (!c) return;
    // From the press, not from where the drag threshold was crossed: the content stays under the
    // finger.
    pointerStart_ = toViewLocal(e.pressPosition);
    contentStart_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    RectTransform* c = content.get();
    if (!dragging_ || !c) return;
    // Worked out from the press each time, so resistance applied in earlier events does not build
    // up.
    Vec2 position = contentStart_ + (toViewLocal(e.position) - pointerStart_);
    const Bounds b = bounds();
    const Vec2 offset = offsetFor(b, position - c->anchoredPosition());
    // This puts the content right at the edge; the elastic case then gives back a softened part of
    // the pull. An offset of -100 in a view of 100 ends about 35.5 beyond the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f)
                position[axis] -= rubberDelta(offset[axis], b.view.size()[axis]);
    }
    moveContent(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::lateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    const float dt = Time::deltaTime();
    const Bounds b = bounds();
    const Vec2 offset = offsetFor(b, Vec2{0.0f});
    if (!dragging_ && (offset != Vec2{0.0f} || velocity_ != Vec2{0.0f})) {
        Vec2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                position[axis] = smoothDamp(position[axis], position[axis] + offset[axis], speed,
                                            elasticity, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                velocity_[axis] = speed;
            } else if (inertia) {
                // Raising to the power dt makes the slowdown independent of frame rate: at a rate
                // of 0.135, 13.5% of the speed is left after one second.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped)
            position += offsetFor(b, position - c->anchoredPosition());
        moveContent(position);
    }
    if (dragging_ && inertia && dt > 0.0f) {
        // Speed comes from the content's real movement, resistance included, and is blended to
        // even out jitter: a dt of 0.02 takes in a fifth of the new value.
        const Vec2 fresh = (c->anchoredPosition() - previousPosition_) / dt;
        velocity_ = velocity_ + (fresh - velocity_) * clamp01(dt * 10.0f);
    }
    // Updated on idle frames too, so the first dragged frame measures one frame of movement.
    previousPosition_ = c->anchoredPosition();
}

Vec2 ScrollRect::normalizedPosition() const {
    const Bounds b = bounds();
    Vec2 out{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = b.content.size()[axis] - b.view.size()[axis];
        // Content that fits has nothing to scroll and reads 0. With 200 hidden and the content's
        // lower edge 50 below the view's, the result is 0.25.
        if (hidden > 0.001f) out[axis] = (b.view.min()[axis] - b.content.min()[axis]) / hidden;
    }
    return out;
}

void ScrollRect::setNormalizedPosition(Vec2 value) {
    RectTransform* c = content.get();
    if (!c) return;
    const Bounds b = bounds();
    Vec2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = b.content.size()[axis] - b.view.size()[axis];
        // The inverse of normalizedPosition: 0.25 of 200 hidden puts the content's lower edge 50
        // below the view's.
        const float wantedMin = b.view.min()[axis] - value[axis] * hidden;
        position[axis] += wantedMin - b.content.min()[axis];
    }
    moveContent(position);
    velocity_ = Vec2{0.0f};
}

// --- cloning ------------------------------------------------------------------------

// The copy starts at rest; a viewport mask the original added is copied with the viewport.
Component* ScrollRect::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<ScrollRect>();
    made.content = content;
    made.viewport = viewport;
    made.horizontal = horizontal;
    made.vertical = vertical;
    made.movementType = movementType;
    made.elasticity = elasticity;
    made.inertia = inertia;
    made.decelerationRate = decelerationRate;
    made.clipViewport = clipViewport;
    return &made;
}

// cloneInto copies both handles unchanged, so they name the original's objects until they have
// gone through the map.
void ScrollRect::remapClonedReferences(const CloneMap& map) {
    content = map.remap(content);
    viewport = map.remap(viewport);
}

}  // namespace clay::ui
