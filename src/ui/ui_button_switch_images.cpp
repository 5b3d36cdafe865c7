/*
 * Switches the sprite of the Image on its own object between two pictures and tells listeners
 * about each selection.
 */
#include "ui/ui_button_switch_images.h"

#include "platform/runtime/scene_object.h"
#include "platform/ui/image.h"

namespace clay {

void UIButtonSwitchImages::awake() {
    myImage = Handle<ui::Image>(getComponent<ui::Image>());
}

ui::Image* UIButtonSwitchImages::image() {
    if (!myImage) myImage = Handle<ui::Image>(getComponent<ui::Image>());
    return myImage.get();
}

void UIButtonSwitchImages::SetSelected() {
    if (ui::Image* picture = image()) picture->sprite = selectedImage;
    // Raised after the sprite has changed, and also when the object has no Image.
    onSelected.invoke();
}

void UIButtonSwitchImages::SetDeselected() {
    if (ui::Image* picture = image()) picture->sprite = deselectedImage;
}

Component* UIButtonSwitchImages::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<UIButtonSwitchImages>();
    made.selectedImage = selectedImage;
    made.deselectedImage = deselectedImage;
    return &made;
}

}  // namespace clay
