// The pot's clay surfaces, made in code at start-up: raw clay with its normal map
// (wet brown-grey clay, soft low throwing rings level round the pot under a film
// of slurry that shines along their crests) and fired clay with its normal map
// (warm terracotta bisque, faint rings, iron specks).
//
// u runs round the pot and v up it, so rings are rows. Every texture repeats
// seamlessly in both directions (the raw pair is laid twice up the pot, the fired
// pair once). Normal maps are tangent space, x along u and y along v (rows run
// bottom to top), encoded as n * 0.5 + 0.5 in RGB. Repeat wrapping is set.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/color.h"
#include "platform/render/texture.h"

namespace clay::content {

struct ClayTextures {
    std::unique_ptr<Texture> unFiredTexture;  // "clay_raw", 512 x 256
    std::unique_ptr<Texture> unFiredN;        // "clay_raw_normal", 512 x 256
    std::unique_ptr<Texture> firedTexture;    // "clay_fired", 512 x 512
    std::unique_ptr<Texture> normalMapFired;  // "clay_fired_normal", 512 x 512
};

// The pixels drawn ahead (drawn_ahead.h) when there are any, else drawn now.
ClayTextures makeClayTextures();

// The two halves: the four surfaces' pixels (rows bottom to top) drawn on any
// thread, then made into textures on the scene's thread.
struct ClayPixels {
    struct Layer {
        int width = 0, height = 0;
        std::vector<Color32> pixels;
    };
    Layer unFired, unFiredNormal, fired, firedNormal;
};
ClayPixels drawClayPixels();
ClayTextures makeClayTextures(const ClayPixels& pixels);

}  // namespace clay::content
