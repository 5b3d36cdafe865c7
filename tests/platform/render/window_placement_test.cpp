// Where a window that fits the display opens: the largest 9:16 portrait
// content that fits the usable area with its borders, centred there.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render/window.h"

namespace clay {
namespace {

// The content is a whole number of 9 x 16 steps, which keeps the ratio exact, and the rectangle
// returned leaves the borders out. Under the top panel the borders leave 1364 x 702, which holds
// 43 steps by height: 387 x 688. With its frame that is 389 x 726, so half of the spare 977 and 14
// gives x = 488 + 1 and y = 28 + 7 + 37.
TEST(WindowPlacement, TheLargestPortraitWindowFitsCentredInTheUsableArea) {
    const struct {
        const char* what;
        DesktopRect usable;
        WindowBorders borders;
        DesktopRect expected;
    } cases[] = {
        {"1366 x 768, borders unknown", {0, 0, 1366, 768}, {}, {467, 0, 432, 768}},
        {"1366 x 768 under a top panel, with a title bar",
         {0, 28, 1366, 740},
         {37, 1, 1, 1},
         {489, 72, 387, 688}},
        {"full HD above a task bar", {0, 0, 1920, 1040}, {30, 0, 0, 0}, {676, 31, 567, 1008}},
        {"a portrait monitor, no borders", {0, 0, 1080, 1920}, {}, {0, 0, 1080, 1920}},
        {"a second display to the right", {1920, 0, 1280, 1024}, {}, {2272, 0, 576, 1024}},
        {"a narrow area: the width decides", {0, 0, 300, 2000}, {}, {1, 736, 297, 528}},
        {"borders SDL reports as negative count as none",
         {0, 0, 1366, 768},
         {-1, -1, -1, -1},
         {467, 0, 432, 768}},
        {"an area smaller than 9 x 16", {10, 20, 8, 40}, {}, {10, 20, 9, 16}},
        {"borders that leave no room", {0, 0, 400, 400}, {390, 0, 0, 0}, {0, 390, 9, 16}},
    };
    // When not even one step fits, a single 9 x 16 step is expected at the area's corner plus the
    // borders, without centring: hence y = 390 in the last case.
    for (const auto& c : cases) {
        const DesktopRect got = fitPortraitWindow(c.usable, c.borders);
        EXPECT_EQ(got, c.expected) << c.what << ": got " << got.width << "x" << got.height << " at "
                                   << got.x << "," << got.y;
    }
}

// Over many areas: exactly 9:16, inside the area with its borders, centred, and one step
// larger would no longer fit.
TEST(WindowPlacement, EveryAreaGetsTheLargestWholeStepThatFits) {
    // The smallest area, 60 x 60, still holds one step inside these borders, so the single-step
    // fallback is not reached and the inside checks can be strict.
    const WindowBorders borders{31, 2, 3, 4};
    for (int width = 60; width <= 2600; width += 37) {
        for (int height = 60; height <= 2600; height += 41) {
            const DesktopRect usable{100, 50, width, height};
            const DesktopRect r = fitPortraitWindow(usable, borders);
            ASSERT_EQ(r.width * 16, r.height * 9) << width << "x" << height;
            const int left = r.x - borders.left, right = r.x + r.width + borders.right;
            const int top = r.y - borders.top, bottom = r.y + r.height + borders.bottom;
            ASSERT_GE(left, usable.x);
            ASSERT_GE(top, usable.y);
            ASSERT_LE(right, usable.x + usable.width);
            ASSERT_LE(bottom, usable.y + usable.height);
            // Centred: the gaps either side differ by at most a pixel.
            EXPECT_LE(std::abs((left - usable.x) - (usable.x + usable.width - right)), 1);
            EXPECT_LE(std::abs((top - usable.y) - (usable.y + usable.height - bottom)), 1);
            // A step grows both sides at once, so a larger one fits only if width and height both
            // have room.
            const bool biggerFits = r.width + 9 + borders.left + borders.right <= width &&
                                    r.height + 16 + borders.top + borders.bottom <= height;
            EXPECT_FALSE(biggerFits) << width << "x" << height;
        }
    }
}

}  // namespace
}  // namespace clay
