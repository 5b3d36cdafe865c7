/*
 * Decides whether canvas groups let an object be used, and copies a group's settings to a clone.
 */
#include "platform/ui/canvas_group.h"

#include "platform/runtime/scene_object.h"

namespace clay::ui {

bool groupsAllowInteraction(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent()) {
        for (const CanvasGroup* group : o->getComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            // Tested before ignoreParentGroups, so a non-interactable group blocks even when it
            // shuts out the groups above it. Disabled groups neither block nor shut out.
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

// --- cloning ------------------------------------------------------------------------

Component* CanvasGroup::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<CanvasGroup>();
    made.alpha = alpha;
    made.interactable = interactable;
    made.blocksRaycasts = blocksRaycasts;
    made.ignoreParentGroups = ignoreParentGroups;
    return &made;
}

}  // namespace clay::ui
