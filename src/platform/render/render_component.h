// The common base of everything the renderer draws or draws with, so one walk
// over the scene sorts components by kind with a single cast each. A render
// component takes part while it is enabled and its object is active in
// hierarchy, like every other stage of the runtime.
#pragma once

#include "platform/runtime/component.h"

namespace clay {

enum class RenderKind { Camera, Light, Mesh, Sprite, Particles, Halo };

class RenderComponent : public Component {
public:
    virtual RenderKind renderKind() const = 0;
};

}  // namespace clay
