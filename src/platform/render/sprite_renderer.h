// Draws a Sprite (texture.h) in the 3D world: a flat picture in its object's
// local XY plane, facing -Z (towards a camera that looks along +Z), seen from
// both sides. The sprite's width / pixelsPerUnit by height / pixelsPerUnit
// world units, placed so that its pivot sits at the object's origin, tinted
// by `color` and alpha blended among the other blended surfaces (ascending
// sortingOrder, then far to near). A sprite whose texture has gone is not
// drawn. Switching the renderer off hides the picture and nothing else.
#pragma once

#include "platform/core/color.h"
#include "platform/render/render_component.h"
#include "platform/render/texture.h"

namespace clay {

class SpriteRenderer : public RenderComponent {
public:
    Sprite sprite;
    Color color = Color::white();
    int sortingOrder = 0;

    RenderKind renderKind() const override { return RenderKind::Sprite; }
    // The picture's corners in the object's local space: bottom-left, top-left,
    // top-right, bottom-right. All zero for an empty sprite.
    void localCorners(Vec3 corners[4]) const;
};

}  // namespace clay
