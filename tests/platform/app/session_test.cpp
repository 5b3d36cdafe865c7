// The session as a browser would drive it: open, then one frame a call, each
// returning at once, until the run is over; close gives the exit code.
#include "platform/app/session.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/runtime/component.h"
#include "platform/runtime/runtime.h"
#include "support/temp_folder.h"

namespace clay::app {
namespace {

int g_updates = 0;

// Quits the game in its third update.
class QuitsInTheThirdUpdate : public Component {
public:
    void update() override {
        if (++g_updates == 3) object().runtime().quit();
    }
};

void buildQuitting(Runtime& rt) {
    rt.createObject("quitter").addComponent<QuitsInTheThirdUpdate>();
}

int g_draws = 0;

// Counts the game's updates and the frames drawn, and never quits.
class CountsUpdates : public Component {
public:
    void update() override { ++g_updates; }
};

void buildCounting(Runtime& rt) {
    rt.createObject("counter").addComponent<CountsUpdates>();
    rt.drawStage.add([] { ++g_draws; });
}

constexpr SceneEntry kScenes[] = {{"quitting", buildQuitting}, {"counting", buildCounting}};
constexpr std::string_view kFirstScenes[] = {"missing", "quitting"};

Options headless(const testing::TempFolder& folder) {
    Options options;
    options.offscreen = true;
    options.fixedDt = 0.02f;
    options.dataDir = (folder / "data").string();
    return options;
}

TEST(Session, EachFrameIsOneCallUntilTheGameQuits) {
    testing::TempFolder folder;
    g_updates = 0;
    Session session(headless(folder), GameSetup{kScenes, kFirstScenes, {}});
    ASSERT_TRUE(session.open()) << "the first of the first scenes that the table has";
    for (int frame = 1; frame <= 3; ++frame) {
        EXPECT_TRUE(session.frame());
        EXPECT_EQ(g_updates, frame);
    }
    EXPECT_FALSE(session.frame()) << "the game quit in the frame before";
    EXPECT_EQ(g_updates, 3);
    EXPECT_EQ(session.close(), kExitOk);
}

TEST(Session, ItEndsAtTheFramesAskedForAndAnUnknownSceneRunsNone) {
    testing::TempFolder folder;
    g_updates = 0;
    Options options = headless(folder);
    options.frames = 2;
    Session counted(options, GameSetup{kScenes, kFirstScenes, {}});
    ASSERT_TRUE(counted.open());
    while (counted.frame()) {
    }
    EXPECT_EQ(g_updates, 2);
    EXPECT_EQ(counted.close(), kExitOk);

    log::LogCapture log;
    options.scene = "nowhere";
    Session unknown(options, GameSetup{kScenes, kFirstScenes, {}});
    EXPECT_FALSE(unknown.open());
    EXPECT_FALSE(unknown.frame());
    EXPECT_EQ(unknown.close(), kExitBadRequest);
    EXPECT_TRUE(log.contains("No scene named 'nowhere'; the scenes are counting, quitting",
                             log::Level::Error));
}

void sendWindowEvent(std::uint8_t kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// What one frame call did: updates, frames drawn and the game clock's advance.
struct Step {
    int updates = 0, draws = 0;
    double seconds = 0.0;
};

Step stepOnce(Session& session) {
    const int updates = g_updates, draws = g_draws;
    const double before = Time::time();
    EXPECT_TRUE(session.frame());
    return {g_updates - updates, g_draws - draws, Time::time() - before};
}

// A phone game in the background: nothing updates, nothing is drawn and the
// game's clock stands still, however long the player is away; back in front it
// goes on by one frame's time, as if it had never left.
TEST(SessionBackground, AHiddenOrMinimizedWindowRunsNothingAndTheClockWaits) {
    testing::TempFolder folder;
    g_updates = g_draws = 0;
    Options options = headless(folder);
    options.scene = "counting";
    Session session(options, GameSetup{kScenes, kFirstScenes, {}});
    ASSERT_TRUE(session.open());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(stepOnce(session).updates, 1);

    struct Case {
        const char* what;
        std::vector<std::uint8_t> away, back;
    };
    const Case cases[] = {
        {"minimized, restored", {SDL_WINDOWEVENT_MINIMIZED}, {SDL_WINDOWEVENT_RESTORED}},
        {"hidden, shown", {SDL_WINDOWEVENT_HIDDEN}, {SDL_WINDOWEVENT_SHOWN}},
        {"minimized, maximized", {SDL_WINDOWEVENT_MINIMIZED}, {SDL_WINDOWEVENT_MAXIMIZED}},
        // Both undone before it comes back.
        {"minimized and hidden, shown then restored",
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN},
         {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED}},
    };
    for (const Case& c : cases) {
        for (std::uint8_t kind : c.away) sendWindowEvent(kind);
        for (int i = 0; i < 40; ++i) {
            const Step away = stepOnce(session);
            EXPECT_EQ(away.updates, 0) << c.what;
            EXPECT_EQ(away.draws, 0) << c.what;
            EXPECT_EQ(away.seconds, 0.0) << c.what;
        }
        EXPECT_TRUE(session.inBackground()) << c.what;
        for (size_t i = 0; i < c.back.size(); ++i) {
            sendWindowEvent(c.back[i]);
            const Step step = stepOnce(session);
            const bool last = i + 1 == c.back.size();
            EXPECT_EQ(step.updates, last ? 1 : 0) << c.what << " after event " << i;
            EXPECT_EQ(step.draws, last ? 1 : 0) << c.what << " after event " << i;
        }
        EXPECT_FALSE(session.inBackground()) << c.what;
        EXPECT_NEAR(stepOnce(session).seconds, 0.02, 1e-9) << c.what;
    }

    // A phone's own word: the app entered the background, then the foreground.
    SDL_Event app{};
    app.type = SDL_APP_DIDENTERBACKGROUND;
    ASSERT_EQ(SDL_PushEvent(&app), 1);
    EXPECT_EQ(stepOnce(session).updates, 0);
    app.type = SDL_APP_WILLENTERFOREGROUND;
    ASSERT_EQ(SDL_PushEvent(&app), 1);
    EXPECT_EQ(stepOnce(session).updates, 1);

    // The host's own word (a browser's hidden page) works the same way.
    session.setHidden(true);
    EXPECT_EQ(stepOnce(session).updates, 0);
    session.setHidden(false);
    EXPECT_EQ(stepOnce(session).draws, 1);
    EXPECT_EQ(session.close(), kExitOk);
}

// A script's minimize keeps the game in the background for that much of the
// player's time (in a --fixed-dt run, that many frame times), then lets it go
// on from the same moment: the script's later lines see no time pass.
TEST(SessionBackground, AScriptedMinimizeLastsItsSecondsOfThePlayersTime) {
    testing::TempFolder folder;
    g_updates = g_draws = 0;
    std::ofstream(folder / "away.jsonl") << "{\"t\":0.04,\"minimize\":1}\n"
                                            "{\"t\":0.1,\"expect\":{\"active\":\"counter\"}}\n";
    Options options = headless(folder);
    options.scene = "counting";
    options.script = (folder / "away.jsonl").string();
    Session session(options, GameSetup{kScenes, kFirstScenes, {}});
    ASSERT_TRUE(session.open());
    int frames = 0;
    while (!session.inBackground() && frames < 10) {
        stepOnce(session);
        ++frames;
    }
    ASSERT_TRUE(session.inBackground()) << "the minimize ran in the input of a frame";
    const double clock = Time::time();
    // A second of frames of 0.02 s: the fiftieth is back in front.
    for (int call = 1; call < 50; ++call) {
        const Step away = stepOnce(session);
        ASSERT_EQ(away.updates + away.draws, 0) << "call " << call;
    }
    EXPECT_EQ(Time::time(), clock);
    const Step back = stepOnce(session);
    EXPECT_EQ(back.updates, 1);
    EXPECT_EQ(back.draws, 1);
    EXPECT_NEAR(back.seconds, 0.02, 1e-9);
    while (session.frame()) {
    }
    EXPECT_EQ(session.close(), kExitOk) << "the expectation after it held";
}

}  // namespace
}  // namespace clay::app
