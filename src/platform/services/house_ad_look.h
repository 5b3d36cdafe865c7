// What the house advertisements show: the words, colours and hero picture of
// the game that runs them. The game hands its look to the advertising service
// at start-up (AdService::setHouseLook); the platform lays the banner and the
// card out and draws the plain shapes (panels, shadows, discs, the close
// cross), so nothing a player reads or recognises comes from the platform but
// the "Ad" badge every advertisement carries. The default look is plain: no
// words, greys, no hero picture.
#pragma once

#include <cairo.h>

#include <array>
#include <functional>
#include <string>

#include "platform/core/color.h"

namespace clay {

struct HouseAdLook {
    // The banner shows the title and, when it is tall enough, the tagline;
    // the card shows all four.
    std::string title;
    std::string tagline;
    std::string body;
    std::string footer;

    Color page{0.94f, 0.94f, 0.94f, 1.0f};    // the card's backdrop
    Color raised{1.0f, 1.0f, 1.0f, 1.0f};     // the banner's strip, the close button's face
    Color panel{0.85f, 0.85f, 0.85f, 1.0f};   // tiles, badges, the hero's panel, the banner's rule
    Color ink{0.15f, 0.15f, 0.15f, 1.0f};     // titles and the close cross
    Color mutedInk{0.4f, 0.4f, 0.4f, 1.0f};   // the tagline, the body, the badge's word
    Color accent{0.3f, 0.3f, 0.3f, 1.0f};     // the card's footer
    Color glow{0.8f, 0.8f, 0.8f, 1.0f};       // the disc behind the hero, shown at 35 %
    Color shadow{0.15f, 0.15f, 0.15f, 1.0f};  // the panels' soft shadows (the blur sets the alpha)
    std::array<Color, 3> swatches{panel, mutedInk, ink};  // the row of three dots

    // Paints the hero (shown in the banner's tile and large on the card) into a
    // square of `size` pixels on a transparent surface; none: no hero picture.
    std::function<void(cairo_t*, double size)> paintHero;

    // The words above (and the "Ad" badge's) as the player reads them: the game's
    // translation, ready to draw; none: shown as they are. `language` names the
    // translation in use; a shown advertisement takes its words again, sized to
    // fit, when the name changes.
    std::function<std::string(const std::string&)> words;
    std::function<std::string()> language;
    // Whether that language reads right to left: the advertisement is then laid out mirrored
    // (the tile at the right, the words aligned right, badge and close button swapped);
    // none: left to right.
    std::function<bool()> rightToLeft;
};

}  // namespace clay
