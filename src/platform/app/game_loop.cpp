#include "platform/app/game_loop.h"

#include <chrono>
#include <thread>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/runtime/runtime.h"
#include "platform/store/data_folder.h"

namespace clay::app {
namespace {
constexpr const char* kDefaultScene = "empty";

std::string firstScene(const Options& options) {
    if (!options.scene.empty()) return options.scene;
    return kDefaultScene;
}
}  // namespace

int runGame(const Options& options) {
    log::setInfoEnabled(options.debug);
    if (options.seed) Random::seed(*options.seed);
    // Before anything is stored: the preference store and the device
    // identifier open in this folder on first use.
    (void)DataFolder::set(options.dataDir);

    Runtime runtime;
    const std::string scene = firstScene(options);
    if (!runtime.loadSceneNow(scene)) {
        log::error("No scene named '" + scene + "'");
        return 2;
    }

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    std::int64_t frame = 0;
    while (!runtime.quitRequested()) {
        if (options.frames && frame >= *options.frames) break;
        float dt;
        if (options.fixedDt) {
            dt = *options.fixedDt;
        } else {
            const auto now = Clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        runtime.frame(dt);
        ++frame;
    }
    runtime.quit();
    return 0;
}

}  // namespace clay::app
