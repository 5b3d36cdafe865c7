/*
 * Checks scripted input from its text to its effect: lines of JSON are parsed into timed events,
 * and a runner plays them frame by frame against a host. The host here is a fake that finds
 * objects in a real test scene but only writes down the input it is asked to give, so a test can
 * compare the exact order of calls. A runner is stepped once for each frame with the time reached
 * and the length of the frame. When the run is over it is told so, and whatever is still due then
 * becomes a failure unless the script had quit. Failures name the script line and end in exit code
 * 3.
 */
#include "platform/app/script.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "platform/runtime/harness.h"
#include "support/temp_folder.h"

namespace clay::app {
namespace {

// Records what the script asks for, and finds objects in a harness scene.
class FakeHost : public ScriptHost {
public:
    explicit FakeHost(Runtime& rt) : runtime(rt) {}
    // Held by reference, so the harness that owns the runtime must outlive the host.
    Runtime& runtime;
    // Input in the order it was asked for, one text for each call. Tests may add marks of their
    // own between frames.
    std::vector<std::string> calls;
    bool quitAsked = false;
    // What a press would reach at any point; by default the object last looked up.
    std::optional<SceneObject*> under;

    // Remembers the first match so that objectAt can answer with it, which lets a tap land on its
    // target without any layout. A search without a match leaves the earlier object in place.
    std::vector<SceneObject*> findObjects(const std::string& path) override {
        auto found = runtime.findAll(path);
        if (!found.empty()) lastFound = found.front();
        return found;
    }
    // The same point for each object, so a tap shows up as "10,20" whatever it was aimed at.
    std::optional<Vec2> screenCentre(SceneObject&) override { return Vec2(10, 20); }
    // There are three cases: nothing set gives the object last found, a set object gives that one,
    // and a set null means the point is empty.
    SceneObject* objectAt(Vec2) override { return under ? *under : lastFound; }
    void pointerDown(Vec2 p) override { calls.push_back("down " + xy(p)); }
    void pointerMove(Vec2 p) override { calls.push_back("move " + xy(p)); }
    void pointerUp(Vec2 p) override { calls.push_back("up " + xy(p)); }
    void backKey(bool down) override { calls.push_back(down ? "back down" : "back up"); }
    void typeText(const std::string& t) override { calls.push_back("text " + t); }
    // Keeps z alone, cut to a whole number, so a tilt of [0,0,-1] reads "tilt -1".
    void tilt(Vec3 g) override { calls.push_back("tilt " + std::to_string(static_cast<int>(g.z))); }
    void screenshot(const std::string& f) override { calls.push_back("shot " + f); }
    // Only raises the flag. A loop that steps the runner has to look at it to stop.
    void quit() override { quitAsked = true; }
    void resize(int w, int hgt) override {
        calls.push_back("resize " + std::to_string(w) + "x" + std::to_string(hgt));
    }
    // std::to_string writes six decimals, so 2.5 becomes "2.500000" in the expected calls.
    void minimize(double s) override { calls.push_back("minimize " + std::to_string(s)); }

    SceneObject* lastFound = nullptr;

    // Rounds to the nearest whole number, so a drag position such as 9.9999 still reads 10.
    static std::string xy(Vec2 p) {
        return std::to_string(static_cast<int>(std::lround(p.x))) + "," +
               std::to_string(static_cast<int>(std::lround(p.y)));
    }
};

TEST(Script, MalformedLinesNameTheirLine) {
    // Each text breaks one rule, among them two actions in one line, a time without an action, a
    // negative time, a drag without its end, and an array where an object is needed.
    const char* bad[] = {
        "{\"t\":1,\"tap\":\"A\"}\nnot json",
        "{\"t\":1}",
        "{\"t\":-1,\"tap\":\"A\"}",
        "{\"tap\":\"A\",\"key\":\"back\"}",
        "{\"key\":\"home\"}",
        "{\"drag\":{\"from\":[1,2]}}",
        "{\"expect\":{\"visible\":\"A\"}}",
        "{\"teleport\":true}",
        "[1,2]",
        // A window no display has, or half a pixel; a minimize that is over before it starts.
        "{\"resize\":[15,960]}",
        "{\"resize\":[540,8193]}",
        "{\"resize\":[540.5,960]}",
        "{\"resize\":[540]}",
        "{\"resize\":\"960x540\"}",
        "{\"minimize\":0}",
        "{\"minimize\":-2}",
        "{\"minimize\":\"5\"}",
        "{\"minimize\":100000}",
    };
    for (const char* text : bad) {
        const auto parsed = parseScript(text);
        EXPECT_FALSE(parsed.error.empty()) << text;
    }
    EXPECT_EQ(parseScript("{\"t\":1,\"tap\":\"A\"}\n\nnot json").error.rfind("line 3:", 0), 0u);
    // Numbers no screen, tilt or run holds: refused with their line, never played.
    const char* absurd[] = {
        "{\"drag\":{\"from\":[1e300,1e300],\"to\":[-1e300,-1e300],\"seconds\":0.5}}",
        "{\"down\":[1000001,5]}",
        "{\"tilt\":[0,-1e7,0]}",
        "{\"t\":1e12,\"tap\":\"A\"}",
        "{\"drag\":{\"from\":[1,2],\"to\":[3,4],\"seconds\":1e9}}",
    };
    for (const char* line : absurd) {
        const auto parsed = parseScript(std::string("{\"t\":0,\"tap\":\"A\"}\n") + line);
        EXPECT_EQ(parsed.error.rfind("line 2: the number ", 0), 0u) << line << ": " << parsed.error;
        EXPECT_NE(parsed.error.find("is out of range"), std::string::npos) << parsed.error;
    }
    // One million in either direction is still accepted, while 1000001 above is refused.
    EXPECT_TRUE(parseScript("{\"t\":0,\"down\":[-1000000,1000000]}").error.empty());
    const auto fine =
        parseScript("{\"t\":0.5,\"tap\":\"A/B\"}\n{\"move\":[1,2]}\n\n{\"t\":2,\"quit\":true}\r\n");
    // The script ends its last line with a carriage return and a newline, so files with Windows
    // line ends must parse too.
    ASSERT_TRUE(fine.error.empty()) << fine.error;
    ASSERT_EQ(fine.events.size(), 3u);
    EXPECT_EQ(fine.events[1].t, 0.5) << "a line without t runs with the line before it";
    EXPECT_EQ(fine.events[2].line, 4);
}

// Plays one script through and compares each call, frame by frame. It fixes three rules: events
// due in the same frame run in file order, a press is released one frame later, and a drag moves
// once in each frame until its time is up.
TEST(Script, EventsRunAtTheirTimeInFileOrderWithFollowUps) {
    SceneHarness h;
    // Play lies below Menu, yet the script taps "Canvas/Play" and expects "Menu/Play". A path may
    // skip levels and may start below the root.
    h.build([](Runtime& rt) { rt.createObject("Canvas").createChild("Menu").createChild("Play"); });
    FakeHost host(h.runtime());
    auto parsed = parseScript(
        "{\"t\":0.04,\"tap\":\"Canvas/Play\"}\n"
        "{\"t\":0.04,\"key\":\"back\"}\n"
        "{\"t\":0.1,\"drag\":{\"from\":[0,0],\"to\":[30,0],\"seconds\":0.06}}\n"
        "{\"t\":0.2,\"text\":\"My pot\"}\n"
        "{\"tilt\":[0,0,-1]}\n"
        "{\"screenshot\":\"a.png\"}\n"
        "{\"resize\":[960,540]}\n"
        "{\"minimize\":2.5}\n"
        "{\"expect\":{\"active\":\"Menu/Play\"}}\n"
        "{\"t\":0.3,\"quit\":true}\n");
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    ScriptRunner runner(parsed.events, host);
    // Sixteen frames are one more than needed, so a quit that comes late shows up as an extra mark
    // in the calls.
    for (int frame = 1; frame <= 16 && !host.quitAsked; ++frame) {
        // The scene moves on first and the script acts after it, with the time at the end of that
        // frame.
        h.frame(0.02f);
        runner.step(0.02 * frame, 0.02f);
        host.calls.push_back("|");
    }
    EXPECT_FALSE(runner.failed()) << runner.failure();
    // One "|" closes each frame of 0.02 s; the quit at 0.3 s ends the run in frame 15.
    const std::vector<std::string> expected = {"|",  // 0.02
                                               "down 10,20",
                                               "back down",
                                               "|",  // 0.04: the tap and the key press
                                               "up 10,20",
                                               "back up",
                                               "|",  // released the frame after
                                               "|",  // 0.08
                                               "down 0,0",
                                               "|",  // 0.10: the drag begins
                                               "move 10,0",
                                               "|",
                                               "move 20,0",
                                               "|",  // a move every frame
                                               "move 30,0",
                                               "up 30,0",
                                               "|",  // and ends after 0.06 s
                                               "|",  // 0.18
                                               "text My pot",
                                               "tilt -1",
                                               "shot a.png",  // 0.20, in file order
                                               "resize 960x540",
                                               "minimize 2.500000",
                                               "|",
                                               "|",
                                               "|",
                                               "|",
                                               "|",
                                               "|"};  // to 0.30
    EXPECT_EQ(host.calls, expected);
    EXPECT_TRUE(host.quitAsked);
}

// A path has to lead to exactly one active object for a tap. The wrong lines fail in the step that
// reaches them, and the failure says which of the problems it was.
TEST(Script, UnknownOrAmbiguousPathsAndFalseExpectationsExitThree) {
    SceneHarness h;
    // Two buttons with the same name make "Button" ambiguous, while "A/Button" still names one.
    // The hidden object exists but is not active, which must be told apart from a path that
    // matches nothing.
    h.build([](Runtime& rt) {
        rt.createObject("A").createChild("Button");
        rt.createObject("B").createChild("Button");
        auto& hidden = rt.createObject("C").createChild("Hidden");
        hidden.setActive(false);
    });
    const struct {
        const char* line;
        const char* fragment;
    } cases[] = {
        {"{\"tap\":\"Nowhere\"}", "matches no object"},
        {"{\"tap\":\"Button\"}", "matches 2 active objects"},
        {"{\"tap\":\"C/Hidden\"}", "only inactive"},
        {"{\"expect\":{\"active\":\"C/Hidden\"}}", "is not active"},
        {"{\"expect\":{\"inactive\":\"A/Button\"}}", "is active"},
        {"{\"expect\":{\"inactive\":\"Ghost\"}}", "matches no object"},
    };
    for (const auto& c : cases) {
        // Each case gets a new host and runner, so a failure or a quit does not carry over. The
        // scene is shared because the cases leave it as it is.
        FakeHost host(h.runtime());
        ScriptRunner runner(
            parseScript(std::string("{\"t\":0,\"tap\":\"A/Button\"}\n") + c.line).events, host);
        runner.step(0.0, 0.02f);
        EXPECT_EQ(runner.exitCode(), 3) << c.line;
        EXPECT_NE(runner.failure().find("line 2"), std::string::npos) << runner.failure();
        EXPECT_NE(runner.failure().find(c.fragment), std::string::npos) << runner.failure();
        // A failure asks the host to quit as well, so a broken script does not go on playing.
        EXPECT_TRUE(host.quitAsked);
    }
    FakeHost host(h.runtime());
    // These lines have no time and none before them to take it from, so they are due at 0.
    ScriptRunner fine(
        parseScript(
            "{\"expect\":{\"inactive\":\"C/Hidden\"}}\n{\"expect\":{\"active\":\"B/Button\"}}")
            .events,
        host);
    fine.step(0.0, 0.02f);
    EXPECT_EQ(fine.exitCode(), 0) << fine.failure();
}

TEST(Script, NothingAfterAQuitRuns) {
    SceneHarness h;
    FakeHost host(h.runtime());
    ScriptRunner runner(parseScript("{\"t\":0.02,\"key\":\"back\"}\n"
                                    "{\"quit\":true}\n"
                                    "{\"text\":\"late\"}\n"
                                    "{\"t\":1,\"tilt\":[0,0,1]}\n")
                            .events,
                        host);
    // Presses the key and quits in the same frame. The text after the quit is due by then too and
    // must still be left out.
    runner.step(0.02, 0.02f);
    // Without the quit, this frame would release the key and add "back up" to the calls.
    runner.step(0.04, 0.02f);
    EXPECT_TRUE(host.quitAsked);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"back down"}))
        << "neither the text in the quit's own frame nor the release after it";
    // The runner counts as finished although the event at 1 s has not been played, because the
    // quit drops whatever follows it.
    EXPECT_TRUE(runner.finished());
    runner.runEnded(0.04);
    EXPECT_EQ(runner.exitCode(), 0) << runner.failure();
    EXPECT_TRUE(h.log().contains("line 3")) << "what the quit cut off is told";
}

// A script must not seem to pass because its run was too short to reach the checks. Follow-ups
// count as well: a press without its release or a drag still under way is unfinished work.
TEST(Script, WhatIsStillDueWhenTheRunEndsFailsNamingTheFirst) {
    SceneHarness h;
    h.build([](Runtime& rt) { rt.createObject("Play"); });
    const struct {
        const char* script;
        double endsAt;
        int exitCode;
        const char* named;  // in the failure
    } cases[] = {
        {"{\"t\":0.02,\"tap\":\"Play\"}\n{\"t\":1,\"key\":\"back\"}\n"
         "{\"t\":2,\"quit\":true}",
         0.5, 3, "line 2"},
        {"{\"t\":0.5,\"tap\":\"Play\"}", 0.5, 3, "line 1"},  // pressed, never released
        {"{\"t\":0.02,\"drag\":{\"from\":[0,0],\"to\":[9,9],\"seconds\":1}}", 0.5, 3, "line 1"},
        {"{\"t\":0.5,\"key\":\"back\"}", 0.5, 3, "line 1"},
        {"{\"t\":0.02,\"tap\":\"Play\"}\n{\"t\":0.1,\"expect\":{\"active\":\"Play\"}}", 0.5, 0, ""},
        {"", 0.5, 0, ""},
    };
    for (const auto& c : cases) {
        FakeHost host(h.runtime());
        ScriptRunner runner(parseScript(c.script).events, host);
        // The small addition keeps rounding from dropping the last frame: 0.5 s must include frame
        // 25, in which some cases press.
        for (int frame = 1; 0.02 * frame <= c.endsAt + 1e-9; ++frame)
            runner.step(0.02 * frame, 0.02f);
        // Asked before the run is declared over, so it shows whether work was left and not how it
        // was judged.
        EXPECT_EQ(runner.finished(), c.exitCode == 0) << c.script;
        // The step calls alone do not fail a script for being unfinished; this call turns what is
        // still due into exit code 3.
        runner.runEnded(c.endsAt);
        EXPECT_EQ(runner.exitCode(), c.exitCode) << c.script;
        EXPECT_NE(runner.failure().find(c.named), std::string::npos) << runner.failure();
    }
}

// Finding the target is not enough: before a tap presses, the runner asks what lies at that point.
// The target itself or something below it is fine; anything else fails, with the name of what is
// in the way.
TEST(Script, ATapMustReachItsTargetWhereItPresses) {
    SceneHarness h;
    SceneObject* button = nullptr;
    SceneObject* label = nullptr;
    SceneObject* cover = nullptr;
    h.build([&](Runtime& rt) {
        auto& canvas = rt.createObject("Canvas");
        button = &canvas.createChild("Button");
        label = &button->createChild("Label");
        cover = &canvas.createChild("Cover");
    });
    const struct {
        // A pointer to one of the variables above, so that null can stand for a point with no
        // object under it.
        SceneObject** under;
        int exitCode;
        const char* named;
    } cases[] = {
        {&button, 0, ""},
        {&label, 0, ""},  // the press goes up from the label to the button
        {&cover, 3, "\"Canvas/Cover\""},
        {nullptr, 3, "nothing"},
    };
    for (const auto& c : cases) {
        FakeHost host(h.runtime());
        // Assigning null still sets the optional, so the host reports an empty point instead of
        // falling back to the object last found.
        host.under = c.under ? *c.under : nullptr;
        ScriptRunner runner(parseScript("{\"tap\":\"Canvas/Button\"}").events, host);
        runner.step(0.0, 0.02f);
        EXPECT_EQ(runner.exitCode(), c.exitCode) << runner.failure();
        EXPECT_NE(runner.failure().find(c.named), std::string::npos) << runner.failure();
        // The check has to come before the press, as a press that has been sent cannot be taken
        // back.
        EXPECT_EQ(host.calls.empty(), c.exitCode != 0) << "a tap that misses presses nowhere";
    }
}

// A question that comes only at times: tapped when it is shown, passed over
// (no press, no failure) when it is hidden or missing; shown but covered, it
// fails as a tap does.
TEST(Script, ATapIfShownTapsOnlyWhatIsShown) {
    SceneHarness h;
    SceneObject* yes = nullptr;
    SceneObject* cover = nullptr;
    h.build([&](Runtime& rt) {
        auto& canvas = rt.createObject("Canvas");
        yes = &canvas.createChild("Yes");
        cover = &canvas.createChild("Cover");
    });
    const struct {
        const char* what;
        // Whether the Yes object is active in this case. It is set again for each case, because
        // the scene is shared.
        bool shown;
        const char* path;
        // The hidden and missing cases put Yes under the point on purpose: a press would not be
        // stopped by a cover there, so its absence comes from the target not being shown.
        SceneObject** under;
        int exitCode;
        bool pressed;
    } cases[] = {
        {"shown", true, "Canvas/Yes", &yes, 0, true},
        {"hidden", false, "Canvas/Yes", &yes, 0, false},
        {"missing", true, "Canvas/No", &yes, 0, false},
        {"shown but covered", true, "Canvas/Yes", &cover, 3, false},
    };
    for (const auto& c : cases) {
        yes->setActive(c.shown);
        FakeHost host(h.runtime());
        host.under = *c.under;
        ScriptRunner runner(parseScript(std::string("{\"tapIfShown\":\"") + c.path + "\"}").events,
                            host);
        runner.step(0.0, 0.02f);
        EXPECT_EQ(runner.exitCode(), c.exitCode) << c.what << ": " << runner.failure();
        EXPECT_EQ(!host.calls.empty(), c.pressed) << c.what;
    }
    // An empty path is refused when the script is parsed and does not pass as an object that
    // happens to be missing.
    EXPECT_NE(parseScript("{\"tapIfShown\":\"\"}").error.find("non-empty"), std::string::npos);
}

// The difference matters for the exit code: the game binary ends with 1 when the script file
// cannot be used and with 2 when its content is wrong.
TEST(Script, AScriptThatCannotBeReadIsToldApartFromAMalformedOne) {
    testing::TempFolder folder;
    std::ofstream(folder / "bad.jsonl") << "{oops\n";
    std::ofstream(folder / "good.jsonl") << "{\"t\":1,\"quit\":true}\n";
    const struct {
        std::string path;
        // The two flags exclude each other in this table. A good file has neither.
        bool unreadable;
        bool malformed;
    } cases[] = {
        {folder.path().string(), true, false},  // a folder
        {(folder / "missing.jsonl").string(), true, false},
        {(folder / "bad.jsonl").string(), false, true},
        {(folder / "good.jsonl").string(), false, false},
    };
    for (const auto& c : cases) {
        const auto parsed = loadScript(c.path);
        EXPECT_EQ(parsed.unreadable, c.unreadable) << c.path << ": " << parsed.error;
        // Both kinds of trouble set an error text, so the text alone does not tell them apart; the
        // unreadable flag does.
        EXPECT_EQ(!parsed.error.empty(), c.unreadable || c.malformed) << c.path;
        if (c.unreadable) {
            // An unreadable file has no line to point at, so its message must name the path
            // instead.
            EXPECT_NE(parsed.error.find(c.path), std::string::npos) << parsed.error;
        }
    }
}

}  // namespace
}  // namespace clay::app
