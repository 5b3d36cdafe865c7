/*
 * Keeps a list of buttons in step, so that one click or one index decides the picture of the whole
 * list. start gives every live button a callback into OnButtonClick, and SetHighlighted resolves
 * its index to a button and ends in the same method.
 */
#include "ui/ui_button_switch_holder.h"

#include "platform/runtime/clone.h"
#include "ui/ui_button_switch_images.h"

namespace clay {

void UIButtonSwitchHolder::start() {
    Handle<UIButtonSwitchHolder> self(this);
    for (const auto& handle : buttonSwitchImages) {
        UIButtonSwitchImages* button = handle.get();
        if (!button) continue;
        // Captures a Handle instead of this, so a click that arrives after the holder is gone does
        // nothing.
        button->onOnClicked = [self](UIButtonSwitchImages* clicked) {
            if (UIButtonSwitchHolder* holder = self.get()) holder->OnButtonClick(clicked);
        };
        if (deselectOnStart) button->SetDeselected();
    }
}

void UIButtonSwitchHolder::onEnable() {
    OnButtonClick(nullptr);
}

void UIButtonSwitchHolder::OnButtonClick(UIButtonSwitchImages* button) {
    for (const auto& handle : buttonSwitchImages) {
        UIButtonSwitchImages* each = handle.get();
        if (!each) continue;
        if (each == button)
            each->SetSelected();
        else
            each->SetDeselected();
    }
}

void UIButtonSwitchHolder::SetHighlighted(int index) {
    // Stored before the range check: with three buttons, index 3 leaves i at 3 and deselects all.
    i = index;
    if (index >= 0 && static_cast<size_t>(index) < buttonSwitchImages.size())
        OnButtonClick(buttonSwitchImages[static_cast<size_t>(index)].get());
    else
        OnButtonClick(nullptr);
}

Component* UIButtonSwitchHolder::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<UIButtonSwitchHolder>();
    made.deselectOnStart = deselectOnStart;
    made.buttonSwitchImages = buttonSwitchImages;
    made.i = i;
    return &made;
}

void UIButtonSwitchHolder::remapClonedReferences(const CloneMap& map) {
    // The handles copied by cloneInto still name the original's buttons until this runs.
    for (auto& button : buttonSwitchImages) button = map.remap(button);
}

}  // namespace clay
