// The pot's two materials. The pot material (lit) lays, from the bottom up: the
// clay surface ("_MainTex" with its normal map "_BumpMap", set raw or fired by
// the wheel), the colour layer ("_ThirdTex", the glaze rings) and the pattern
// layer ("_SecondaryTex", so patterns show on glazed bands), each over what is
// under it by its own alpha, so transparent layers leave the clay as it is;
// then the lit shader lights the result. Every body of the wheel shares it. The highlight material
// draws the painter's band image ("_MainTex", offset to the band) half-transparent over the pot, on
// the overlay copy of the base body.
#pragma once

#include <memory>

#include "platform/render/material.h"

namespace clay::content {

std::shared_ptr<Material> makePotMaterial();
std::shared_ptr<Material> makeHighlightMaterial();

}  // namespace clay::content
