// Keeps an animated switch in step with its toggle: the toggle's listener
// GotToggled fires the animator's trigger "Pressed" when the toggle is on and
// "Normal" when it is off.
#pragma once

#include "platform/runtime/component.h"

namespace clay {

namespace ui {
class Animator;
}

class AnimationToggle : public Component {
public:
    ui::Animator* animator = nullptr;  // scene-set; lives as long as the scene

    void GotToggled(bool b);
};

}  // namespace clay
