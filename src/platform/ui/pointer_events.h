// Pointer notifications for interface objects and 3D objects.
//
// A component takes part by also deriving from one or more of the handler
// interfaces below; the event system finds them with dynamic_cast. For an
// interface press the target is the topmost raycast-target graphic under the
// finger; for a press that is not over the interface it is the 3D object the
// world raycast hook reports. Either way the event goes to the first object
// from the target up through its parents that has a live component of that
// interface, and to every such component on that object, in component order.
//
// Per finger and frame, in this order: press (down), drag start once the
// finger has moved dragThreshold pixels from the press (begin drag, after
// the potential-drag notice sent at the press), drag on every move while
// dragging, and on lifting: up, click (only when lifted over the object that
// took the press, not cancelled, and the press was not taken over by a drag
// on another object), end drag. Enter and exit follow the finger over
// interface objects while it is down. Positions are game pixels, origin
// bottom-left.
#pragma once

#include <optional>

#include "platform/core/math.h"

namespace clay {
class SceneObject;
}

namespace clay::ui {

// What the world raycast reports for a screen point.
struct WorldHit {
    SceneObject* object = nullptr;
    Vec3 point{0.0f};
    float distance = 0.0f;
};

struct PointerEventData {
    int pointerId = 0;                    // the finger id
    Vec2 position{0.0f};                  // now
    Vec2 delta{0.0f};                     // since the previous frame
    Vec2 pressPosition{0.0f};             // where the finger went down
    SceneObject* pointerEnter = nullptr;  // under the finger now (interface, or the 3D object)
    SceneObject* pointerPress = nullptr;  // took the press
    SceneObject* pointerDrag = nullptr;   // takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
    bool overInterface = false;        // the press landed on the interface
    std::optional<WorldHit> worldHit;  // the press's 3D hit, for presses not over the interface
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};

class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEventData& eventData) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

}  // namespace clay::ui

namespace clay::ui {

// Selection: a press on an object makes the first object at or above it
// with a SelectHandler the selected one (none: nothing is selected); the
// previously selected object is told first.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

}  // namespace clay::ui
