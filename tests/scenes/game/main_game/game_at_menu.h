// "Main Game" in a test's own runtime at 540 x 960, fresh from its first
// start and settled on its main menu (the remote settings, the library
// loader and the fade from black), in a data folder of the test's own.
// Tapped by the automation names.
//
// The options say what a test needs otherwise: the launch settings; the
// software GL renderer instead of the two-tone one (its offscreen window is
// opened before the harness, which then sets the same screen); a step of the
// test's own before the game is built; how long the start-up runs; a build
// the test makes itself once its own setup is done; the seconds a tap waits;
// and the test's own data folder, kept over several starts.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/shell_scene.h"
#include "platform/render/gl_test_fixture.h"
#include "platform/services/services.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_harness.h"
#include "scenes/game/main_game/main_game.h"
#include "support/temp_folder.h"

namespace clay::testing {

class GameAtMenu {
public:
    enum class Renderer { TwoTone, OffscreenGl };
    struct Options {
        LaunchSettings launch = {};
        Renderer renderer = Renderer::TwoTone;
        // Run after the services are configured and the renderer is on the draw
        // stage, before the game is built: a draw-stage hook sees the frame drawn.
        std::function<void(GameAtMenu&)> beforeBuild = {};
        // The start-up after the build: this many frames, or frames for
        // `settleSeconds` of game time when that is set.
        int settleFrames = 12;
        double settleSeconds = 0.0;
        // The test calls build() itself.
        bool deferBuild = false;
        // The seconds of frames after a tap, unless the tap says.
        double tapSettle = 0.8;
        // False: the data folder the test has set, which the starts it makes share.
        bool ownDataFolder = true;
    };

    GameAtMenu() : GameAtMenu(Options{}) {}
    explicit GameAtMenu(Options given)
        : options(std::move(given)),
          gl(options.renderer == Renderer::OffscreenGl ? std::make_unique<OffscreenGl>(540, 960, 0)
                                                       : nullptr),
          data(options.ownDataFolder ? std::make_unique<ScopedDataFolder>() : nullptr) {
        if (!options.deferBuild) build();
    }

    // The services, the renderer, the test's step, the game, the start-up frames.
    void build() {
        if (gl && !gl->renderer) {
            ADD_FAILURE() << "no OpenGL ES 3.0 context offscreen";
            return;
        }
        Services::of(h.runtime()).configure(options.launch);
        if (gl)
            h.runtime().drawStage.add([this] { gl->renderer->render(h.runtime(), h.drawList()); });
        else
            h.runtime().drawStage.add([this] { renderer.render(h.runtime()); });
        if (options.beforeBuild) options.beforeBuild(*this);
        h.build([this](Runtime& rt) { g = scenes::buildMainGame(rt); });
        if (options.settleSeconds > 0.0)
            h.runFor(options.settleSeconds);
        else
            h.frames(options.settleFrames);
    }
    // The first object at `path`, null when there is none.
    SceneObject* find(const std::string& path) {
        auto found = h.runtime().findAll(path);
        return found.empty() ? nullptr : found.front();
    }
    // The first object at `path`; none is an error.
    SceneObject& object(const std::string& path) {
        SceneObject* o = find(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    bool shown(const std::string& path) {
        SceneObject* o = find(path);
        return o && o->activeInHierarchy();
    }
    // A tap on the object at `path`, then `options.tapSettle` seconds of frames.
    void tap(const std::string& path) { tap(path, options.tapSettle); }
    // A tap on the object at `path`, then `settle` seconds of frames.
    void tap(const std::string& path, double settle) {
        h.tap(ui::rectOf(object(path)));
        h.runFor(settle);
    }

    Options options;
    // The window first: the harness then sets the same screen.
    std::unique_ptr<OffscreenGl> gl;
    // The game's data folder, unless the test keeps its own.
    std::unique_ptr<ScopedDataFolder> data;
    ui::UiHarness h{540, 960};
    TwoToneRenderer renderer;
    scenes::MainGame g;
};

}  // namespace clay::testing
