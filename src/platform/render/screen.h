// Screen metrics as the game sees them: the size of the drawn frame in pixels
// and the display's dots per inch. Every screen position of the game (camera
// rays, touches, the interface's draw list, frame read-back) is in these
// pixels with the origin at the bottom-left corner. The window writes the
// values when it opens and whenever its drawable size is refreshed; without a
// window (tests that do not draw) they keep the portrait default 540 x 960 at
// kDefaultDpi, or whatever a test sets. Main thread only.
#pragma once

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

    static void setSize(int width, int height);
    static void setDpi(float dpi);
    static void reset();
};

}  // namespace clay
