// The window's icon: a square picture of the pot on the wheel on a cream tile,
// with see-through corners, at any size asked for.
#include "content/window_icon.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace clay::content {
namespace {

struct Rgba {
    int r, g, b, a;
};

Rgba pixel(const Image& image, int x, int y) {
    const auto* p = image.row(y) + static_cast<size_t>(x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

bool near(Rgba p, int r, int g, int b, int tolerance) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance &&
           std::abs(p.b - b) <= tolerance && p.a == 255;
}

TEST(WindowIcon, APotOnTheWheelOnACreamTileWithRoundedCorners) {
    for (const int size : {16, 32, 64, 128}) {
        const Image icon = drawWindowIcon(size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        ASSERT_EQ(icon.channels, 4);
        ASSERT_EQ(icon.pixels.size(), static_cast<size_t>(size) * size * 4);
        // Rounded corners: the very corners are see-through, the tile's edge midpoints not.
        for (const auto& [x, y] :
             {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
            EXPECT_EQ(pixel(icon, x, y).a, 0) << size << " corner " << x << "," << y;
        EXPECT_EQ(pixel(icon, size / 2, size / 16 + 1).a, 255) << size;

        int terracotta = 0, cream = 0, charcoal = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const Rgba p = pixel(icon, x, y);
                terracotta += near(p, 0xC8, 0x64, 0x3C, 40);
                cream += near(p, 0xF6, 0xEE, 0xE3, 6);
                charcoal += near(p, 0x2B, 0x2D, 0x33, 12);
            }
        }
        const int area = size * size;
        EXPECT_GT(terracotta, area / 10) << size << ": the pot";
        EXPECT_GT(cream, area / 4) << size << ": the tile";
        EXPECT_GT(charcoal, area / 50) << size << ": the wheel";
        // The pot stands above the wheel: its middle column is terracotta at mid-height.
        EXPECT_TRUE(near(pixel(icon, size / 2, size / 2), 0xC8, 0x64, 0x3C, 40)) << size;
    }
}

}  // namespace
}  // namespace clay::content
