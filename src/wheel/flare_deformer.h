// The flare deformer: shapes one pot body as a surface of revolution by
// multiplying the horizontal coordinates of every vertex by the shape curve's
// value at the vertex's normalised height (0 at the bottom, 1 at the reference
// height 2.775285 mesh units; vertices above it read the curve beyond 1).
//
// It writes into the shared mesh of the SkinnedMeshRenderer on its own object,
// so every renderer of that mesh shows the result until the next application.
// Init() must run before the first flareUP(); while isStatic is false the
// deformer re-applies itself in the physics steps of its shown object, but
// only when something it reads has changed since its last application: the
// curve (its keys, or another curve object), the mesh (another one, or one
// written by anyone else) or the heights it normalises by. An unchanged pot
// is not rewritten, so the renderer has nothing to upload again.
//
// Refinecurve is held by shared reference: deformers may share one curve
// object (the wheel's part meshes share the shape curve while a pot is
// decorated), and ResetMesh() gives this deformer a new flat curve of its own.
//
// Besides the positions, each application turns the mesh normals with the
// shape (from the curve's slope), so light follows the thrown wall.
//
// Speed: vertex heights never change, so each distinct height's key segment
// and Hermite basis are cached for the current key times and rebuilt only
// when the times change; an application evaluates the curve once per distinct
// height (once per ring of a lathe) and then touches each vertex once. When
// the mesh still holds the last application, only the heights between keys
// that changed are evaluated and only the rings whose value or slope moved
// are written, as a ranged change of the mesh (so the renderer uploads only
// those). The renderer's blend shapes are baked over the flared mesh in the
// same step, and again when only a blend weight changed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/keyed_curve.h"
#include "platform/core/math.h"
#include "platform/render/mesh.h"
#include "platform/runtime/component.h"

namespace clay {

namespace flare_detail {
// Consecutive vertices at one height (a lathe ring): applied with one curve value.
// A run is uniform when its vertices share one normal length and radial reach
// (a lathe ring): its turned normals then share one length too.
struct Run {
    std::uint32_t begin = 0, end = 0, slot = 0;
    bool uniform = false;
    float radialNormal = 0.0f;  // nx^2 + nz^2
    float reach = 0.0f;         // x nx + z nz
    float upNormal = 0.0f;      // ny
    // Radial: every normal's (x, z) is its pushed position's times radialScale.
    bool radial = false;
    float radialScale = 0.0f;
};
}  // namespace flare_detail

class FlareDeformer : public Component {
public:
    static constexpr float kReferenceHeight = 2.775285f;

    bool isStatic = false;  // scene-set
    // Scene-set; a flat curve of value 1 until the scene gives one.
    std::shared_ptr<KeyedCurve> Refinecurve = flatCurve();
    std::shared_ptr<Mesh> deformingMesh;
    std::vector<Vec3> originalVertices;
    // The positions as Init found them, before any flare. Applications write
    // straight into the mesh's own positions, so the four arrays an
    // application touches (modelled positions and normals in, the mesh's
    // positions and normals out) are all it keeps hot.
    std::vector<Vec3> displacedVertices;
    std::vector<Vec3> normalVerts;
    float smallestY = 0.0f;
    float largestY = 0.0f;
    float largestX = 0.0f;
    float normalized = 0.0f;
    float curveValue = 0.0f;

    // Reads the mesh of the skinned renderer on this object (a warning and no
    // mesh when there is none).
    void Init();
    void flareUP();
    // A new flat curve (value 1 at times 0 and 1); re-deforms when Init has run.
    void ResetMesh();
    Vec3 ConvertPercantageToWorldSpace(float i) const;
    float GetLargest() const { return largestY; }
    // Applies this deformer's curve to another mesh from its current positions,
    // 1000 vertices a frame (so applying it twice compounds).
    Sequence DeformExternalMesh(std::shared_ptr<Mesh> mesh);

    // The keys 0 and 1 at value 1 with flat tangents.
    static std::shared_ptr<KeyedCurve> flatCurve();
    // Whether an application now would give something other than the last one.
    bool needsApplying() const;

protected:
    void fixedUpdate() override;

private:
    // One distinct vertex height: where it falls on the curve, for the key times cached.
    struct HeightBasis {
        float y = 0.0f;                // the modelled height
        std::uint32_t k0 = 0, k1 = 0;  // the segment's keys (equal outside the keys)
        float w[4] = {0, 0, 0, 0};     // value = w0 v0 + w1 out0 + w2 v1 + w3 in1
        float dw[4] = {0, 0, 0, 0};    // the same for d value / d h
    };
    void buildHeightSlots();
    // False when the basis was built anew (new key times or heights).
    bool refreshBasis(const KeyedCurve& curve);
    // Every height's value and slope, or (onlyChangedKeys) those of the heights
    // between keys that differ from the last application's; changedSlots_
    // lists those that moved.
    void evaluateHeights(const KeyedCurve& curve, bool onlyChangedKeys);
    void bakeShapes() const;

    // The modelled positions pushed a hundred-thousandth along their normals
    // across the axis (x and z only): what the curve value scales.
    std::vector<Vec3> pushedVertices_;
    std::vector<std::uint32_t> heightSlot_;  // per vertex: its distinct height
    std::vector<flare_detail::Run> runs_;
    std::vector<HeightBasis> heights_;
    std::vector<float> cachedTimes_;
    float cachedSmallest_ = 0.0f, cachedLargest_ = 0.0f;
    bool basisValid_ = false;
    std::vector<float> slotValue_;   // per distinct height, this application
    std::vector<float> slotSlope_;   // d value / d y
    std::vector<Vec2> ringNormals_;  // per run, this application: its normals' scale and y
    // The distinct heights that moved and their runs, this application.
    std::vector<std::uint32_t> changedSlots_;
    std::vector<std::uint32_t> changedRuns_;
    std::vector<std::uint32_t> slotRunBegin_, slotRuns_;  // each height's runs
    // Each key segment's heights (by its first key), for the key times cached.
    std::vector<std::uint32_t> segmentBegin_, segmentSlots_, segmentNext_;
    std::vector<std::uint8_t> segmentWanted_;
    std::vector<std::uint8_t> slotMoved_;

    // What the last application read, and the mesh's version it left.
    // The curve counts by its keys (bit for bit), not by which object holds them.
    struct Applied {
        std::vector<Keyframe> keys;
        std::uint32_t meshSlot = 0, meshGeneration = 0;
        std::uint64_t meshVersion = 0;  // 0: nothing applied since Init
        float smallestY = 0.0f, largestY = 0.0f;
        bool turnedNormals = false;
    };
    Applied applied_;
};

}  // namespace clay
