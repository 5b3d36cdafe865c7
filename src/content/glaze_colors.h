// The solid glaze colours of the catalogue, in display order. Each has a short
// name for tools and sheets; the game names a colour by its identifier, which
// comes from the colour's value and position, so a colour once shipped keeps its
// value and its place (new colours go at the end).
#pragma once

#include <string>
#include <vector>

#include "platform/core/color.h"

namespace clay::content {

struct GlazeColor {
    std::string name;
    Color color;  // opaque, components in 0..1
};

std::vector<GlazeColor> makeColors();

}  // namespace clay::content
