// The rate-us pop-up's tinted set (kit::TintedSet), drawn in code with Cairo
// at twice its shown size: sprites of 200 pixels a unit. The panel's shadow is
// worked out per pixel, so there is no blur pass to approximate it.
#pragma once

#include <memory>
#include <vector>

#include "scenes/kit/pictures.h"

namespace clay::scenes::kit {

// Draws the set; its textures are handed to `owner`, which keeps them alive.
TintedSet drawTintedSet(std::vector<std::unique_ptr<Texture>>& owner);

}  // namespace clay::scenes::kit
