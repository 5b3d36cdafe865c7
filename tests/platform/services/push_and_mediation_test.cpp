// The push stand-in's tokens and messages, and what the mediation stand-ins log.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/runtime/harness.h"
#include "platform/services/services.h"

namespace clay {
namespace {

// The delay runs from each registration, not from the start of the run: a listener added at frame
// 0 is answered on frame kTokenFrames, and one added after two frames is answered on frame 2 +
// kTokenFrames.
TEST(PushService, EachRegistrationGetsTheRunsTokenAFewFramesLater) {
    SceneHarness h;
    PushService& push = Services::of(h.runtime()).push;
    std::vector<std::pair<std::int64_t, std::string>> tokens;
    auto listener = [&](PushService& sender, const std::string& token) {
        EXPECT_EQ(&sender, &push);
        tokens.emplace_back(Time::frameCount(), token);
    };
    EXPECT_TRUE(push.token().empty());
    push.addTokenReceived(listener);
    // The same callable is registered a second time as an entry of its own. Its handle takes away
    // just that entry, before its answer is due, so two tokens arrive for three registrations.
    const auto removed = push.addTokenReceived(listener);
    h.frames(2);
    push.addTokenReceived(listener);
    push.removeTokenReceived(removed);
    // This runs up to frame 12, which covers the later answer as long as kTokenFrames is at most
    // 10.
    h.frames(10);

    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0].first, PushService::kTokenFrames);
    EXPECT_EQ(tokens[1].first, 2 + PushService::kTokenFrames);
    EXPECT_FALSE(tokens[0].second.empty());
    EXPECT_EQ(tokens[0].second, tokens[1].second);
    EXPECT_EQ(tokens[0].second, push.token());
    EXPECT_EQ(push.tokenListenerCount(), 2u);
}

TEST(PushService, AMessageReachesEveryMessageListenerOnTheNextFrame) {
    SceneHarness h;
    PushService& push = Services::of(h.runtime()).push;
    std::vector<std::string> heard;
    push.addMessageReceived(
        [&](PushService&, const PushMessage& m) { heard.push_back("a:" + m.from); });
    const auto gone = push.addMessageReceived(
        [&](PushService&, const PushMessage& m) { heard.push_back("b:" + m.from); });
    push.addMessageReceived(
        [&](PushService&, const PushMessage& m) { heard.push_back("c:" + m.data.at("k")); });
    h.frame();
    // The call only queues the message. Listeners are looked up on delivery, so "b", removed after
    // the message came in but before the next frame, hears nothing.
    push.receiveMessage({"studio", {{"k", "v"}}});
    push.removeMessageReceived(gone);
    EXPECT_TRUE(heard.empty());
    h.frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"a:studio", "c:v"}));
}

// Information lines on for the test's length.
struct InfoLines {
    // The old setting is saved in the initialiser list, before the body switches the lines on, so
    // the destructor can restore it even when a test returns early.
    InfoLines() : wasOn(log::infoEnabled()) { log::setInfoEnabled(true); }
    ~InfoLines() { log::setInfoEnabled(wasOn); }
    bool wasOn;
};

TEST(Mediation, PartnersAndTheTestScreenLogWhatTheyWereGiven) {
    SceneHarness h;
    InfoLines info;
    Services& s = Services::of(h.runtime());
    s.firstPartner.initialize();
    s.secondPartner.initialize("unit-7");
    s.mediationTestScreen.show("app-3");
    EXPECT_TRUE(s.firstPartner.initialized());
    EXPECT_EQ(s.secondPartner.adUnitId(), "unit-7");
    EXPECT_EQ(s.mediationTestScreen.timesShown(), 1);
    EXPECT_TRUE(h.log().contains("'" + s.firstPartner.name() + "' initialised", log::Level::Info));
    EXPECT_TRUE(h.log().contains("'unit-7'", log::Level::Info));
    EXPECT_TRUE(h.log().contains("'app-3'", log::Level::Info));
    // With no warnings so far, the three counted at the end come from the three empty identifiers
    // alone.
    EXPECT_TRUE(h.log().texts(log::Level::Warning).empty());

    // Empty identifiers (a store build without any) are worth a warning.
    s.secondPartner.initialize("");
    s.mediationTestScreen.show("");
    s.ads.initialize("");
    EXPECT_EQ(h.log().texts(log::Level::Warning).size(), 3u);
}

}  // namespace
}  // namespace clay
