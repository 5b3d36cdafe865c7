// Benchmarks of the interface toolkit: building the frame's draw list and a hit test.
#include <benchmark/benchmark.h>

#include "platform/ui/canvas.h"
#include "platform/ui/draw_list_builder.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/raycast.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_harness.h"

namespace {

using clay::Runtime;
using clay::SceneObject;
using clay::Sprite;
using clay::Texture;
using clay::UiDrawList;
using namespace clay::ui;

// A screen like the library's: a grid of 200 picture buttons, 50 of them labelled.
void buildShelf(UiHarness& h, Texture& texture) {
    // The sprites are made from the caller's texture, which must therefore stay alive for as long
    // as the shelf is drawn or tested.
    h.build([&](Runtime& rt) {
        Canvas& canvas = createCanvas(rt, "Canvas");
        SceneObject& shelf = createStretched(rt, "Shelf", &canvas.object());
        auto& grid = shelf.addComponent<GridLayoutGroup>();
        // With the spacing below, neighbouring cells start 108 units apart.
        grid.cellSize = {100, 100};
        grid.spacing = {8, 8};
        for (int i = 0; i < 200; ++i) {
            SceneObject& cell = createElement(rt, "Cell", &shelf);
            auto& image = cell.addComponent<Image>();
            image.sprite = Sprite::whole(texture);
            image.sprite.border = {8, 8, 8, 8};
            // Odd cells are sliced and even ones simple, 100 of each, so both ways of building an
            // image are measured.
            image.type = i % 2 ? Image::Type::Sliced : Image::Type::Simple;
            // Labels go to cells 0, 4, 8 up to 196, which makes 50; all of these are simple
            // images.
            if (i % 4 == 0) {
                SceneObject& label = createStretched(rt, "Text", &cell);
                auto& text = label.addComponent<Text>();
                text.text = "Pot " + std::to_string(i);
                text.fontSize = 24;
                text.alignment = TextAnchor::LowerCenter;
            }
        }
    });
}

void BM_UiBuildDrawList(benchmark::State& state) {
    UiHarness h;
    Texture texture(64, 64);
    buildShelf(h, texture);
    UiDrawList list;
    buildDrawList(h.runtime(), 1080, 1920, list);  // texts rasterise once, here
    for (auto _ : state) {
        // Emptied before every build, so the list does not grow from one iteration to the next.
        list.clear();
        buildDrawList(h.runtime(), 1080, 1920, list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    // The counters describe the list of the last build, which is one frame's worth because of the
    // clearing above.
    state.counters["batches"] = static_cast<double>(list.batches.size());
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
}
BENCHMARK(BM_UiBuildDrawList)->Unit(benchmark::kMicrosecond);

void BM_UiRaycast(benchmark::State& state) {
    UiHarness h;
    Texture texture(64, 64);
    buildShelf(h, texture);
    // The point is the centre of a 1080 x 1920 screen, the size the draw list benchmark uses. The
    // shelf is built once, so only the search is timed.
    for (auto _ : state) benchmark::DoNotOptimize(raycast(h.runtime(), {540, 960}));
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace
