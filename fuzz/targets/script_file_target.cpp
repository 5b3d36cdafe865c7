// A scripted-run file: parsed by the game's reader and, when it parses,
// played through the real script host on a small interface (a button, a text
// field, a slider, a scrolled list, an inactive panel and a pot under a
// camera), a frame at a time with a fixed frame time. Long waits between
// events are skipped, and a run stops after kMaxFrames frames.
#include <algorithm>
#include <cmath>

#include "fuzz_targets.h"
#include "platform/app/exit_codes.h"
#include "platform/app/script.h"
#include "platform/app/script_host.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/collider.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_harness.h"

namespace clay::fuzz {
namespace {

constexpr int kMaxFrames = 240;
constexpr float kFrameTime = 0.02f;

ui::RectTransform& box(Runtime& rt, const std::string& name, SceneObject* parent, Vec2 position,
                       Vec2 size) {
    SceneObject& o = ui::createElement(rt, name, parent, position, size);
    o.addComponent<ui::Image>();
    return ui::rectOf(o);
}

void buildScene(Runtime& rt) {
    SceneObject& camera = rt.createObject("Main Camera");
    camera.addComponent<Camera>();
    camera.transform().setPosition({0.0f, 1.0f, -5.0f});
    rt.createObject("Pot").addComponent<BoxCollider>();

    ui::Canvas& canvas = ui::createCanvas(rt, "Canvas");
    SceneObject& menu = box(rt, "Menu", &canvas.object(), {0, 0}, {1000, 1800}).object();
    box(rt, "Play", &menu, {0, 600}, {400, 150}).object().addComponent<ui::Button>();

    SceneObject& field = box(rt, "Name", &menu, {0, 300}, {600, 100}).object();
    auto& input = field.addComponent<ui::InputField>();
    input.textComponent =
        Handle<ui::Text>(&ui::createStretched(rt, "Text", &field).addComponent<ui::Text>());
    input.characterLimit = 20;

    SceneObject& volume = box(rt, "Volume", &menu, {0, 100}, {500, 60}).object();
    auto& slider = volume.addComponent<ui::Slider>();
    slider.handleRect = Handle<ui::RectTransform>(
        &box(rt, "Handle", &ui::createStretched(rt, "Handle Area", &volume), {0, 0}, {40, 40}));

    SceneObject& list = box(rt, "List", &menu, {0, -400}, {800, 500}).object();
    ui::RectTransform& rows = ui::rectOf(ui::createElement(rt, "Rows", &list, {0, 0}, {800, 1500}));
    for (int i = 0; i < 5; ++i)
        box(rt, "Row " + std::to_string(i), &rows.object(), {0, 600.0f - 300.0f * i}, {700, 250});
    auto& scroll = list.addComponent<ui::ScrollRect>();
    scroll.content = Handle<ui::RectTransform>(&rows);
    scroll.viewport = Handle<ui::RectTransform>(&ui::rectOf(list));

    box(rt, "Settings", &canvas.object(), {0, 0}, {800, 800}).object().setActive(false);
}

// The next event time after `now`; `now` when there is none.
double nextTime(const std::vector<app::ScriptEvent>& events, double now) {
    double next = now;
    for (const auto& event : events)
        if (event.t > now && (next == now || event.t < next)) next = event.t;
    return next;
}

}  // namespace

void scriptFile(std::span<const std::uint8_t> input) {
    log::LogCapture quiet;
    const app::ScriptParse parse = app::parseScript(std::string(textOf(input)));
    if (!parse.error.empty()) {
        check(parse.error.rfind("line ", 0) == 0, "a parse error names no line: " + parse.error);
        return;
    }
    for (const auto& event : parse.events)
        check(std::isfinite(event.t) && event.t >= 0.0, "an event time is not a time");

    ui::UiHarness harness(540, 960);
    harness.build(buildScene);
    harness.frames(2);
    app::GameScriptHost host(harness.runtime(), [](const std::string&) {});
    app::ScriptRunner runner(parse.events, host);
    double now = 0.0;
    int idleFrames = 0;
    for (int frame = 0; frame < kMaxFrames && !runner.finished() && !runner.failed(); ++frame) {
        runner.step(now, kFrameTime);
        harness.frame(kFrameTime);
        now += kFrameTime;
        // A few frames for follow-ups (releases, drag moves), then straight to the next event.
        if (++idleFrames >= 3) {
            now = std::max(now, nextTime(parse.events, now));
            idleFrames = 0;
        }
    }
    runner.runEnded(now);
    check(runner.exitCode() == app::kExitOk || runner.exitCode() == app::kExitScriptFailed,
          "a script run ended with exit code " + std::to_string(runner.exitCode()));
}

}  // namespace clay::fuzz
