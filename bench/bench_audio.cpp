// Start-up cost of the synthesised sounds (made once when the sound service opens).
#include <benchmark/benchmark.h>

#include "platform/audio/synthesized_sounds.h"

namespace {

void BM_SynthesizeJungleTrack(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(clay::audio::synthesizeJungleTrack(44100));
}
BENCHMARK(BM_SynthesizeJungleTrack)->Unit(benchmark::kMillisecond);

void BM_SynthesizeClick(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(clay::audio::synthesizeClick(44100));
}
BENCHMARK(BM_SynthesizeClick)->Unit(benchmark::kMicrosecond);

}  // namespace
