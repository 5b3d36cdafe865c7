// Puts the authored catalogue into a Catalogue: the glaze colours, the
// pattern and background categories, the four bodies with their icons, the preset
// shapes with icons drawn from their curves, the two holders' category icons, and an
// editor icon for every pattern (a swatch named by the pattern's identifier, which
// GetIcon finds). Every texture it makes is owned by the catalogue (ownTexture), so it
// lives exactly as long as the catalogue (its owner's scene object).
//
// It replaces whatever the catalogue had; hooks and listeners are kept.
// Part and preset identifiers are left to the catalogue's ElementGroups, as the
// catalogue prescribes.
#pragma once

namespace clay {
class Catalogue;
}

namespace clay::content {

void fillCatalogue(Catalogue& manager);

}  // namespace clay::content
