// The GPU side of textures: first use uploads everything, later applies only their rows.
#include <gtest/gtest.h>

#include "gl_test_fixture.h"
#include "platform/render/camera.h"
#include "platform/render/offscreen.h"
#include "platform/render/texture.h"
#include "platform/render/ui_draw_list.h"

namespace clay::testing {
namespace {

// Draws the texture over the whole frame, one texture row to 200 / 32 screen rows.
UiDrawList fullScreen(Texture& texture) {
    // The list refers to the texture without owning it, so the texture must still exist when the
    // list is drawn.
    UiDrawList ui;
    const Vec2 corners[4] = {{0, 0},
                             {0, GlSceneTest::kHeight},
                             {GlSceneTest::kWidth, GlSceneTest::kHeight},
                             {GlSceneTest::kWidth, 0}};
    const Vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    ui.addQuad(&texture, corners, uvs, Color::white());
    return ui;
}

// Adding 0.5 aims at the middle of the row, away from its borders. With 200 screen rows, texture
// row 10 of 32 gives 65.6, so screen row 65.
int screenRowOfTextureRow(int row, int textureHeight) {
    return static_cast<int>((row + 0.5f) * GlSceneTest::kHeight / textureHeight);
}

TEST_F(GlSceneTest, ApplyUploadsOnlyTheChangedRowsAndTheyLandWhereTheyBelong) {
    Texture texture(64, 32);
    // Point filtering keeps neighbouring rows from mixing, so the rows on either side of the
    // change keep their pure colours.
    texture.filterMode = FilterMode::Point;
    texture.fill({0, 0, 255, 255});
    texture.apply();
    const UiDrawList ui = fullScreen(texture);
    // The scene is empty, so the picture comes from the interface quad alone.
    harness().build([](Runtime&) {});

    drawFrame(renderer(), runtime(), ui);
    EXPECT_EQ(renderer().stats().textureRowsUploaded, 32u)
        << "the first use uploads the whole texture";

    texture.setPixels(0, 10, 64, 5, std::vector<Color32>(64 * 5, Color32{255, 0, 0, 255}));
    drawFrame(renderer(), runtime(), ui);
    EXPECT_EQ(renderer().stats().textureRowsUploaded, 32u) << "changes wait for apply()";

    texture.apply();
    const Image frame = drawFrame(renderer(), runtime(), ui);
    // The counter runs on across frames: 32 rows from the first use plus the 5 just applied.
    EXPECT_EQ(renderer().stats().textureRowsUploaded, 37u);
    // Rows 10 and 14 are the ends of the changed block; 9 and 15 are the first rows outside it and
    // must still be blue.
    for (int row : {9, 10, 14, 15}) {
        const bool changed = row >= 10 && row <= 14;
        const Color32 seen = pixelAt(frame, 30, screenRowOfTextureRow(row, 32));
        EXPECT_TRUE(near(seen, changed ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255}))
            << "texture row " << row << ": " << describe(seen);
    }

    drawFrame(renderer(), runtime(), ui);
    EXPECT_EQ(renderer().stats().textureRowsUploaded, 37u) << "nothing pending, nothing uploaded";

    // An upload asked for outside a frame (prepareTexture) counts as well.
    texture.setPixels(0, 2, 64, 3, std::vector<Color32>(64 * 3, Color32{0, 255, 0, 255}));
    texture.apply();
    // Uploads the three pending rows at once, without a draw, and takes the total from 37 to 40.
    renderer().prepareTexture(texture);
    EXPECT_EQ(renderer().stats().textureRowsUploaded, 40u);
}

TEST_F(GlSceneTest, TexturesThatGoLoseTheirGpuCopyAndAReusedSlotGetsItsOwn) {
    harness().build([](Runtime&) {});
    auto first = std::make_unique<Texture>(8, 8);
    first->fill({255, 0, 0, 255});
    first->apply();
    drawFrame(renderer(), runtime(), fullScreen(*first));
    EXPECT_EQ(renderer().textureCache().size(), 1u);

    // The next texture takes the old one's slot before any frame has collected it.
    first.reset();
    // The cache still holds the red copy of the destroyed texture at this point. If the new
    // texture were taken for the old one, the frame would come out red.
    auto second = std::make_unique<Texture>(8, 8);
    second->fill({0, 255, 0, 255});
    second->apply();
    const Image frame = drawFrame(renderer(), runtime(), fullScreen(*second));
    EXPECT_TRUE(near(pixelAt(frame, 50, 50), {0, 255, 0, 255})) << describe(pixelAt(frame, 50, 50));
    // One entry, not two: the old texture's copy has gone and only the new one is left.
    EXPECT_EQ(renderer().textureCache().size(), 1u);

    second.reset();
    // A frame that draws no texture still clears out the copies of destroyed ones.
    drawFrame(renderer(), runtime());
    EXPECT_EQ(renderer().textureCache().size(), 0u);
}

}  // namespace
}  // namespace clay::testing
