// One tab button of a switch group (UIButtonSwitchHolder): it shows
// selectedImage or deselectedImage on the picture of its own object. Selecting
// raises onSelected, also when the button was selected already. A tap on the
// button itself selects nothing: selection comes from its group only.
#pragma once

#include <functional>

#include "platform/core/hook.h"
#include "platform/render/texture.h"
#include "platform/runtime/component.h"
#include "platform/runtime/trackable.h"

namespace clay {

namespace ui {
class Image;
}

class UIButtonSwitchImages : public Component {
public:
    Sprite selectedImage;    // scene-set
    Sprite deselectedImage;  // scene-set
    // The picture on this object, found when it wakes (or at the first
    // selection, should that come first).
    Handle<ui::Image> myImage;
    Hook<> onSelected;
    // Set by the group at its start to its OnButtonClick.
    std::function<void(UIButtonSwitchImages*)> onOnClicked;

    void SetSelected();
    void SetDeselected();

    // The copy finds its own picture; listeners are not copied.
    Component* cloneInto(SceneObject& copy) const override;

protected:
    void awake() override;

private:
    ui::Image* image();
};

}  // namespace clay
