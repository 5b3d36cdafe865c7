// The turntable: spins its object about its own up axis at rotationSpeed
// degrees per second, and, while UserInput is true, lets a finger that pressed
// on the pot (through the pot's collider, on this object or a child of it)
// turn it by dragging: each drag step turns it by dx x -10 x frame time
// degrees, dx being the pointer's movement in pixels since the last step.
#pragma once

#include "platform/core/math.h"
#include "platform/runtime/component.h"
#include "platform/ui/pointer_events.h"

namespace clay {

class Rotate : public Component, public ui::PointerDownHandler, public ui::DragHandler {
public:
    float rotationSpeed = 100.0f;
    bool UserInput = false;
    Vec3 initPo{0.0f};  // pointer position (pixels) at the previous drag step

    void SetSpeed(float value) { rotationSpeed = value; }

    void OnPointerDown(const ui::PointerEventData& eventData) override;
    void OnDrag(const ui::PointerEventData& eventData) override;

protected:
    void update() override;
};

}  // namespace clay
