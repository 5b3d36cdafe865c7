// The glaze patterns of the catalogue: four categories ("Stripes", "Dots",
// "Flowers", "Waves") of four or five textures each, drawn with Cairo at start-up.
//
// A pattern is a stamp laid as a band round the turning pot: it is repeated side by
// side across the 512-texel paint layer (width 64, 128 or 256 fills it exactly;
// the meander, 96 wide, and the rosettes, 100 wide, leave the last columns of the
// layer as they were) and replaces the layer's pixels, alpha included, so its
// transparent pixels clear old pattern paint and let the clay and colour rings
// through. Every pattern joins itself seamlessly left to right; heights are
// multiples of 16 rows from 32 to 128. Rows run bottom to top in the textures.
#pragma once

#include <vector>

#include "content/texture_category.h"
#include "platform/core/image.h"

namespace clay::content {

// The pictures drawn ahead (drawn_ahead.h) when there are any, else drawn now.
std::vector<TextureCategory> makePatternCategories();
// The two halves: the patterns drawn (any thread; category by category, in
// the order above), then made into textures (the scene's thread).
std::vector<Image> drawPatternImages();
std::vector<TextureCategory> makePatternCategories(std::vector<Image> images);

}  // namespace clay::content
