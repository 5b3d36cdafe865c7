// The house advertisements as drawn: the look's colours and hero where the
// banner and the card are, the game's frame everywhere else; the plain look
// draws without a hero.
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/gl_test_fixture.h"
#include "platform/render/offscreen.h"
#include "platform/render/ui_draw_list.h"
#include "platform/services/services.h"
#include "platform/ui/draw_list_builder.h"

namespace clay::testing {
namespace {

// The colours lie far enough apart for a pixel to tell where it came from. The closest pair, strip
// and page, differ by 0.05 in each channel, about 13 steps of 255, against a tolerance of 3.
const Color kGameClear{0.2f, 0.4f, 0.6f, 1.0f};
const Color kStrip{0.95f, 0.9f, 0.8f, 1.0f};
const Color kPage{0.9f, 0.95f, 0.85f, 1.0f};
const Color kHero{0.8f, 0.3f, 0.2f, 1.0f};

// A look of the test's own: a strip and a page of their own colours, and a
// red disc for the hero.
HouseAdLook testLook() {
    HouseAdLook look;
    look.title = "Test Studio";
    look.tagline = "A tagline";
    look.raised = kStrip;
    look.page = kPage;
    look.paintHero = [](cairo_t* cr, double size) {
        // The disc is centred with a radius of 0.4 of the side: at size 100 it reaches from 10 to
        // 90. The end angle of 6.3 is just over a full turn, so the circle closes.
        cairo_arc(cr, size / 2, size / 2, size * 0.4, 0, 6.3);
        cairo_set_source_rgba(cr, kHero.r, kHero.g, kHero.b, 1.0);
        cairo_fill(cr);
    };
    return look;
}

class HouseAdDrawing : public GlSceneTest {
protected:
    // Builds a new draw list from the scene as it stands and renders it over the camera's picture.
    // It advances no frames, so a test must run the harness first for a change to show.
    Image draw() {
        UiDrawList list;
        ui::buildDrawList(runtime(), kWidth, kHeight, list);
        return drawFrame(renderer(), runtime(), list);
    }
};

TEST_F(HouseAdDrawing, TheBannerAndTheCardShowTheLookOverTheGame) {
    harness().build([](Runtime& rt) {
        // The camera's clear colour is the whole of the game's picture, so a pixel that no ad
        // covers must have it.
        rt.createObject("Camera").addComponent<Camera>().backgroundColor = kGameClear;
    });
    AdService& ads = Services::of(runtime()).ads;
    ads.setHouseLook(testLook());
    auto banner = ads.createBanner("unit", AdSize::AdaptiveFullWidth, AdPosition::Bottom);
    auto interstitial = ads.createInterstitial("unit");
    banner->loadAd();
    interstitial->loadAd();
    harness().frames(AdService::kInterstitialLoadFrames + 1);

    // The interstitial is loaded by now but not shown, so the banner has to be the only ad in this
    // picture.
    const Image withBanner = draw();
    const Color32 strip = pixelAt(withBanner, kWidth / 2, 1);
    EXPECT_TRUE(near(strip, kStrip.to32(), 3)) << describe(strip);
    // Rows count from the bottom. The cast drops any fraction and the 2 clears the strip's edge: a
    // height of 90 samples row 92, one of 236.25 samples row 238.
    const int above = static_cast<int>(banner->heightPixels()) + 2;
    EXPECT_TRUE(near(pixelAt(withBanner, kWidth / 2, above), kGameClear.to32()))
        << describe(pixelAt(withBanner, kWidth / 2, above));
    // The tile on the left holds the hero.
    int heroPixels = 0;
    // Counts matches in a square about as wide as the banner is high. A low threshold instead of
    // fixed points leaves the tile's margins and the disc's blended edge free to vary.
    for (int y = 0; y < above; ++y)
        for (int x = 0; x < static_cast<int>(banner->heightPixels()); ++x) {
            const Color32 c = pixelAt(withBanner, x, y);
            heroPixels += near(c, kHero.to32(), 3);
        }
    EXPECT_GT(heroPixels, 20);

    interstitial->show();
    harness().frame();
    const Image withCard = draw();
    // The points lie near the screen's edges, to show that the page fills it. The second is where
    // the banner's strip was drawn, so the card must also cover the banner.
    for (const auto& [x, y] :
         {std::pair{1, kHeight - 1}, std::pair{kWidth - 2, 1}, std::pair{1, kHeight / 2}}) {
        const Color32 c = pixelAt(withCard, x, y);
        EXPECT_TRUE(near(c, kPage.to32(), 3)) << x << "," << y << describe(c);
    }
    const Color32 hero = pixelAt(withCard, kWidth / 2, kHeight / 2 + kHeight / 10);
    EXPECT_TRUE(near(hero, kHero.to32(), 3)) << describe(hero);
    EXPECT_TRUE(harness().log().texts(log::Level::Warning).empty());
}

TEST_F(HouseAdDrawing, ThePlainLookShowsNoHero) {
    harness().build([](Runtime& rt) {
        rt.createObject("Camera").addComponent<Camera>().backgroundColor = kGameClear;
    });
    // No look is set here, so the ad uses the service's default one.
    auto interstitial = Services::of(runtime()).ads.createInterstitial("unit");
    interstitial->loadAd();
    harness().frames(AdService::kInterstitialLoadFrames + 1);
    interstitial->show();
    harness().frame();
    // The picture object itself must be absent, not merely drawn blank.
    EXPECT_TRUE(runtime().findAll("HouseInterstitial/Hero/Picture").empty());
    const Color32 page = pixelAt(draw(), 1, kHeight / 2);
    // Compared with a default-constructed look, so the test follows a change of the default page
    // colour.
    EXPECT_TRUE(near(page, HouseAdLook{}.page.to32(), 3)) << describe(page);
    EXPECT_TRUE(harness().log().texts(log::Level::Warning).empty());
}

}  // namespace
}  // namespace clay::testing
