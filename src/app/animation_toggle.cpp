/*
 * Passes a toggle's state to an animator, if one is set.
 */
#include "app/animation_toggle.h"

#include "platform/ui/animator.h"

namespace clay {

void AnimationToggle::GotToggled(bool b) {
    if (animator) animator->setTrigger(b ? "Pressed" : "Normal");
}

}  // namespace clay
