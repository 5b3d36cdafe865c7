// Benchmarks of the renderer on the offscreen software renderer (Mesa llvmpipe
// when there is no GPU): texture band uploads and one drawn frame of the pot.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/halo.h"
#include "platform/render/lathe.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"
#include "platform/runtime/harness.h"

namespace {

struct Offscreen {
    std::unique_ptr<clay::Window> window;
    std::unique_ptr<clay::GlRenderer> renderer;

    // Without a window no renderer is attempted, so both pointers stay null and callers need to
    // test only the renderer.
    Offscreen(int width, int height, int samples = 4) {
        window = clay::Window::open({.width = width, .height = height, .offscreen = true});
        if (window) renderer = clay::GlRenderer::create(*window, samples);
    }
    ~Offscreen() {
        // The renderer was created on the window, so it is released first; the screen state is
        // reset once both are gone.
        renderer.reset();
        window.reset();
        clay::Screen::reset();
    }
};

// 80 rows of a 512-wide paint layer changed, applied and uploaded.
void BM_TextureApplyRows(benchmark::State& state) {
    Offscreen gl(64, 64);
    if (!gl.renderer) {
        state.SkipWithError("no OpenGL ES 3.0 context");
        return;
    }
    clay::Texture layer(512, 301);
    // Prepares the layer once before timing, so that the loop measures updates of a texture the
    // renderer already knows.
    gl.renderer->prepareTexture(layer);
    const std::vector<clay::Color32> band(512 * 80, clay::Color32{90, 40, 200, 255});
    int first = 0;
    for (auto _ : state) {
        layer.setPixels(0, first, 512, 80, band);
        layer.apply();
        gl.renderer->prepareTexture(layer);
        // Waits for the GL work to complete; without it the loop could time only the queuing of
        // commands.
        gl.renderer->finish();
        // Moves the band so that successive uploads start at different rows: 0, 37, 74, 111, 148,
        // 185, then 222 % 221 = 1. The highest possible start is 220, and 220 + 80 = 300 stays
        // within the 301 rows.
        first = (first + 37) % (301 - 80);
    }
    state.SetItemsProcessed(state.iterations() * 80);
    // Four bytes for each pixel of the band: 80 * 512 * 4 = 163840 bytes per iteration.
    state.SetBytesProcessed(state.iterations() * 80 * 512 * 4);
}
BENCHMARK(BM_TextureApplyRows)->Unit(benchmark::kMicrosecond);

// One 540 x 960 frame: a lathe pot with a paint layer, two lights, particles and a halo.
// The deforming variant rewrites the pot's vertices every frame, as shaping does.
// The argument is the multisampling asked for (4, the game's, or 0).
void drawOffscreenFrame(benchmark::State& state, bool deforming) {
    // Declared before the harness, so the renderer and its window outlive the scene they draw.
    Offscreen gl(540, 960, static_cast<int>(state.range(0)));
    if (!gl.renderer) {
        state.SkipWithError("no OpenGL ES 3.0 context");
        return;
    }
    clay::SceneHarness harness;
    clay::Texture clayTexture(256, 256), paint(512, 301);
    clayTexture.fill({190, 120, 80, 255});
    clayTexture.apply();
    paint.apply();
    harness.build([&](clay::Runtime& rt) {
        auto& cameraObject = rt.createObject("Camera");
        cameraObject.transform().setPosition({0.0f, 2.0f, -6.0f});
        cameraObject.transform().lookAt({0.0f, 1.2f, 0.0f});
        cameraObject.addComponent<clay::Camera>().fieldOfView = 40.0f;

        auto& sun = rt.createObject("Sun");
        sun.transform().setEulerAngles({35.0f, 30.0f, 0.0f});
        sun.addComponent<clay::Light>();
        auto& lamp = rt.createObject("Lamp");
        lamp.transform().setPosition({-1.0f, 2.5f, -1.5f});
        auto& point = lamp.addComponent<clay::Light>();
        point.type = clay::LightType::Point;
        lamp.addComponent<clay::Halo>().size = 0.8f;

        std::vector<clay::Vec2> profile;
        // The 61 points run from foot to rim, 0 to 2.4 high. The radius starts at 0.6, swells to
        // 0.95 a little above half height, where t * 3 passes a quarter turn, and narrows to about
        // 0.65 at the top.
        for (int i = 0; i <= 60; ++i) {
            const float t = static_cast<float>(i) / 60.0f;
            profile.push_back({0.6f + 0.35f * std::sin(t * 3.0f), t * 2.4f});
        }
        auto material = std::make_shared<clay::Material>(clay::Shader::Lit);
        material->SetTexture("_MainTex", &clayTexture);
        material->SetTexture("_ThirdTex", &paint);
        auto& pot = rt.createObject("Pot").addComponent<clay::SkinnedMeshRenderer>();
        pot.mesh = clay::buildLathe(profile, {.segments = 64});
        pot.material = material;

        auto& fire = rt.createObject("Fire");
        fire.transform().setPosition({0.0f, 0.2f, -0.8f});
        auto& emitter = fire.addComponent<clay::ParticleEmitter>();
        emitter.rate = 100.0f;
    });
    harness.frames(100, 0.02f);  // a full set of living particles
    auto* pot = harness.runtime().findRoot("Pot")->getComponent<clay::SkinnedMeshRenderer>();
    // A copy, not a reference, because the loop overwrites the mesh's own vertices. Each
    // deformation starts from these unchanged positions, so the scaling does not build up from
    // frame to frame.
    const std::vector<clay::Vec3> modelled = pot->mesh->vertices();
    float phase = 0.0f;
    for (auto _ : state) {
        harness.frame(0.016f);
        if (deforming) {
            phase += 0.1f;
            auto& vertices = pot->mesh->editVertices();
            for (size_t i = 0; i < vertices.size(); ++i) {
                // The factor stays between 0.9 and 1.1 and depends on height, so a wave of
                // swelling travels along the pot as the phase advances. At sin = 1, a point 0.6
                // from the axis moves out to 0.66. Only x and z are scaled, which leaves the
                // height as modelled.
                const float k = 1.0f + 0.1f * std::sin(phase + modelled[i].y * 2.0f);
                vertices[i] = {modelled[i].x * k, modelled[i].y, modelled[i].z * k};
            }
        }
        // Drawn after the vertices are rewritten, so each image shows the shape of its own
        // iteration. The rewriting itself is part of the measured time.
        gl.renderer->render(harness.runtime());
        gl.renderer->finish();
    }
    // Read after the loop, so the number comes from the renderer's statistics as the last frame
    // left them.
    state.counters["draw_calls"] = gl.renderer->stats().drawCalls;
    state.counters["vertices"] = static_cast<double>(modelled.size());
}

void BM_DrawOffscreenFrame(benchmark::State& state) {
    drawOffscreenFrame(state, false);
}
BENCHMARK(BM_DrawOffscreenFrame)->ArgName("samples")->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_DrawOffscreenFrameDeforming(benchmark::State& state) {
    drawOffscreenFrame(state, true);
}
BENCHMARK(BM_DrawOffscreenFrameDeforming)
    ->ArgName("samples")
    ->Arg(4)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

}  // namespace
