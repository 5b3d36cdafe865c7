/*
 * Swaps the painter's brush for the wheel's eraser and back. No flag records which is in use:
 * erasing() reads it from the painter, and both Toggle and the per-frame update of the frame rely
 * on that answer. The kept fields are filled on the way in and read on the way out.
 */
#include "ui/eraser_switch.h"

#include "paint/dynamic_texture.h"
#include "platform/runtime/scene_object.h"
#include "ui/element_button.h"
#include "ui/ui_edit_pottery.h"
#include "wheel/touch_control.h"

namespace clay {
namespace {

ElementButton* elementAt(SceneObject* strip, int i) {
    if (!strip || i < 0 || i >= strip->childCount()) return nullptr;
    SceneObject* child = strip->child(i);
    return child->activeSelf() ? child->getComponent<ElementButton>() : nullptr;
}

}  // namespace

bool EraserSwitch::erasing() const {
    const TouchControl* t = pot.get();
    // Without this test for a missing eraser, an empty stamp would compare equal to it below and
    // count as erasing.
    if (!t || !t->customizingPottery || !t->eraser) return false;
    const DynamicTexture& painter = *t->customizingPottery;
    if (painter.toMultiple.get() != t->eraser.get()) return false;
    return !painter.isColoring || painter.tintingColor.a == 0.0f;
}

void EraserSwitch::Toggle() {
    TouchControl* t = pot.get();
    if (!t || !t->customizingPottery) return;
    DynamicTexture& painter = *t->customizingPottery;
    SceneObject* buttons = strip.get();
    if (erasing()) {
        painter.tintingColor = keptTint;
        painter.toMultiple = keptStamp;
        // keptMark is -1 when no button was marked; elementAt then gives null and just the brush
        // returns.
        const ElementButton* marked = elementAt(buttons, keptMark);
        if (marked && marked->identifier == keptMarkId)
            UIEditPottery::HighLightSelectedButton(buttons, keptMark);
    } else {
        // Taken before SetEraser, while the painter still holds the brush to return to.
        keptTint = painter.tintingColor;
        keptStamp = painter.toMultiple;
        keptMark = -1;
        keptMarkId.clear();
        for (int i = 0; buttons && i < buttons->childCount(); ++i) {
            const ElementButton* b = elementAt(buttons, i);
            const SceneObject* ring = b ? b->highlight.get() : nullptr;
            if (ring && ring->activeSelf()) {
                keptMark = i;
                keptMarkId = b->identifier;
                break;
            }
        }
        t->SetEraser();
        UIEditPottery::HighLightSelectedButton(buttons, -1);
    }
    lateUpdate();
}

void EraserSwitch::lateUpdate() {
    SceneObject* ring = frame.get();
    const bool on = erasing();
    if (ring && ring->activeSelf() != on) ring->setActive(on);
}

}  // namespace clay
