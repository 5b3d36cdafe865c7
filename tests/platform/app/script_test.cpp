#include "platform/app/script.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/runtime/harness.h"

namespace clay::app {
namespace {

// Records what the script asks for, and finds objects in a harness scene.
class FakeHost : public ScriptHost {
public:
    explicit FakeHost(Runtime& rt) : runtime(rt) {}
    Runtime& runtime;
    std::vector<std::string> calls;
    bool quitAsked = false;

    std::vector<SceneObject*> findObjects(const std::string& path) override {
        return runtime.findAll(path);
    }
    std::optional<Vec2> screenCentre(SceneObject&) override { return Vec2(10, 20); }
    void pointerDown(Vec2 p) override { calls.push_back("down " + xy(p)); }
    void pointerMove(Vec2 p) override { calls.push_back("move " + xy(p)); }
    void pointerUp(Vec2 p) override { calls.push_back("up " + xy(p)); }
    void backKey(bool down) override { calls.push_back(down ? "back down" : "back up"); }
    void typeText(const std::string& t) override { calls.push_back("text " + t); }
    void tilt(Vec3 g) override { calls.push_back("tilt " + std::to_string(static_cast<int>(g.z))); }
    void screenshot(const std::string& f) override { calls.push_back("shot " + f); }
    void quit() override { quitAsked = true; }

    static std::string xy(Vec2 p) {
        return std::to_string(static_cast<int>(std::lround(p.x))) + "," +
               std::to_string(static_cast<int>(std::lround(p.y)));
    }
};

TEST(Script, MalformedLinesNameTheirLine) {
    const char* bad[] = {
        "{\"t\":1,\"tap\":\"A\"}\nnot json", "{\"t\":1}",           "{\"t\":-1,\"tap\":\"A\"}",
        "{\"tap\":\"A\",\"key\":\"back\"}",  "{\"key\":\"home\"}",  "{\"drag\":{\"from\":[1,2]}}",
        "{\"expect\":{\"visible\":\"A\"}}",  "{\"teleport\":true}", "[1,2]",
    };
    for (const char* text : bad) {
        const auto parsed = parseScript(text);
        EXPECT_FALSE(parsed.error.empty()) << text;
    }
    EXPECT_EQ(parseScript("{\"t\":1,\"tap\":\"A\"}\n\nnot json").error.rfind("line 3:", 0), 0u);
    const auto fine =
        parseScript("{\"t\":0.5,\"tap\":\"A/B\"}\n{\"move\":[1,2]}\n\n{\"t\":2,\"quit\":true}\r\n");
    ASSERT_TRUE(fine.error.empty()) << fine.error;
    ASSERT_EQ(fine.events.size(), 3u);
    EXPECT_EQ(fine.events[1].t, 0.5) << "a line without t runs with the line before it";
    EXPECT_EQ(fine.events[2].line, 4);
}

TEST(Script, EventsRunAtTheirTimeInFileOrderWithFollowUps) {
    SceneHarness h;
    h.build([](Runtime& rt) { rt.createObject("Canvas").createChild("Menu").createChild("Play"); });
    FakeHost host(h.runtime());
    auto parsed = parseScript(
        "{\"t\":0.04,\"tap\":\"Canvas/Play\"}\n"
        "{\"t\":0.04,\"key\":\"back\"}\n"
        "{\"t\":0.1,\"drag\":{\"from\":[0,0],\"to\":[30,0],\"seconds\":0.06}}\n"
        "{\"t\":0.2,\"text\":\"My pot\"}\n"
        "{\"tilt\":[0,0,-1]}\n"
        "{\"screenshot\":\"a.png\"}\n"
        "{\"expect\":{\"active\":\"Menu/Play\"}}\n"
        "{\"t\":0.3,\"quit\":true}\n");
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    ScriptRunner runner(parsed.events, host);
    for (int frame = 1; frame <= 16 && !host.quitAsked; ++frame) {
        h.frame(0.02f);
        runner.step(0.02 * frame, 0.02f);
        host.calls.push_back("|");
    }
    EXPECT_FALSE(runner.failed()) << runner.failure();
    // One "|" closes each frame of 0.02 s; the quit at 0.3 s ends the run in frame 15.
    const std::vector<std::string> expected = {
        "|",                                                  // 0.02
        "down 10,20",  "back down", "|",                      // 0.04: the tap and the key press
        "up 10,20",    "back up",   "|",                      // released the frame after
        "|",                                                  // 0.08
        "down 0,0",    "|",                                   // 0.10: the drag begins
        "move 10,0",   "|",         "move 20,0",  "|",        // a move every frame
        "move 30,0",   "up 30,0",   "|",                      // and ends after 0.06 s
        "|",                                                  // 0.18
        "text My pot", "tilt -1",   "shot a.png", "|",        // 0.20, in file order
        "|",           "|",         "|",          "|", "|"};  // to 0.30
    EXPECT_EQ(host.calls, expected);
    EXPECT_TRUE(host.quitAsked);
}

TEST(Script, UnknownOrAmbiguousPathsAndFalseExpectationsExitThree) {
    SceneHarness h;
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
        FakeHost host(h.runtime());
        ScriptRunner runner(
            parseScript(std::string("{\"t\":0,\"tap\":\"A/Button\"}\n") + c.line).events, host);
        runner.step(0.0, 0.02f);
        EXPECT_EQ(runner.exitCode(), 3) << c.line;
        EXPECT_NE(runner.failure().find("line 2"), std::string::npos) << runner.failure();
        EXPECT_NE(runner.failure().find(c.fragment), std::string::npos) << runner.failure();
        EXPECT_TRUE(host.quitAsked);
    }
    FakeHost host(h.runtime());
    ScriptRunner fine(
        parseScript(
            "{\"expect\":{\"inactive\":\"C/Hidden\"}}\n{\"expect\":{\"active\":\"B/Button\"}}")
            .events,
        host);
    fine.step(0.0, 0.02f);
    EXPECT_EQ(fine.exitCode(), 0) << fine.failure();
}

}  // namespace
}  // namespace clay::app
