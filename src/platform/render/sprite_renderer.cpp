/*
 * Computes a sprite's local quad from its pixel size, scale and pivot.
 */
#include "platform/render/sprite_renderer.h"

namespace clay {

void SpriteRenderer::localCorners(Vec3 corners[4]) const {
    const float ppu = sprite.pixelsPerUnit > 0.0f ? sprite.pixelsPerUnit : 100.0f;
    const float w = sprite.width / ppu, h = sprite.height / ppu;
    // A 200 x 100 sprite at 100 pixels per unit with a centred pivot spans -1..1 by -0.5..0.5.
    const float left = -sprite.pivot.x * w, bottom = -sprite.pivot.y * h;
    corners[0] = {left, bottom, 0.0f};
    corners[1] = {left, bottom + h, 0.0f};
    corners[2] = {left + w, bottom + h, 0.0f};
    corners[3] = {left + w, bottom, 0.0f};
}

}  // namespace clay
