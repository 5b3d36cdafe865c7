// The decoration of one element button in the editor's strips: here, its
// selection frame.
#pragma once

#include "platform/runtime/component.h"

namespace clay {

class SceneObject;

class ElementButton : public Component {
public:
    SceneObject* highlight = nullptr;  // scene-set: the selection frame

    // Shows the frame exactly when `isHighlighted`.
    void HighlightButton(bool isHighlighted);
};

}  // namespace clay
