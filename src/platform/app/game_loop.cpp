#include "platform/app/game_loop.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "platform/app/exit_codes.h"
#include "platform/app/frame_stats.h"
#include "platform/app/monkey.h"
#include "platform/app/output_files.h"
#include "platform/app/script.h"
#include "platform/app/script_host.h"
#include "platform/audio/sound_service.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/input/accelerometer.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/ui_draw_list.h"
#include "platform/render/window.h"
#include "platform/runtime/runtime.h"
#include "platform/services/clock.h"
#include "platform/services/link_opener.h"
#include "platform/services/services.h"
#include "platform/store/data_folder.h"
#include "platform/store/preference_store.h"
#include "platform/ui/draw_list_builder.h"
#include "platform/ui/event_system.h"
#include "platform/ui/selectable.h"

namespace clay::app {
namespace {
constexpr const char* kFirstScenes[] = {"Consent", "sandbox", "empty"};
constexpr int kWindowFrameRate = 60;

std::string firstScene(const Options& options) {
    if (!options.scene.empty()) return options.scene;
    for (const char* name : kFirstScenes)
        if (Runtime::hasScene(name)) return name;
    return "empty";
}

// Without a sound device the game runs on SDL's dummy driver: silent, no errors.
void chooseAudioDriver() {
    if (std::getenv("SDL_AUDIODRIVER")) return;
    bool deviceFound = false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        deviceFound = SDL_GetNumAudioDevices(0) > 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (!deviceFound) {
        log::info("No sound device: sound goes to SDL's dummy driver");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
}

// The scene names, one a line, for --scene list.
void listScenes() {
    for (const auto& name : Runtime::sceneNames()) std::printf("%s\n", name.c_str());
}

std::string sceneList() {
    std::string list;
    for (const auto& name : Runtime::sceneNames()) list += (list.empty() ? "" : ", ") + name;
    return list;
}

// Each file the run will write, checked before anything opens: false after an error.
bool outputsCanBeWritten(const Options& options, const std::vector<ScriptEvent>& events) {
    std::vector<std::pair<const char*, std::string>> outputs;
    if (!options.screenshot.empty()) outputs.emplace_back("screenshot", options.screenshot);
    if (!options.frameStats.empty()) outputs.emplace_back("frame statistics", options.frameStats);
    for (const auto& event : events)
        if (event.kind == ScriptKind::Screenshot) outputs.emplace_back("screenshot", event.text);
    for (const auto& [what, path] : outputs) {
        if (const auto problem = outputPathProblem(path); !problem.empty()) {
            reportOutputFailure(what, path, problem);
            return false;
        }
    }
    return true;
}

std::unique_ptr<Accelerometer> openAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
    auto sensor = Accelerometer::openFirst();
    Input::setAccelerometerId(sensor ? sensor->instanceId() : -1);
    return sensor;
}

void explainNoDisplay(const std::string& why) {
    log::error(why +
               ". To run without a display, add --offscreen (drawn in software, nothing shown), "
               "for example: ./run play --offscreen --frames 600 --screenshot shot.png");
}

// A window on a display, or offscreen when --offscreen (or SDL_VIDEODRIVER=offscreen) asks for
// it. Without a display the game does not fall back to drawing unseen: it says so and stops.
std::unique_ptr<Window> openWindow(const Options& options) {
    WindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    windowOptions.offscreen =
        options.offscreen || (driver && std::strcmp(driver, "offscreen") == 0);
    auto window = Window::open(windowOptions);
    if (windowOptions.offscreen) return window;
    if (!window) {
        explainNoDisplay("No window could be opened");
        return nullptr;
    }
    // With no display SDL picks its offscreen (or dummy) driver by itself.
    const char* running = SDL_GetCurrentVideoDriver();
    if (running && (std::strcmp(running, "offscreen") == 0 || std::strcmp(running, "dummy") == 0)) {
        window.reset();
        explainNoDisplay("There is no display to show the game on");
        return nullptr;
    }
    return window;
}

// What a player would aim at: every live widget that takes a press.
std::vector<SceneObject*> pressableWidgets(Runtime& runtime) {
    std::vector<SceneObject*> widgets;
    for (SceneObject* root : runtime.roots())
        for (ui::Selectable* widget : root->getComponentsInChildren<ui::Selectable>())
            if (widget->isActiveAndEnabled() && widget->isInteractable())
                widgets.push_back(&widget->object());
    return widgets;
}
}  // namespace

int runGame(const Options& options) {
    const auto runStart = std::chrono::steady_clock::now();
    log::setInfoEnabled(options.debug || options.logInfo);
    if (options.clock) Clock::startAt(*options.clock);
    if (options.killAfterPersist > 0)
        PreferenceStore::setKillAfterPersist(options.killAfterPersist);
    if (options.scene == "list") {
        listScenes();
        return kExitOk;
    }
    if (!options.scene.empty() && !Runtime::hasScene(options.scene)) {
        log::error("No scene named '" + options.scene + "'; the scenes are " + sceneList() +
                   " (--scene list)");
        return kExitBadRequest;
    }
    if (options.seed) Random::seed(*options.seed);

    std::vector<ScriptEvent> scriptEvents;
    if (!options.script.empty()) {
        auto parsed = loadScript(options.script);
        if (!parsed.error.empty()) {
            log::error(options.script + ": " + parsed.error);
            return parsed.unreadable ? kExitCannotRun : kExitBadRequest;
        }
        scriptEvents = std::move(parsed.events);
    }
    if (!outputsCanBeWritten(options, scriptEvents)) return kExitCannotRun;

    if (const auto folder = DataFolder::set(options.dataDir); !folder)
        log::warning("The data folder cannot be used: " + folder.error());

    chooseAudioDriver();
    // Opened now, so the music is synthesised while the window and the scene are made.
    audio::SoundService::instance();
    auto window = openWindow(options);
    if (!window) {
        if (options.offscreen) log::error("No OpenGL ES 3.0 context could be made offscreen");
        SDL_Quit();
        return kExitCannotRun;
    }
    // Links start the device's browser or store only for a player at a window.
    LinkOpener::setOpensOnDevice(!window->offscreen() && options.script.empty());
    auto renderer = GlRenderer::create(*window);
    if (!renderer) {
        log::error("The renderer could not be made");
        return kExitCannotRun;
    }

    auto accelerometer = openAccelerometer();
    int exitCode = kExitOk;
    {
        Runtime runtime;
        // First of the input stage: the services' notifications come before the frame's input.
        Services::of(runtime).configure(launchSettingsOf(options));
        FrameStatsRecorder frameStats;

        // Scripted events go in first, so the event system applies them in the same input stage.
        std::vector<std::string> shotsThisFrame;
        GameScriptHost host(runtime,
                            [&](const std::string& file) { shotsThisFrame.push_back(file); });
        ScriptRunner script(std::move(scriptEvents), host);
        std::unique_ptr<Monkey> monkey;
        if (options.monkey) {
            monkey = std::make_unique<Monkey>(
                *options.monkey, options.monkeyAvoid, host,
                [&runtime] { return pressableWidgets(runtime); }, options.monkeyFavour);
            // The monkey's back keys reach the main menu's quit: the run goes on.
            runtime.refuseQuits(true);
        }
        runtime.inputStage.add([&] {
            script.step(Time::time(), Time::deltaTime());
            if (monkey) monkey->step();
        });
        ui::EventSystem events(runtime);
        events.worldRaycast = [&runtime](Vec2 pixels) { return pickWorld(runtime, pixels); };

        // The last frame is kept only when --screenshot asks for it at exit: read
        // back in the final frame when --frames says which one that is, else in
        // every frame, since a script or the player may end the run at any time.
        Image lastFrame;
        const auto keepsThisFrame = [&options] {
            if (options.screenshot.empty()) return false;
            return !options.frames || !options.script.empty() ||
                   Time::frameCount() >= *options.frames;
        };
        UiDrawList ui;
        runtime.drawStage.add([&] {
            ui.clear();
            ui::buildDrawList(runtime, ui);
            renderer->render(runtime, ui);
            const bool keep = keepsThisFrame();
            if (!shotsThisFrame.empty() || keep) {
                Image frame = renderer->readFrame();  // bars and all, as the player sees it
                for (const auto& file : shotsThisFrame) {
                    // A screenshot that cannot be written fails the run at once.
                    if (writeScreenshot(file, frame) || exitCode != kExitOk) continue;
                    if (!script.failed()) exitCode = kExitCannotRun;
                    runtime.quit();
                }
                shotsThisFrame.clear();
                if (keep) lastFrame = std::move(frame);
            }
        });

        const std::string scene = firstScene(options);
        if (!runtime.loadSceneNow(scene)) {
            log::error("No scene named '" + scene + "'");
            exitCode = kExitBadRequest;
        }

        const bool scripted =
            options.fixedDt.has_value() || !options.script.empty() || window->offscreen();
        // Offscreen nobody can take over from a script, so the run ends with it.
        const bool scriptEndsRun = !options.script.empty() && window->offscreen();
        using Clock = std::chrono::steady_clock;
        const auto millisecondsBetween = [](Clock::time_point from, Clock::time_point to) {
            return std::chrono::duration<double, std::milli>(to - from).count();
        };
        auto last = Clock::now();
        std::int64_t frame = 0;
        while (exitCode == kExitOk && !runtime.quitRequested()) {
            if (options.frames && frame >= *options.frames) break;
            const auto frameStart = Clock::now();
            const double cpuStart = options.frameStats.empty() ? 0.0 : threadCpuMilliseconds();
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                if (event.type == SDL_QUIT) {
                    runtime.refuseQuits(false);  // the player closing the window, not the monkey
                    runtime.quit();
                }
                if (event.type == SDL_WINDOWEVENT &&
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    window->refreshSize();
                Input::handleEvent(event);
            }
            if (runtime.quitRequested()) break;

            const auto now = Clock::now();
            float dt = options.fixedDt ? *options.fixedDt
                                       : std::chrono::duration<float>(now - last).count();
            last = now;
            runtime.frame(dt);
            ++frame;
            const auto swapStart = Clock::now();
            window->swap();
            renderer->waitForPreviousFrame();  // marks the frame; the next draw waits for it
            if (!options.frameStats.empty()) {
                const auto swapEnd = Clock::now();
                if (frame == 1)
                    frameStats.setStartToFirstFrame(millisecondsBetween(runStart, swapEnd));
                // The draw's wait for the frame before belongs to the renderer's wait.
                FrameStats stages = runtime.lastFrameStats();
                const double drawWait = renderer->stats().frameWaitMs;
                stages.drawMs -= drawWait;
                frameStats.record({stages, millisecondsBetween(frameStart, swapEnd),
                                   millisecondsBetween(swapStart, swapEnd) + drawWait,
                                   threadCpuMilliseconds() - cpuStart, residentMegabytes(),
                                   renderer->stats().meshUploads,
                                   renderer->stats().textureUploadRows});
            }
            if (scriptEndsRun && script.finished()) runtime.quit();

            // The frame-rate cap applies in a window only, never in scripted runs:
            // what the game asks for, else 60 frames a second.
            const int cap =
                Time::targetFrameRate() > 0 ? Time::targetFrameRate() : kWindowFrameRate;
            if (!scripted && cap > 0) {
                const auto budget = std::chrono::duration<double>(1.0 / cap);
                const auto spent = Clock::now() - now;
                if (spent < budget) std::this_thread::sleep_for(budget - spent);
            }
        }
        if (monkey) {
            std::printf("%s; the game asked to quit %d times\n", monkey->summary().c_str(),
                        runtime.refusedQuits());
            std::fflush(stdout);
            runtime.refuseQuits(false);
        }
        runtime.quit();
        if (exitCode == kExitOk) script.runEnded(Time::time());
        if (exitCode == kExitOk && script.failed()) exitCode = script.exitCode();
        if (!options.screenshot.empty()) {
            if (lastFrame.empty()) {
                log::warning("No frame was drawn, so there is no screenshot for '" +
                             options.screenshot + "'");
            } else if (!writeScreenshot(options.screenshot, lastFrame) && exitCode == kExitOk) {
                exitCode = kExitCannotRun;
            }
        }
        if (!options.frameStats.empty() && !frameStats.write(options.frameStats) &&
            exitCode == kExitOk)
            exitCode = kExitCannotRun;
    }
    log::info("The store persisted " + std::to_string(PreferenceStore::persistCount()) + " times");
    accelerometer.reset();
    renderer.reset();
    audio::SoundService::instance().shutdown();
    window.reset();
    SDL_Quit();
    return exitCode;
}

}  // namespace clay::app
