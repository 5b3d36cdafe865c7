// Nine-slice pictures for the interface, in the palette: the rounded panel
// (corner radius 36, a soft charcoal shadow 12 below it with a 24 blur) and the
// rounded button (corner radius 28, a small shadow). Sizes are at the 1080 x 1920
// reference, one picture pixel a unit (pixels per unit 100).
//
// The shadow lies outside the panel's own rectangle: `inset` says how far the
// picture reaches beyond it on each side (left, bottom, right, top), so a panel of
// size W x H is drawn as a sliced image of (W + left + right) x (H + bottom + top)
// moved by the inset. `border` is the nine-slice border for the sprite (left,
// bottom, right, top), corners and shadow included.
#pragma once

#include <memory>

#include "content/palette.h"
#include "platform/core/image.h"
#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace clay::content {

struct NineSlicePicture {
    Image image;
    Vec4 border{0.0f};  // left, bottom, right, top, in pixels
    Vec4 inset{0.0f};   // how far the picture reaches outside the panel, same order
};

NineSlicePicture makePanelPicture(Color fill = palette::cream);
NineSlicePicture makeButtonPicture(Color fill = palette::terracotta);

// A sprite of the picture's texture with its border set; the texture is handed back
// through `owner`, which keeps it alive.
Sprite makeNineSliceSprite(const NineSlicePicture& picture, std::unique_ptr<Texture>& owner,
                           const char* name);

}  // namespace clay::content
