// Benchmarks of the wheel's hot path: one flare application to a body of N
// vertices (one key changed, as while shaping, and every key changed), each
// against copying the bytes that application writes: the modelled positions
// into the output, the modelled normals into the mesh's normals (two arrays
// read, two written), of the whole mesh or of the rings one key moves.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/lathe.h"
#include "platform/render/mesh_renderer.h"
#include "platform/runtime/harness.h"
#include "wheel/flare_deformer.h"

namespace {

// A body of at least `vertices` vertices: rings of 65 (64 segments and the seam).
std::shared_ptr<clay::Mesh> body(int vertices) {
    // Rounds up to whole rings: 20000 vertices give 20064 / 65 = 308 rings, which is 20020
    // vertices. There are at least two rings because t divides by rings - 1.
    const int rings = std::max(2, (vertices + 64) / 65);
    std::vector<clay::Vec2> profile;
    for (int i = 0; i < rings; ++i) {
        const float t = static_cast<float>(i) / (rings - 1);
        profile.emplace_back(0.6f + 0.1f * std::sin(t * 6.0f),
                             t * clay::FlareDeformer::kReferenceHeight);
    }
    return clay::buildLathe(profile, {64});
}

// The scene in harness holds the deformer and this struct only points to it, so the pointer is
// good no longer than the Wheel. The renderer gets its mesh before the deformer is added, and Init
// runs once the scene is built.
struct Wheel {
    clay::SceneHarness harness;
    clay::FlareDeformer* deformer = nullptr;

    explicit Wheel(int vertices) {
        harness.build([&](clay::Runtime& rt) {
            auto& object = rt.createObject("Body");
            object.addComponent<clay::SkinnedMeshRenderer>().mesh = body(vertices);
            deformer = &object.addComponent<clay::FlareDeformer>();
            deformer->isStatic = true;
        });
        deformer->Init();
        std::vector<clay::Keyframe> keys;
        for (int k = 0; k < 15; ++k) keys.push_back({k / 15.0f, 0.75f + 0.02f * k, 0.3f, 0.3f});
        deformer->Refinecurve = std::make_shared<clay::KeyedCurve>(keys);
    }
};

// Shaping: one key's value changes every frame, the key times stay, so only
// the rings between its neighbours are written.
void BM_FlareUp(benchmark::State& state) {
    Wheel wheel(static_cast<int>(state.range(0)));
    auto& curve = *wheel.deformer->Refinecurve;
    // This is a copy, so editing a key leaves the curve alone until setKeys hands the whole list
    // back.
    std::vector<clay::Keyframe> keys = curve.keys();
    int frame = 0;
    for (auto _ : state) {
        // Shaping changes a value every frame; the key times stay.
        keys[7].value = 0.8f + 0.01f * static_cast<float>(frame++ % 20);
        // The edited value cycles from 0.80 to 0.99 in 20 steps, and handing over the keys is
        // timed together with the flare.
        curve.setKeys(keys);
        wheel.deformer->flareUP();
        benchmark::DoNotOptimize(wheel.deformer->deformingMesh->vertices().data());
    }
    // Counts vertices, not calls, so the rate compares directly with that of BM_CopyVertices.
    state.SetItemsProcessed(state.iterations() * wheel.deformer->deformingMesh->vertexCount());
}
BENCHMARK(BM_FlareUp)->Arg(20000)->Unit(benchmark::kMicrosecond);

// Every key's value changes every frame (a loaded pot, a reset): every ring is written.
void BM_FlareUpWhole(benchmark::State& state) {
    Wheel wheel(static_cast<int>(state.range(0)));
    auto& curve = *wheel.deformer->Refinecurve;
    std::vector<clay::Keyframe> keys = curve.keys();
    int frame = 0;
    for (auto _ : state) {
        const float lift = 0.01f * static_cast<float>(frame++ % 20);
        for (size_t k = 0; k < keys.size(); ++k) keys[k].value = 0.75f + 0.02f * k + lift;
        curve.setKeys(keys);
        wheel.deformer->flareUP();
        benchmark::DoNotOptimize(wheel.deformer->deformingMesh->vertices().data());
    }
    state.SetItemsProcessed(state.iterations() * wheel.deformer->deformingMesh->vertexCount());
}
BENCHMARK(BM_FlareUpWhole)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The floor of the whole application: the positions into the mesh's
// positions, the normals into its normals (two arrays read, two written).
void BM_CopyVertices(benchmark::State& state) {
    Wheel wheel(static_cast<int>(state.range(0)));
    clay::FlareDeformer& d = *wheel.deformer;
    const size_t bytes = d.originalVertices.size() * sizeof(clay::Vec3);
    for (auto _ : state) {
        std::memcpy(d.deformingMesh->editVertices().data(), d.originalVertices.data(), bytes);
        std::memcpy(d.deformingMesh->editNormals().data(), d.normalVerts.data(), bytes);
        benchmark::DoNotOptimize(d.deformingMesh->vertices().data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * d.deformingMesh->vertexCount());
}
BENCHMARK(BM_CopyVertices)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The floor of BM_FlareUp: the same two copies of only the vertices its
// key change rewrites (as the mesh reports them).
void BM_CopyMovedRings(benchmark::State& state) {
    Wheel wheel(static_cast<int>(state.range(0)));
    clay::FlareDeformer& d = *wheel.deformer;
    auto& curve = *d.Refinecurve;
    d.flareUP();
    std::vector<clay::Keyframe> keys = curve.keys();
    keys[7].value = 0.81f;
    curve.setKeys(keys);
    const std::uint64_t before = d.deformingMesh->vertexVersion();
    d.flareUP();
    clay::VertexRanges moved;
    if (!d.deformingMesh->vertexChangesSince(before, moved)) {
        state.SkipWithError("the key change was not a ranged one");
        return;
    }
    clay::Mesh& mesh = *d.deformingMesh;
    for (auto _ : state) {
        const clay::Mesh::VertexWrite write = mesh.editVertexRanges(moved);
        for (const clay::VertexRange& r : moved) {
            const size_t bytes = (r.end - r.begin) * sizeof(clay::Vec3);
            std::memcpy(write.positions + r.begin, d.originalVertices.data() + r.begin, bytes);
            std::memcpy(write.normals + r.begin, d.normalVerts.data() + r.begin, bytes);
        }
        benchmark::DoNotOptimize(mesh.vertices().data());
        benchmark::ClobberMemory();
    }
    state.counters["vertices"] = moved.covered();
    state.SetItemsProcessed(state.iterations() * moved.covered());
}
BENCHMARK(BM_CopyMovedRings)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
