// Interstitial pacing: the counter in the preference store, by the interval.
#include "app/app_manager.h"

#include <gtest/gtest.h>

#include "platform/runtime/harness.h"
#include "platform/store/preference_store.h"
#include "support/temp_folder.h"

namespace clay {
namespace {

TEST(InterstitialPacing, CountsChoicesUpToTheIntervalThenStartsAgain) {
    struct Case {
        int interval;
        std::vector<int> counters;  // after each of five choices, from an absent counter
    };
    const Case cases[] = {
        {6, {2, 3, 4, 5, 6}},
        {3, {2, 3, 1, 2, 3}},
        {0, {1, 1, 1, 1, 1}},   // before the remote settings: every choice starts again
        {-1, {0, 0, 0, 0, 0}},  // pacing off: the counter does not move
    };
    for (const Case& c : cases) {
        testing::ScopedDataFolder data;
        SceneHarness h;
        AppManager* app = nullptr;
        h.build(
            [&](Runtime& rt) { app = &rt.createObject("Managers").addComponent<AppManager>(); });
        app->remoteSettingsInterstitialInOffset = c.interval;
        for (int counter : c.counters) {
            app->checkIfInterstitialInShouldShow();
            EXPECT_EQ(PreferenceStore::shared().getInt(AppManager::kInterstitialOffsetKey, 0),
                      counter)
                << "interval " << c.interval;
        }
        // Persisted: a fresh store reads the same counter.
        PreferenceStore reopened(data / PreferenceStore::kFileName);
        EXPECT_EQ(reopened.getInt(AppManager::kInterstitialOffsetKey, 0), c.counters.back());
    }
}

}  // namespace
}  // namespace clay
