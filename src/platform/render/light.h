// Lights. A directional light shines along its object's forward (+Z) from
// infinitely far; a point light shines from its object's position and fades
// to nothing at `range`. Colour times intensity is what reaches a surface
// facing the light. The renderer uses the first kMaxLights active lights it
// finds (directional ones first) and warns once when there are more.
// The ambient light is a setting of the whole scene (RenderSettings).
#pragma once

#include "platform/core/color.h"
#include "platform/render/render_component.h"

namespace clay {

enum class LightType { Directional, Point };

class Light : public RenderComponent {
public:
    static constexpr int kMaxLights = 4;

    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;  // point lights only

    RenderKind renderKind() const override { return RenderKind::Light; }
};

struct RenderSettings {
    // Light that reaches every surface from everywhere; the scene builder sets it.
    static inline Color ambientLight{0.25f, 0.25f, 0.28f, 1.0f};
};

}  // namespace clay
