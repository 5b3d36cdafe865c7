// The snapshot of the player's experience that the experience bar shows.
#pragma once

#include <cstdint>

namespace clay {

struct ExpBarInfo {
    std::int32_t level = 0;
    // leftExp / targetExp, both as floats.
    float expRatio = 0.0f;
    // The experience gathered inside the level.
    std::int64_t leftExp = 0;
    // What the level asks for.
    std::int64_t targetExp = 0;

    bool operator==(const ExpBarInfo&) const = default;
};

}  // namespace clay
