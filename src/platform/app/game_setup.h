// What the game hands the platform's loop at start-up: everything of its own
// that the platform shows or runs, so the platform itself holds none of it.
#pragma once

#include "platform/services/house_ad_look.h"

namespace clay::app {

struct GameSetup {
    HouseAdLook houseAds;  // given to the advertising service before the first scene
};

}  // namespace clay::app
