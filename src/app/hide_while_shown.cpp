/*
 * Switches another object off on enable and on again on disable, unless it is being destroyed.
 */
#include "app/hide_while_shown.h"

#include "platform/runtime/scene_object.h"

namespace clay {

void HideWhileShown::onEnable() {
    if (SceneObject* o = toHide.get()) o->setActive(false);
}

void HideWhileShown::onDisable() {
    if (SceneObject* o = toHide.get(); o && !o->isDestroying()) o->setActive(true);
}

}  // namespace clay
