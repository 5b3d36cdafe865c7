// "Main Game" in a test's own runtime at 540 x 960, fresh from its first
// start and settled on its main menu (the remote settings, the library
// loader and the fade from black), in a data folder of the test's own.
// Tapped by the automation names.
#pragma once

#include <string>

#include "app/shell_scene.h"
#include "platform/services/services.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_harness.h"
#include "scenes/game/main_game/main_game.h"
#include "support/temp_folder.h"

namespace clay::testing {

class GameAtMenu {
public:
    GameAtMenu() {
        Services::of(h.runtime()).configure({});
        h.runtime().drawStage.add([this] { renderer.render(h.runtime()); });
        h.build([this](Runtime& rt) { g = scenes::buildMainGame(rt); });
        h.frames(12);
    }
    // The first object at `path`, null when there is none.
    SceneObject* find(const std::string& path) {
        auto found = h.runtime().findAll(path);
        return found.empty() ? nullptr : found.front();
    }
    bool shown(const std::string& path) {
        SceneObject* o = find(path);
        return o && o->activeInHierarchy();
    }
    // A tap on the object at `path`, then `settle` seconds of frames.
    void tap(const std::string& path, double settle = 0.8) {
        h.tap(ui::rectOf(*find(path)));
        h.runFor(settle);
    }

    ScopedDataFolder data;
    ui::UiHarness h{540, 960};
    TwoToneRenderer renderer;
    scenes::MainGame g;
};

}  // namespace clay::testing
