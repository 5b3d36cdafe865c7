// Every clock that sums single-precision frame times reaches N x dt after N frames
// of dt: seconds waits, SceneHarness::runFor, fixed steps and the scripted-run clock.
#include <gtest/gtest.h>

#include <string>

#include "platform/app/script.h"
#include "platform/core/time.h"
#include "platform/runtime/harness.h"

namespace clay {
namespace {

struct Due {
    double seconds;
    float dt;
    int frame;       // the frame whose summed time first reaches `seconds`
    int fixedSteps;  // fixed steps after that many frames
};
// Summed float frame times fall short of most of these by a few 1e-9 s (1e-6 s for the
// 100 s wait), which is what made waits and scripted events one frame late.
constexpr Due kDue[] = {
    {1.0, 0.02f, 50, 50},     {0.1, 0.02f, 5, 5},         {0.2, 0.04f, 5, 10},
    {0.05, 0.01f, 5, 2},      {0.5, 0.3f, 2, 30},         {100.0, 0.02f, 5000, 5000},
    {1.0, 1.0f / 60, 60, 50}, {3.0, 1.0f / 61, 183, 150}, {5.04, 0.072f, 70, 252},
};

std::string describe(const Due& c) {
    return std::to_string(c.seconds) + " s at " + std::to_string(c.dt) + " s frames";
}

class Waiter : public Component {
public:
    std::int64_t endedAt = -1;
    Sequence Wait(double seconds) {
        co_await waitSeconds(seconds);
        endedAt = Time::frameCount();
    }
};

class StepCounter : public Component {
public:
    int steps = 0;

protected:
    void fixedUpdate() override { ++steps; }
};

TEST(SummedTime, WaitsAndFixedStepsReachNFramesTimesTheFrameTime) {
    for (const Due& c : kDue) {
        SceneHarness h;
        Waiter* waiter = nullptr;
        StepCounter* counter = nullptr;
        h.build([&](Runtime& rt) {
            auto& o = rt.createObject("o");
            waiter = &o.addComponent<Waiter>();
            counter = &o.addComponent<StepCounter>();
        });
        waiter->startSequence(waiter->Wait(c.seconds));
        h.frames(c.frame - 1, c.dt);
        EXPECT_EQ(waiter->endedAt, -1) << describe(c) << ": not a frame early";
        h.frame(c.dt);
        EXPECT_EQ(waiter->endedAt, c.frame) << describe(c);
        EXPECT_EQ(counter->steps, c.fixedSteps) << describe(c);
    }
}

TEST(SummedTime, RunForCountsFromWhereItBegins) {
    for (const Due& c : kDue) {
        SceneHarness h;
        h.runFor(c.seconds, c.dt);
        EXPECT_EQ(Time::frameCount(), c.frame) << describe(c);
        h.frames(7, c.dt);
        h.runFor(c.seconds, c.dt);
        EXPECT_EQ(Time::frameCount(), 7 + 2 * c.frame) << describe(c) << ", after 7 more frames";
    }
    SceneHarness h;
    h.runFor(1.0, 0.0f);
    h.runFor(1.0, -0.02f);
    EXPECT_EQ(Time::frameCount(), 0) << "frames that add no time never reach an end";
}

// Notes the frame in which the script asked to quit.
class QuitRecorder : public app::ScriptHost {
public:
    std::int64_t quitFrame = -1;
    std::vector<SceneObject*> findObjects(const std::string&) override { return {}; }
    std::optional<Vec2> screenCentre(SceneObject&) override { return std::nullopt; }
    SceneObject* objectAt(Vec2) override { return nullptr; }
    void pointerDown(Vec2) override {}
    void pointerMove(Vec2) override {}
    void pointerUp(Vec2) override {}
    void backKey(bool) override {}
    void typeText(const std::string&) override {}
    void tilt(Vec3) override {}
    void screenshot(const std::string&) override {}
    void quit() override {
        if (quitFrame < 0) quitFrame = Time::frameCount();
    }
};

TEST(SummedTime, ScriptedEventsRunInTheFrameThatReachesTheirTime) {
    for (const Due& c : kDue) {
        SceneHarness h;
        QuitRecorder host;
        const auto parsed =
            app::parseScript("{\"t\":" + std::to_string(c.seconds) + ",\"quit\":true}");
        ASSERT_TRUE(parsed.error.empty()) << parsed.error;
        app::ScriptRunner script(parsed.events, host);
        // As the session does: the script steps among the input sources, on the game clock.
        h.runtime().inputSources.add([&] { script.step(Time::time(), Time::deltaTime()); });
        h.frames(c.frame + 1, c.dt);
        EXPECT_EQ(host.quitFrame, c.frame) << describe(c);
    }
}

}  // namespace
}  // namespace clay
