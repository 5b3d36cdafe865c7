/*
 * Turns a pointer click into onClick and carries the Selectable part over to a clone.
 */
#include "platform/ui/button.h"

#include "platform/runtime/clone.h"

namespace clay::ui {

void Button::OnPointerClick(const PointerEventData&) {
    // Checked when the click arrives, so a button disabled since the press runs nothing.
    if (!isActiveAndEnabled() || !isInteractable()) return;
    onClick.invoke();
}

// --- cloning ------------------------------------------------------------------------

// onClick's listeners stay with the original (see runtime/clone.h).
Component* Button::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<Button>();
    copySelectableTo(made);
    return &made;
}

void Button::remapClonedReferences(const CloneMap& map) {
    remapSelectable(map);
}

}  // namespace clay::ui
