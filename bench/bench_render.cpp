// Benchmarks of the renderer on the offscreen software renderer (Mesa llvmpipe
// when there is no GPU): texture band uploads and one drawn frame of the game's pot.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "content/clay_textures.h"
#include "content/pot_bodies.h"
#include "content/pot_materials.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/gl_mesh_cache.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/halo.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"
#include "platform/runtime/harness.h"
#include "wheel/flare_deformer.h"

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

// The mesh cache's upload of the game's base body (12 285 vertices, rings of
// 65) after a change, without drawing: "whole" moves every vertex, so all of
// it is uploaded (tangents over every triangle, every vertex sent); "rings"
// rewrites 24 rings as ranges (a band of 12 on the outer wall and the
// matching band inside, as one drag of the wall does), so only those and
// their neighbours get tangents again and are sent.
void meshUpload(benchmark::State& state, bool whole) {
    Offscreen gl(64, 64);
    if (!gl.renderer) {
        state.SkipWithError("no OpenGL ES 3.0 context");
        return;
    }
    clay::SceneHarness harness;
    clay::MeshRenderer* shown = nullptr;
    harness.build([&](clay::Runtime& rt) {
        shown = &rt.createObject("Pot").addComponent<clay::MeshRenderer>();
        shown->mesh = clay::content::buildBaseBody();
    });
    clay::Mesh& mesh = *shown->mesh;
    constexpr std::uint32_t kColumns = clay::content::kPotSegments + 1;
    const auto rings = static_cast<std::uint32_t>(mesh.vertexCount()) / kColumns;
    clay::VertexRanges band;
    band.add(30 * kColumns, 42 * kColumns);
    band.add((rings - 42) * kColumns, (rings - 30) * kColumns);
    clay::gl::MeshCache cache;
    std::int64_t frame = 0;
    cache.prepare(*shown, ++frame);
    const std::uint64_t sentBefore = cache.uploadedVertices();
    for (auto _ : state) {
        const float lift = frame % 2 == 0 ? 0.001f : -0.001f;
        if (whole) {
            for (clay::Vec3& p : mesh.editVertices()) p.y += lift;
        } else {
            const clay::Mesh::VertexWrite write = mesh.editVertexRanges(band);
            for (const clay::VertexRange& r : band)
                for (std::uint32_t i = r.begin; i < r.end; ++i) write.positions[i].y += lift;
        }
        benchmark::DoNotOptimize(cache.prepare(*shown, ++frame));
        gl.renderer->finish();
    }
    state.counters["vertices"] = mesh.vertexCount();
    state.counters["sent_per_upload"] =
        static_cast<double>(cache.uploadedVertices() - sentBefore) /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}
BENCHMARK_CAPTURE(meshUpload, whole, true)
    ->Name("BM_MeshUpload/whole")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(meshUpload, rings, false)
    ->Name("BM_MeshUpload/rings")
    ->Unit(benchmark::kMicrosecond);

// One 540 x 960 frame of the game's pot: its base body (12 285 vertices,
// the clay lump's blend shape at half weight) under its flare deformer with
// the game's first shape curve, the raw clay with its normal map and a paint
// layer, two lights, particles and a halo. The deforming variant changes one
// key of the shape curve every frame, as a shaping finger does, so each frame
// the deformer runs and the body is uploaded again (blend, tangents and all);
// without it the pot stands still and nothing is uploaded.
// The argument is the multisampling asked for (4, the game's, or 0).
void drawOffscreenFrame(benchmark::State& state, bool deforming) {
    Offscreen gl(540, 960, static_cast<int>(state.range(0)));
    if (!gl.renderer) {
        state.SkipWithError("no OpenGL ES 3.0 context");
        return;
    }
    clay::SceneHarness harness;
    const clay::content::ClayTextures clayTextures = clay::content::makeClayTextures();
    clay::Texture paint(512, 301);
    paint.apply();
    clay::FlareDeformer* deformer = nullptr;
    clay::SkinnedMeshRenderer* pot = nullptr;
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

        auto material = clay::content::makePotMaterial();
        material->SetTexture("_MainTex", clayTextures.unFiredTexture.get());
        material->SetTexture("_BumpMap", clayTextures.unFiredN.get());
        material->SetTexture("_ThirdTex", &paint);
        auto& body = rt.createObject("Pot");
        pot = &body.addComponent<clay::SkinnedMeshRenderer>();
        pot->mesh = clay::content::buildPotBodies()[0];
        pot->material = material;
        pot->SetBlendShapeWeight(0, 50.0f);
        deformer = &body.addComponent<clay::FlareDeformer>();
        deformer->isStatic = false;
        deformer->Refinecurve = clay::content::initialShapeCurve();

        auto& fire = rt.createObject("Fire");
        fire.transform().setPosition({0.0f, 0.2f, -0.8f});
        auto& emitter = fire.addComponent<clay::ParticleEmitter>();
        emitter.rate = 100.0f;
    });
    deformer->Init();
    harness.frames(100, 0.02f);              // a full set of living particles
    gl.renderer->render(harness.runtime());  // the first upload of everything
    gl.renderer->finish();
    clay::KeyedCurve& curve = *deformer->Refinecurve;
    std::vector<clay::Keyframe> keys = curve.keys();
    const int shaped = static_cast<int>(keys.size()) / 2;
    const int uploadsBefore = gl.renderer->meshCache().uploads();
    int frame = 0;
    for (auto _ : state) {
        if (deforming) {
            keys[shaped].value = 0.7f + 0.01f * static_cast<float>(frame % 20);
            curve.setKeys(keys);
        }
        ++frame;
        harness.frame(0.02f);  // one physics step: the deformer's
        gl.renderer->render(harness.runtime());
        gl.renderer->finish();
    }
    state.counters["draw_calls"] = gl.renderer->stats().drawCalls;
    state.counters["vertices"] = pot->mesh->vertexCount();
    state.counters["uploads_per_frame"] =
        static_cast<double>(gl.renderer->meshCache().uploads() - uploadsBefore) /
        std::max(1, frame);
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
