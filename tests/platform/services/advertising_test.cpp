// The house advertisements: when banners and interstitials load, where they
// show, what the close button does, and that ads which go away early are safe.
#include "platform/services/advertising.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/services/house_ad_views.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/raycast.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_harness.h"

namespace clay {
namespace {

// A portrait screen in pixels; the layout tests below derive their expected rectangles and tap
// points from these two.
constexpr int kWidth = 540, kHeight = 960;

class HouseAds : public ::testing::Test {
protected:
    HouseAds() : h_(kWidth, kHeight) {}

    AdService& ads() { return Services::of(h_.runtime()).ads; }
    // The rectangle of an object's RectTransform in screen pixels: x0, y0, x1, y1.
    static Vec4 screenRect(SceneObject& object) {
        // Corners 0 and 2 lie diagonally opposite. With y growing upwards, a bottom banner has
        // corner 0 at y 0 and corner 2 at its own height.
        const auto corners = ui::rectOf(object).worldCorners();
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }
    // Gives null when nothing has that name, which the tests read as "not in the scene", and the
    // first match when there are several.
    SceneObject* find(const char* name) {
        const auto found = h_.runtime().findAll(name);
        return found.empty() ? nullptr : found.front();
    }

    ui::UiHarness h_;
};

TEST(AdaptiveBanner, HeightFollowsTheScreenInDensityIndependentUnits) {
    // The pixel height is first turned into units of 1/160 inch: above 720 units the banner is 90
    // high, above 400 it is 50, otherwise 32, and that is scaled back to pixels. So 1920 px at 480
    // dpi is 640 units, giving 50 units or 150 px; 2400 px at 420 dpi is about 914 units, giving
    // 90 units or 236.25 px. The pairs 721/720 and 401/400 pin both limits.
    const struct {
        float height, dpi, expected;
    } cases[] = {
        {960, 160, 90}, {721, 160, 90}, {720, 160, 50},   {401, 160, 50},
        {400, 160, 32}, {300, 160, 32}, {1920, 480, 150}, {2400, 420, 236.25f},
        {1920, 0, 90},  {600, -1, 50},  // no density reported: the baseline
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(AdService::adaptiveBannerHeight(c.height, c.dpi), c.expected)
            << c.height << " px at " << c.dpi << " dpi";
}

TEST_F(HouseAds, ABannerLoadsAfterItsDelayAndShowsFullWidthAtItsEdge) {
    for (const AdPosition position : {AdPosition::Bottom, AdPosition::Top}) {
        auto banner = ads().createBanner("unit", AdSize::AdaptiveFullWidth, position);
        std::int64_t loadedOn = -1;
        banner->onAdLoaded.add([&](BannerView& sender) {
            EXPECT_EQ(&sender, banner.get());
            EXPECT_NE(sender.view(), nullptr) << "the banner shows before it says so";
            loadedOn = Time::frameCount();
        });
        const std::int64_t asked = Time::frameCount();
        banner->loadAd();
        banner->loadAd();  // a load under way is not asked for twice
        h_.frames(AdService::kBannerLoadFrames - 1);
        EXPECT_FALSE(banner->isLoaded());
        EXPECT_EQ(find(kHouseBannerName), nullptr);
        // Two frames go one past the due frame; the frame number kept by the listener, not this
        // wait, is what pins the load to its exact frame.
        h_.frames(2);
        EXPECT_EQ(loadedOn, asked + AdService::kBannerLoadFrames);
        ASSERT_TRUE(banner->isLoaded());

        const float height = AdService::adaptiveBannerHeight(kHeight, Screen::dpi());
        EXPECT_FLOAT_EQ(banner->heightPixels(), height);
        SceneObject* strip = banner->view()->findChild("Strip");
        ASSERT_NE(strip, nullptr);
        const Vec4 r = screenRect(*strip);
        // Y counts from the bottom, so a top banner starts one banner height below the screen's
        // upper edge: at 160 dpi the height is 90 and the strip spans 870 to 960.
        const float y0 = position == AdPosition::Bottom ? 0.0f : kHeight - height;
        EXPECT_NEAR(r.x, 0.0f, 0.01f);
        EXPECT_NEAR(r.z, kWidth, 0.01f);
        EXPECT_NEAR(r.y, y0, 0.01f);
        EXPECT_NEAR(r.w, y0 + height, 0.01f);
        // The banner takes the taps on it, as a platform's banner would.
        const auto hit = ui::raycast(h_.runtime(), Vec2{kWidth * 0.5f, y0 + height * 0.5f});
        ASSERT_TRUE(hit.has_value());
        // The chain ends at the banner's own root, so whichever part of the strip was hit, the tap
        // belongs to the banner and not to something behind it.
        EXPECT_EQ(ui::hitChain(*hit).back(), banner->view());

        banner->destroy();
        // The strip is looked for only after a frame, so destroy() need not remove it at once. The
        // next round relies on it being gone, as it too starts by expecting no banner.
        h_.frame();
        EXPECT_EQ(find(kHouseBannerName), nullptr);
    }
}

TEST_F(HouseAds, AnAdThatGoesBeforeItLoadsNeverSpeaks) {
    int loaded = 0;
    // One banner is destroyed but kept and the other is deleted outright, because a pending load
    // has to cope with both endings.
    auto destroyed = ads().createBanner("unit", AdSize::AdaptiveFullWidth, AdPosition::Bottom);
    auto deleted = ads().createBanner("unit", AdSize::AdaptiveFullWidth, AdPosition::Bottom);
    for (auto* banner : {destroyed.get(), deleted.get()}) {
        banner->onAdLoaded.add([&](BannerView&) { ++loaded; });
        banner->loadAd();
    }
    auto interstitial = ads().createInterstitial("unit");
    interstitial->loadAd();
    h_.frames(3);
    destroyed->destroy();
    deleted.reset();
    interstitial->destroy();
    destroyed->loadAd();  // a destroyed view stays destroyed
    // The two delays added together outlast either one, so a load still scheduled would have fired
    // by now.
    h_.frames(AdService::kBannerLoadFrames + AdService::kInterstitialLoadFrames);
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(destroyed->isLoaded());
    EXPECT_FALSE(interstitial->isLoaded());
    EXPECT_EQ(find(kHouseBannerName), nullptr);
    // Besides staying silent, the abandoned loads may leave no callback queued in the main loop.
    EXPECT_EQ(Services::of(h_.runtime()).mainLoop.pending(), 0u);
}

TEST_F(HouseAds, AnAdWithoutAUnitIdentifierNeverLoads) {
    auto banner = ads().createBanner("", AdSize::AdaptiveFullWidth, AdPosition::Bottom);
    auto interstitial = ads().createInterstitial("");
    banner->loadAd();
    interstitial->loadAd();
    // The full wait makes "not loaded" mean refused rather than still under way; the log is where
    // the refusal shows.
    h_.frames(AdService::kBannerLoadFrames + AdService::kInterstitialLoadFrames);
    EXPECT_FALSE(banner->isLoaded());
    EXPECT_FALSE(interstitial->isLoaded());
    EXPECT_TRUE(h_.log().contains("The banner has no ad unit identifier"));
    EXPECT_TRUE(h_.log().contains("The interstitial has no ad unit identifier"));
}

TEST_F(HouseAds, TheInterstitialCardClosesWithItsButtonAndThenSaysSo) {
    // A game button under the card must not be reached through it.
    int gameTaps = 0;
    h_.build([&](Runtime& rt) {
        ui::createCanvas(rt, "Game");
        // Stretched over the whole canvas, the button would count a tap that got through the card
        // at any point.
        auto& object = ui::createStretched(rt, "GameButton", rt.findRoot("Game"));
        object.addComponent<ui::Image>();
        object.addComponent<ui::Button>().onClick.add([&] { ++gameTaps; });
    });
    auto interstitial = ads().createInterstitial("unit");
    std::int64_t closedOn = -1;
    interstitial->onAdClosed.add([&](InterstitialAd& sender) {
        EXPECT_EQ(&sender, interstitial.get());
        closedOn = Time::frameCount();
    });

    // Showing too early is logged and otherwise ignored, and the same object can still be loaded
    // and shown afterwards.
    interstitial->show();  // not loaded yet
    EXPECT_TRUE(h_.log().contains("not loaded"));
    EXPECT_FALSE(interstitial->isShowing());
    interstitial->loadAd();
    h_.frames(AdService::kInterstitialLoadFrames);
    ASSERT_TRUE(interstitial->isLoaded());
    interstitial->show();
    EXPECT_TRUE(interstitial->isShowing());
    EXPECT_FALSE(interstitial->isLoaded()) << "a shown interstitial is spent";
    h_.frame();

    h_.tap(Vec2{kWidth * 0.5f, kHeight * 0.5f});  // on the card, not its button
    EXPECT_TRUE(interstitial->isShowing());
    EXPECT_EQ(gameTaps, 0);

    SceneObject* close = find(kInterstitialCloseButtonName);
    ASSERT_NE(close, nullptr);
    h_.tap(ui::rectOf(*close));  // the click lands in the second of the tap's frames
    // Read once tap() has run its frames, this is the frame of the click itself. The card stops
    // showing within that frame, while onAdClosed follows exactly one frame later.
    const std::int64_t clickedOn = Time::frameCount();
    EXPECT_FALSE(interstitial->isShowing());
    EXPECT_EQ(closedOn, -1) << "the closed notification waits for the main loop's next turn";
    h_.frame();
    EXPECT_EQ(closedOn, clickedOn + 1);
    EXPECT_EQ(find(kHouseInterstitialName), nullptr);
    EXPECT_EQ(gameTaps, 0);
}

// The game's way: when one closes, destroy it and load the next, inside the notification.
TEST_F(HouseAds, AClosedListenerMayReplaceTheInterstitialThatNotifiesIt) {
    std::unique_ptr<InterstitialAd> current;
    int closes = 0;
    // A named std::function, because the listener inside has to call it again and a lambda cannot
    // refer to itself. Both it and current are captured by reference, so they must outlive the
    // notifications.
    std::function<void()> request = [&] {
        current = ads().createInterstitial("unit");
        current->onAdClosed.add([&](InterstitialAd&) {
            ++closes;
            current->destroy();
            // The assignment inside request() deletes the ad whose onAdClosed is running at this
            // moment, so the notification has to survive losing its sender halfway through.
            request();
        });
        current->loadAd();
    };
    request();
    // The second round runs on the ad created inside the first one's notification, which shows
    // that such a replacement loads and closes like any other.
    for (int round = 0; round < 2; ++round) {
        h_.frames(AdService::kInterstitialLoadFrames);
        ASSERT_TRUE(current->isLoaded()) << round;
        current->show();
        current->close();
        h_.frame();
    }
    // One close for each round; the third ad, requested by the second close, is still loading when
    // the test ends.
    EXPECT_EQ(closes, 2);
}

TEST(HouseAdLifetime, ViewsOutlastSceneLoadsAndAdsOutlastTheirRuntime) {
    // Declared outside the block so that both ads outlive the harness, which is also why this test
    // makes its own harness instead of using the fixture.
    std::unique_ptr<BannerView> banner;
    std::unique_ptr<InterstitialAd> interstitial;
    {
        ui::UiHarness h(kWidth, kHeight);
        // The next scene builds nothing, so views still present after the load must have been
        // carried over from before it.
        h.runtime().addScene("house-ads-next", [](Runtime&) {});
        AdService& ads = Services::of(h.runtime()).ads;
        banner = ads.createBanner("unit", AdSize::AdaptiveFullWidth, AdPosition::Bottom);
        interstitial = ads.createInterstitial("unit");
        banner->loadAd();
        interstitial->loadAd();
        // This one wait is taken to cover the banner's delay as well as the interstitial's.
        h.frames(AdService::kInterstitialLoadFrames);
        interstitial->show();
        ASSERT_TRUE(h.load("house-ads-next"));
        EXPECT_NE(banner->view(), nullptr);
        EXPECT_NE(interstitial->view(), nullptr);
    }
    // The runtime and its services have gone; the ads the game still holds do nothing.
    EXPECT_EQ(banner->view(), nullptr);
    interstitial->close();
    banner->loadAd();
    // Deleting the ads is part of the check: their destructors run when the services they came
    // from no longer exist.
    banner.reset();
    interstitial.reset();
}

}  // namespace
}  // namespace clay
