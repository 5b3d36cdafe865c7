// The banner holder on the shared manager object: the panels that make room
// for the advertising banner at the bottom of the screen. SetBanner(true)
// raises each panel's bottom edge by the AdvertisingControl's banner height (in
// pixels, added to the layout offset as it is), in list order; SetBanner(false)
// puts every panel back where it started.
#pragma once

#include <vector>

#include "platform/runtime/component.h"

namespace clay {

class BannerMove;

class BannerHolder : public Component {
public:
    std::vector<BannerMove*> BannerDisplacement;  // authored

    void SetBanner(bool hasB);
};

}  // namespace clay
