// Image: a sprite drawn over the rectangle, tinted by the colour. Simple
// (stretched, or fitted with preserveAspect), Sliced (nine slices from the
// sprite's border) or Filled (a part given by fillAmount, horizontal,
// vertical or radial). overrideSprite, when set, is drawn instead of sprite.
// Without a sprite (or when its texture is gone) the image is a plain
// coloured rectangle. Sprite borders and sizes are in sprite pixels; one
// interface unit is referencePixelsPerUnit / sprite.pixelsPerUnit of them
// (with the default 100 and 100, a pixel of the sprite is one unit).
#pragma once

#include <optional>

#include "platform/render/texture.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image_mesh.h"

namespace clay::ui {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    Sprite sprite;
    std::optional<Sprite> overrideSprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;

    // overrideSprite when set, else sprite.
    const Sprite& activeSprite() const { return overrideSprite ? *overrideSprite : sprite; }
    // The sprite's size in interface units (zero without a sprite).
    Vec2 spriteSize() const;
    // Sizes the rectangle to the sprite.
    void setNativeSize();

    Component* cloneInto(SceneObject& copy) const override;
    void populate(const GraphicDraw& draw) override;
    float layoutMinSize(int axis) const override;
    float layoutPreferredSize(int axis) const override;
};

// Texture coordinates of a sprite's rectangle (the whole texture without one).
Rect spriteUv(const Sprite& sprite);

}  // namespace clay::ui
