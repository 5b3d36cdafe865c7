// ScrollRect: a scrolling list. Dragging a finger over it (or over anything
// inside it that does not take drags itself) moves `content` with the
// finger along the allowed axes. The content is kept over the viewport:
// Clamped stops it at the edges, Elastic lets it go beyond with growing
// resistance and springs it back over `elasticity` seconds after the finger
// lifts, Unrestricted leaves it free. With inertia the content coasts after a
// flick, slowing by decelerationRate per second. Content smaller than the
// viewport rests at the side its pivot names.
//
// The viewport (this object when not set) clips what it shows: with
// clipViewport (the default) a RectMask2D is added to it at start-up.
// A drag that starts on a button inside the list takes the press from the
// button, so the button is not clicked. Springing back and coasting run in
// lateUpdate. Units are the viewport's local units (interface units).
#pragma once

#include "platform/core/hook.h"
#include "platform/core/math.h"
#include "platform/runtime/component.h"
#include "platform/runtime/trackable.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_math.h"

namespace clay::ui {

class RectTransform;

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    bool clipViewport = true;
    // The normalised position after each change of the content's position.
    Hook<Vec2> onValueChanged;

    Vec2 velocity() const { return velocity_; }
    void stopMovement() { velocity_ = Vec2{0.0f}; }
    bool dragging() const { return dragging_; }
    // 0..1 per axis: 0 shows the content's left (bottom) end, 1 its right (top) end.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);

    void OnInitializePotentialDrag(const PointerEventData& eventData) override;
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;

    Component* cloneInto(SceneObject& copy) const override;
    void remapClonedReferences(const CloneMap& map) override;

protected:
    void start() override;
    void lateUpdate() override;
    void onDisable() override;

private:
    struct Bounds {
        Rect view;
        Rect content;
    };
    RectTransform* viewRect() const;
    Bounds bounds() const;
    Vec2 offsetFor(const Bounds& b, Vec2 delta) const;
    Vec2 toViewLocal(Vec2 screen) const;
    void moveContent(Vec2 anchoredPosition);

    bool dragging_ = false;
    Vec2 velocity_{0.0f};
    Vec2 pointerStart_{0.0f};
    Vec2 contentStart_{0.0f};
    Vec2 previousPosition_{0.0f};
};

// The resistance of an elastic edge: how far content moves when pulled
// `overStretching` beyond it in a view of `viewSize`.
float rubberDelta(float overStretching, float viewSize);
// A critically damped spring towards `target` (speed is carried between calls).
float smoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime);

}  // namespace clay::ui
