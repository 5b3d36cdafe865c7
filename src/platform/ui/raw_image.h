// RawImage: a texture drawn over the rectangle through a rectangle of texture
// coordinates (uvRect, v = 0 at the bottom), tinted by the colour. Without a
// texture (or once it is gone) it is a plain coloured rectangle.
#pragma once

#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

namespace clay::ui {

class RawImage : public Graphic {
public:
    Handle<Texture> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    Component* cloneInto(SceneObject& copy) const override;
    void populate(const GraphicDraw& draw) override;
    float layoutPreferredSize(int axis) const override;
};

}  // namespace clay::ui
