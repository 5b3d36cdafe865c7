// Drawing the authored content at start-up: the whole catalogue into a catalogue
// manager, the clay surfaces, and the interface icon set. Nothing is cached
// between iterations: every run draws everything again.
#include <benchmark/benchmark.h>

#include "content/catalogue_fill.h"
#include "content/clay_textures.h"
#include "content/interface_icons.h"
#include "content/interface_sprites.h"
#include "library/data_pottery_manager.h"

namespace {

void BM_DrawCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        clay::DataPotteryManager manager;
        clay::content::fillCatalogue(manager.catalogue());
        benchmark::DoNotOptimize(manager.colors.data());
    }
}
BENCHMARK(BM_DrawCatalogue)->Unit(benchmark::kMillisecond);

void BM_DrawClayTextures(benchmark::State& state) {
    for (auto _ : state) {
        auto clay = clay::content::makeClayTextures();
        benchmark::DoNotOptimize(clay.firedTexture.get());
    }
}
BENCHMARK(BM_DrawClayTextures)->Unit(benchmark::kMillisecond);

void BM_DrawInterfaceIcons(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < clay::content::kIconKindCount; ++i) {
            auto icon = clay::content::makeIcon(static_cast<clay::content::IconKind>(i));
            benchmark::DoNotOptimize(icon.pixels.data());
        }
        auto panel = clay::content::makePanelPicture();
        auto button = clay::content::makeButtonPicture();
        benchmark::DoNotOptimize(panel.image.pixels.data());
        benchmark::DoNotOptimize(button.image.pixels.data());
    }
}
BENCHMARK(BM_DrawInterfaceIcons)->Unit(benchmark::kMillisecond);

}  // namespace
