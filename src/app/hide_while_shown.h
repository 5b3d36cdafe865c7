// Hides another object while its own object is shown, and shows it again
// when its own object goes: a hint that would peek out from behind a pop-up.
#pragma once

#include "platform/runtime/component.h"
#include "platform/runtime/trackable.h"

namespace clay {

class SceneObject;

class HideWhileShown : public Component {
public:
    Handle<SceneObject> toHide;  // scene-set

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace clay
