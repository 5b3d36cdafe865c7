/*
 * Holds the screen metrics as file-wide values shared by all callers, with setters that keep them
 * positive.
 */
#include "platform/render/screen.h"

#include <algorithm>

namespace clay {
namespace {
int gWidth = Screen::kDefaultWidth;
int gHeight = Screen::kDefaultHeight;
float gDpi = Screen::kDefaultDpi;
}  // namespace

int Screen::width() {
    return gWidth;
}
int Screen::height() {
    return gHeight;
}
float Screen::dpi() {
    return gDpi;
}

void Screen::setSize(int width, int height) {
    // Sizes of at least 1 let callers divide by them; setSize(0, 800) stores 1 x 800.
    gWidth = std::max(1, width);
    gHeight = std::max(1, height);
}

void Screen::setDpi(float dpi) {
    gDpi = dpi > 0.0f ? dpi : kDefaultDpi;
}

void Screen::reset() {
    gWidth = kDefaultWidth;
    gHeight = kDefaultHeight;
    gDpi = kDefaultDpi;
}

}  // namespace clay
