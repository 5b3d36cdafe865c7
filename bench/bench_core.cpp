// Benchmarks of the scene runtime: curves, sequences and a frame of components.
#include <benchmark/benchmark.h>

#include "platform/core/keyed_curve.h"
#include "platform/runtime/harness.h"

namespace {

clay::KeyedCurve fifteenKeyCurve() {
    clay::KeyedCurve curve;
    for (int i = 0; i < 15; ++i) {
        // Dividing by 14, one less than the number of keys, makes the times span exactly 0 to 1:
        // key 0 lies at 0, key 7 at 0.5, key 14 at 1.
        const float t = static_cast<float>(i) / 14.0f;
        curve.addKey(clay::Keyframe{t, 1.0f + 0.3f * static_cast<float>(i % 3), 0.5f, -0.25f});
    }
    return curve;
}

void BM_CurveEvaluate(benchmark::State& state) {
    const auto curve = fifteenKeyCurve();
    constexpr int kSamples = 1000;
    for (auto _ : state) {
        float sum = 0.0f;
        // Sample times run from 0 to 0.999, so every evaluation falls within the range of the
        // keys; adding the results up keeps each one in use.
        for (int i = 0; i < kSamples; ++i) sum += curve.evaluate(static_cast<float>(i) / kSamples);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kSamples);
}
BENCHMARK(BM_CurveEvaluate);

class Ticker : public clay::Component {
public:
    float value = 0.0f;
    clay::Sequence Loop() {
        // Never returns, so a started sequence is still waiting on every later frame and adds 1
        // each time it is resumed.
        for (;;) {
            value += 1.0f;
            co_await clay::nextFrame();
        }
    }

protected:
    void update() override { value += 0.5f; }
};

void BM_SequencesFrame(benchmark::State& state) {
    clay::SceneHarness harness;
    harness.build([](clay::Runtime& rt) {
        auto& holder = rt.createObject("holder").addComponent<Ticker>();
        (void)holder;
    });
    auto* ticker = harness.runtime().findRoot("holder")->getComponent<Ticker>();
    // All thousand sequences run on one component and are started before the timed loop, which
    // therefore measures resuming them, not creating them.
    for (int i = 0; i < 1000; ++i) ticker->startSequence(ticker->Loop());
    for (auto _ : state) harness.frame(0.016f);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_SequencesFrame);

void BM_SceneFrame(benchmark::State& state) {
    clay::SceneHarness harness;
    harness.build([](clay::Runtime& rt) {
        // Loop is not started here, so these components only have their update to run.
        for (int i = 0; i < 500; ++i)
            rt.createObject("object " + std::to_string(i)).addComponent<Ticker>();
    });
    for (auto _ : state) harness.frame(0.016f);
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_SceneFrame);

}  // namespace
