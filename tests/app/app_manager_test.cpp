// The flow controller's start-up and services: the records of a first start,
// the open counter and the start gate, store and debug identifiers, remote
// settings (banner switch, pacing interval, version lock), interstitial
// pacing, push registration, the banner and the room made for it.
#include "app/app_manager.h"

#include <gtest/gtest.h>

#include "platform/core/screen.h"
#include "platform/runtime/harness.h"
#include "platform/services/application.h"
#include "platform/services/clock.h"
#include "platform/services/services.h"
#include "platform/store/files.h"
#include "platform/store/preference_store.h"
#include "shell_scene.h"
#include "support/game_scenes.h"
#include "support/temp_folder.h"

namespace clay {
namespace {

using testing::ShellScene;

// One start of the game on the current data folder, with a bare flow
// controller; the scene's name after the first frame.
std::string startOnce(SceneHarness& h, const std::string& store = "googleplay") {
    testing::addGameScenes(h.runtime());
    h.build([&](Runtime& rt) {
        rt.createObject("Managers").addComponent<AppManager>().storeSource = store;
    });
    h.frame();
    return h.runtime().sceneName();
}

TEST(AppStartUp, AFirstStartRecordsStoreDebugVersionCounterAndPacing) {
    ShellScene s;
    PreferenceStore& store = s.store();
    EXPECT_EQ(store.getString(AppManager::kStoreKey), "googleplay");
    EXPECT_EQ(store.getInt(AppManager::kDebugKey, -1), 0);
    EXPECT_EQ(store.getInt(AppManager::kInterstitialOffsetKey, 0), 1);
    EXPECT_EQ(store.getString(AppManager::kFirstVersionKey), Application::version());
    EXPECT_EQ(store.getInt(AppManager::OpenCountKey(), 0), 1);
    EXPECT_FALSE(s.app->blockedAtStart());

    // The main menu with the wheel standing, free to be turned by hand.
    EXPECT_FALSE(s.shown("EditCanvas"));
    EXPECT_TRUE(s.shown("MainMenu"));
    EXPECT_TRUE(s.rig.rotate->UserInput);
    EXPECT_EQ(s.rig.rotate->rotationSpeed, 0.0f);
    EXPECT_FALSE(s.rig.touch->enabled()) << "shaping is off until a pot is thrown";
    EXPECT_TRUE(s.screens->continueButton->interactable());
    EXPECT_EQ(s.app->initP, s.rig.pottery->transform().position());

    // The overlay is as authored until the first frame ends, then clears in 0.2 s.
    EXPECT_EQ(s.overlayAlpha(), 1.0f);
    s.h.frame();
    EXPECT_NEAR(s.overlayAlpha(), 0.9f, 1e-5f);
    s.h.frames(9);
    EXPECT_EQ(s.overlayAlpha(), 0.0f);

    // The ad services were set up with this store's identifiers.
    Services& services = Services::of(s.h.runtime());
    EXPECT_EQ(services.ads.appId(), s.app->googleplayAdmobAppId);
    EXPECT_EQ(services.secondPartner.adUnitId(), s.app->googleplayMopubAdUnitId);
    EXPECT_TRUE(services.firstPartner.initialized());
    EXPECT_EQ(services.mediationTestScreen.timesShown(), 0);
}

TEST(AppStartUp, TheWheelRigIsAWorkbenchUnlessTheGameSceneSaysOtherwise) {
    for (bool workbench : {true, false}) {
        testing::ScopedDataFolder data;
        SceneHarness h;
        scenes::WheelRig rig;
        h.build([&](Runtime& rt) {
            rig = scenes::buildWheelRig(rt, {.catalogue = false, .workbench = workbench});
        });
        EXPECT_EQ(rig.app->enabled(), !workbench);
        EXPECT_EQ(rig.touch->enabled(), workbench) << "shaping at once, or the main menu";
        EXPECT_EQ(PreferenceStore::shared().hasKey(AppManager::kStoreKey), !workbench)
            << "the game's start-up ran";
    }
}

TEST(AppStartUp, StoreAndDebugChooseTheIdentifiers) {
    using Id = std::string AppManager::*;
    struct Case {
        std::string store;
        bool debug;
        Id app, banner, interstitial;  // the configured identifiers expected; null for none
    };
    const Case cases[] = {
        {"googleplay", false, &AppManager::googleplayAdmobAppId,
         &AppManager::googleplayAdmobBannerAdUnitId,
         &AppManager::googleplayAdmobInterstitialAdUnitId},
        {"amazon", false, &AppManager::amazonAdmobAppId, &AppManager::amazonAdmobBannerAdUnitId,
         &AppManager::amazonAdmobInterstitialAdUnitId},
        {"apple", false, &AppManager::appleAdmobAppId, &AppManager::appleAdmobBannerAdUnitId,
         &AppManager::appleAdmobInterstitialAdUnitId},
        {"amazon", true, &AppManager::amazonAdmobAppId, &AppManager::androidTestBannerAdUnitId,
         &AppManager::androidTestInterstitialAdUnitId},
        {"apple", true, &AppManager::appleAdmobAppId, &AppManager::iosTestBannerAdUnitId,
         &AppManager::iosTestInterstitialAdUnitId},
        {"sideload", true, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        ShellScene s({.store = c.store, .debug = c.debug});
        const AppManager& a = *s.app;
        auto expected = [&](Id id) { return id ? a.*id : std::string(); };
        EXPECT_EQ(a.admobAppId, expected(c.app)) << c.store;
        EXPECT_EQ(a.admobBannerAdUnitId, expected(c.banner)) << c.store << " debug " << c.debug;
        EXPECT_EQ(a.admobInterstitialAdUnitId, expected(c.interstitial)) << c.store;
        EXPECT_FALSE(a.admobBannerAdUnitId.empty() && c.banner) << c.store;
        EXPECT_EQ(s.store().getInt(AppManager::kDebugKey, -1), c.debug ? 1 : 0);
    }
}

TEST(AppStartUp, TheHundredthStartOfADayBlocksTheVersionForGood) {
    testing::ScopedDataFolder data;
    ScopedClock clock(utcTime(2026, 3, 7, 12));
    PreferenceStore::shared().setInt(AppManager::OpenCountKey(), 98);
    {
        SceneHarness h;
        EXPECT_NE(startOnce(h), AppManager::kBlockingScene) << "the 99th start plays";
    }
    {
        SceneHarness h;
        EXPECT_EQ(startOnce(h), AppManager::kBlockingScene) << "the 100th start is blocked";
        EXPECT_EQ(PreferenceStore::shared().getInt(AppManager::OpenCountKey(), 0), 100);
    }
    EXPECT_EQ(PreferenceStore::shared().getInt(AppManager::BlockKey(), 0), 1);

    clock.set(utcTime(2026, 3, 8, 12));
    SceneHarness h;
    EXPECT_EQ(startOnce(h), AppManager::kBlockingScene) << "and every start after";
    EXPECT_EQ(PreferenceStore::shared().getInt(AppManager::OpenCountKey(), 0), 1);
    // A blocked start goes no further: no remote settings are asked for.
    h.frames(5);
    EXPECT_TRUE(h.log().contains("blocked"));
}

TEST(AppStartUp, ABlockedStartRecordsNoFirstVersionAndAsksNoRemoteSettings) {
    testing::ScopedDataFolder data;
    PreferenceStore::shared().setInt(AppManager::BlockKey(), 1);
    SceneHarness h;
    AppManager* app = nullptr;
    h.build([&](Runtime& rt) { app = &rt.createObject("Managers").addComponent<AppManager>(); });
    EXPECT_TRUE(app->blockedAtStart());
    EXPECT_FALSE(PreferenceStore::shared().hasKey(AppManager::kFirstVersionKey));
    EXPECT_FALSE(Services::of(h.runtime()).ads.initialized());
}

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
        EXPECT_EQ(s.app->remoteSettingsInterstitialInOffset, 0) << "nothing before they arrive";
        s.h.frames(RemoteSettings::kCompletionFrames);
        EXPECT_EQ(s.app->remoteSettingsHasBanner, c.banner) << c.file;
        EXPECT_EQ(s.app->remoteSettingsInterstitialInOffset, c.interval) << c.file;
        EXPECT_EQ(s.app->bannerView != nullptr, c.banner) << c.file;
        ASSERT_NE(s.app->interstitial, nullptr);
        EXPECT_EQ(s.app->interstitial->adUnitId(), s.app->admobInterstitialAdUnitId);

        // Later completions request nothing again and add no second push listener.
        const InterstitialAd* first = s.app->interstitial.get();
        Services& services = Services::of(s.h.runtime());
        for (int again = 0; again < 2; ++again) {
            services.remoteSettings.forceUpdate();
            s.h.frames(RemoteSettings::kCompletionFrames);
        }
        EXPECT_EQ(s.app->interstitial.get(), first);
        EXPECT_EQ(services.push.tokenListenerCount(), 1u);
        EXPECT_EQ(services.push.messageListenerCount(), 1u);
    }
}

TEST(RemoteSettings, ALockedVersionLoadsTheBlockingScene) {
    const std::string key = "googleplay_version_is_locked_" + std::string(Application::version());
    ShellScene s({.remoteSettings = "{\"" + key + "\": true}"});
    s.h.frames(RemoteSettings::kCompletionFrames);
    EXPECT_EQ(s.h.runtime().sceneName(), AppManager::kBlockingScene);
}

TEST(PushRegistration, AmazonNeverRegistersOthersLogTokenAndMessagesInDebug) {
    {
        ShellScene s({.store = "amazon"});
        s.settle();
        EXPECT_EQ(Services::of(s.h.runtime()).push.tokenListenerCount(), 0u);
        EXPECT_EQ(Services::of(s.h.runtime()).push.messageListenerCount(), 0u);
    }
    struct InfoLines {
        InfoLines() { log::setInfoEnabled(true); }
        ~InfoLines() { log::setInfoEnabled(false); }
    } infoLines;  // what --debug turns on
    ShellScene s({.debug = true});
    s.h.frames(RemoteSettings::kCompletionFrames + PushService::kTokenFrames);
    PushService& push = Services::of(s.h.runtime()).push;
    EXPECT_TRUE(
        s.h.log().contains("Received Registration Token: " + push.token(), log::Level::Info));
    push.receiveMessage({.from = "studio", .data = {}});
    s.h.frame();
    EXPECT_TRUE(s.h.log().contains("Received a new message from: studio", log::Level::Info));
}

TEST(PushRegistration, ListenersGoWithTheFlowController) {
    ShellScene s;
    s.settle();
    PushService& push = Services::of(s.h.runtime()).push;
    ASSERT_EQ(push.messageListenerCount(), 1u);
    s.h.runtime().destroy(*s.app);
    s.h.frame();
    EXPECT_EQ(push.messageListenerCount(), 0u);
    Services::of(s.h.runtime()).remoteSettings.forceUpdate();
    s.h.frames(RemoteSettings::kCompletionFrames);  // no listener left to reach a gone component
}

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
            EXPECT_EQ(s.store().getInt(AppManager::kInterstitialOffsetKey, 0), counter)
                << "interval " << c.interval;
            if (s.app->interstitial->isShowing()) {
                ++shown;
                s.app->interstitial->close();
                s.h.frames(1 + AdService::kInterstitialLoadFrames);
            }
        }
        EXPECT_EQ(shown, c.shown) << "interval " << c.interval;
        PreferenceStore reopened(s.data / PreferenceStore::kFileName);
        EXPECT_EQ(reopened.getInt(AppManager::kInterstitialOffsetKey, 0), c.counters.back());
    }
}

TEST(InterstitialPacing, BeforeTheRemoteSettingsEveryChoiceStartsTheCountAgain) {
    ShellScene s;
    s.store().setInt(AppManager::kInterstitialOffsetKey, 4);
    s.app->SetPattern(nullptr);
    EXPECT_EQ(s.store().getInt(AppManager::kInterstitialOffsetKey, 0), 1);
    s.app->incrementInterstitialInOffset(true);
    EXPECT_EQ(s.store().getInt(AppManager::kInterstitialOffsetKey, 0), 2);
    s.app->incrementInterstitialInOffset(false);
    EXPECT_EQ(s.store().getInt(AppManager::kInterstitialOffsetKey, 0), 1);
}

TEST(Banner, HeightFollowsTheScreenInPixelsAndANoDensityScreenCountsAsBaseline) {
    struct Case {
        float height, dpi, expected;
    };
    const Case cases[] = {
        {1920, 160, 90}, {960, 160, 90},   {721, 160, 90},   {720, 160, 50}, {401, 160, 50},
        {400, 160, 32},  {1920, 320, 180}, {1440, 320, 100}, {1920, 0, 90},  {960, -5, 90},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(AppManager::getBannerHeight(c.height, c.dpi), c.expected)
            << c.height << " px at " << c.dpi << " dpi";
}

TEST(Banner, ALoadedBannerRaisesThePanelsOnceAndRemovingPutsThemBack) {
    ShellScene s;
    const float before = s.bottomPanel->rectT->offsetMin().y;
    const float hiddenBefore = ui::rectOf(s.hiddenPanel->object()).offsetMin().y;
    s.h.frames(RemoteSettings::kCompletionFrames + AdService::kBannerLoadFrames - 1);
    EXPECT_FALSE(s.app->didAddBannerOffset) << "not before it has loaded";
    EXPECT_EQ(s.bottomPanel->rectT->offsetMin().y, before);
    s.h.frame();
    ASSERT_TRUE(s.app->bannerView->isLoaded());
    const float h = s.app->getBannerHeight();
    EXPECT_EQ(h, 90.0f) << "960 pixels at 160 dpi";
    // The 540-wide screen shows the 1080-wide canvas at half size: the banner's
    // 90 pixels are 180 canvas units of room.
    ASSERT_FLOAT_EQ(ui::rootCanvasOf(s.bottomPanel->object())->scaleFactor(), 0.5f);
    const float room = 2 * h;
    EXPECT_EQ(s.bottomPanel->rectT->offsetMin().y, before + room) << "pixels in canvas units";
    // A panel hidden since the start takes its own edge first.
    EXPECT_EQ(s.hiddenPanel->previousY, hiddenBefore);
    EXPECT_EQ(ui::rectOf(s.hiddenPanel->object()).offsetMin().y, hiddenBefore + room);

    s.app->bannerView->loadAd();  // a refresh loads it again
    s.h.frames(AdService::kBannerLoadFrames);
    EXPECT_EQ(s.bottomPanel->rectT->offsetMin().y, before + room) << "the room is made once";

    s.app->RemoveBanner();
    EXPECT_EQ(s.bottomPanel->rectT->offsetMin().y, before);
    EXPECT_EQ(ui::rectOf(s.hiddenPanel->object()).offsetMin().y, hiddenBefore);
    s.app->AddBanner();
    EXPECT_EQ(s.bottomPanel->rectT->offsetMin().y, before) << "not made again in this run";
}

TEST(Banner, ABannerThatNeverLoadsMovesNothing) {
    ShellScene s({.store = "sideload"});  // no identifiers: nothing can be served
    const float before = s.bottomPanel->rectT->offsetMin().y;
    s.h.frames(RemoteSettings::kCompletionFrames + AdService::kBannerLoadFrames + 5);
    EXPECT_FALSE(s.app->didAddBannerOffset);
    EXPECT_EQ(s.bottomPanel->rectT->offsetMin().y, before);
}

}  // namespace
}  // namespace clay
