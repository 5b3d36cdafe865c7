// Mesh data on the CPU: vertex positions, normals and UVs, triangles (three
// indices each) and blend shapes (named per-vertex position offsets). Meshes
// are shared between renderers and deformers through std::shared_ptr: every
// holder of the same mesh sees every change. A mesh is Trackable so the
// renderer's GPU cache can tell when it has gone.
//
// Faces are clockwise seen from the front (the world is left-handed), and a
// face's normal is cross(b - a, c - a).
//
// Changes: every setter, and every editX() call, counts as a change; the
// renderer uploads a changed mesh once, at its next draw. Writes through the
// reference editX() returns are seen as long as they happen before that draw.
// Bounds follow the vertices on their own; recalculateBounds() is there for
// callers that want them fixed at once.
//
// Blend shapes: weights run from 0 (no offset) to 100 (the whole offset) and
// are held by each SkinnedMeshRenderer, not by the mesh; values outside that
// range extrapolate. A shape must have one offset per vertex; it may also
// offset the normals (one per vertex, or none), so a shape that changes the
// surface's form is lit as its new form.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/vertex_ranges.h"
#include "platform/runtime/trackable.h"

namespace clay {

struct Bounds {
    Vec3 center{0.0f};
    Vec3 extents{0.0f};  // half the size along each axis
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }
};

struct BlendShape {
    std::string name;
    std::vector<Vec3> deltaVertices;
    std::vector<Vec3> deltaNormals;  // empty: the shape leaves the normals alone
};

class Mesh : public Trackable {
public:
    Mesh() = default;
    explicit Mesh(std::string meshName) : name(std::move(meshName)) {}
    // A copy is a separate mesh with the same data (shared_ptr copies share instead).
    Mesh(const Mesh&) = default;
    // Takes the other's data as a change of everything: the versions move on
    // past both meshes' own, so nothing that read this mesh mistakes the new
    // data for what it read.
    Mesh& operator=(const Mesh& other);

    std::string name;

    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<Vec3>& normals() const { return normals_; }
    const std::vector<Vec2>& uv() const { return uv_; }
    const std::vector<std::uint32_t>& triangles() const { return triangles_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    void setVertices(std::vector<Vec3> vertices);
    void setNormals(std::vector<Vec3> normals);
    void setUV(std::vector<Vec2> uv);
    // Indices at or beyond the vertex count are refused with a warning (the triangles stay).
    bool setTriangles(std::vector<std::uint32_t> triangles);
    std::vector<Vec3>& editVertices();
    std::vector<Vec3>& editNormals();
    std::vector<Vec2>& editUV();
    // Positions and normals to write inside `changed` only: one change, which a
    // reader that kept up (vertexChangesSince) sees as those ranges alone.
    // Writing outside them is the caller's fault. The pointers hold until the
    // vertex count changes; `normals` is null unless there is one a vertex.
    struct VertexWrite {
        Vec3* positions = nullptr;
        Vec3* normals = nullptr;
    };
    VertexWrite editVertexRanges(const VertexRanges& changed);
    // What may differ from the vertices (positions, normals, UVs) as they were
    // at `version`: true with the ranges when every change since was a ranged
    // one the mesh still remembers; false when anything may have changed.
    bool vertexChangesSince(std::uint64_t version, VertexRanges& out) const;

    // Area-weighted face normals summed at each vertex, then normalised.
    void recalculateNormals();
    void recalculateBounds();
    const Bounds& bounds() const;

    // --- blend shapes -------------------------------------------------------
    // The new shape's index, or -1 (with a warning) when the offsets do not fit.
    int addBlendShape(std::string shapeName, std::vector<Vec3> deltaVertices,
                      std::vector<Vec3> deltaNormals = {});
    void clearBlendShapes();
    int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
    // -1 when no shape has the name.
    int blendShapeIndex(std::string_view shapeName) const;
    const BlendShape* blendShape(int index) const;
    // out = vertices + sum over shapes of offset x weight / 100 (missing weights are 0).
    void applyBlendShapes(const std::vector<float>& weights, std::vector<Vec3>& out) const;
    // out = normals + sum over shapes of normal offset x weight / 100, each normalised.
    void applyBlendShapeNormals(const std::vector<float>& weights, std::vector<Vec3>& out) const;
    // The same for the vertices in `only`, into an `out` that holds the rest
    // already (the same bits as the whole bake for those vertices).
    void applyBlendShapes(const std::vector<float>& weights, std::vector<Vec3>& out,
                          const VertexRanges& only) const;
    void applyBlendShapeNormals(const std::vector<float>& weights, std::vector<Vec3>& out,
                                const VertexRanges& only) const;
    // Whether any shape with a weight other than 0 offsets the normals.
    bool blendsNormals(const std::vector<float>& weights) const;

    // Change counters the renderer compares against what it uploaded.
    std::uint64_t vertexVersion() const { return vertexVersion_; }
    std::uint64_t triangleVersion() const { return triangleVersion_; }
    std::uint64_t blendShapeVersion() const { return blendShapeVersion_; }

private:
    void touchVertices() { wholeChangeAt_ = ++vertexVersion_; }

    std::vector<Vec3> vertices_;
    std::vector<Vec3> normals_;
    std::vector<Vec2> uv_;
    std::vector<std::uint32_t> triangles_;
    std::vector<BlendShape> blendShapes_;
    std::uint64_t vertexVersion_ = 1;
    std::uint64_t triangleVersion_ = 1;
    std::uint64_t blendShapeVersion_ = 1;
    // The last ranged changes, each at its version's place, and the version of
    // the last change of everything (before it nothing can be told apart).
    struct RangedChange {
        std::uint64_t version = 0;
        VertexRanges ranges;
    };
    static constexpr std::size_t kRangedChangesKept = 8;
    std::array<RangedChange, kRangedChangesKept> rangedChanges_{};
    std::uint64_t wholeChangeAt_ = 1;
    mutable Bounds bounds_;
    mutable std::uint64_t boundsVersion_ = 0;
};

// Per-vertex tangents from positions, normals and UVs (xyz along +u, w = +1
// or -1 so that cross(normal, tangent) * w runs along +v). Vertices without a
// usable UV gradient get any tangent perpendicular to their normal.
void computeTangents(const std::vector<Vec3>& positions, const std::vector<Vec3>& normals,
                     const std::vector<Vec2>& uv, const std::vector<std::uint32_t>& triangles,
                     std::vector<Vec4>& tangents);
// The same with the per-vertex sums in `work`, kept by a caller that computes
// tangents again and again (the renderer at each upload), so nothing is allocated
// once the arrays have grown to the mesh.
struct TangentWork {
    std::vector<Vec3> alongU, alongV;
};
void computeTangents(const std::vector<Vec3>& positions, const std::vector<Vec3>& normals,
                     const std::vector<Vec2>& uv, const std::vector<std::uint32_t>& triangles,
                     std::vector<Vec4>& tangents, TangentWork& work);
// The two steps of that sum, for a caller that sums only some vertices
// (the same bits): one triangle's share of its corners' sums along u and v
// (false, adding nothing, for a triangle without a UV gradient), and a
// vertex's tangent from its normal and its sums.
bool triangleTangentTerm(const Vec3& pa, const Vec3& pb, const Vec3& pc, const Vec2& ua,
                         const Vec2& ub, const Vec2& uc, Vec3& alongU, Vec3& alongV);
Vec4 tangentFromSums(const Vec3& normal, const Vec3& alongU, const Vec3& alongV);

}  // namespace clay
