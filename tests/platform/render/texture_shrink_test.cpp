// Shrinking a texture: each pixel the average of its block, edges included.
#include <gtest/gtest.h>

#include "platform/render/texture.h"

namespace clay {
namespace {

TEST(TextureShrink, AveragesBlocksAndEdgeBlocksAverageWhatTheyHave) {
    // 5 x 3, RGB: the blocks of factor 2 are 2 x 2, 1 x 2 (right), 2 x 1 (top), 1 x 1.
    Texture source(5, 3, TextureFormat::RGB8);
    source.name = "photo";
    source.wrapMode = WrapMode::Repeat;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            source.setPixel(x, y,
                            Color32{static_cast<std::uint8_t>(10 * x + 100 * y),
                                    static_cast<std::uint8_t>(x == 4 ? 200 : 0),
                                    static_cast<std::uint8_t>(y), 255});
    const auto small = source.shrunk(2);
    ASSERT_EQ(small->width(), 3);
    ASSERT_EQ(small->height(), 2);
    EXPECT_EQ(small->format(), TextureFormat::RGB8);
    EXPECT_EQ(small->name, "photo");
    EXPECT_EQ(small->wrapMode, WrapMode::Repeat);
    const struct {
        int x, y;
        Color32 expected;
    } cases[] = {
        {0, 0, {55, 0, 1, 255}},    // (0+10+100+110) / 4 = 55, blue (0+0+1+1) / 4 rounds to 1
        {2, 0, {90, 200, 1, 255}},  // the column x = 4 only: (40 + 140) / 2
        {0, 1, {205, 0, 2, 255}},   // the row y = 2 only: (200 + 210) / 2
        {2, 1, {240, 200, 2, 255}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(small->getPixel(c.x, c.y), c.expected) << c.x << "," << c.y;

    // Alpha is averaged like any channel; factor 1 (or less) copies.
    Texture rgba(4, 4);
    rgba.fill({0, 0, 0, 0});
    rgba.setPixel(0, 0, {255, 255, 255, 255});
    EXPECT_EQ(rgba.shrunk(4)->getPixel(0, 0), (Color32{16, 16, 16, 16}));
    EXPECT_EQ(rgba.shrunk(0)->data(), rgba.data());
}

}  // namespace
}  // namespace clay
