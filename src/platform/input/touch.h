// One finger on the screen as the game reads it in a frame. Positions are
// game pixels with the origin at the bottom-left corner.
#pragma once

#include "platform/core/math.h"

namespace clay {

enum class TouchPhase {
    Began,       // the finger went down this frame
    Moved,       // it moved this frame
    Stationary,  // it is down and did not move this frame
    Ended,       // it was lifted this frame
    Canceled,    // the system took it away this frame (focus lost)
};

struct Touch {
    // Small and stable while the finger is down: the lowest number not used by
    // another listed touch when it went down. The mouse acting as a finger is 0.
    int fingerId = 0;
    Vec2 position{0.0f};
    // Movement since the previous frame.
    Vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

const char* touchPhaseName(TouchPhase phase);

}  // namespace clay
