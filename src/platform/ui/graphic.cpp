/*
 * Finds the rectangle and canvas a graphic belongs to, and copies the state shared by all graphics
 * when one is cloned.
 */
#include "platform/ui/graphic.h"

#include "platform/runtime/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace clay::ui {

RectTransform* Graphic::rectTransform() const {
    return getComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return object().getComponentInParent<Canvas>();
}

// --- cloning ------------------------------------------------------------------------

void Graphic::copyGraphicTo(Graphic& copy) const {
    // Image::cloneInto leaves the base state to this, so a new Graphic field must be added here.
    copy.color = color;
    copy.raycastTarget = raycastTarget;
    copy.raycastWhileClear = raycastWhileClear;
    copy.tint_ = tint_;
}

}  // namespace clay::ui
