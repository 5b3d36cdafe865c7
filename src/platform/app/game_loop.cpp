#include "platform/app/game_loop.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/app/frame_stats.h"
#include "platform/app/script.h"
#include "platform/app/script_host.h"
#include "platform/audio/sound_service.h"
#include "platform/codec/png.h"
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
#include "platform/services/link_opener.h"
#include "platform/store/data_folder.h"
#include "platform/store/files.h"
#include "platform/ui/draw_list_builder.h"
#include "platform/ui/event_system.h"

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

bool writePng(const std::string& file, const Image& frame) {
    auto png = png::encode(frame);
    if (!png) {
        log::warning("The screenshot '" + file + "' could not be encoded: " + png.error());
        return false;
    }
    const auto written = files::writeAtomic(file, *png);
    if (!written) {
        log::warning("The screenshot '" + file + "' could not be written: " + written.error());
        return false;
    }
    return true;
}

std::unique_ptr<Accelerometer> openAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
    auto sensor = Accelerometer::openFirst();
    Input::setAccelerometerId(sensor ? sensor->instanceId() : -1);
    return sensor;
}

std::unique_ptr<Window> openWindow(const Options& options) {
    WindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.offscreen = options.offscreen;
    auto window = Window::open(windowOptions);
    if (!window && !options.offscreen) {
        log::warning("No window could be opened; drawing offscreen instead");
        windowOptions.offscreen = true;
        window = Window::open(windowOptions);
    }
    return window;
}
}  // namespace

int runGame(const Options& options) {
    log::setInfoEnabled(options.debug);
    if (options.seed) Random::seed(*options.seed);

    std::vector<ScriptEvent> scriptEvents;
    if (!options.script.empty()) {
        auto parsed = loadScript(options.script);
        if (!parsed.error.empty()) {
            log::error(options.script + ": " + parsed.error);
            return 2;
        }
        scriptEvents = std::move(parsed.events);
    }

    if (const auto folder = DataFolder::set(options.dataDir); !folder)
        log::warning("The data folder cannot be used: " + folder.error());

    chooseAudioDriver();
    auto window = openWindow(options);
    if (!window) {
        log::error("No OpenGL ES 3.0 context could be made, not even offscreen");
        return 1;
    }
    // Links start the device's browser or store only for a player at a window.
    LinkOpener::setOpensOnDevice(!window->offscreen() && options.script.empty());
    auto renderer = GlRenderer::create(*window);
    if (!renderer) {
        log::error("The renderer could not be made");
        return 1;
    }

    auto accelerometer = openAccelerometer();
    int exitCode = 0;
    {
        Runtime runtime;
        FrameStatsRecorder frameStats;
        if (!options.frameStats.empty())
            runtime.frameEnded.add([&](const FrameStats& s) { frameStats.record(s); });

        // Scripted events go in first, so the event system applies them in the same input stage.
        std::vector<std::string> shotsThisFrame;
        GameScriptHost host(runtime,
                            [&](const std::string& file) { shotsThisFrame.push_back(file); });
        ScriptRunner script(std::move(scriptEvents), host);
        runtime.inputStage.add([&] { script.step(Time::time(), Time::deltaTime()); });
        ui::EventSystem events(runtime);
        events.worldRaycast = [&runtime](Vec2 pixels) { return pickWorld(runtime, pixels); };

        // The last frame is kept only when --screenshot asks for it at exit: read
        // back in the final frame when --frames says which one that is, else in
        // every frame, since a script or the player may end the run at any time.
        Image lastFrame;
        const auto keepsThisFrame = [&options] {
            if (options.screenshot.empty()) return false;
            return !options.frames || !options.script.empty() || Time::frameCount() >= *options.frames;
        };
        UiDrawList ui;
        runtime.drawStage.add([&] {
            ui.clear();
            ui::buildDrawList(runtime, ui);
            renderer->render(runtime, ui);
            const bool keep = keepsThisFrame();
            if (!shotsThisFrame.empty() || keep) {
                Image frame = renderer->readPixels(0, 0, Screen::width(), Screen::height());
                for (const auto& file : shotsThisFrame) writePng(file, frame);
                shotsThisFrame.clear();
                if (keep) lastFrame = std::move(frame);
            }
        });

        const std::string scene = firstScene(options);
        if (!runtime.loadSceneNow(scene)) {
            log::error("No scene named '" + scene + "'");
            exitCode = 2;
        }

        const bool scripted =
            options.fixedDt.has_value() || !options.script.empty() || window->offscreen();
        using Clock = std::chrono::steady_clock;
        auto last = Clock::now();
        std::int64_t frame = 0;
        while (exitCode == 0 && !runtime.quitRequested()) {
            if (options.frames && frame >= *options.frames) break;
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                if (event.type == SDL_QUIT) runtime.quit();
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
            window->swap();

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
        runtime.quit();
        if (script.failed()) exitCode = script.exitCode();
        if (!options.screenshot.empty()) {
            if (lastFrame.empty()) {
                log::warning("No frame was drawn, so there is no screenshot for '" +
                             options.screenshot + "'");
            } else if (!writePng(options.screenshot, lastFrame) && exitCode == 0) {
                exitCode = 1;
            }
        }
        if (!options.frameStats.empty() && !frameStats.write(options.frameStats) && exitCode == 0)
            exitCode = 1;
    }
    accelerometer.reset();
    renderer.reset();
    audio::SoundService::instance().shutdown();
    window.reset();
    SDL_Quit();
    return exitCode;
}

}  // namespace clay::app
