#include "wheel/flare_deformer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <utility>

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

bool sameBits(const Keyframe& a, const Keyframe& b) {
    const auto bits = [](float x) { return std::bit_cast<std::uint32_t>(x); };
    return bits(a.time) == bits(b.time) && bits(a.value) == bits(b.value) &&
           bits(a.inTangent) == bits(b.inTangent) && bits(a.outTangent) == bits(b.outTangent);
}

// Compares bit patterns rather than values, so a NaN time matches itself and does not force a
// rebuild on each application, while 0.0 and -0.0 count as different.
bool sameTimes(const std::vector<Keyframe>& keys, const std::vector<float>& times) {
    if (keys.size() != times.size()) return false;
    for (size_t i = 0; i < keys.size(); ++i)
        if (std::bit_cast<std::uint32_t>(keys[i].time) != std::bit_cast<std::uint32_t>(times[i]))
            return false;
    return true;
}

// The first vertex is the reference and the loop stops at the first one that differs, so the run
// must not be empty and a run of one is uniform. The reach tolerance grows with the reach: 1e-6 up
// to a reach of 1, 2e-6 at a reach of 2.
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

// A ring whose normals point straight out from the axis, each its pushed
// position's (x, z) times one factor, gets its normals from the positions it
// reads anyway: one array read instead of two.
void markRadial(flare_detail::Run& run, const std::vector<Vec3>& pushed,
                const std::vector<Vec3>& normals) {
    run.radial = false;
    run.radialScale = 0.0f;
    for (std::uint32_t i = run.begin; i < run.end; ++i) {
        const float reach = pushed[i].x * pushed[i].x + pushed[i].z * pushed[i].z;
        if (reach > 0.0f) {
            run.radialScale = (pushed[i].x * normals[i].x + pushed[i].z * normals[i].z) / reach;
            break;
        }
    }
    constexpr float kTolerance = 1e-6f;
    for (std::uint32_t i = run.begin; i < run.end; ++i)
        if (!(std::abs(pushed[i].x * run.radialScale - normals[i].x) <= kTolerance &&
              std::abs(pushed[i].z * run.radialScale - normals[i].z) <= kTolerance))
            return;
    run.radial = true;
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

// One ring's factors. Position = pushed position x (c, 1, c); a uniform
// ring's normal = modelled normal x (s, -, s) with y = ny', and a radial
// ring's the pushed position x (s, -, s) with y = ny'.
struct RingFactors {
    float c = 1.0f, s = 1.0f, ny = 0.0f;
};

// What a pass over a run writes, and from what.
enum class Pass {
    Positions,            // the positions only
    NormalsFromModelled,  // the positions, and the normals from the modelled ones
    NormalsFromPositions  // the positions, and the normals from the same pushed positions
};

// One pass over a run (a copy of the loop for each kind, so the loop itself
// has no branch). A ring's set-up is three broadcasts: every block multiplies
// all its lanes and keeps (or sets) the y lanes with a blend whose lanes are
// fixed at compile time (float q W + lane of a block is a y when it is 1 mod
// 3): one instruction with the mask in its encoding.
// Nothing here takes or returns a vector, whose calling convention would depend on AVX.
template <int W, Pass kPass, std::size_t... I>
CLAY_INLINE void flareBlock(const float* in, const float* along, float* out, float* normals,
                            std::size_t first, std::size_t last, const RingFactors& f,
                            std::index_sequence<I...>) {
    using Float = typename Lanes<W>::Float;
    using Int = typename Lanes<W>::Int;
    constexpr std::size_t kBlock = 3 * W;
    const Float c{((void)I, f.c)...}, s{((void)I, f.s)...}, ny{((void)I, f.ny)...};
    const auto third = [&](std::size_t at, const Int& isY) {
        // Loads and stores through memcpy: unaligned.
        Float v;
        std::memcpy(&v, in + at, sizeof v);
        if constexpr (kPass == Pass::NormalsFromPositions) {
            const Float n = isY ? ny : v * s;
            std::memcpy(normals + at, &n, sizeof n);
        }
        v = isY ? v : v * c;
        std::memcpy(out + at, &v, sizeof v);
        if constexpr (kPass == Pass::NormalsFromModelled) {
            Float n;
            std::memcpy(&n, along + at, sizeof n);
            n = isY ? ny : n * s;
            std::memcpy(normals + at, &n, sizeof n);
        }
    };
    const auto block = [&](std::size_t j) {
        third(j, Int{((0 * W + I) % 3 == 1 ? -1 : 0)...});
        third(j + W, Int{((1 * W + I) % 3 == 1 ? -1 : 0)...});
        third(j + 2 * W, Int{((2 * W + I) % 3 == 1 ? -1 : 0)...});
    };
    std::size_t j = first;
    for (; j + kBlock <= last; j += kBlock) block(j);
    // The rest of a run at least one block long: one more block ending at its
    // end, over part of the last one again (the same values, since the output
    // is not the input; and a whole number of vertices back, so the lanes
    // line up); a rest of a few floats is cheaper one by one.
    constexpr std::size_t kFewFloats = 12;
    if (j < last && last - first >= kBlock && last - j > kFewFloats) {
        block(last - kBlock);
        return;
    }
    // The lane of float j within its vertex, counted along rather than divided out.
    std::size_t k = (j - first) % 3;
    for (; j < last; ++j) {
        if constexpr (kPass == Pass::NormalsFromPositions) normals[j] = k == 1 ? f.ny : in[j] * f.s;
        if constexpr (kPass == Pass::NormalsFromModelled)
            normals[j] = k == 1 ? f.ny : along[j] * f.s;
        out[j] = k == 1 ? in[j] : in[j] * f.c;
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

// One run: its positions (c (x + k nx), y, c (z + k nz)), one multiplication a
// float of the pushed positions; its normals from the same pushed positions
// (a radial ring), from the modelled normals (a uniform one), or vertex by vertex.
template <int W>
CLAY_INLINE void flareRun(const flare_detail::Run& run, const Vec3* original, const Vec3* pushed,
                          const Vec3* modelledNormals, float c, float slope, Vec2 ringNormal,
                          Vec3* displaced, Vec3* normals) {
    const std::size_t first = std::size_t{run.begin} * 3, last = std::size_t{run.end} * 3;
    constexpr auto lanes = std::make_index_sequence<W>{};
    const float* in = &pushed[0].x;
    const float* along = &modelledNormals[0].x;
    float* out = &displaced[0].x;
    if (normals && run.uniform && run.radial) {
        flareBlock<W, Pass::NormalsFromPositions>(
            in, along, out, &normals[0].x, first, last,
            RingFactors{c, ringNormal.x * run.radialScale, ringNormal.y}, lanes);
        return;
    }
    if (normals && run.uniform) {
        flareBlock<W, Pass::NormalsFromModelled>(in, along, out, &normals[0].x, first, last,
                                                 RingFactors{c, ringNormal.x, ringNormal.y}, lanes);
        return;
    }
    flareBlock<W, Pass::Positions>(in, along, out, nullptr, first, last, RingFactors{c, 0.0f, 0.0f},
                                   lanes);
    if (!normals) return;
    const float sign = c < 0.0f ? -1.0f : 1.0f;
    for (std::uint32_t i = run.begin; i < run.end; ++i) {
        const Vec3 p = original[i];
        const Vec3 n = modelledNormals[i];
        const float y = c * n.y - slope * (p.x * n.x + p.z * n.z);
        const float lengthSquared = n.x * n.x + y * y + n.z * n.z;
        const float s = sign / std::sqrt(std::max(lengthSquared, 1e-20f));
        normals[i] = Vec3{n.x * s, y * s, n.z * s};
    }
}

// The runs listed in `order`, each with its height's curve value and slope.
struct RunsJob {
    const std::vector<flare_detail::Run>& runs;
    const std::uint32_t* order;
    size_t count;
    const float* values;
    const float* slopes;
    const Vec3* original;
    const Vec3* pushed;
    const Vec3* modelledNormals;
    Vec3* displaced;
    Vec3* normals;
    Vec2* ringNormals;  // one a run, written here
};

template <int W>
CLAY_INLINE void flareRuns(const RunsJob& job) {
    // The rings' divisions and roots first, in a loop of their own, where
    // they do not wait for each other; then the passes over the vertices.
    // No list: every run in order.
    const auto runAt = [&](size_t k) {
        return job.order ? job.order[k] : static_cast<std::uint32_t>(k);
    };
    for (size_t k = 0; k < job.count; ++k) {
        const std::uint32_t r = runAt(k);
        const flare_detail::Run& run = job.runs[r];
        job.ringNormals[r] = uniformNormal(run, job.values[run.slot], job.slopes[run.slot]);
    }
    for (size_t k = 0; k < job.count; ++k) {
        const std::uint32_t r = runAt(k);
        const flare_detail::Run& run = job.runs[r];
        flareRun<W>(run, job.original, job.pushed, job.modelledNormals, job.values[run.slot],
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
    pushedVertices_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const Vec3 p = originalVertices[i], n = normalVerts[i];
        pushedVertices_[i] = Vec3{p.x + n.x * kNormalPush, p.y, p.z + n.z * kNormalPush};
    }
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
    for (flare_detail::Run& run : runs_) {
        markUniform(run, originalVertices, normalVerts);
        markRadial(run, pushedVertices_, normalVerts);
    }
    ringNormals_.assign(runs_.size(), Vec2{0.0f});
    changedRuns_.clear();
    changedRuns_.reserve(runs_.size());
    changedSlots_.clear();
    changedSlots_.reserve(heights_.size());
    // Each height's runs, in the mesh's order.
    slotRunBegin_.assign(heights_.size() + 1, 0);
    for (const flare_detail::Run& run : runs_) ++slotRunBegin_[run.slot + 1];
    for (size_t k = 1; k < slotRunBegin_.size(); ++k) slotRunBegin_[k] += slotRunBegin_[k - 1];
    slotRuns_.resize(runs_.size());
    std::vector<std::uint32_t> next(slotRunBegin_.begin(), slotRunBegin_.end() - 1);
    for (std::uint32_t r = 0; r < runs_.size(); ++r) slotRuns_[next[runs_[r].slot]++] = r;
    slotValue_.assign(heights_.size(), 0.0f);
    slotSlope_.assign(heights_.size(), 0.0f);
    basisValid_ = false;
}

bool FlareDeformer::refreshBasis(const KeyedCurve& curve) {
    const auto& keys = curve.keys();
    if (basisValid_ && cachedSmallest_ == smallestY && cachedLargest_ == largestY &&
        sameTimes(keys, cachedTimes_))
        return true;
    cachedTimes_.resize(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) cachedTimes_[i] = keys[i].time;
    cachedSmallest_ = smallestY;
    cachedLargest_ = largestY;
    basisValid_ = true;
    if (keys.empty()) return false;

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
    // The heights of each segment, by the key it starts at.
    segmentBegin_.assign(keys.size() + 1, 0);
    for (const HeightBasis& b : heights_) ++segmentBegin_[b.k0 + 1];
    for (size_t k = 1; k < segmentBegin_.size(); ++k) segmentBegin_[k] += segmentBegin_[k - 1];
    segmentSlots_.resize(heights_.size());
    segmentNext_.assign(segmentBegin_.begin(), segmentBegin_.end() - 1);
    for (std::uint32_t i = 0; i < heights_.size(); ++i)
        segmentSlots_[segmentNext_[heights_[i].k0]++] = i;
    return false;
}

void FlareDeformer::evaluateHeights(const KeyedCurve& curve, bool onlyChangedKeys) {
    const auto& keys = curve.keys();
    const auto slots = static_cast<std::uint32_t>(heights_.size());
    changedSlots_.clear();
    if (keys.empty()) {
        std::fill(slotValue_.begin(), slotValue_.end(), 0.0f);
        std::fill(slotSlope_.begin(), slotSlope_.end(), 0.0f);
        for (std::uint32_t i = 0; i < slots; ++i) changedSlots_.push_back(i);
        return;
    }
    const float perY = 1.0f / (largestY - smallestY);
    // One height's value and slope; whether either moved, bit for bit.
    const auto evaluate = [&](std::uint32_t i) {
        const HeightBasis& b = heights_[i];
        const Keyframe& k0 = keys[b.k0];
        const Keyframe& k1 = keys[b.k1];
        float value = k0.value, slope = 0.0f;  // a step
        if (b.k0 == b.k1 || (std::isfinite(k0.outTangent) && std::isfinite(k1.inTangent))) {
            value = b.w[0] * k0.value + b.w[1] * k0.outTangent + b.w[2] * k1.value +
                    b.w[3] * k1.inTangent;
            slope = (b.dw[0] * k0.value + b.dw[1] * k0.outTangent + b.dw[2] * k1.value +
                     b.dw[3] * k1.inTangent) *
                    perY;
        }
        const bool moved =
            std::bit_cast<std::uint32_t>(value) != std::bit_cast<std::uint32_t>(slotValue_[i]) ||
            std::bit_cast<std::uint32_t>(slope) != std::bit_cast<std::uint32_t>(slotSlope_[i]);
        slotValue_[i] = value;
        slotSlope_[i] = slope;
        return moved;
    };
    if (!onlyChangedKeys) {
        for (std::uint32_t i = 0; i < slots; ++i) {
            evaluate(i);
            changedSlots_.push_back(i);
        }
        return;
    }
    // A height reads the keys of its segment only: a changed key k moves the
    // heights of the segments that start at k - 1 and at k.
    segmentWanted_.assign(keys.size(), std::uint8_t{0});
    for (size_t k = 0; k < keys.size(); ++k)
        if (!sameBits(keys[k], applied_.keys[k])) {
            segmentWanted_[k] = 1;
            if (k > 0) segmentWanted_[k - 1] = 1;
        }
    if (std::all_of(segmentWanted_.begin(), segmentWanted_.end(), [](auto w) { return w != 0; })) {
        for (std::uint32_t i = 0; i < slots; ++i)
            if (evaluate(i)) changedSlots_.push_back(i);
        return;
    }
    for (size_t k = 0; k < keys.size(); ++k) {
        if (!segmentWanted_[k]) continue;
        for (std::uint32_t at = segmentBegin_[k]; at < segmentBegin_[k + 1]; ++at)
            if (evaluate(segmentSlots_[at])) changedSlots_.push_back(segmentSlots_[at]);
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
    const bool basisKept = refreshBasis(curve);
    const bool turnNormals = deformingMesh->normals().size() == count;
    // The mesh still holds what the last application wrote, at heights
    // placed as then: only the rings whose value or slope moved are written.
    const bool onlyChanged =
        basisKept && applied_.meshVersion != 0 && applied_.meshSlot == deformingMesh->trackSlot() &&
        applied_.meshGeneration == deformingMesh->trackGeneration() &&
        applied_.meshVersion == deformingMesh->vertexVersion() &&
        applied_.turnedNormals == turnNormals && applied_.keys.size() == curve.keys().size();
    evaluateHeights(curve, onlyChanged);

    // The rings of the heights that moved, in the mesh's order: gathered and
    // sorted when they are few, picked out along the rings when many.
    changedRuns_.clear();
    const auto runCount = static_cast<std::uint32_t>(runs_.size());
    if (changedSlots_.size() == heights_.size()) {
        for (std::uint32_t r = 0; r < runCount; ++r) changedRuns_.push_back(r);
    } else if (changedSlots_.size() * 8 < heights_.size()) {
        for (const std::uint32_t slot : changedSlots_)
            for (std::uint32_t at = slotRunBegin_[slot]; at < slotRunBegin_[slot + 1]; ++at)
                changedRuns_.push_back(slotRuns_[at]);
        std::sort(changedRuns_.begin(), changedRuns_.end());
    } else {
        slotMoved_.assign(heights_.size(), std::uint8_t{0});
        for (const std::uint32_t slot : changedSlots_) slotMoved_[slot] = 1;
        for (std::uint32_t r = 0; r < runCount; ++r)
            if (slotMoved_[runs_[r].slot]) changedRuns_.push_back(r);
    }
    VertexRanges written;
    // Neighbouring rings join into one range before it is added.
    std::uint32_t from = 0, to = 0;
    for (const std::uint32_t r : changedRuns_) {
        const flare_detail::Run& run = runs_[r];
        if (run.begin != to) {
            written.add(from, to);
            from = run.begin;
        }
        to = run.end;
    }
    written.add(from, to);
    Vec3* positions = nullptr;
    Vec3* normals = nullptr;
    if (!onlyChanged) {
        positions = deformingMesh->editVertices().data();
        normals = turnNormals ? deformingMesh->editNormals().data() : nullptr;
    } else if (!changedRuns_.empty()) {
        const Mesh::VertexWrite write = deformingMesh->editVertexRanges(written);
        positions = write.positions;
        normals = turnNormals ? write.normals : nullptr;
    }
    if (positions)
        applyRuns(RunsJob{
            runs_, changedRuns_.size() == runs_.size() ? nullptr : changedRuns_.data(),
            changedRuns_.size(), slotValue_.data(), slotSlope_.data(), originalVertices.data(),
            pushedVertices_.data(), normalVerts.data(), positions, normals, ringNormals_.data()});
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
    applied_.turnedNormals = turnNormals;
    bakeShapes();
}

void FlareDeformer::bakeShapes() const {
    // The renderer's blend of its shapes over the flared mesh, in this same
    // step and only over what moved since its last bake; the draw then finds
    // it done.
    const auto* renderer = getComponent<SkinnedMeshRenderer>();
    if (!renderer || renderer->mesh != deformingMesh || !renderer->blends()) return;
    renderer->bakedVertices();
    renderer->bakedNormals();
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
    // A constant 1 has zero slope, so the flareUP below brings back the modelled shape, apart from
    // the tiny push along the normals.
    Refinecurve = flatCurve();
    if (deformingMesh) flareUP();
}

// The height is measured from y = 0 and takes the object's world scale; the width is the curve
// value times largestX. With i = 0.5, a curve value of 1.2, largestX = 1 and a y scale of 1, the
// offset from the object is about (1.2, 1.388, 0).
Vec3 FlareDeformer::ConvertPercantageToWorldSpace(float i) const {
    const float c = Refinecurve ? Refinecurve->evaluate(i) : 1.0f;
    return Vec3{c * largestX, largestY * i * transform().lossyScale().y, 0.0f} +
           transform().position();
}

Sequence FlareDeformer::DeformExternalMesh(std::shared_ptr<Mesh> mesh) {
    if (!mesh) co_return;
    // Before Init both limits are 0, and the height below would be divided by zero.
    if (!(largestY > smallestY)) {
        log::warning("FlareDeformer on " + name() + ": Init must run before DeformExternalMesh");
        co_return;
    }
    // A copy, because the loop waits across frames and the mesh may be edited meanwhile; the
    // results are also gathered in a separate array, so no half-deformed mesh is shown.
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
    // If the vertex count changed during the waits, the result no longer fits and is dropped.
    if (static_cast<size_t>(mesh->vertexCount()) == out.size()) mesh->setVertices(std::move(out));
}

void FlareDeformer::fixedUpdate() {
    if (isStatic) return;
    if (needsApplying())
        flareUP();
    else
        bakeShapes();  // a new blend weight alone
}

}  // namespace clay
