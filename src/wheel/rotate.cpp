/*
 * Adds a steady turn in update to one from dragging, where OnPointerDown sets the point the first
 * drag step is measured from.
 */
#include "wheel/rotate.h"

#include "platform/core/time.h"
#include "platform/runtime/transform.h"

namespace clay {

void Rotate::update() {
    transform().turnAboutUp(rotationSpeed * Time::deltaTime());
}

void Rotate::OnPointerDown(const ui::PointerEventData& eventData) {
    initPo = Vec3{eventData.position, 0.0f};
}

void Rotate::OnDrag(const ui::PointerEventData& eventData) {
    if (!UserInput) return;
    const Vec3 position{eventData.position, 0.0f};
    const Vec3 d = position - initPo;
    transform().turnAboutUp(d.x * -10.0f * Time::deltaTime());
    // Moves the reference on, so the next step counts only its own movement.
    initPo = position;
}

}  // namespace clay
