// Puts the authored catalogue into a DataPotteryManager: the glaze colours, the
// pattern and background categories, the four bodies with their icons, the preset
// shapes with icons drawn from their curves, the two holders' category icons, and an
// editor icon for every pattern (a swatch named by the pattern's identifier, which
// GetIcon finds). Every texture it makes is owned by the manager (ownTexture), so it
// lives exactly as long as the manager's scene object.
//
// It replaces whatever catalogue the manager had; hooks and listeners are kept.
// Part and preset identifiers are left to the economy's GetAllElements, as the
// catalogue prescribes; the helpers below give the ones the lists will get.
#pragma once

namespace clay {
class DataPotteryManager;
}

namespace clay::content {

void fillCatalogue(DataPotteryManager& manager);

}  // namespace clay::content
