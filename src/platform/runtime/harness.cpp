#include "platform/runtime/harness.h"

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
    const double end = Time::time() + seconds - 1e-9;
    while (Time::time() < end) runtime_.frame(deltaTime);
}

}  // namespace clay
