// A halo: a soft round glow drawn additively at its object's position, facing
// the camera, `size` world units across its radius. It sits on a light's
// object and is switched on and off through its enabled flag; the scene finds
// it by its type name "Halo".
#pragma once

#include "platform/core/color.h"
#include "platform/render/render_component.h"

namespace clay {

class Halo : public RenderComponent {
public:
    Color color{1.0f, 0.78f, 0.45f, 1.0f};
    float size = 1.0f;

    RenderKind renderKind() const override { return RenderKind::Halo; }
};

}  // namespace clay
