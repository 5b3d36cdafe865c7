// Benchmarks of the interface toolkit: building the frame's draw list and a hit test.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_list_builder.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/raycast.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_harness.h"

// Allocations on the benchmark's thread, so a benchmark can show what a frame allocates.
// (g++ takes the replaced pair below for a mismatch once it inlines them.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
thread_local long long t_allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    ++t_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using clay::Runtime;
using clay::SceneObject;
using clay::Sprite;
using clay::Texture;
using clay::UiDrawList;
using clay::Vec2;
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

// A page like the game's library: along the bottom a strip that scrolls sideways (a scroll
// rect over a masked viewport, a one-row grid), of `count` entries, each a card with a masked
// photograph, a name, a hidden selection ring and a button.
void buildLibraryPage(UiHarness& h, Texture& texture, int count) {
    h.build([&](Runtime& rt) {
        Canvas& canvas = createCanvas(rt, "Canvas");
        SceneObject& page = createStretched(rt, "LibraryMenu", &canvas.object());
        const Vec2 cell{214, 316};
        SceneObject& list =
            createElement(rt, "LibraryList", &page, {0, 200}, {1018, 332}, {0.5f, 0});
        list.addComponent<Image>().color = clay::Color::clear();
        SceneObject& viewport = createStretched(rt, "Viewport", &list);
        rectOf(viewport).setOffsetMin({-31, 0});
        rectOf(viewport).setOffsetMax({31, 0});
        SceneObject& content = createStretched(rt, "Content", &viewport);
        rectOf(content).setPivot({0.0f, 0.5f});
        auto& grid = content.addComponent<GridLayoutGroup>();
        grid.cellSize = cell;
        grid.spacing = {24, 0};
        grid.padding.left = 40;
        grid.padding.top = 8;
        grid.constraint = GridLayoutGroup::Constraint::FixedRowCount;
        grid.constraintCount = 1;
        auto& scroll = list.addComponent<ScrollRect>();
        scroll.content = clay::Handle<RectTransform>(&rectOf(content));
        scroll.viewport = clay::Handle<RectTransform>(&rectOf(viewport));
        scroll.vertical = false;
        for (int i = 0; i < count; ++i) {
            SceneObject& entry = createElement(rt, "LibraryEntry", &content, {0, 0}, cell);
            entry.addComponent<Image>().color = clay::Color::clear();
            SceneObject& card = createStretched(rt, "Card", &entry);
            auto& cardImage = card.addComponent<Image>();
            cardImage.sprite = Sprite::whole(texture);
            cardImage.sprite.border = {8, 8, 8, 8};
            cardImage.type = Image::Type::Sliced;
            cardImage.raycastTarget = false;
            SceneObject& mask =
                createElement(rt, "Mask", &entry, {0, -12}, {190, 253}, {0.5f, 1.0f});
            mask.addComponent<RectMask2D>();
            auto& photo = createStretched(rt, "Image", &mask).addComponent<Image>();
            photo.sprite = Sprite::whole(texture);
            photo.preserveAspect = true;
            photo.raycastTarget = false;
            SceneObject& name = createElement(rt, "Text", &entry, {0, 10}, {198, 44}, {0.5f, 0});
            auto& text = name.addComponent<Text>();
            text.text = "Pot " + std::to_string(i);
            text.fontSize = 28;
            text.alignment = TextAnchor::MiddleCenter;
            text.raycastTarget = false;
            SceneObject& selected = createStretched(rt, "Selected", &entry);
            selected.addComponent<Image>().sprite = Sprite::whole(texture);
            selected.setActive(i == 0);
            auto& button = entry.addComponent<Button>();
            button.targetGraphic = clay::Handle<clay::ui::Graphic>(&cardImage);
        }
        // As the game stretches it: one cell per entry.
        rectOf(content).setOffsetMax({(cell.x + 24) * static_cast<float>(count) + 10 - 1080, 0});
    });
}

// The interface's work in one frame of the library page outside drawing: the event system
// (a finger resting on the strip), the two pointer-over-interface checks the wheel and the
// painter make, and the draw list. The rest of the runtime's frame (every component's update)
// is BM_LibraryPageFrame.
void BM_LibraryPage(benchmark::State& state) {
    UiHarness h;
    Texture texture(64, 64);
    buildLibraryPage(h, texture, static_cast<int>(state.range(0)));
    UiDrawList list;
    h.frame(0.02f);
    buildDrawList(h.runtime(), 1080, 1920, list);  // texts rasterise once, here
    h.press({300, 1500});
    h.frame(0.02f);
    long long outside = 0, drawing = 0;
    for (auto _ : state) {
        const long long before = t_allocations;
        clay::Input::beginFrame();
        h.events().process();
        benchmark::DoNotOptimize(isOverInterface({300, 420}));
        benchmark::DoNotOptimize(isOverInterface({300, 420}));
        const long long between = t_allocations;
        list.clear();
        buildDrawList(h.runtime(), 1080, 1920, list);
        benchmark::DoNotOptimize(list.vertices.data());
        outside += between - before;
        drawing += t_allocations - between;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["batches"] = static_cast<double>(list.batches.size());
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
    state.counters["allocs"] = static_cast<double>(outside) / frames;
    state.counters["drawAllocs"] = static_cast<double>(drawing) / frames;
}
BENCHMARK(BM_LibraryPage)->Arg(20)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The same with the runtime's whole frame in place of the event system alone.
void BM_LibraryPageFrame(benchmark::State& state) {
    UiHarness h;
    Texture texture(64, 64);
    buildLibraryPage(h, texture, static_cast<int>(state.range(0)));
    UiDrawList list;
    h.frame(0.02f);
    buildDrawList(h.runtime(), 1080, 1920, list);
    h.press({300, 1500});
    h.frame(0.02f);
    for (auto _ : state) {
        h.frame(1.0f / 60.0f);
        benchmark::DoNotOptimize(isOverInterface({300, 420}));
        benchmark::DoNotOptimize(isOverInterface({300, 420}));
        list.clear();
        buildDrawList(h.runtime(), 1080, 1920, list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
}
BENCHMARK(BM_LibraryPageFrame)->Arg(20)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
