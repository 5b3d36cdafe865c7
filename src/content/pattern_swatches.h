// The editor's picture of a pattern: a glaze test tile of fired clay with the
// pattern laid across it as one band, the way it will sit round a pot, instead
// of the bare stamp (a 256 x 32 stamp squeezed into a square button reads as
// nothing). kSwatchPixels square, drawn for a 130-unit button.
#pragma once

#include "platform/core/image.h"
#include "platform/render/texture.h"

namespace clay::content {

inline constexpr int kSwatchPixels = 192;

Image makePatternSwatch(const Texture& pattern, int sizePx = kSwatchPixels);

}  // namespace clay::content
