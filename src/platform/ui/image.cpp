/*
 * Converts sprites into texture coordinates and interface units, and picks the mesh function for
 * the image's type. Drawing, native size and layout sizes all start from activeSprite(), so an
 * override affects them alike. Drawing takes its scale from the GraphicDraw, while the size
 * queries take theirs from the canvas.
 */
#include "platform/ui/image.h"

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace clay::ui {
namespace {
// With a reference of 100, a sprite at 200 pixels per unit gets 0.5 units per pixel. A value of
// zero or less falls back to 1 and avoids the division.
float unitsPerSpritePixel(const Sprite& sprite, float referencePixelsPerUnit) {
    return sprite.pixelsPerUnit > 0.0f ? referencePixelsPerUnit / sprite.pixelsPerUnit : 1.0f;
}

float referencePpu(const Graphic& g) {
    const Canvas* c = g.canvas();
    return c ? c->referencePixelsPerUnit() : 100.0f;
}
}  // namespace

Rect spriteUv(const Sprite& sprite) {
    const Texture* t = sprite.texture.get();
    if (!t || sprite.width <= 0.0f || sprite.height <= 0.0f) return {0.0f, 0.0f, 1.0f, 1.0f};
    // For example, x = 64 and width = 32 in a texture 256 wide give u = 0.25 and a width of 0.125.
    const float w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
    return {sprite.x / w, sprite.y / h, sprite.width / w, sprite.height / h};
}

Vec2 Image::spriteSize() const {
    const Sprite& s = activeSprite();
    if (!s.valid()) return Vec2{0.0f};
    return Vec2{s.width, s.height} * unitsPerSpritePixel(s, referencePpu(*this));
}

void Image::setNativeSize() {
    const Vec2 size = spriteSize();
    // Without a usable sprite the rectangle keeps its size instead of collapsing to zero.
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    if (auto* r = rectTransform()) {
        // sizeDelta adds to the span between the anchors, so they are brought together first;
        // otherwise a stretched rectangle would come out larger than the sprite.
        r->setAnchorMax(r->anchorMin());
        r->setSizeDelta(size);
    }
}

void Image::populate(const GraphicDraw& draw) {
    const Sprite& s = activeSprite();
    Texture* texture = s.texture.get();
    UiMesh& mesh = draw.scratch;
    mesh.clear();
    const Rect uv = spriteUv(s);
    const Vec2 pivot = draw.pivot;
    switch (type) {
        case Type::Simple: {
            Rect r = draw.rect;
            if (preserveAspect && texture) r = preserveAspectRect(r, {s.width, s.height}, pivot);
            simpleMesh(mesh, r, uv);
            break;
        }
        case Type::Sliced: {
            // Without a border one quad covers everything, and fillCenter has no effect.
            if (!texture || s.border == Vec4{0.0f}) {
                simpleMesh(mesh, draw.rect, uv);
                break;
            }
            const float w = static_cast<float>(texture->width()),
                        h = static_cast<float>(texture->height());
            // The inner part is worked out in texture pixels, while the border passed below is in
            // interface units. A sprite 30 wide at x = 0 with side borders of 10, in a texture 60
            // wide, has its inner part from 10/60 to 20/60.
            const Rect inner{(s.x + s.border.x) / w, (s.y + s.border.y) / h,
                             (s.width - s.border.x - s.border.z) / w,
                             (s.height - s.border.y - s.border.w) / h};
            slicedMesh(mesh, draw.rect, uv, inner,
                       s.border * unitsPerSpritePixel(s, draw.referencePixelsPerUnit), fillCenter);
            break;
        }
        case Type::Filled: {
            Rect r = draw.rect;
            if (preserveAspect && texture) r = preserveAspectRect(r, {s.width, s.height}, pivot);
            filledMesh(mesh, r, uv, fillMethod, fillOrigin, fillAmount, fillClockwise);
            break;
        }
    }
    draw.emit(texture, mesh);
}

float Image::layoutMinSize(int axis) const {
    const Sprite& s = activeSprite();
    if (type != Type::Sliced || !s.valid()) return 0.0f;
    // The index pairs left with right (0 and 2) or bottom with top (1 and 3), the least size at
    // which the borders fit unshrunk.
    return (s.border[axis] + s.border[axis + 2]) * unitsPerSpritePixel(s, referencePpu(*this));
}

float Image::layoutPreferredSize(int axis) const {
    return spriteSize()[axis];
}

// --- cloning ------------------------------------------------------------------------

Component* Image::cloneInto(SceneObject& copy) const {
    // Fields are copied one by one, so a new Image field must be added here or clones lose it.
    auto& made = copy.addComponent<Image>();
    copyGraphicTo(made);
    made.sprite = sprite;
    made.overrideSprite = overrideSprite;
    made.type = type;
    made.preserveAspect = preserveAspect;
    made.fillCenter = fillCenter;
    made.fillMethod = fillMethod;
    made.fillOrigin = fillOrigin;
    made.fillAmount = fillAmount;
    made.fillClockwise = fillClockwise;
    return &made;
}

}  // namespace clay::ui
