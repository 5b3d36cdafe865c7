// One whole frame of the sandbox offscreen at 540 x 960: the runtime's stages,
// the interface's draw list and the GL draw, finished on the GPU.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/render/gl_renderer.h"
#include "platform/render/ui_draw_list.h"
#include "platform/render/window.h"
#include "platform/runtime/harness.h"
#include "platform/store/data_folder.h"
#include "platform/store/preference_store.h"
#include "platform/ui/draw_list_builder.h"
#include "support/game_scenes.h"

namespace {

void BM_DrawSandboxFrame(benchmark::State& state) {
    // The sandbox keeps its language in the store: not in the player's own folder.
    std::string folder =
        (std::filesystem::temp_directory_path() / "clayspin-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    (void)clay::DataFolder::set(folder);
    auto window =
        clay::Window::open({.title = "bench", .width = 540, .height = 960, .offscreen = true});
    if (!window) {
        state.SkipWithError("no OpenGL ES 3.0 context offscreen");
        return;
    }
    auto renderer = clay::GlRenderer::create(*window);
    if (!renderer) {
        state.SkipWithError("the renderer could not be made");
        return;
    }
    {
        clay::SceneHarness harness;
        clay::UiDrawList ui;
        harness.runtime().drawStage.add([&] {
            ui.clear();
            clay::ui::buildDrawList(harness.runtime(), ui);
            renderer->render(harness.runtime(), ui);
            renderer->finish();
        });
        clay::testing::loadGameScene(harness, "sandbox");
        harness.frames(5, 0.016f);
        for (auto _ : state) harness.frame(0.016f);
    }
    renderer.reset();
    clay::PreferenceStore::closeShared();
    clay::DataFolder::clear();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_DrawSandboxFrame)->Unit(benchmark::kMillisecond);

}  // namespace
