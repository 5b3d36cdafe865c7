// Screen metrics as the game sees them: the drawable size in pixels and the
// display's dots per inch (0 when unknown). The glue writes them when the
// window is created or resized; tests write them directly. Mouse positions
// arrive in window coordinates, which differ from pixels on high-density
// displays: the glue also gives the window size so they can be scaled.
// Main thread only.
#pragma once

#include "platform/core/math.h"

namespace clay {

class Screen {
public:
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

    // Back to 1080 x 1920, dpi unknown.
    static void reset();
};

}  // namespace clay
