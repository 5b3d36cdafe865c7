/*
 * Holds the frame size, the window size and the centred game area, and converts points between
 * their coordinates. setSize recomputes the area and also sets the window size to the frame size,
 * so setWindowSize must follow it where the two differ. Both setters keep sizes at 1 or more,
 * which protects the divisions in windowToPixels.
 */
#include "platform/core/screen.h"

#include <algorithm>
#include <cmath>

namespace clay {
namespace {
int g_frameWidth = Screen::kDefaultWidth;
int g_frameHeight = Screen::kDefaultHeight;
int g_windowWidth = Screen::kDefaultWidth;
int g_windowHeight = Screen::kDefaultHeight;
PixelRect g_area{0, 0, Screen::kDefaultWidth, Screen::kDefaultHeight};  // the design's shape
float g_dpi = Screen::kDefaultDpi;
}  // namespace

int Screen::width() {
    return g_area.width;
}
int Screen::height() {
    return g_area.height;
}
float Screen::dpi() {
    return g_dpi;
}
int Screen::frameWidth() {
    return g_frameWidth;
}
int Screen::frameHeight() {
    return g_frameHeight;
}
PixelRect Screen::gameArea() {
    return g_area;
}

PixelRect Screen::gameAreaIn(int frameWidth, int frameHeight) {
    const int w = std::max(1, frameWidth), h = std::max(1, frameHeight);
    PixelRect area{0, 0, w, h};
    // Compared in integers, so a frame of exactly the design's shape has no bars.
    const long long across = static_cast<long long>(w) * kDesignHeight;
    // Comparing the products compares w / h with the design's ratio; long long keeps them from
    // overflowing int.
    const long long down = static_cast<long long>(h) * kDesignWidth;
    if (across > down) {  // wider than the design: bars at the sides
        // The width that fits the full height. Were the design 16:9, a 1000 by 450 frame would
        // give width 800 and x 100. The clamp keeps at least one pixel when rounding gives 0.
        area.width = std::clamp(
            static_cast<int>(std::lround(static_cast<double>(down) / kDesignHeight)), 1, w);
        area.x = (w - area.width) / 2;
    } else if (across < down) {  // narrower: bars above and below
        area.height = std::clamp(
            static_cast<int>(std::lround(static_cast<double>(across) / kDesignWidth)), 1, h);
        // Integer division: with 5 spare rows, 2 lie below the area and 3 above, as frame y counts
        // from the bottom.
        area.y = (h - area.height) / 2;
    }
    return area;
}

void Screen::setSize(int frameWidthPixels, int frameHeightPixels) {
    g_frameWidth = std::max(1, frameWidthPixels);
    g_frameHeight = std::max(1, frameHeightPixels);
    g_windowWidth = g_frameWidth;
    g_windowHeight = g_frameHeight;
    g_area = gameAreaIn(g_frameWidth, g_frameHeight);
}

void Screen::setDpi(float dotsPerInch) {
    // NaN also fails this comparison and gets the default.
    g_dpi = dotsPerInch > 0.0f ? dotsPerInch : kDefaultDpi;
}

void Screen::setWindowSize(int windowWidth, int windowHeight) {
    g_windowWidth = std::max(1, windowWidth);
    g_windowHeight = std::max(1, windowHeight);
}

Vec2 Screen::windowToPixels(Vec2 windowTopLeft) {
    const float sx = static_cast<float>(g_frameWidth) / static_cast<float>(g_windowWidth);
    const float sy = static_cast<float>(g_frameHeight) / static_cast<float>(g_windowHeight);
    // Window y runs down and frame y up, hence the subtraction: y 100 in a 600 high window on a
    // 1200 high frame becomes 1000. frameToGame then removes the bars.
    return frameToGame(
        {windowTopLeft.x * sx, static_cast<float>(g_frameHeight) - windowTopLeft.y * sy});
}

Vec2 Screen::frameToGame(Vec2 p) {
    return {p.x - static_cast<float>(g_area.x), p.y - static_cast<float>(g_area.y)};
}

Vec2 Screen::gameToFrame(Vec2 p) {
    return {p.x + static_cast<float>(g_area.x), p.y + static_cast<float>(g_area.y)};
}

Vec2 Screen::topLeftToBottomLeft(Vec2 pixelsTopLeft) {
    // Flips within the game area's height, not the frame's, so the point must already be relative
    // to the area's top left corner.
    return {pixelsTopLeft.x, static_cast<float>(g_area.height) - pixelsTopLeft.y};
}

void Screen::reset() {
    // Restores the window size and game area too; the dpi is separate.
    setSize(kDefaultWidth, kDefaultHeight);
    g_dpi = kDefaultDpi;
}

}  // namespace clay
