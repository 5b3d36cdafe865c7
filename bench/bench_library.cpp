// Benchmarks of the pottery library on pots painted all over (the heaviest a
// player makes): one save (two 512 x 301 layers to PNG and Base64, the JSON
// record, one persist of the store; with a photograph also its list picture),
// and reading one stored record back (parse, Base64, two PNG decodes); and the
// other half of a loader's frame, a 1080 x 1440 photograph read and decoded
// to fit the list.
#include <benchmark/benchmark.h>

#include "library/library_scene.h"
#include "support/painted_layers.h"
#include "support/sample_photograph.h"

namespace {

using namespace clay;
using namespace clay::testing;

struct PaintedWheel {
    ScopedDataFolder data;
    SceneHarness harness;
    LibraryScene scene = buildLibraryScene(harness);

    PaintedWheel() {
        scene.painter->coloring = paintedColourLayer(512, 301, Coverage::AllOver);
        scene.painter->create = paintedPatternLayer(512, 301, Coverage::AllOver);
    }
};

// range(0): 1 with a new 1080 x 1440 photograph for every save.
void BM_SavePottery(benchmark::State& state) {
    PaintedWheel wheel;
    DataPotteryManager& library = *wheel.scene.library;
    if (state.range(0))
        library.potteryIcon = std::make_unique<Texture>(1080, 1440, TextureFormat::RGB8);
    int n = 0;
    size_t recordBytes = 0;
    for (auto _ : state) {
        if (state.range(0)) library.potteryIconPath = "Prev_" + std::to_string(n++) + ".jpg";
        auto pot = library.SavePottery(wheel.scene.wheel->potOnWheel(), "Bench");
        recordBytes = pot->coloringImage.size() + pot->patternImage.size();
        benchmark::DoNotOptimize(pot);
    }
    state.counters["layer_text_bytes"] = static_cast<double>(recordBytes);
}
BENCHMARK(BM_SavePottery)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LoadPotteryRecord(benchmark::State& state) {
    PaintedWheel wheel;
    auto pot = wheel.scene.library->SavePottery(wheel.scene.wheel->potOnWheel(), "Bench");
    const std::string text =
        PreferenceStore::shared().getString(DataPotteryManager::RecordKey("Bench", pot->id));
    for (auto _ : state) {
        auto record = DataPotteryManager::ReadRecord(text, "Bench", 1);
        if (!record) state.SkipWithError(record.error().c_str());
        benchmark::DoNotOptimize(record);
    }
    state.counters["record_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_LoadPotteryRecord)->Unit(benchmark::kMillisecond);

// A photograph like the picture taker's: a pot before a backdrop, 1080 x 1440.
void BM_ListPictureOfPhotograph(benchmark::State& state) {
    ScopedDataFolder data;
    const auto path = data / "Prev_0.jpg";
    (void)files::writeAtomic(path, samplePhotograph());
    for (auto _ : state) {
        auto bytes = files::readWhole(path, 16u << 20);
        auto picture = jpeg::decodeScaled(*bytes, 256, 256, {}, 3);
        if (!picture) state.SkipWithError(picture.error().c_str());
        benchmark::DoNotOptimize(Texture::fromImage(*picture));
    }
}
BENCHMARK(BM_ListPictureOfPhotograph)->Unit(benchmark::kMillisecond);

}  // namespace
