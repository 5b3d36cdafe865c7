// The studio's own advertisements, as the advertising service shows them: its
// name and copy, the palette's colours, and the studio's pot as the hero
// picture. main.cpp hands the look to the services at start-up.
#pragma once

#include <cairo.h>

#include "platform/services/house_ad_look.h"

namespace clay::content {

HouseAdLook houseAdLook();

// The studio's pot: a terracotta jar with a cream glaze band, seen from the
// side, standing on its soft shadow, in a square of `size` pixels.
void paintHousePot(cairo_t* cr, double size);

}  // namespace clay::content
