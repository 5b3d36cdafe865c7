// The runtime's services: when their notifications arrive, in which order,
// on which thread, and that each runtime has services of its own.
#include "platform/services/services.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/time.h"
#include "platform/runtime/harness.h"
#include "support/temp_folder.h"

namespace clay {
namespace {

using Arrivals = std::vector<std::pair<std::int64_t, std::string>>;

TEST(MainLoopQueue, DeliversOnTheFrameDueInTheOrderThingsBecameDue) {
    SceneHarness h;
    MainLoopQueue& queue = Services::of(h.runtime()).mainLoop;
    Arrivals arrived;
    // The returned closure owns a copy of the label and reads the frame count when it runs, so it
    // records the delivery frame and not the posting frame.
    auto note = [&](std::string what) {
        return [&arrived, what] { arrived.emplace_back(Time::frameCount(), what); };
    };
    // Before the first frame: frame 0.
    queue.post(3, note("c"));
    // Posted after "c" but due earlier, so it runs first.
    queue.post(1, note("a"));
    queue.post(0, note("b"));  // never in the asking call: one frame at least
    const auto cancelled = queue.post(2, note("cancelled"));
    // Runs in frame 2, so what it posts with a delay of 1 is due in frame 3, behind "c", which was
    // posted for that frame earlier.
    queue.post(2, [&, note] {
        arrived.emplace_back(Time::frameCount(), "d");
        queue.post(1, note("posted by d"));  // not by the pump that runs d
        queue.post(1, note("then e"));
    });
    queue.cancel(cancelled);
    h.frames(2);
    queue.post(1, note("f"));  // during no frame, after frame 2: due in frame 3
    h.frames(3);

    // Entries due on the same frame keep the order in which they were posted: "a" before "b" in
    // frame 1, and in frame 3 "c", then the two posted by "d", then "f".
    const Arrivals expected = {{1, "a"},           {1, "b"},      {2, "d"}, {3, "c"},
                               {3, "posted by d"}, {3, "then e"}, {3, "f"}};
    EXPECT_EQ(arrived, expected);
    EXPECT_EQ(queue.pending(), 0u);
}

TEST(Services, EachRuntimeHasItsOwnAndNothingOfAGoneRuntimeRunsLater) {
    // Lives outside the inner block because the posted closure refers to it and must not dangle if
    // it ever ran late.
    bool ranLate = false;
    {
        SceneHarness first;
        Services& services = Services::of(first.runtime());
        EXPECT_EQ(&services, &Services::of(first.runtime()));
        EXPECT_EQ(&services, &Services::current());
        EXPECT_EQ(&services.runtime(), &first.runtime());
        services.launch.store = "amazon";
        services.ads.initialize("app");
        // Due in frame 2, but the first harness goes without running a frame. The second runs
        // three, long enough for a leftover entry to show.
        services.mainLoop.post(2, [&] { ranLate = true; });
    }
    SceneHarness second;
    Services& fresh = Services::of(second.runtime());
    EXPECT_EQ(fresh.launch.store, "googleplay");
    EXPECT_FALSE(fresh.ads.initialized());
    EXPECT_EQ(fresh.mainLoop.pending(), 0u);
    second.frames(3);
    EXPECT_FALSE(ranLate);
}

TEST(Services, ConfigureTakesTheLaunchSettings) {
    SceneHarness h;
    Services& services = Services::of(h.runtime());
    LaunchSettings settings;
    settings.store = "apple";
    settings.debug = true;
    settings.mediationTest = true;
    settings.remoteSettingsFile = "/somewhere/remote.json";
    services.configure(settings);
    EXPECT_EQ(services.launch.store, "apple");
    EXPECT_TRUE(services.launch.debug);
    EXPECT_TRUE(services.launch.mediationTest);
    // The path is handed on to the remote settings and only stored: no update is asked for, so the
    // file need not exist.
    EXPECT_EQ(services.remoteSettings.file(), "/somewhere/remote.json");
}

// What the game asks for at start-up, and the frame on which each answer arrives.
TEST(Services, EveryAnswerArrivesOnTheMainThreadOnItsFrame) {
    // Declared before the harness so that it outlives it. The folder holds no settings file, but
    // the completion arrives all the same, and the listener ignores its arguments.
    testing::ScopedDataFolder folder;
    SceneHarness h;
    Services& services = Services::of(h.runtime());
    const auto mainThread = std::this_thread::get_id();
    Arrivals arrived;
    bool offMainThread = false;
    auto arrive = [&](std::string what) {
        // The flag is sticky: one arrival on another thread fails the test, whatever the later
        // ones do.
        offMainThread |= std::this_thread::get_id() != mainThread;
        arrived.emplace_back(Time::frameCount(), std::move(what));
    };

    services.remoteSettings.onCompleted.add([&](bool, bool, int) { arrive("remote settings"); });
    services.remoteSettings.forceUpdate();
    services.push.addTokenReceived([&](PushService&, const std::string&) { arrive("token"); });
    auto banner =
        services.ads.createBanner("banner", AdSize::AdaptiveFullWidth, AdPosition::Bottom);
    banner->onAdLoaded.add([&](BannerView&) { arrive("banner"); });
    banner->loadAd();
    auto interstitial = services.ads.createInterstitial("interstitial");
    interstitial->loadAd();
    std::int64_t interstitialLoaded = -1;
    for (int i = 0; i < 30; ++i) {
        h.frame(0.02f);
        // The interstitial is polled after each frame instead of through a listener. The -1 guard
        // keeps the first frame on which it is loaded.
        if (interstitialLoaded < 0 && interstitial->isLoaded())
            interstitialLoaded = Time::frameCount();
    }

    // The list is in order of arrival, so it also relies on the three constants rising from top to
    // bottom. A change to one may call for reordering the rows, or for more than the 30 frames
    // above.
    const Arrivals expected = {{RemoteSettings::kCompletionFrames, "remote settings"},
                               {PushService::kTokenFrames, "token"},
                               {AdService::kBannerLoadFrames, "banner"}};
    EXPECT_EQ(arrived, expected);
    EXPECT_EQ(interstitialLoaded, AdService::kInterstitialLoadFrames);
    EXPECT_FALSE(offMainThread);
}

}  // namespace
}  // namespace clay
