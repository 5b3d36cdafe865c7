// Benchmarks of the painter on a 512 x 301 layer (world vertical scale 1): one
// colour brush application and one pattern stamp, each from reading its band
// to the upload of the rows it wrote (offscreen, on the software renderer when
// there is no GPU). Counters: rows uploaded per application, next to the
// layer's 301.
#include <benchmark/benchmark.h>

#include <memory>

#include "paint/dynamic_texture.h"
#include "platform/core/screen.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/window.h"
#include "platform/runtime/harness.h"

namespace {

struct PainterBench {
    std::unique_ptr<clay::Window> window;
    std::unique_ptr<clay::GlRenderer> renderer;
    clay::SceneHarness harness;
    clay::DynamicTexture* painter = nullptr;
    std::unique_ptr<clay::Texture> stamp;

    PainterBench() {
        window = clay::Window::open({.width = 64, .height = 64, .offscreen = true});
        if (window) renderer = clay::GlRenderer::create(*window);
        harness.build([&](clay::Runtime& rt) {
            painter = &rt.createObject("Painter").addComponent<clay::DynamicTexture>();
            painter->setEnabled(false);  // no per-frame handling: the applications alone
        });
        painter->ResetEdits();
        painter->tintingColor = clay::Color{0.8f, 0.3f, 0.2f, 1.0f};
        stamp = std::make_unique<clay::Texture>(128, 64);
        stamp->fill(clay::Color32{40, 90, 160, 255});
        painter->SetEditableTexture(clay::Handle<clay::Texture>(stamp.get()), "stripes~Stripes~0");
        if (renderer) {
            renderer->prepareTexture(*painter->coloring);
            renderer->prepareTexture(*painter->create);
        }
    }
    ~PainterBench() {
        renderer.reset();
        window.reset();
        clay::Screen::reset();
    }
};

template <class Start>
void runApplications(benchmark::State& state, PainterBench& bench,
                     clay::Texture* (*layer)(PainterBench&), Start start) {
    if (!bench.renderer) {
        state.SkipWithError("no OpenGL ES 3.0 context");
        return;
    }
    const std::uint64_t rowsBefore = bench.renderer->stats().textureRowsUploaded;
    int first = -40;
    for (auto _ : state) {
        start(first);
        bench.harness.frame(0.02f);  // the write, a frame after the read
        bench.renderer->prepareTexture(*layer(bench));
        bench.renderer->finish();
        first = first > 200 ? -40 : first + 37;
    }
    state.counters["rowsUploaded"] = benchmark::Counter(
        static_cast<double>(bench.renderer->stats().textureRowsUploaded - rowsBefore),
        benchmark::Counter::kAvgIterations);
}

void BM_ColorBrushApplication(benchmark::State& state) {
    PainterBench bench;
    runApplications(
        state, bench, [](PainterBench& b) { return b.painter->coloring.get(); },
        [&](int first) { bench.painter->startSequence(bench.painter->SetColor(first, false)); });
}
BENCHMARK(BM_ColorBrushApplication)->Unit(benchmark::kMicrosecond);

void BM_PatternStamp(benchmark::State& state) {
    PainterBench bench;
    runApplications(
        state, bench, [](PainterBench& b) { return b.painter->create.get(); },
        [&](int first) { bench.painter->startSequence(bench.painter->CreatePic(first, false)); });
}
BENCHMARK(BM_PatternStamp)->Unit(benchmark::kMicrosecond);

}  // namespace
