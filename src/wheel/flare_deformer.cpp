#include "wheel/flare_deformer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/runtime/transform.h"

namespace clay {
namespace {

// How far a vertex is pushed along its normal before the flare: keeps vertices
// that sit on the axis from collapsing onto each other.
constexpr float kNormalPush = 1.0f / 100000.0f;

// Keys are compared bit for bit as memory: four floats and nothing between them.
static_assert(sizeof(Keyframe) == 4 * sizeof(float));

bool sameTimes(const std::vector<Keyframe>& keys, const std::vector<float>& times) {
    if (keys.size() != times.size()) return false;
    for (size_t i = 0; i < keys.size(); ++i)
        if (std::bit_cast<std::uint32_t>(keys[i].time) != std::bit_cast<std::uint32_t>(times[i]))
            return false;
    return true;
}

void markUniform(flare_detail::Run& run, const std::vector<Vec3>& positions,
                 const std::vector<Vec3>& normals) {
    const auto radial = [&](std::uint32_t i) {
        return normals[i].x * normals[i].x + normals[i].z * normals[i].z;
    };
    const auto reach = [&](std::uint32_t i) {
        return positions[i].x * normals[i].x + positions[i].z * normals[i].z;
    };
    run.radialNormal = radial(run.begin);
    run.reach = reach(run.begin);
    run.upNormal = normals[run.begin].y;
    run.uniform = true;
    constexpr float kTolerance = 1e-6f;
    for (std::uint32_t i = run.begin + 1; i < run.end && run.uniform; ++i)
        run.uniform =
            std::abs(radial(i) - run.radialNormal) <= kTolerance &&
            std::abs(reach(i) - run.reach) <= kTolerance * std::max(1.0f, std::abs(run.reach)) &&
            std::abs(normals[i].y - run.upNormal) <= kTolerance;
}

// Vertex arrays as flat floats: x, y, z of vertex i at 3i, 3i + 1, 3i + 2. The
// loops below take W vertices (3 W floats, three vectors of W) at a time, with
// a scale and an addend that repeat every vertex, in GCC's and Clang's vector
// types: W = 4 is SSE here and NEON on phones; where the processor has them,
// copies for AVX2 (W = 8) and AVX-512 (W = 16) are picked at run time, since
// the flare moves as many bytes as it computes and wider stores are fewer.
// Only multiplications and additions, each rounded on its own, so every copy
// gives the same bits.
template <int W>
struct Lanes {
    // NOLINTNEXTLINE(modernize-use-using): the vector attribute as g++ documents it
    typedef float Float __attribute__((vector_size(4 * W)));
    // NOLINTNEXTLINE(modernize-use-using): the vector attribute as g++ documents it
    typedef std::int32_t Int __attribute__((vector_size(4 * W)));
};

// The helpers are inlined into the copy made for each processor.
#define CLAY_INLINE inline __attribute__((always_inline))

// (outer, middle, outer) repeated over 3 W floats, as three vectors: every
// scale and addend of the flare treats x and z alike. Made by selecting
// between two broadcasts, which costs a run next to nothing.
template <int W>
struct Pattern {
    typename Lanes<W>::Float v[3];
    float lane[3];
    CLAY_INLINE Pattern(float outer, float middle) : lane{outer, middle, outer} {
        float outers[W], middles[W];
        for (int i = 0; i < W; ++i) outers[i] = outer, middles[i] = middle;
        typename Lanes<W>::Float o, m;
        std::memcpy(&o, outers, sizeof o);
        std::memcpy(&m, middles, sizeof m);
        for (int q = 0; q < 3; ++q) {
            // The lanes of vector q that hold a y: float q W + lane is a y
            // when (q W + lane) mod 3 is 1.
            std::int32_t isMiddle[W];
            for (int i = 0; i < W; ++i) isMiddle[i] = (q * W + i) % 3 == 1 ? -1 : 0;
            typename Lanes<W>::Int mask;
            std::memcpy(&mask, isMiddle, sizeof mask);
            v[q] = mask ? m : o;
        }
    }
};

// One pass over a run: position = in x scale + along x add; and, when `normals`
// is set, normal = along x normalScale + normalAdd.
template <int W>
CLAY_INLINE void flareBlock(const float* in, const float* along, float* out, float* normals,
                            std::size_t first, std::size_t last, const Pattern<W>& scale,
                            const Pattern<W>& add, const Pattern<W>& normalScale,
                            const Pattern<W>& normalAdd) {
    using Float = typename Lanes<W>::Float;
    constexpr std::size_t kBlock = 3 * W;
    const auto block = [&](std::size_t j) {
        for (int q = 0; q < 3; ++q) {
            const std::size_t at = j + static_cast<std::size_t>(W * q);
            // Loads and stores through memcpy: unaligned, and no vector crosses
            // a function boundary (whose calling convention would depend on AVX).
            Float n, v;
            std::memcpy(&n, along + at, sizeof n);
            std::memcpy(&v, in + at, sizeof v);
            v = v * scale.v[q] + n * add.v[q];
            std::memcpy(out + at, &v, sizeof v);
            if (normals) {
                const Float turned = n * normalScale.v[q] + normalAdd.v[q];
                std::memcpy(normals + at, &turned, sizeof turned);
            }
        }
    };
    std::size_t j = first;
    for (; j + kBlock <= last; j += kBlock) block(j);
    // The rest of a run at least one block long: one more block ending at its
    // end, over part of the last one again (the same values, since the output
    // is not the input; and a whole number of vertices back, so the pattern
    // lines up); a rest of a few floats is cheaper one by one.
    constexpr std::size_t kFewFloats = 12;
    if (j < last && last - first >= kBlock && last - j > kFewFloats) {
        block(last - kBlock);
        return;
    }
    // The lane of float j within its vertex, counted along rather than divided out.
    std::size_t k = (j - first) % 3;
    for (; j < last; ++j) {
        out[j] = in[j] * scale.lane[k] + along[j] * add.lane[k];
        if (normals) normals[j] = along[j] * normalScale.lane[k] + normalAdd.lane[k];
        k = k == 2 ? 0 : k + 1;
    }
}

// One run of vertices that share a curve value c and slope dc/dy.
// The normal is the modelled one under the inverse transpose of the flare's
// Jacobian: (nx, c ny - slope (x nx + z nz), nz), flipped when c < 0.
// A uniform run's normals are (nx s, ny', nz s): one length all round the
// ring. `ringNormal` is (s, ny') for such a run.
CLAY_INLINE Vec2 uniformNormal(const flare_detail::Run& run, float c, float slope) {
    const float sign = c < 0.0f ? -1.0f : 1.0f;
    const float y = c * run.upNormal - slope * run.reach;
    const float s = sign / std::sqrt(std::max(run.radialNormal + y * y, 1e-20f));
    return {s, y * s};
}

template <int W>
CLAY_INLINE void flareRun(const flare_detail::Run& run, const Vec3* original,
                          const Vec3* modelledNormals, float c, float slope, Vec2 ringNormal,
                          Vec3* displaced, Vec3* normals) {
    const std::size_t first = std::size_t{run.begin} * 3, last = std::size_t{run.end} * 3;
    const float push = c * kNormalPush;
    const float sign = c < 0.0f ? -1.0f : 1.0f;
    // position = (c x + push nx, y, c z + push nz)
    const Pattern<W> scale(c, 1.0f), add(push, 0.0f);
    if (!normals || run.uniform) {
        flareBlock<W>(&original[0].x, &modelledNormals[0].x, &displaced[0].x,
                      normals ? &normals[0].x : nullptr, first, last, scale, add,
                      Pattern<W>(ringNormal.x, 0.0f), Pattern<W>(0.0f, ringNormal.y));
        return;
    }
    flareBlock<W>(&original[0].x, &modelledNormals[0].x, &displaced[0].x, nullptr, first, last,
                  scale, add, Pattern<W>(0.0f, 0.0f), Pattern<W>(0.0f, 0.0f));
    for (std::uint32_t i = run.begin; i < run.end; ++i) {
        const Vec3 p = original[i];
        const Vec3 n = modelledNormals[i];
        const float y = c * n.y - slope * (p.x * n.x + p.z * n.z);
        const float lengthSquared = n.x * n.x + y * y + n.z * n.z;
        const float s = sign / std::sqrt(std::max(lengthSquared, 1e-20f));
        normals[i] = Vec3{n.x * s, y * s, n.z * s};
    }
}

// Every run, each with its height's curve value and slope.
struct RunsJob {
    const std::vector<flare_detail::Run>& runs;
    const float* values;
    const float* slopes;
    const Vec3* original;
    const Vec3* modelledNormals;
    Vec3* displaced;
    Vec3* normals;
    Vec2* ringNormals;  // one a run, written here
};

template <int W>
CLAY_INLINE void flareRuns(const RunsJob& job) {
    // The rings' divisions and roots first, in a loop of their own, where
    // they do not wait for each other; then the passes over the vertices.
    const size_t runs = job.runs.size();
    for (size_t r = 0; r < runs; ++r) {
        const flare_detail::Run& run = job.runs[r];
        job.ringNormals[r] = uniformNormal(run, job.values[run.slot], job.slopes[run.slot]);
    }
    for (size_t r = 0; r < runs; ++r) {
        const flare_detail::Run& run = job.runs[r];
        flareRun<W>(run, job.original, job.modelledNormals, job.values[run.slot],
                    job.slopes[run.slot], job.ringNormals[r], job.displaced, job.normals);
    }
}

void flareRunsPlain(const RunsJob& job) {
    flareRuns<4>(job);
}

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) void flareRunsAvx2(const RunsJob& job) {
    flareRuns<8>(job);
}
__attribute__((target("avx512f"))) void flareRunsAvx512(const RunsJob& job) {
    flareRuns<16>(job);
}
#endif

// The widest copy this processor runs, chosen once.
void applyRuns(const RunsJob& job) {
#if defined(__x86_64__) && defined(__GNUC__)
    static void (*const widest)(const RunsJob&) = [] {
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx512f")) return &flareRunsAvx512;
        if (__builtin_cpu_supports("avx2")) return &flareRunsAvx2;
        return &flareRunsPlain;
    }();
    widest(job);
#else
    flareRunsPlain(job);
#endif
}

}  // namespace

std::shared_ptr<KeyedCurve> FlareDeformer::flatCurve() {
    return std::make_shared<KeyedCurve>(
        std::vector<Keyframe>{{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

void FlareDeformer::Init() {
    auto* renderer = getComponent<SkinnedMeshRenderer>();
    if (!renderer || !renderer->mesh) {
        log::warning("FlareDeformer on " + name() + " has no skinned mesh to deform");
        return;
    }
    deformingMesh = renderer->mesh;
    originalVertices = deformingMesh->vertices();
    const size_t count = originalVertices.size();
    normalVerts.assign(count, Vec3{0.0f});
    displacedVertices.assign(count, Vec3{0.0f});
    const auto& normals = deformingMesh->normals();
    smallestY = 0.0f;
    largestX = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        if (i < normals.size() && glm::dot(normals[i], normals[i]) > 0.0f)
            normalVerts[i] = glm::normalize(normals[i]);
        displacedVertices[i] = originalVertices[i];
        smallestY = std::min(smallestY, originalVertices[i].y);
        largestX = std::max(largestX, originalVertices[i].x);
    }
    largestY = kReferenceHeight;
    buildHeightSlots();
    applied_ = Applied{};
}

void FlareDeformer::buildHeightSlots() {
    heightSlot_.resize(originalVertices.size());
    heights_.clear();
    runs_.clear();
    std::unordered_map<std::uint32_t, std::uint32_t> slotOfHeight;
    for (size_t i = 0; i < originalVertices.size(); ++i) {
        const float y = originalVertices[i].y;
        const auto [at, added] = slotOfHeight.try_emplace(
            std::bit_cast<std::uint32_t>(y), static_cast<std::uint32_t>(heights_.size()));
        if (added) heights_.push_back(HeightBasis{y});
        heightSlot_[i] = at->second;
        if (runs_.empty() || runs_.back().slot != at->second)
            runs_.push_back(flare_detail::Run{static_cast<std::uint32_t>(i),
                                              static_cast<std::uint32_t>(i), at->second});
        runs_.back().end = static_cast<std::uint32_t>(i + 1);
    }
    for (flare_detail::Run& run : runs_) markUniform(run, originalVertices, normalVerts);
    ringNormals_.assign(runs_.size(), Vec2{0.0f});
    slotValue_.assign(heights_.size(), 0.0f);
    slotSlope_.assign(heights_.size(), 0.0f);
    basisValid_ = false;
}

void FlareDeformer::refreshBasis(const KeyedCurve& curve) {
    const auto& keys = curve.keys();
    if (basisValid_ && cachedSmallest_ == smallestY && cachedLargest_ == largestY &&
        sameTimes(keys, cachedTimes_))
        return;
    cachedTimes_.resize(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) cachedTimes_[i] = keys[i].time;
    cachedSmallest_ = smallestY;
    cachedLargest_ = largestY;
    basisValid_ = true;
    if (keys.empty()) return;

    const float range = largestY - smallestY;
    const auto last = static_cast<std::uint32_t>(keys.size() - 1);
    for (HeightBasis& b : heights_) {
        b = HeightBasis{b.y};
        const float t = (b.y - smallestY) / range;
        // Outside the keys (and for a height that is not a number) the end value holds.
        if (!(t > keys.front().time)) {
            b.w[0] = 1.0f;
            continue;
        }
        if (t >= keys.back().time) {
            b.k0 = b.k1 = last;
            b.w[0] = 1.0f;
            continue;
        }
        const auto right = std::upper_bound(keys.begin(), keys.end(), t,
                                            [](float x, const Keyframe& k) { return x < k.time; });
        b.k1 = static_cast<std::uint32_t>(right - keys.begin());
        b.k0 = b.k1 - 1;
        const float gap = keys[b.k1].time - keys[b.k0].time;
        if (gap <= 0.0f) {
            b.k0 = b.k1;
            b.w[0] = 1.0f;
            continue;
        }
        const float s = (t - keys[b.k0].time) / gap;
        const float s2 = s * s, s3 = s2 * s;
        b.w[0] = 2.0f * s3 - 3.0f * s2 + 1.0f;
        b.w[1] = (s3 - 2.0f * s2 + s) * gap;
        b.w[2] = -2.0f * s3 + 3.0f * s2;
        b.w[3] = (s3 - s2) * gap;
        b.dw[0] = (6.0f * s2 - 6.0f * s) / gap;
        b.dw[1] = 3.0f * s2 - 4.0f * s + 1.0f;
        b.dw[2] = (-6.0f * s2 + 6.0f * s) / gap;
        b.dw[3] = 3.0f * s2 - 2.0f * s;
    }
}

void FlareDeformer::evaluateHeights(const KeyedCurve& curve) {
    const auto& keys = curve.keys();
    if (keys.empty()) {
        std::fill(slotValue_.begin(), slotValue_.end(), 0.0f);
        std::fill(slotSlope_.begin(), slotSlope_.end(), 0.0f);
        return;
    }
    const float perY = 1.0f / (largestY - smallestY);
    for (size_t i = 0; i < heights_.size(); ++i) {
        const HeightBasis& b = heights_[i];
        const Keyframe& k0 = keys[b.k0];
        const Keyframe& k1 = keys[b.k1];
        if (b.k0 != b.k1 && (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent))) {
            slotValue_[i] = k0.value;  // a step
            slotSlope_[i] = 0.0f;
            continue;
        }
        slotValue_[i] =
            b.w[0] * k0.value + b.w[1] * k0.outTangent + b.w[2] * k1.value + b.w[3] * k1.inTangent;
        slotSlope_[i] = (b.dw[0] * k0.value + b.dw[1] * k0.outTangent + b.dw[2] * k1.value +
                         b.dw[3] * k1.inTangent) *
                        perY;
    }
}

void FlareDeformer::flareUP() {
    if (!deformingMesh || !Refinecurve) return;
    const size_t count = originalVertices.size();
    if (static_cast<size_t>(deformingMesh->vertexCount()) != count) {
        log::warning("FlareDeformer on " + name() +
                     ": the mesh changed its vertex count since Init");
        return;
    }
    const KeyedCurve& curve = *Refinecurve;
    refreshBasis(curve);
    evaluateHeights(curve);

    std::vector<Vec3>& normals = deformingMesh->editNormals();
    const bool turnNormals = normals.size() == count;
    applyRuns(RunsJob{runs_, slotValue_.data(), slotSlope_.data(), originalVertices.data(),
                      normalVerts.data(), deformingMesh->editVertices().data(),
                      turnNormals ? normals.data() : nullptr, ringNormals_.data()});
    if (count > 0) {
        const float range = largestY - smallestY;
        normalized = (originalVertices[count - 1].y - smallestY) / range;
        curveValue = slotValue_[heightSlot_[count - 1]];
    }
    applied_.keys = curve.keys();
    applied_.meshSlot = deformingMesh->trackSlot();
    applied_.meshGeneration = deformingMesh->trackGeneration();
    applied_.meshVersion = deformingMesh->vertexVersion();
    applied_.smallestY = smallestY;
    applied_.largestY = largestY;
}

bool FlareDeformer::needsApplying() const {
    if (!deformingMesh || !Refinecurve) return false;
    const std::vector<Keyframe>& keys = Refinecurve->keys();
    const bool sameKeys = keys.size() == applied_.keys.size() &&
                          (keys.empty() || std::memcmp(keys.data(), applied_.keys.data(),
                                                       keys.size() * sizeof(Keyframe)) == 0);
    return !sameKeys || applied_.meshSlot != deformingMesh->trackSlot() ||
           applied_.meshGeneration != deformingMesh->trackGeneration() ||
           applied_.meshVersion != deformingMesh->vertexVersion() ||
           applied_.smallestY != smallestY || applied_.largestY != largestY;
}

void FlareDeformer::ResetMesh() {
    Refinecurve = flatCurve();
    if (deformingMesh) flareUP();
}

Vec3 FlareDeformer::ConvertPercantageToWorldSpace(float i) const {
    const float c = Refinecurve ? Refinecurve->evaluate(i) : 1.0f;
    return Vec3{c * largestX, largestY * i * transform().lossyScale().y, 0.0f} +
           transform().position();
}

Sequence FlareDeformer::DeformExternalMesh(std::shared_ptr<Mesh> mesh) {
    if (!mesh) co_return;
    if (!(largestY > smallestY)) {
        log::warning("FlareDeformer on " + name() + ": Init must run before DeformExternalMesh");
        co_return;
    }
    const std::vector<Vec3> positions = mesh->vertices();
    std::vector<Vec3> normals(positions.size(), Vec3{0.0f});
    for (size_t i = 0; i < normals.size() && i < mesh->normals().size(); ++i)
        if (glm::dot(mesh->normals()[i], mesh->normals()[i]) > 0.0f)
            normals[i] = glm::normalize(mesh->normals()[i]);
    std::vector<Vec3> out(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vec3 p = positions[i];
        const float h = (p.y - smallestY) / (largestY - smallestY);
        const float c = Refinecurve ? Refinecurve->evaluate(h) : 1.0f;
        out[i] = Vec3{c * (p.x + normals[i].x * kNormalPush), p.y,
                      c * (p.z + normals[i].z * kNormalPush)};
        if (i % 1000 == 999) co_await nextFrame();
    }
    if (static_cast<size_t>(mesh->vertexCount()) == out.size()) mesh->setVertices(std::move(out));
}

void FlareDeformer::fixedUpdate() {
    if (!isStatic && needsApplying()) flareUP();
}

}  // namespace clay
