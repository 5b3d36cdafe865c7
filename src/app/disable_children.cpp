#include "app/disable_children.h"

#include "platform/runtime/scene_object.h"

namespace clay {

void DisableChildren::onDisable() {
    // A tree on its way out keeps its children as they are.
    if (object().isDestroying()) return;
    for (int i = 0; i < object().childCount(); ++i)
        if (SceneObject* child = object().child(i)) child->setActive(false);
}

}  // namespace clay
