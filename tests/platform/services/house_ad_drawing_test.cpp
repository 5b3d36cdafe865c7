// The house advertisements as drawn: the studio's colours where the banner
// and the card are, the game's frame everywhere else.
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/gl_test_fixture.h"
#include "platform/render/offscreen.h"
#include "platform/render/ui_draw_list.h"
#include "platform/services/house_ad_pictures.h"
#include "platform/services/services.h"
#include "platform/ui/draw_list_builder.h"

namespace clay::testing {
namespace {

// Blue is the strongest channel and red the weakest, the reverse of the pot's order, so the
// background can never be counted as part of the pot.
const Color kGameClear{0.2f, 0.4f, 0.6f, 1.0f};

class HouseAdDrawing : public GlSceneTest {
protected:
    // Builds the interface's draw list from the current state and renders it over the scene. It
    // runs no frame, so a test must advance the harness first for a change to be laid out.
    Image draw() {
        UiDrawList list;
        ui::buildDrawList(runtime(), kWidth, kHeight, list);
        return drawFrame(renderer(), runtime(), list);
    }
};

TEST_F(HouseAdDrawing, TheBannerAndTheCardShowTheStudioOverTheGame) {
    harness().build([](Runtime& rt) {
        rt.createObject("Camera").addComponent<Camera>().backgroundColor = kGameClear;
    });
    AdService& ads = Services::of(runtime()).ads;
    auto banner = ads.createBanner("unit", AdSize::AdaptiveFullWidth, AdPosition::Bottom);
    auto interstitial = ads.createInterstitial("unit");
    banner->loadAd();
    interstitial->loadAd();
    harness().frames(AdService::kInterstitialLoadFrames + 1);

    const Image withBanner = draw();
    // Row 1 is near the bottom edge, since rows count upwards here as the interface's coordinates
    // do.
    const Color32 strip = pixelAt(withBanner, kWidth / 2, 1);
    EXPECT_TRUE(near(strip, house_palette::kCreamRaised.to32(), 3)) << describe(strip);
    // Two pixels over the banner's top edge, to stay clear of a height that is not a whole number.
    const int above = static_cast<int>(banner->heightPixels()) + 2;
    EXPECT_TRUE(near(pixelAt(withBanner, kWidth / 2, above), kGameClear.to32()))
        << describe(pixelAt(withBanner, kWidth / 2, above));
    // The tile on the left holds the terracotta pot.
    int potPixels = 0;
    // Searches a square about as wide as the banner is high, at the left end where the tile sits.
    for (int y = 0; y < above; ++y)
        for (int x = 0; x < static_cast<int>(banner->heightPixels()); ++x) {
            const Color32 c = pixelAt(withBanner, x, y);
            // The comparison adds 1 or 0: a pixel counts when red exceeds green by more than 50
            // and green exceeds blue.
            potPixels += c.r > c.g + 50 && c.g > c.b;
        }
    EXPECT_GT(potPixels, 20);

    interstitial->show();
    harness().frame();
    const Image withCard = draw();
    // Points near the top left corner, the bottom right corner and the left edge, to show that the
    // card fills the screen; the second lies where the banner was drawn.
    for (const auto& [x, y] :
         {std::pair{1, kHeight - 1}, std::pair{kWidth - 2, 1}, std::pair{1, kHeight / 2}}) {
        const Color32 c = pixelAt(withCard, x, y);
        EXPECT_TRUE(near(c, house_palette::kCream.to32(), 3)) << x << "," << y << describe(c);
    }
    // The pot is drawn above the card's middle, so the sample is taken a tenth of the height over
    // the centre.
    const Color32 pot = pixelAt(withCard, kWidth / 2, kHeight / 2 + kHeight / 10);
    EXPECT_GT(pot.r, pot.g + 40) << describe(pot);
    EXPECT_GT(pot.g, pot.b) << describe(pot);
    EXPECT_TRUE(harness().log().texts(log::Level::Warning).empty());
}

}  // namespace
}  // namespace clay::testing
