// A scene harness for tests and benchmarks: a fresh runtime, a seeded random
// generator and a captured log. Frames run with a given frame time; nothing
// reads the wall clock.
#pragma once

#include <functional>

#include "platform/core/log.h"
#include "platform/runtime/runtime.h"

namespace clay {

class SceneHarness {
public:
    explicit SceneHarness(std::uint32_t seed = 1);
    virtual ~SceneHarness();

    Runtime& runtime() { return runtime_; }
    log::LogCapture& log() { return log_; }

    // Builds a scene from `builder`: every awake, then every onEnable, then every start.
    void build(const Runtime::SceneBuilder& builder);
    bool load(const std::string& sceneName) { return runtime_.loadSceneNow(sceneName); }

    void frame(float deltaTime = 0.02f) { runtime_.frame(deltaTime); }
    void frames(int count, float deltaTime = 0.02f);
    // Runs frames until `seconds` of game time have passed (Time::reached: N frames of
    // dt reach N x dt). Runs nothing when frames add no time or `seconds` is not finite.
    void runFor(double seconds, float deltaTime = 0.02f);

private:
    log::LogCapture log_;
    Runtime runtime_;
};

}  // namespace clay
