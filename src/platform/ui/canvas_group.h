// CanvasGroup: settings for an object and everything under it. alpha
// multiplies the opacity of every graphic below; interactable false makes
// every button, toggle and field below non-interactable; blocksRaycasts
// false lets hit tests pass through everything below. A group with
// ignoreParentGroups stops the groups above it from applying.
#pragma once

#include "platform/runtime/component.h"

namespace clay::ui {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    Component* cloneInto(SceneObject& copy) const override;
};

// Whether the groups above and on `object` let it be interacted with.
bool groupsAllowInteraction(const SceneObject& object);

}  // namespace clay::ui
