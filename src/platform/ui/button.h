// Button: a Selectable that runs its onClick listeners when tapped: a press
// and a lift over it, while it is interactable. Code runs the listeners
// directly with onClick.invoke() (interactable or not), e.g. to reuse an
// on-screen button from the back key.
#pragma once

#include "platform/core/hook.h"
#include "platform/ui/selectable.h"

namespace clay::ui {

class Button : public Selectable, public PointerClickHandler {
public:
    Hook<> onClick;

    void OnPointerClick(const PointerEventData& eventData) override;

    Component* cloneInto(SceneObject& copy) const override;
    void remapClonedReferences(const CloneMap& map) override;
};

}  // namespace clay::ui
