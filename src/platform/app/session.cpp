/*
 * Drives the game from parsed options to a process exit code, one frame for each call from the
 * host. The command line is checked before a device opens, and the runtime and its first scene are
 * then built while the renderer prepares. A frame in the foreground takes the system's events,
 * runs the runtime, whose draw stage calls back into draw(), and swaps. The run's status is shared
 * with the attachments: once it is no longer ok, frame() refuses to run, and close() returns its
 * code.
 */
#include "platform/app/session.h"

#include <SDL.h>

#include <cstdio>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include "platform/app/data_folder_hold.h"
#include "platform/app/frame_stats_attachment.h"
#include "platform/app/monkey_attachment.h"
#include "platform/app/output_files.h"
#include "platform/app/screenshot_attachment.h"
#include "platform/app/script_attachment.h"
#include "platform/app/script_host.h"
#include "platform/app/session_devices.h"
#include "platform/audio/sound_service.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/input/accelerometer.h"
#include "platform/input/input.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/window.h"
#include "platform/runtime/runtime.h"
#include "platform/services/clock.h"
#include "platform/services/link_opener.h"
#include "platform/services/services.h"
#include "platform/store/data_folder.h"
#include "platform/store/disk_faults.h"
#include "platform/store/preference_store.h"
#include "platform/ui/draw_list_builder.h"
#include "platform/ui/event_system.h"

namespace clay::app {
namespace {
constexpr int kWindowFrameRate = 60;

bool hasScene(const GameSetup& setup, std::string_view name) {
    for (const SceneEntry& entry : setup.scenes)
        if (entry.name == name) return true;
    return false;
}

// The scene names in name order.
std::set<std::string> sceneNames(const GameSetup& setup) {
    std::set<std::string> names;
    for (const SceneEntry& entry : setup.scenes) names.emplace(entry.name);
    return names;
}

std::string sceneList(const GameSetup& setup) {
    std::string list;
    for (const auto& name : sceneNames(setup)) list += (list.empty() ? "" : ", ") + name;
    return list;
}

// --scene, else the first of the game's first scenes that it has (else the last named).
std::string firstScene(const Options& options, const GameSetup& setup) {
    if (!options.scene.empty()) return options.scene;
    for (const std::string_view name : setup.firstScenes)
        if (hasScene(setup, name)) return std::string(name);
    // With none of them present the last name is still returned, so loadFirstScene() has a name to
    // put in its error.
    return setup.firstScenes.empty() ? std::string() : std::string(setup.firstScenes.back());
}

// Each file the run will write, checked before anything opens: false after an error.
bool outputsCanBeWritten(const Options& options, const std::vector<ScriptEvent>& events) {
    std::vector<std::pair<const char*, std::string>> outputs;
    if (!options.screenshot.empty()) outputs.emplace_back("screenshot", options.screenshot);
    if (!options.frameStats.empty()) outputs.emplace_back("frame statistics", options.frameStats);
    // A script's screenshots are tested up front too, so a bad path ends the run now and not
    // minutes into the script.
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
}  // namespace

Session::Session(Options options, GameSetup setup)
    : options_(std::move(options)), setup_(std::move(setup)) {}

Session::~Session() {
    if (!closed_) close();
}

bool Session::open() {
    runStart_ = Clock::now();
    std::vector<ScriptEvent> scriptEvents;
    if (!readCommandLine(scriptEvents) || !openDevices()) return false;
    // The first scene is built while the renderer gets its programs ready.
    renderer_->prepareWhile([&] {
        makeRuntime(std::move(scriptEvents));
        running_ = loadFirstScene();
    });
    return running_;
}

bool Session::readCommandLine(std::vector<ScriptEvent>& scriptEvents) {
    log::setInfoEnabled(options_.debug || options_.logInfo);
    // The qualifier matters: inside Session plain Clock is the steady clock that times frames, and
    // this is a different one.
    if (options_.clock) clay::Clock::startAt(*options_.clock);
    if (options_.killAfterPersist > 0)
        PreferenceStore::setKillAfterPersist(options_.killAfterPersist);
    if (options_.diskFullAfterPersist) {
        // 0 means full from the start, as there is no persist to wait for; 3 is handed on as a
        // count of persists.
        if (*options_.diskFullAfterPersist == 0)
            disk_faults::setFull(true);
        else
            disk_faults::fillAfterPersist(*options_.diskFullAfterPersist);
    }
    if (options_.scene == "list") {
        for (const auto& name : sceneNames(setup_)) std::printf("%s\n", name.c_str());
        return false;
    }
    if (!options_.scene.empty() && !hasScene(setup_, options_.scene)) {
        log::error("No scene named '" + options_.scene + "'; the scenes are " + sceneList(setup_) +
                   " (--scene list)");
        status_.exitCode = kExitBadRequest;
        return false;
    }
    // Seeded before the runtime exists, so random numbers drawn while the first scene is built
    // repeat as well.
    if (options_.seed) Random::seed(*options_.seed);

    if (!options_.script.empty()) {
        auto parsed = loadScript(options_.script);
        if (!parsed.error.empty()) {
            log::error(options_.script + ": " + parsed.error);
            status_.exitCode = parsed.unreadable ? kExitCannotRun : kExitBadRequest;
            return false;
        }
        scriptEvents = std::move(parsed.events);
    }
    if (!outputsCanBeWritten(options_, scriptEvents)) {
        status_.exitCode = kExitCannotRun;
        return false;
    }
    // A folder that cannot be set costs only a warning and the run goes on; failing to hold the
    // folder just below ends it.
    if (const auto folder = DataFolder::set(options_.dataDir); !folder)
        log::warning("The data folder cannot be used: " + folder.error());
    if (!holdDataFolder(options_)) {
        status_.exitCode = kExitCannotRun;
        return false;
    }
    return true;
}

bool Session::openDevices() {
    chooseAudioDriver();
    // Opened now, so the music is synthesised while the window and the scene are made.
    audio::SoundService::instance();
    WindowOptions windowOptions;
    windowOptions.title = setup_.title;
    windowOptions.width = options_.width;
    windowOptions.height = options_.height;
    windowOptions.fitDisplay = !options_.sizeGiven;
    windowOptions.offscreen = options_.offscreen;
    window_ = openWindow(windowOptions);
    if (!window_) {
        if (options_.offscreen) log::error("No OpenGL ES 3.0 context could be made offscreen");
        // No runtime exists yet, so close() will not reach takeDown() and its SDL_Quit(); SDL is
        // ended here instead.
        SDL_Quit();
        status_.exitCode = kExitCannotRun;
        return false;
    }
    // Links start the device's browser or store only for a player at a window.
    LinkOpener::setOpensOnDevice(!window_->offscreen() && options_.script.empty());
    renderer_ = GlRenderer::create(*window_);
    if (!renderer_) {
        log::error("The renderer could not be made");
        status_.exitCode = kExitCannotRun;
        return false;
    }
    accelerometer_ = openAccelerometer();
    return true;
}

void Session::makeRuntime(std::vector<ScriptEvent> scriptEvents) {
    runtime_ = std::make_unique<Runtime>();
    runtime_->addScenes(setup_.scenes);
    // First of the input sources: the services' notifications come before the frame's input.
    Services& services = Services::of(*runtime_);
    services.configure(launchSettingsOf(options_));
    services.ads.setHouseLook(setup_.houseAds);
    attach(std::move(scriptEvents));
    events_ = std::make_unique<ui::EventSystem>(*runtime_);
    // The script host's objectAt() calls the same pickWorld(), so a script finds the 3D object a
    // pointer would hit.
    events_->worldRaycast = [this](Vec2 pixels) { return pickWorld(*runtime_, pixels); };
    runtime_->drawStage.add([this] { draw(); });
}

void Session::attach(std::vector<ScriptEvent> scriptEvents) {
    if (!options_.frameStats.empty())
        frameStats_ = std::make_unique<FrameStatsAttachment>(options_.frameStats, runStart_);
    // script_ is still null here and is looked up when the lambda is called, so nothing may call
    // it before the script attachment is made below.
    screenshots_ = std::make_unique<ScreenshotAttachment>(options_, *runtime_, status_,
                                                          [this] { return script_->failed(); });
    // Offscreen nobody can take over from a script, so the run ends with it.
    const bool scriptEndsRun = !options_.script.empty() && window_->offscreen();
    ScriptWindow scriptWindow;
    scriptWindow.resize = [this](int width, int height) { resizeWindow(width, height); };
    scriptWindow.minimize = [this](double seconds) { background_.minimizeFor(seconds); };
    script_ = std::make_unique<ScriptAttachment>(
        *runtime_, std::move(scriptEvents), scriptEndsRun,
        [this](const std::string& file) { screenshots_->take(file); }, std::move(scriptWindow));
    if (options_.monkey)
        monkey_ =
            std::make_unique<MonkeyAttachment>(*options_.monkey, options_.monkeyAvoid,
                                               options_.monkeyFavour, script_->host(), *runtime_);
    // Scripted events are input sources, so the event system reads them in the same frame.
    runtime_->inputSources.add([this] {
        script_->feedInput();
        if (monkey_) monkey_->feedInput();
    });
}

bool Session::loadFirstScene() {
    const std::string scene = firstScene(options_, setup_);
    if (!runtime_->loadSceneNow(scene)) {
        log::error("No scene named '" + scene + "'");
        status_.exitCode = kExitBadRequest;
        return false;
    }
    scripted_ = options_.fixedDt.has_value() || !options_.script.empty() || window_->offscreen();
    // Restarted after loading, so the first measured frame time does not include the time spent
    // building the scene.
    lastFrameTime_ = Clock::now();
    return true;
}

bool Session::frame() {
    if (!running_ || !status_.ok() || runtime_->quitRequested()) return false;
    // Checked before the count goes up: with --frames 3 the calls that find 0, 1 and 2 can run a
    // frame, and the one that finds 3 returns false.
    if (options_.frames && framesRun_ >= *options_.frames) return false;
    if (frameStats_) frameStats_->frameBegins();
    pollSystemEvents();
    // The poll may just have brought a quit; without this second look the game would run one more
    // frame after it.
    if (runtime_->quitRequested()) return false;

    const auto now = Clock::now();
    float dt = options_.fixedDt ? *options_.fixedDt
                                : std::chrono::duration<float>(now - lastFrameTime_).count();
    // Moved on even when the call ends in the background, so each call passes on only the time
    // since the one before, and pace() measures from here.
    lastFrameTime_ = now;
    // Read before stayInBackground() changes paused_: true here with the game no longer away marks
    // the first frame back.
    const bool resuming = paused_;
    if (stayInBackground(dt)) return true;
    // The time spent in the background is the player's, not the game's.
    if (resuming) dt = options_.fixedDt ? *options_.fixedDt : 1.0f / kWindowFrameRate;
    runtime_->frame(dt);
    ++framesRun_;
    present();
    script_->frameShown();
    return true;
}

void Session::pollSystemEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            runtime_->refuseQuits(false);  // the player closing the window, not the monkey
            runtime_->quit();
        }
        if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) window_->refreshSize();
            background_.windowEvent(event.window.event);
        }
        background_.appEvent(event.type);
        Input::handleEvent(event);
    }
}

bool Session::stayInBackground(float hostSeconds) {
    // Time is passed on before the state is asked for, so a scripted minimize can end in this very
    // call. With --fixed-dt 0.5, 5 seconds take about ten calls.
    background_.elapse(hostSeconds);
    const bool away = background_.inBackground();
    if (away != paused_) {
        paused_ = away;
        log::info(away ? "The game is in the background: paused" : "The game is back: resumed");
        audio::SoundService::instance().setPaused(away);
    }
    return away;
}

void Session::setHidden(bool hidden) {
    background_.setHostHidden(hidden);
}

void Session::resizeWindow(int width, int height) {
    SDL_SetWindowSize(window_->sdlWindow(), width, height);
    // Offscreen the size is the new one at once; a window manager may answer later, and
    // then its size event refreshes it again.
    window_->refreshSize();
}

void Session::draw() {
    ui_.clear();
    ui::buildDrawList(*runtime_, ui_);
    renderer_->render(*runtime_, ui_);
    // Has to read the picture before present() swaps, since a swap leaves the back buffer's
    // contents undefined.
    screenshots_->frameDrawn(*renderer_);
}

void Session::present() {
    const auto swapStart = Clock::now();
    window_->swap();
    renderer_->waitForPreviousFrame();  // marks the frame; the next draw waits for it
    if (frameStats_)
        frameStats_->frameShown(runtime_->lastFrameStats(), swapStart,
                                renderer_->stats().frameWaitMs, renderer_->stats().meshUploads,
                                renderer_->stats().meshUploadVertices,
                                renderer_->stats().textureUploadRows);
}

void Session::pace() {
    // What the game asks for, else 60 frames a second.
    const int cap = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : kWindowFrameRate;
    if (scripted_) return;
    // The null event pointer leaves a waking event in the queue, so the poll in the next frame()
    // still receives it.
    if (paused_) {
        // Nothing to draw: sleep until the system has something to say (a restore, a
        // quit), looking up now and then for a host that hid the game itself.
        SDL_WaitEventTimeout(nullptr, 250);
        return;
    }
    if (cap <= 0) return;
    const auto budget = std::chrono::duration<double>(1.0 / cap);
    // Counted from frame()'s own time reading, so the work done since comes off the sleep: at 50
    // frames a second the budget is 20 ms, and 12 ms of work leaves 8 ms. A frame over budget is
    // not made up for later.
    const auto spent = Clock::now() - lastFrameTime_;
    if (spent < budget) std::this_thread::sleep_for(budget - spent);
}

int Session::close() {
    if (closed_) return status_.exitCode;
    closed_ = true;
    running_ = false;
    // A runtime means that makeRuntime() also made the attachments endRun() uses; without one,
    // open() stopped earlier and the two pointers reset below may be null.
    if (runtime_) {
        endRun();
        takeDown();
    } else {
        renderer_.reset();
        window_.reset();
    }
    return status_.exitCode;
}

// The attachments finish while the runtime still stands, and a failure they put in status_ reaches
// the exit code because close() reads it afterwards.
void Session::endRun() {
    if (monkey_) monkey_->runEnding();
    runtime_->quit();
    script_->runEnded(status_);
    screenshots_->runEnded();
    if (frameStats_) frameStats_->runEnded(status_);
}

// The order follows who uses whom: the monkey borrows the script's host, the script calls the
// screenshots, and all three were given the runtime, so it goes after them. The runtime's input
// and draw callbacks still refer to the attachments, so no frame may run once this starts.
void Session::takeDown() {
    events_.reset();
    monkey_.reset();
    script_.reset();
    screenshots_.reset();
    frameStats_.reset();
    runtime_.reset();
    // Logged after the runtime is gone, so a persist made during its destruction is counted.
    log::info("The store persisted " + std::to_string(PreferenceStore::persistCount()) + " times");
    accelerometer_.reset();
    // The renderer goes before the window it was created on, as GL objects need their context
    // while they are freed.
    renderer_.reset();
    audio::SoundService::instance().shutdown();
    window_.reset();
    SDL_Quit();
}

}  // namespace clay::app
