/*
 * Hides another object each time its own is switched on.
 */
#include "app/disable_other.h"

#include "platform/runtime/scene_object.h"

namespace clay {

void DisableOther::onEnable() {
    if (toDisable) toDisable->setActive(false);
}

}  // namespace clay
