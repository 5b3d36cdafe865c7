/*
 * Steps a runtime by hand with chosen frame times, after seeding the shared random generator so
 * that runs can be repeated.
 */
#include "platform/runtime/harness.h"

#include <cmath>

#include "platform/core/random.h"
#include "platform/core/time.h"

namespace clay {

SceneHarness::SceneHarness(std::uint32_t seed) {
    Random::seed(seed);
}

SceneHarness::~SceneHarness() = default;

void SceneHarness::build(const Runtime::SceneBuilder& builder) {
    runtime_.buildScene(builder);
}

void SceneHarness::frames(int count, float deltaTime) {
    for (int i = 0; i < count; ++i) runtime_.frame(deltaTime);
}

void SceneHarness::runFor(double seconds, float deltaTime) {
    // Frames that add no time would never get there.
    if (!(deltaTime > 0.0f) || !std::isfinite(seconds)) return;
    // Counts from the present game time, so a second call runs for its own span and not up to an
    // absolute time.
    const double start = Time::time();
    while (!Time::reached(Time::time() - start, seconds)) runtime_.frame(deltaTime);
}

}  // namespace clay
