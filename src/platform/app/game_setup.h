// What the game hands the platform's loop at start-up: everything of its own
// that the platform shows or runs, so the platform itself holds none of it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/runtime/scene_entry.h"
#include "platform/services/house_ad_look.h"

namespace clay::app {

struct GameSetup {
    std::span<const SceneEntry> scenes;  // every scene a run may load by name
    // Without --scene a run starts with the first of these that `scenes` has.
    std::span<const std::string_view> firstScenes;
    HouseAdLook houseAds;  // given to the advertising service before the first scene
    std::string title{};   // the window's
};

}  // namespace clay::app
