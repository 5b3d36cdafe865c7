// Screen metrics as the game sees them. The game is portrait: it is laid out
// on a 1080 x 1920 design, and a frame of any other shape shows it in the
// game area, the largest rectangle of the design's shape centred in the frame
// (full height with bars at the sides when the frame is wider, full width with
// bars above and below when it is narrower). The renderer fills the bars with
// a calm colour; nothing of the game is drawn or touched there.
//
// width() and height() are the game area's size: the screen the game lays out
// on, aims its cameras at and reads back. Every screen position of the game
// (camera rays, touches, the interface's draw list, Camera::readPixels) is in
// game pixels: origin at the game area's bottom-left corner. Input from the
// window arrives in frame pixels and is moved into the game area here, so a
// touch on a bar lies outside 0..width x 0..height and hits nothing.
//
// The window writes the frame's size (its drawable, in pixels) when it opens
// and whenever it is refreshed, together with its size in the units SDL
// reports mouse positions in (they differ from pixels on high-density
// displays). Without a window (tests that do not draw) the frame keeps the
// portrait default 540 x 960 at kDefaultDpi, or whatever a test sets.
// Main thread only.
#pragma once

#include "platform/core/math.h"

namespace clay {

// A rectangle of whole pixels, origin bottom-left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    // The portrait design every screen of the game is laid out on.
    static constexpr int kDesignWidth = 1080;
    static constexpr int kDesignHeight = 1920;
    // What the display reports when it cannot tell: the density-independent baseline.
    static constexpr float kDefaultDpi = 160.0f;

    // The game area's size in pixels.
    static int width();
    static int height();
    static float dpi();

    // The whole drawn frame (the window's drawable) in pixels.
    static int frameWidth();
    static int frameHeight();
    // Where the game area lies in the frame (frame pixels, origin bottom-left).
    static PixelRect gameArea();
    // The game area of a frame of this size. The area's short side is rounded to
    // the nearest pixel and its offset rounded down; a frame of exactly the
    // design's shape has no bars. For example (x, y, width, height):
    //   540 x 960, 1080 x 1920   the whole frame
    //   480 x 640                60, 0, 360, 640
    //   960 x 540                328, 0, 304, 540
    //   1920 x 1080              656, 0, 608, 1080
    //   2160 x 1080              776, 0, 608, 1080
    //   1080 x 2340              0, 210, 1080, 1920
    // (tests/platform/core/screen_test.cpp holds the same table.)
    static PixelRect gameAreaIn(int frameWidth, int frameHeight);

    // The frame's size in pixels; the game area follows, and so does the window
    // size unless it is set after.
    static void setSize(int frameWidthPixels, int frameHeightPixels);
    static void setDpi(float dotsPerInch);
    // The window in the units SDL reports mouse positions in.
    static void setWindowSize(int windowWidth, int windowHeight);

    // A window position (top-left origin, window units) in game pixels (origin bottom-left).
    static Vec2 windowToPixels(Vec2 windowTopLeft);
    // A point of the frame (frame pixels, origin bottom-left) in game pixels, and back.
    static Vec2 frameToGame(Vec2 framePixels);
    static Vec2 gameToFrame(Vec2 gamePixels);
    // Game pixels with a top-left origin (what scripts give) with a bottom-left origin.
    static Vec2 topLeftToBottomLeft(Vec2 pixelsTopLeft);

    // Back to the portrait default.
    static void reset();
};

}  // namespace clay
