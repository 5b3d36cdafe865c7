// The flow controller's start-up: the records of a first start, the open
// counter and the start gate, and the adverts it starts.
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
        SceneObject& managers = rt.createObject("Managers");
        auto& adverts = managers.addComponent<AdvertisingControl>();
        managers.addComponent<AppManager>(adverts).storeSource = store;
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
    EXPECT_FALSE(s.screens->continueButton->interactable()) << "nothing to continue yet";
    EXPECT_EQ(s.app->initP, s.rig.pottery->transform().position());

    // The overlay is as authored until the first frame ends, then clears in 0.2 s.
    EXPECT_EQ(s.overlayAlpha(), 1.0f);
    s.h.frame();
    EXPECT_NEAR(s.overlayAlpha(), 0.9f, 1e-5f);
    s.h.frames(9);
    EXPECT_EQ(s.overlayAlpha(), 0.0f);

    // The ad services were set up with this store's identifiers.
    Services& services = Services::of(s.h.runtime());
    EXPECT_EQ(services.ads.appId(), s.ads->googleplayAdmobAppId);
    EXPECT_EQ(services.secondPartner.adUnitId(), s.ads->googleplayMopubAdUnitId);
    EXPECT_TRUE(services.firstPartner.initialized());
    EXPECT_EQ(services.mediationTestScreen.timesShown(), 0);
}

TEST(AppStartUp, TheWheelRigIsAWorkbenchUnlessTheGameSceneSaysOtherwise) {
    for (bool workbench : {true, false}) {
        // Each pass gets its own data folder, because the last check asks whether a key exists at
        // all and a record from elsewhere would spoil it. It is declared before the harness and so
        // outlives it.
        testing::ScopedDataFolder data;
        SceneHarness h;
        scenes::WheelRig rig;
        h.build([&](Runtime& rt) {
            rig = scenes::buildWheelRig(rt, {.catalogue = false, .workbench = workbench});
        });
        // The two components are opposites here. As a workbench the controller is off and touch
        // shaping is on; in the game the controller runs and holds shaping back.
        EXPECT_EQ(rig.app->enabled(), !workbench);
        EXPECT_EQ(rig.touch->enabled(), workbench) << "shaping at once, or the main menu";
        // The store record serves as the evidence: start-up writes it, so its absence shows that a
        // disabled controller did not run its start-up.
        EXPECT_EQ(PreferenceStore::shared().hasKey(AppManager::kStoreKey), !workbench)
            << "the game's start-up ran";
    }
}

TEST(AppStartUp, TheHundredthStartOfADayBlocksTheVersionForGood) {
    testing::ScopedDataFolder data;
    // The clock is fixed before the counter key is first asked for, because that key depends on
    // the current day.
    ScopedClock clock(utcTime(2026, 3, 7, 12));
    // Start-up adds one before the gate is judged: 98 becomes 99, which still plays, and the next
    // start makes it 100, which is blocked.
    PreferenceStore::shared().setInt(AppManager::OpenCountKey(), 98);
    {
        // Each start has its own harness in its own scope, so what carries over from one to the
        // next is the stored preferences, not anything left in a running scene.
        SceneHarness h;
        EXPECT_NE(startOnce(h), AppManager::kBlockingScene) << "the 99th start plays";
    }
    {
        SceneHarness h;
        EXPECT_EQ(startOnce(h), AppManager::kBlockingScene) << "the 100th start is blocked";
        EXPECT_EQ(PreferenceStore::shared().getInt(AppManager::OpenCountKey(), 0), 100);
    }
    // The block is a record separate from the day's counter, which is why it can outlast the day.
    EXPECT_EQ(PreferenceStore::shared().getInt(AppManager::BlockKey(), 0), 1);

    // A new day gives a new counter key, so the count is back at 1 and far below the limit. Only
    // the stored block can still stop this start, and the start is counted all the same.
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
    h.build([&](Runtime& rt) {
        SceneObject& managers = rt.createObject("Managers");
        app = &managers.addComponent<AppManager>(managers.addComponent<AdvertisingControl>());
    });
    EXPECT_TRUE(app->blockedAtStart());
    EXPECT_FALSE(PreferenceStore::shared().hasKey(AppManager::kFirstVersionKey));
    EXPECT_FALSE(Services::of(h.runtime()).ads.initialized());
}

}  // namespace
}  // namespace clay
