// The adverts in the game scene, started by the flow controller: store and
// debug identifiers, remote settings (banner switch, pacing interval, version
// lock), interstitial pacing, push registration, the banner and the room made
// for it; and the advertising control on its own, without the flow.
#include "app/advertising_control.h"

#include <gtest/gtest.h>

#include "app/app_manager.h"
#include "platform/core/screen.h"
#include "platform/runtime/harness.h"
#include "platform/services/application.h"
#include "platform/services/services.h"
#include "platform/store/files.h"
#include "platform/store/preference_store.h"
#include "shell_scene.h"
#include "support/temp_folder.h"

namespace clay {
namespace {

using testing::ShellScene;

// Debug swaps only the two ad unit identifiers for test ones; the app identifier stays the store's
// own. The sideload store gets none, even in debug.
TEST(AdvertisingStartUp, StoreAndDebugChooseTheIdentifiers) {
    using Id = std::string AdvertisingControl::*;
    struct Case {
        std::string store;
        bool debug;
        Id app, banner, interstitial;  // the configured identifiers expected; null for none
    };
    const Case cases[] = {
        {"googleplay", false, &AdvertisingControl::googleplayAdmobAppId,
         &AdvertisingControl::googleplayAdmobBannerAdUnitId,
         &AdvertisingControl::googleplayAdmobInterstitialAdUnitId},
        {"amazon", false, &AdvertisingControl::amazonAdmobAppId,
         &AdvertisingControl::amazonAdmobBannerAdUnitId,
         &AdvertisingControl::amazonAdmobInterstitialAdUnitId},
        {"apple", false, &AdvertisingControl::appleAdmobAppId,
         &AdvertisingControl::appleAdmobBannerAdUnitId,
         &AdvertisingControl::appleAdmobInterstitialAdUnitId},
        {"amazon", true, &AdvertisingControl::amazonAdmobAppId,
         &AdvertisingControl::androidTestBannerAdUnitId,
         &AdvertisingControl::androidTestInterstitialAdUnitId},
        {"apple", true, &AdvertisingControl::appleAdmobAppId,
         &AdvertisingControl::iosTestBannerAdUnitId,
         &AdvertisingControl::iosTestInterstitialAdUnitId},
        {"sideload", true, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        ShellScene s({.store = c.store, .debug = c.debug});
        const AdvertisingControl& a = *s.ads;
        // A null member pointer stands for an empty string, so the sideload row checks that all
        // three chosen fields are empty.
        auto expected = [&](Id id) { return id ? a.*id : std::string(); };
        EXPECT_EQ(a.admobAppId, expected(c.app)) << c.store;
        EXPECT_EQ(a.admobBannerAdUnitId, expected(c.banner)) << c.store << " debug " << c.debug;
        EXPECT_EQ(a.admobInterstitialAdUnitId, expected(c.interstitial)) << c.store;
        // Two empty strings would compare equal above, so a row that expects a banner also has to
        // find an identifier that is not empty.
        EXPECT_FALSE(a.admobBannerAdUnitId.empty() && c.banner) << c.store;
        EXPECT_EQ(s.store().getInt(AppManager::kDebugKey, -1), c.debug ? 1 : 0);
    }
}

// The rows cover a missing file, keys of the running store, a key of another store and text that
// cannot be parsed. In the third row amazon_has_banner leaves the banner on, while the running
// store's -1 is taken as it is and not replaced by the default 6.
TEST(RemoteSettings, TheirArrivalSetsBannerAndPacingAndRequestsTheAdsOnce) {
    struct Case {
        std::string file;
        bool banner;
        int interval;
    };
    const Case cases[] = {
        {"", true, 6},  // no file: the defaults
        {"{\"googleplay_has_banner\": false, \"googleplay_interstitial_in_offset\": 3}", false, 3},
        {"{\"amazon_has_banner\": false, \"googleplay_interstitial_in_offset\": -1}", true, -1},
        {"not json", true, 6},
    };
    for (const Case& c : cases) {
        ShellScene s({.remoteSettings = c.file});
        EXPECT_EQ(s.ads->remoteSettingsInterstitialInOffset, 0) << "nothing before they arrive";
        s.h.frames(RemoteSettings::kCompletionFrames);
        EXPECT_EQ(s.ads->remoteSettingsHasBanner, c.banner) << c.file;
        EXPECT_EQ(s.ads->remoteSettingsInterstitialInOffset, c.interval) << c.file;
        EXPECT_EQ(s.ads->bannerView != nullptr, c.banner) << c.file;
        ASSERT_NE(s.ads->interstitial, nullptr);
        EXPECT_EQ(s.ads->interstitial->adUnitId(), s.ads->admobInterstitialAdUnitId);

        // Later completions request nothing again and add no second push listener.
        const InterstitialAd* first = s.ads->interstitial.get();
        Services& services = Services::of(s.h.runtime());
        // Two more completions are run: a handler that added a listener each time would reach a
        // count of 3, and one that requested the ads again would put a new object behind the
        // pointer.
        for (int again = 0; again < 2; ++again) {
            services.remoteSettings.forceUpdate();
            s.h.frames(RemoteSettings::kCompletionFrames);
        }
        EXPECT_EQ(s.ads->interstitial.get(), first);
        EXPECT_EQ(services.push.tokenListenerCount(), 1u);
        EXPECT_EQ(services.push.messageListenerCount(), 1u);
    }
}

TEST(RemoteSettings, ALockedVersionLoadsTheBlockingScene) {
    // The key ends in the running application's version, so the lock applies to exactly this one.
    const std::string key = "googleplay_version_is_locked_" + std::string(Application::version());
    ShellScene s({.remoteSettings = "{\"" + key + "\": true}"});
    s.h.frames(RemoteSettings::kCompletionFrames);
    EXPECT_EQ(s.h.runtime().sceneName(), AppManager::kBlockingScene);
}

TEST(PushRegistration, AmazonNeverRegistersOthersLogTokenAndMessagesInDebug) {
    {
        ShellScene s({.store = "amazon"});
        // settle runs long enough for listeners to be registered, as the next test shows with its
        // count of 1, so the 0 below is not a matter of waiting too briefly.
        s.settle();
        EXPECT_EQ(Services::of(s.h.runtime()).push.tokenListenerCount(), 0u);
        EXPECT_EQ(Services::of(s.h.runtime()).push.messageListenerCount(), 0u);
    }
    // The destructor turns the info lines off again however the test ends, so the setting does not
    // carry over into later tests. The object is declared before the scene and so outlives it,
    // which keeps the lines on while the scene is torn down.
    struct InfoLines {
        InfoLines() { log::setInfoEnabled(true); }
        ~InfoLines() { log::setInfoEnabled(false); }
    } infoLines;  // what --debug turns on
    ShellScene s({.debug = true});
    // Registration waits for the remote settings and the token comes kTokenFrames later, so the
    // two waits add up.
    s.h.frames(RemoteSettings::kCompletionFrames + PushService::kTokenFrames);
    PushService& push = Services::of(s.h.runtime()).push;
    EXPECT_TRUE(
        s.h.log().contains("Received Registration Token: " + push.token(), log::Level::Info));
    push.receiveMessage({.from = "studio", .data = {}});
    s.h.frame();
    EXPECT_TRUE(s.h.log().contains("Received a new message from: studio", log::Level::Info));
}

TEST(PushRegistration, ListenersGoWithTheAdvertisingControl) {
    ShellScene s;
    s.settle();
    PushService& push = Services::of(s.h.runtime()).push;
    ASSERT_EQ(push.messageListenerCount(), 1u);
    s.h.runtime().destroy(*s.ads);
    s.h.frame();
    EXPECT_EQ(push.messageListenerCount(), 0u);
    Services::of(s.h.runtime()).remoteSettings.forceUpdate();
    s.h.frames(RemoteSettings::kCompletionFrames);  // no listener left to reach a gone component
}

// Each choice compares the stored counter with the interval: below it the counter goes up by one,
// otherwise it goes back to 1 and an interstitial is shown. With interval 3 a first start at 1
// gives 2, 3, then 1 with the one interstitial, then 2, 3. With 6 the fifth choice only just
// reaches 6 and shows none.
TEST(InterstitialPacing, CountsChoicesUpToTheIntervalThenShowsOne) {
    struct Case {
        int interval;
        std::vector<int> counters;  // after each of five choices, from the counter of a first start
        int shown;                  // interstitials shown meanwhile
    };
    const Case cases[] = {
        {6, {2, 3, 4, 5, 6}, 0},
        {3, {2, 3, 1, 2, 3}, 1},
        {0, {1, 1, 1, 1, 1}, 5},   // every choice shows one, reloaded after each close
        {-1, {1, 1, 1, 1, 1}, 0},  // pacing off: the counter does not move
    };
    for (const Case& c : cases) {
        ShellScene s({.remoteSettings = "{\"googleplay_interstitial_in_offset\": " +
                                        std::to_string(c.interval) + "}"});
        s.h.frames(RemoteSettings::kCompletionFrames + AdService::kInterstitialLoadFrames);
        int shown = 0;
        for (int counter : c.counters) {
            s.app->SetColor(nullptr);
            EXPECT_EQ(s.store().getInt(AdvertisingControl::kInterstitialOffsetKey, 0), counter)
                << "interval " << c.interval;
            if (s.ads->interstitial->isShowing()) {
                ++shown;
                s.ads->interstitial->close();
                // A closed interstitial is replaced by a new one that has to load first. Without
                // this wait the interval 0 row could not show one at all five choices.
                s.h.frames(1 + AdService::kInterstitialLoadFrames);
            }
        }
        EXPECT_EQ(shown, c.shown) << "interval " << c.interval;
        // A second store opened on the same file reads what is on disk, so this proves that the
        // counter was written and not merely held in memory.
        PreferenceStore reopened(s.data / PreferenceStore::kFileName);
        EXPECT_EQ(reopened.getInt(AdvertisingControl::kInterstitialOffsetKey, 0),
                  c.counters.back());
    }
}

// The interval is still 0 here, so the counter is not below it and a choice sets it to 1. The
// stored 4 makes that visible: counting on would give 5.
TEST(InterstitialPacing, BeforeTheRemoteSettingsEveryChoiceStartsTheCountAgain) {
    ShellScene s;
    s.store().setInt(AdvertisingControl::kInterstitialOffsetKey, 4);
    s.app->SetPattern(nullptr);
    EXPECT_EQ(s.store().getInt(AdvertisingControl::kInterstitialOffsetKey, 0), 1);
    // The argument chooses between counting on and starting over: true takes 1 to 2, false puts it
    // back to 1.
    s.ads->incrementInterstitialInOffset(true);
    EXPECT_EQ(s.store().getInt(AdvertisingControl::kInterstitialOffsetKey, 0), 2);
    s.ads->incrementInterstitialInOffset(false);
    EXPECT_EQ(s.store().getInt(AdvertisingControl::kInterstitialOffsetKey, 0), 1);
}

// The height is divided by the density, dpi / 160, and 90, 50 or 32 is picked for results above
// 720, above 400 and the rest; that is multiplied by the density again. 1440 pixels at 320 dpi
// count as 720, so 50 is picked and 100 pixels come out. The pairs 721 and 720, 401 and 400 pin
// the two edges, and a dpi of 0 or below is taken as 160.
TEST(Banner, HeightFollowsTheScreenInPixelsAndANoDensityScreenCountsAsBaseline) {
    struct Case {
        float height, dpi, expected;
    };
    const Case cases[] = {
        {1920, 160, 90}, {960, 160, 90},   {721, 160, 90},   {720, 160, 50}, {401, 160, 50},
        {400, 160, 32},  {1920, 320, 180}, {1440, 320, 100}, {1920, 0, 90},  {960, -5, 90},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(AdvertisingControl::getBannerHeight(c.height, c.dpi), c.expected)
            << c.height << " px at " << c.dpi << " dpi";
}

TEST(Banner, ItsRoomIsMadeFromTheFirstFrameOnceAndRemovingPutsThePanelsBack) {
    ShellScene s;
    const float before = s.bottomPanel->previousY;
    const float hiddenBefore = 50.0f;  // where the shell scene puts the hidden bar's edge
    s.h.frame();
    ASSERT_EQ(s.ads->bannerView, nullptr) << "not even asked for yet";
    EXPECT_TRUE(s.ads->didAddBannerOffset) << "the room waits for the banner";
    const float h = s.ads->getBannerHeight();
    EXPECT_EQ(h, 90.0f) << "960 pixels at 160 dpi";
    // The 540-wide screen shows the 1080-wide canvas at half size: the banner's
    // 90 pixels are 180 canvas units of room.
    ASSERT_FLOAT_EQ(ui::rootCanvasOf(s.bottomPanel->object())->scaleFactor(), 0.5f);
    const float room = 2 * h;
    EXPECT_EQ(s.bottomPanel->rectT->offsetMin().y, before + room) << "pixels in canvas units";
    // A panel hidden since the start takes its own edge first.
    EXPECT_EQ(s.hiddenPanel->previousY, hiddenBefore);
    EXPECT_EQ(ui::rectOf(s.hiddenPanel->object()).offsetMin().y, hiddenBefore + room);

    s.h.frames(RemoteSettings::kCompletionFrames + AdService::kBannerLoadFrames);
    ASSERT_TRUE(s.ads->bannerView->isLoaded());
    EXPECT_EQ(s.ads->bannerView->heightPixels(), h) << "the room is the banner's own";
    EXPECT_EQ(s.bottomPanel->rectT->offsetMin().y, before + room) << "nothing moves as it comes";
    // The banner finishes loading a second time although its room is already there. Adding room on
    // each load would put the edge 360 units above its start instead of 180.
    s.ads->bannerView->loadAd();  // a refresh loads it again
    s.h.frames(AdService::kBannerLoadFrames);
    EXPECT_EQ(s.bottomPanel->rectT->offsetMin().y, before + room) << "the room is made once";

    s.ads->RemoveBanner();
    EXPECT_EQ(s.bottomPanel->rectT->offsetMin().y, before);
    EXPECT_EQ(ui::rectOf(s.hiddenPanel->object()).offsetMin().y, hiddenBefore);
    s.ads->AddBanner();
    EXPECT_EQ(s.bottomPanel->rectT->offsetMin().y, before) << "not made again in this run";
}

TEST(Banner, RemoteSettingsWithoutABannerGiveTheRoomBackBeforeItShows) {
    ShellScene s({.remoteSettings = "{\"googleplay_has_banner\": false}"});
    const float before = s.bottomPanel->previousY;
    s.h.frames(RemoteSettings::kCompletionFrames);
    EXPECT_FALSE(s.ads->remoteSettingsHasBanner);
    EXPECT_FALSE(s.ads->hasBannerRoom());
    EXPECT_EQ(s.bottomPanel->rectT->offsetMin().y, before);
    s.h.frames(AdService::kBannerLoadFrames + 5);
    EXPECT_EQ(s.ads->bannerView, nullptr);
    EXPECT_EQ(s.bottomPanel->rectT->offsetMin().y, before);
}

// A resized window (or a turned phone): the banner is laid out for the new
// screen and the panels' room follows it, in the new screen's canvas units.
TEST(Banner, TheBannerAndItsRoomFollowTheScreen) {
    ShellScene s;
    const float before = s.bottomPanel->previousY;
    s.h.frames(RemoteSettings::kCompletionFrames + AdService::kBannerLoadFrames + 1);
    ASSERT_TRUE(s.ads->bannerView && s.ads->bannerView->isLoaded());
    struct Case {
        int width, height;
        float banner;  // pixels
    };
    // 960 x 540 shows the game in a 304 x 540 area, 200 x 200 in 113 x 200.
    const Case cases[] = {
        {960, 540, 50.0f}, {200, 200, 32.0f}, {1080, 1920, 90.0f}, {540, 960, 90.0f}};
    // The sizes follow one another in one scene, so the room has to be worked out from the panel's
    // original edge each time and not added to the last one. The final size is the one the scene
    // began with, which checks that the edge returns to its first place.
    for (const Case& c : cases) {
        Screen::setSize(c.width, c.height);
        s.h.frames(2);
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_EQ(s.ads->bannerView->heightPixels(), c.banner) << what;
        const SceneObject* view = s.ads->bannerView->view();
        ASSERT_NE(view, nullptr) << what;
        const auto corners = ui::rectOf(*view->findChild("Strip")).worldCorners();
        EXPECT_NEAR(corners[1].y - corners[0].y, c.banner, 0.5f) << what << ": the strip drawn";
        // The banner is measured in pixels and the panel's edge in canvas units, so the scale is
        // read after the resize. At 540 x 960 it is 0.5, which turns 90 pixels into 180 units.
        const float scale = ui::rootCanvasOf(s.bottomPanel->object())->scaleFactor();
        EXPECT_NEAR(s.bottomPanel->rectT->offsetMin().y, before + c.banner / scale, 0.5f)
            << what << ": the room in canvas units";
    }
    EXPECT_EQ(s.h.runtime().findAll("HouseBanner").size(), 1u) << "the old layouts are gone";
}

TEST(Banner, ABannerThatNeverLoadsMovesNothing) {
    ShellScene s({.store = "sideload"});  // no identifiers: nothing can be served
    const float before = s.bottomPanel->rectT->offsetMin().y;
    // With identifiers the room is made in the first frame, ahead of the banner; without them that
    // early step must not happen either. The wait covers the settings and a full load, so a late
    // change would show too.
    s.h.frames(RemoteSettings::kCompletionFrames + AdService::kBannerLoadFrames + 5);
    EXPECT_FALSE(s.ads->didAddBannerOffset);
    EXPECT_EQ(s.bottomPanel->rectT->offsetMin().y, before);
}

// The advertising control alone: a runtime with only it and the platform's
// stand-in services, started in the flow controller's two steps.
class AdvertisingAlone : public ::testing::Test {
protected:
    void build() {
        h.build([&](Runtime& rt) {
            ads = &rt.createObject("Adverts").addComponent<AdvertisingControl>();
        });
    }
    // The settings file is written before the runtime is built, so the first request can find it.
    // SelectIdentifiers comes before StartServices, which sets up the ad partners with the
    // identifiers chosen.
    void start(const std::string& settings) {
        (void)files::writeAtomic(data / RemoteSettings::kDefaultFileName, settings);
        build();
        ads->SelectIdentifiers("googleplay", false);
        ads->StartServices();
    }
    Services& services() { return Services::of(h.runtime()); }
    int counter() const {
        return PreferenceStore::shared().getInt(AdvertisingControl::kInterstitialOffsetKey, 0);
    }

    // Members are destroyed in reverse order, so the folder, declared first, outlives the harness
    // and any files its runtime still uses there.
    testing::ScopedDataFolder data;
    SceneHarness h;
    AdvertisingControl* ads = nullptr;
};

TEST_F(AdvertisingAlone, NothingIsAskedForUntilItIsStarted) {
    build();
    h.frames(RemoteSettings::kCompletionFrames + AdService::kBannerLoadFrames + 5);
    EXPECT_EQ(ads->bannerView, nullptr);
    EXPECT_EQ(ads->interstitial, nullptr);
    EXPECT_FALSE(services().ads.initialized());
    EXPECT_EQ(services().push.tokenListenerCount(), 0u);
    EXPECT_FALSE(PreferenceStore::shared().hasKey(AdvertisingControl::kInterstitialOffsetKey));
}

TEST_F(AdvertisingAlone, StartedItServesBannerAndPacedInterstitialsFramesLater) {
    start(R"({"googleplay_interstitial_in_offset": 2})");
    EXPECT_EQ(counter(), 1) << "the pacing counter of a first start";
    EXPECT_EQ(services().ads.appId(), ads->googleplayAdmobAppId);
    EXPECT_EQ(services().secondPartner.adUnitId(), ads->googleplayMopubAdUnitId);

    // Stopping one frame short and then taking a single frame pins the arrival to exactly
    // kCompletionFrames.
    h.frames(RemoteSettings::kCompletionFrames - 1);
    EXPECT_EQ(ads->remoteSettingsInterstitialInOffset, 0) << "the settings answer frames later";
    EXPECT_EQ(ads->bannerView, nullptr);
    h.frame();
    EXPECT_EQ(ads->remoteSettingsInterstitialInOffset, 2);
    EXPECT_TRUE(ads->remoteSettingsHasBanner);
    ASSERT_NE(ads->bannerView, nullptr);
    ASSERT_NE(ads->interstitial, nullptr);
    EXPECT_EQ(ads->interstitial->adUnitId(), ads->googleplayAdmobInterstitialAdUnitId);
    EXPECT_EQ(services().push.tokenListenerCount(), 1u);

    h.frames(AdService::kBannerLoadFrames);
    EXPECT_TRUE(ads->bannerView->isLoaded());
    EXPECT_TRUE(ads->didAddBannerOffset) << "room is asked for even with no panels to move";
    ASSERT_TRUE(ads->interstitial->isLoaded());

    // With an interval of 2 the first call finds the counter at 1, below it, and counts to 2; the
    // second finds 2, goes back to 1 and shows the interstitial.
    ads->checkIfInterstitialInShouldShow();
    EXPECT_EQ(counter(), 2);
    EXPECT_FALSE(ads->interstitial->isShowing());
    ads->checkIfInterstitialInShouldShow();
    EXPECT_EQ(counter(), 1);
    EXPECT_TRUE(ads->interstitial->isShowing());
    ads->interstitial->close();
    h.frames(1 + AdService::kInterstitialLoadFrames);
    ASSERT_NE(ads->interstitial, nullptr);
    EXPECT_TRUE(ads->interstitial->isLoaded()) << "a closed one is replaced";
    EXPECT_FALSE(ads->interstitial->isShowing());
}

TEST_F(AdvertisingAlone, ItsListenersGoWithIt) {
    start("{}");
    h.frames(RemoteSettings::kCompletionFrames);
    ASSERT_EQ(services().push.messageListenerCount(), 1u);
    // From here on ads must not be used, as its component is going away; the checks below reach
    // the services through the runtime instead.
    h.runtime().destroy(*ads);
    h.frame();
    EXPECT_EQ(services().push.tokenListenerCount(), 0u);
    EXPECT_EQ(services().push.messageListenerCount(), 0u);
    services().remoteSettings.forceUpdate();
    h.frames(RemoteSettings::kCompletionFrames);  // no listener left to reach a gone component
}
}  // namespace
}  // namespace clay
