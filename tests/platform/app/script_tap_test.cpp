// Scripted taps through the real host: a tap presses where the event system
// would, so a target hidden by a mask or covered by another object is a
// failure that names what the press would reach instead.
#include <gtest/gtest.h>

#include <string>

#include "platform/app/script.h"
#include "platform/app/script_host.h"
#include "platform/ui/button.h"
#include "platform/ui/element.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_test_scene.h"

namespace clay::ui {
namespace {

// Builds one panel with a visible row, a row outside its mask and a covered box, then taps each by
// name. A tap that would land elsewhere must end with code 3 and the path of the object in the
// way.
TEST(ScriptTap, ATargetHiddenByAMaskOrCoveredNamesWhatThePressWouldReach) {
    UiHarness h(540, 960);
    h.build([](Runtime& rt) {
        Canvas& canvas = createCanvas(rt, "Canvas");
        SceneObject& panel = box(rt, "Panel", &canvas.object(), {0, 0}, {1000, 1800});
        SceneObject& viewport = box(rt, "Viewport", &panel, {0, 300}, {800, 400});
        // The mask cuts off what lies outside the viewport for presses as well as for drawing, so
        // a tap aimed at the hidden row falls through to the panel behind it.
        viewport.addComponent<RectMask2D>();
        box(rt, "Row 1", &viewport, {0, 0}, {700, 100});
        box(rt, "Row 9", &viewport, {0, -600}, {700, 100});  // scrolled below the viewport
        box(rt, "Covered", &panel, {0, -500}, {300, 100});
        // Same position as "Covered" but larger, 400 by 200 against 300 by 100, so no part of the
        // lower box is left to press.
        box(rt, "Cover", &panel, {0, -500}, {400, 200});  // drawn later, so on top
    });
    h.frames(2);  // lay the interface out
    app::GameScriptHost host(h.runtime(), [](const std::string&) {});
    // The closing quote in each expected path matters: without it "Canvas/Panel" would also match
    // "Canvas/Panel/Cover".
    const struct {
        const char* target;
        int exitCode;
        const char* named;
    } cases[] = {
        {"Row 1", 0, ""},
        {"Row 9", 3, "\"Canvas/Panel\""},
        {"Covered", 3, "\"Canvas/Panel/Cover\""},
    };
    for (const auto& c : cases) {
        // A new runner for each case, so the exit code and failure of one tap do not carry over
        // into the next; the host and scene are shared.
        app::ScriptRunner runner(
            app::parseScript(std::string("{\"tap\":\"") + c.target + "\"}").events, host);
        runner.step(0.0, 0.02f);
        // Lets the interface work through the tap before the next case presses again.
        h.frames(2);
        EXPECT_EQ(runner.exitCode(), c.exitCode) << c.target << ": " << runner.failure();
        EXPECT_NE(runner.failure().find(c.named), std::string::npos) << runner.failure();
    }
}

// Checks expectations against three boxes: one with text but no button, one with a button switched
// off, and one with a button left on. Each table row gives a script line and the failure it should
// cause.
TEST(ScriptExpectations, TextAndInteractableExpectationsReadWhatTheObjectShows) {
    UiHarness h(540, 960);
    h.build([](Runtime& rt) {
        Canvas& canvas = createCanvas(rt, "Canvas");
        SceneObject& chip = box(rt, "Coins", &canvas.object(), {0, 600}, {300, 100});
        // The text sits on a child while the script names "Coins", so the expectation has to look
        // below the named object.
        createElement(rt, "Number", &chip).addComponent<Text>().text = "120";
        box(rt, "Sell", &canvas.object(), {0, 0}, {300, 100})
            .addComponent<Button>()
            .setInteractable(false);
        box(rt, "Continue", &canvas.object(), {0, -300}, {300, 100}).addComponent<Button>();
    });
    h.frames(2);
    app::GameScriptHost host(h.runtime(), [](const std::string&) {});
    // The row asking for "12" shows that the whole text is compared: "120" starts with it and must
    // still fail.
    const struct {
        const char* line;
        const char* failure;  // "" when it holds
    } cases[] = {
        {"{\"expect\":{\"text\":\"Coins\",\"equals\":\"120\"}}", ""},
        {"{\"expect\":{\"text\":\"Coins\",\"equals\":\"12\"}}", "shows \"120\", not \"12\""},
        {"{\"expect\":{\"text\":\"Sell\",\"equals\":\"\"}}", "shows no text"},
        {"{\"expect\":{\"notInteractable\":\"Sell\"}}", ""},
        {"{\"expect\":{\"interactable\":\"Sell\"}}", "is not interactable"},
        {"{\"expect\":{\"interactable\":\"Continue\"}}", ""},
        {"{\"expect\":{\"notInteractable\":\"Continue\"}}", "is interactable"},
        {"{\"expect\":{\"interactable\":\"Coins\"}}", "has no control"},
    };
    for (const auto& c : cases) {
        const auto parsed = app::parseScript(c.line);
        ASSERT_TRUE(parsed.error.empty()) << c.line << ": " << parsed.error;
        app::ScriptRunner runner(parsed.events, host);
        // No frames follow the step, because an expectation only reads the state that is already
        // laid out.
        runner.step(0.0, 0.02f);
        if (*c.failure == '\0') {
            EXPECT_EQ(runner.exitCode(), 0) << c.line << ": " << runner.failure();
        } else {
            // The same code 3 that the binary exits with when a script event is still due.
            EXPECT_EQ(runner.exitCode(), 3) << c.line;
            EXPECT_NE(runner.failure().find(c.failure), std::string::npos) << runner.failure();
        }
    }
    // These are turned down while parsing, before any runner exists: a text expectation without
    // "equals", one whose "equals" is a number and not a string, and "equals" beside "active".
    for (const char* bad :
         {"{\"expect\":{\"text\":\"Coins\"}}", "{\"expect\":{\"text\":\"Coins\",\"equals\":3}}",
          "{\"expect\":{\"active\":\"Coins\",\"equals\":\"3\"}}"})
        EXPECT_FALSE(app::parseScript(bad).error.empty()) << bad;
}

}  // namespace
}  // namespace clay::ui
