/*
 * Switches the target on only; nothing here hides it again.
 */
#include "app/enable_other.h"

#include "platform/runtime/scene_object.h"

namespace clay {

void EnableOther::onEnable() {
    if (toEnable) toEnable->setActive(true);
}

}  // namespace clay
