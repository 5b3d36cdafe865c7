// Block reads and writes of texture pixels: rows bottom first, clipped to the
// texture, for RGBA and RGB textures alike, marking only the rows written.
#include <gtest/gtest.h>

#include "platform/render/texture.h"

namespace clay {
namespace {

Color32 tag(int x, int y) {
    return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 9, 200};
}

TEST(TexturePixels, BlocksAreClippedToTheTextureInBothFormats) {
    for (const TextureFormat format : {TextureFormat::RGBA8, TextureFormat::RGB8}) {
        SCOPED_TRACE(format == TextureFormat::RGBA8 ? "RGBA" : "RGB");
        const std::uint8_t alpha = format == TextureFormat::RGBA8 ? 200 : 255;
        Texture t(8, 6, format);
        t.apply();
        t.clearPendingUpload();
        // A 4 x 3 block from (-1, 4): its first column and its top row fall outside.
        std::vector<Color32> block;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) block.push_back(tag(x, y));
        t.setPixels(-1, 4, 4, 3, block);
        EXPECT_EQ(t.getPixel(0, 4), (Color32{1, 0, 9, alpha}));
        EXPECT_EQ(t.getPixel(2, 5), (Color32{3, 1, 9, alpha}));
        EXPECT_EQ(t.getPixel(3, 4),
                  (Color32{0, 0, 0,
                           static_cast<std::uint8_t>(format == TextureFormat::RGBA8 ? 0 : 255)}));
        t.apply();
        EXPECT_EQ(t.pendingUpload().firstRow, 4);
        EXPECT_EQ(t.pendingUpload().lastRow, 5);

        const std::vector<Color32> read = t.getPixels(-2, 3, 5, 5);  // clipped to 3 x 3 from (0, 3)
        ASSERT_EQ(read.size(), 9u);
        EXPECT_EQ(read[3], (Color32{1, 0, 9, alpha})) << "row 4, column 0";
        EXPECT_EQ(read[3 + 2], (Color32{3, 0, 9, alpha}));
        EXPECT_TRUE(t.getPixels(8, 0, 4, 4).empty());
        t.setPixels(0, 0, 2, 2, std::vector<Color32>(3));  // too few colours: refused
        EXPECT_EQ(t.getPixel(0, 0).r, 0);
    }
}

}  // namespace
}  // namespace clay
