#include "platform/core/screen.h"

#include <algorithm>

namespace clay {
namespace {
int g_width = Screen::kDefaultWidth;
int g_height = Screen::kDefaultHeight;
int g_windowWidth = Screen::kDefaultWidth;
int g_windowHeight = Screen::kDefaultHeight;
float g_dpi = Screen::kDefaultDpi;
}  // namespace

int Screen::width() {
    return g_width;
}
int Screen::height() {
    return g_height;
}
float Screen::dpi() {
    return g_dpi;
}

void Screen::setSize(int widthPixels, int heightPixels) {
    g_width = std::max(1, widthPixels);
    g_height = std::max(1, heightPixels);
    g_windowWidth = g_width;
    g_windowHeight = g_height;
}

void Screen::setDpi(float dotsPerInch) {
    g_dpi = dotsPerInch > 0.0f ? dotsPerInch : kDefaultDpi;
}

void Screen::setWindowSize(int windowWidth, int windowHeight) {
    g_windowWidth = std::max(1, windowWidth);
    g_windowHeight = std::max(1, windowHeight);
}

Vec2 Screen::windowToPixels(Vec2 windowTopLeft) {
    const float sx = static_cast<float>(g_width) / static_cast<float>(g_windowWidth);
    const float sy = static_cast<float>(g_height) / static_cast<float>(g_windowHeight);
    return {windowTopLeft.x * sx, static_cast<float>(g_height) - windowTopLeft.y * sy};
}

Vec2 Screen::topLeftToBottomLeft(Vec2 pixelsTopLeft) {
    return {pixelsTopLeft.x, static_cast<float>(g_height) - pixelsTopLeft.y};
}

void Screen::reset() {
    setSize(kDefaultWidth, kDefaultHeight);
    g_dpi = kDefaultDpi;
}

}  // namespace clay
