/*
 * Steps a seeded Monkey against a fake host that writes down the input it receives, then checks
 * that log and the monkey's own counters. Most tests build a harness, a host on its runtime and a
 * monkey whose callback offers the label and the panel as targets, then call step() once for each
 * pretend frame. The callbacks hold the host by reference, so the host is declared first and
 * outlives the monkey. Text input is switched through static Input calls, so the typing test
 * switches it off again. The last test needs no monkey and checks how a Runtime refuses quits.
 */
#include "platform/app/monkey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/runtime/harness.h"

namespace clay::app {
namespace {

// The left half of the screen is a quit button (its label on top), the right half a panel.
class SplitScreenHost : public ScriptHost {
public:
    // The label is a child of the quit button and is the object a press finds, so avoiding
    // "QuitButton" works only if the parents of a target are looked at too.
    explicit SplitScreenHost(Runtime& rt) {
        quitButton = &rt.createObject("QuitButton");
        label = &quitButton->createChild("Label");
        panel = &rt.createObject("Panel");
    }
    SceneObject* quitButton = nullptr;
    SceneObject* label = nullptr;
    SceneObject* panel = nullptr;
    std::vector<std::string> calls;
    int downs = 0, ups = 0, leftHalfDowns = 0;
    // pressedWhileHeld stays true once set, so a single overlap anywhere in a long run is still
    // visible at the end.
    bool held = false, pressedWhileHeld = false;

    std::vector<SceneObject*> findObjects(const std::string&) override { return {}; }
    // The centres at x 100 and x 400 lie on either side of the split at 270 in objectAt, so a
    // point at a target's centre finds that same target.
    std::optional<Vec2> screenCentre(SceneObject& o) override {
        const float h = static_cast<float>(Screen::height());
        return &o == panel ? Vec2(400, h / 2) : Vec2(100, h / 2);
    }
    SceneObject* objectAt(Vec2 p) override { return p.x < 270 ? label : panel; }
    void pointerDown(Vec2 p) override {
        // Must read `held` before the next line sets it; the other way round, every press would
        // count as an overlap.
        pressedWhileHeld |= held;
        held = true;
        ++downs;
        leftHalfDowns += p.x < 270;
        record("down", p);
    }
    void pointerMove(Vec2 p) override { record("move", p); }
    void pointerUp(Vec2 p) override {
        held = false;
        ++ups;
        record("up", p);
    }
    void backKey(bool down) override { calls.push_back(down ? "back down" : "back up"); }
    void typeText(const std::string& t) override { calls.push_back("text " + t); }
    void tilt(Vec3 g) override { calls.push_back("tilt " + std::to_string(g.x)); }
    void screenshot(const std::string&) override {}
    void quit() override {}

private:
    // Rounds to whole pixels, so a press at (99.6, 480.2) is logged as "down 100,480".
    void record(const char* what, Vec2 p) {
        calls.push_back(std::string(what) + " " + std::to_string(std::lround(p.x)) + "," +
                        std::to_string(std::lround(p.y)));
    }
};

// Builds everything anew for each call, so two logs can be compared whole. The log is copied out
// because the host ends with the function.
std::vector<std::string> run(std::uint32_t seed, int frames, std::vector<std::string> avoid = {}) {
    SceneHarness h;
    SplitScreenHost host(h.runtime());
    Monkey monkey(seed, std::move(avoid), host, [&] {
        return std::vector<SceneObject*>{host.label, host.panel};
    });
    for (int i = 0; i < frames; ++i) monkey.step();
    return host.calls;
}

TEST(Monkey, ASeedGivesTheSameInputEveryRun) {
    const auto first = run(7, 3000);
    EXPECT_EQ(first, run(7, 3000));
    // Guards against a monkey that ignores its seed, which would pass the check above.
    EXPECT_NE(first, run(8, 3000));
    // Every kind of action shows up in a few thousand frames.
    for (const char* kind : {"down", "move", "up", "back down", "back up", "tilt", "text"}) {
        // rfind with position 0 matches only at the start of the entry; a plain find for "up"
        // would also accept "back up".
        EXPECT_TRUE(std::any_of(first.begin(), first.end(), [&](const std::string& c) {
            return c.rfind(kind, 0) == 0;
        })) << kind;
    }
}

TEST(Monkey, NeverPressesAnAvoidedObjectAndLiftsEveryPress) {
    SceneHarness h;
    SplitScreenHost host(h.runtime());
    Monkey monkey(3, {"QuitButton"}, host, [&] {
        return std::vector<SceneObject*>{host.label, host.panel};
    });
    for (int i = 0; i < 20000; ++i) monkey.step();
    EXPECT_EQ(host.leftHalfDowns, 0) << "a press reached the quit button through its label";
    // Shows that the zero above does not come from a monkey that hardly pressed at all.
    EXPECT_GT(host.downs, 500);
    EXPECT_FALSE(host.pressedWhileHeld) << "a second press before the first was lifted";
    // The loop may stop in the middle of a press, so one press may still lack its lift.
    EXPECT_LE(host.downs - host.ups, 1);
    // The monkey must have come upon the button and turned it down, not just missed it by chance.
    EXPECT_GT(monkey.counts().avoided, 0);
    EXPECT_EQ(monkey.pressed().count("Label"), 0u);
    EXPECT_NE(monkey.summary().find("Panel="), std::string::npos);

    // Without the name the same monkey presses there.
    SplitScreenHost free(h.runtime());
    Monkey unbound(3, {}, free, [&] { return std::vector<SceneObject*>{free.label, free.panel}; });
    for (int i = 0; i < 2000; ++i) unbound.step();
    EXPECT_GT(free.leftHalfDowns, 0);
}

TEST(Monkey, FavouredTargetsDrawHalfOfTheAimedTapsAndOthersStillGetSome) {
    // Returns the presses on the label and on the panel for one list of favoured names. The seed
    // is 5 each time, so the favour is the only input that differs.
    auto pressesOf = [](std::vector<std::string> favour) {
        SceneHarness h;
        SplitScreenHost host(h.runtime());
        Monkey monkey(
            5, {}, host,
            [&] {
                return std::vector<SceneObject*>{host.label, host.panel};
            },
            std::move(favour));
        for (int i = 0; i < 20000; ++i) monkey.step();
        // at() throws for a name that was never pressed, so the label is looked up with count()
        // first and falls back to 0.
        return std::pair{monkey.pressed().count("Label") ? monkey.pressed().at("Label") : 0,
                         monkey.pressed().at("Panel")};
    };
    // Aimed taps split evenly without favour; with "Panel" favoured it takes about three in
    // four of them (half, and half of the rest), and the label keeps its share of the others.
    const auto [labelEven, panelEven] = pressesOf({});
    const auto [labelFavoured, panelFavoured] = pressesOf({"Panel"});
    // Of 1000 aimed taps an even split gives 500 and 500, a gap near 0, while favour gives about
    // 750 and 250, a gap of 500. Twice the even gap plus 100 leaves room for chance.
    EXPECT_GT(panelFavoured - labelFavoured, 2 * std::abs(panelEven - labelEven) + 100);
    EXPECT_GT(labelFavoured, 100);
    // A favoured name that is no target leaves the draw to the others.
    const auto [labelMissing, panelMissing] = pressesOf({"NoSuchButton"});
    EXPECT_GT(labelMissing, 100);
    EXPECT_GT(panelMissing, 100);
}

TEST(Monkey, TypesHalfTheTimeWhileTheKeyboardIsUp) {
    SceneHarness h;
    SplitScreenHost host(h.runtime());
    Monkey monkey(9, {}, host, [&] { return std::vector<SceneObject*>{host.label, host.panel}; });
    for (int i = 0; i < 4000; ++i) monkey.step();
    // A copy, not a reference, so it keeps the totals of the first 4000 steps while the monkey
    // counts on.
    const auto before = monkey.counts();
    Input::startTextInput();
    for (int i = 0; i < 4000; ++i) monkey.step();
    Input::stopTextInput();
    const auto after = monkey.counts();
    const auto typed = after.texts - before.texts, tapped = after.taps - before.taps;
    // With 100 texts there must be more than 500 taps.
    EXPECT_LT(before.texts * 5, before.taps);  // now and then only
    // With 100 taps there must be more than 50 texts, counted over the second 4000 steps alone.
    EXPECT_GT(typed * 2, tapped);              // about one action in two
}

// Two refused quits are counted and leave no request behind; once refusal is off, the next quit()
// goes through.
TEST(Monkey, ARefusingRuntimeCountsQuitsAndGoesOn) {
    Runtime runtime;
    runtime.refuseQuits(true);
    runtime.quit();
    runtime.quit();
    EXPECT_FALSE(runtime.quitRequested());
    EXPECT_EQ(runtime.refusedQuits(), 2);
    runtime.refuseQuits(false);
    runtime.quit();
    EXPECT_TRUE(runtime.quitRequested());
}

}  // namespace
}  // namespace clay::app
