// Screen metrics as the game sees them: the size of the drawn frame in pixels
// and the display's dots per inch. Every screen position of the game (camera
// rays, touches, the interface's draw list, frame read-back) is in these
// pixels with the origin at the bottom-left corner. The window writes the
// values when it opens and whenever its drawable size is refreshed, together
// with its size in the units SDL reports mouse positions in (they differ from
// pixels on high-density displays). Without a window (tests that do not draw)
// they keep the portrait default 540 x 960 at kDefaultDpi, or whatever a test
// sets. Main thread only.
#pragma once

#include "platform/core/math.h"

namespace clay {

class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    // What the display reports when it cannot tell: the density-independent baseline.
    static constexpr float kDefaultDpi = 160.0f;

    static int width();
    static int height();
    static float dpi();

    // Pixels of the drawable area. The window size follows unless set after.
    static void setSize(int widthPixels, int heightPixels);
    static void setDpi(float dotsPerInch);
    // The window in the units SDL reports mouse positions in.
    static void setWindowSize(int windowWidth, int windowHeight);

    // A window position (top-left origin, window units) in pixels with a bottom-left origin.
    static Vec2 windowToPixels(Vec2 windowTopLeft);
    // Pixels with a top-left origin (what scripts give) in pixels with a bottom-left origin.
    static Vec2 topLeftToBottomLeft(Vec2 pixelsTopLeft);

    // Back to the portrait default.
    static void reset();
};

}  // namespace clay
