/*
 * Draws one quad carrying the uvRect part of a texture, and reports that part's pixel size as its
 * preferred size.
 */
#include "platform/ui/raw_image.h"

namespace clay::ui {

void RawImage::populate(const GraphicDraw& draw) {
    draw.scratch.clear();
    draw.scratch.addQuad(draw.rect, uvRect);
    draw.emit(texture.get(), draw.scratch);
}

float RawImage::layoutPreferredSize(int axis) const {
    const Texture* t = texture.get();
    if (!t) return 0.0f;
    // A texture 256 wide with uvRect.width 0.5 asks for 128; uvRect scales the size as well.
    return static_cast<float>(axis == 0 ? t->width() : t->height()) *
           (axis == 0 ? uvRect.width : uvRect.height);
}

// --- cloning ------------------------------------------------------------------------

Component* RawImage::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<RawImage>();
    copyGraphicTo(made);
    made.texture = texture;
    made.uvRect = uvRect;
    return &made;
}

}  // namespace clay::ui
