// Tangents again for only the vertices a change can reach. A vertex's tangent
// is summed from the triangles it belongs to, so when some vertices move, the
// tangents that can differ are theirs and those of every vertex sharing a
// triangle with them. The vertex-to-triangle lists are built once for a
// topology (kept until the triangles or the vertex count change), and each
// tangent is summed the way computeTangents (mesh.h) sums it: the same
// triangle terms added in ascending triangle order from zero, a vertex named
// twice in a triangle taking its term twice, so the result is bit for bit the
// one the whole pass would give. Nothing is allocated once the lists are built.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/vertex_ranges.h"

namespace clay {

class TangentUpdate {
public:
    // Whether the lists were built for this mesh's triangles at this version and vertex count.
    bool builtFor(std::uint32_t meshSlot, std::uint32_t meshGeneration,
                  std::uint64_t triangleVersion, size_t vertexCount) const {
        return built_ && meshSlot_ == meshSlot && meshGeneration_ == meshGeneration &&
               triangleVersion_ == triangleVersion && vertexCount_ == vertexCount;
    }
    // Triangles naming a vertex at or beyond `vertexCount` must have been refused before.
    void build(const std::vector<std::uint32_t>& triangles, size_t vertexCount,
               std::uint32_t meshSlot, std::uint32_t meshGeneration, std::uint64_t triangleVersion);

    // The vertices whose tangents can differ after `changed` moved, as a few
    // contiguous ranges (each changed range grown to the lowest and highest
    // vertex it shares a triangle with; a superset, never less).
    VertexRanges reach(const VertexRanges& changed) const;

    // The tangents of the vertices in `ranges` as computeTangents gives them
    // for these arrays, into `out` in the ranges' order (resized; its memory is
    // kept). Each triangle's term is worked out once per call, however many of
    // its corners are asked for.
    void tangentsOf(const VertexRanges& ranges, const std::vector<Vec3>& positions,
                    const std::vector<Vec3>& normals, const std::vector<Vec2>& uv,
                    const std::vector<std::uint32_t>& triangles, std::vector<Vec4>& out);

private:
    bool built_ = false;
    std::uint32_t meshSlot_ = 0, meshGeneration_ = 0;
    std::uint64_t triangleVersion_ = 0;
    size_t vertexCount_ = 0;
    // Vertex v's triangles (the index of each one's first corner), ascending:
    // trianglesOf_[firstOf_[v] .. firstOf_[v + 1]).
    std::vector<std::uint32_t> firstOf_;
    std::vector<std::uint32_t> trianglesOf_;
    // The lowest and highest vertex sharing a triangle with v (v itself included).
    std::vector<std::uint32_t> lowest_, highest_;
    // Each triangle's term (along u, along v; it does not count for a triangle
    // without a UV gradient, which the whole pass skips) and the call that
    // last worked it out.
    struct Term {
        Vec3 alongU{0.0f}, alongV{0.0f};
        bool counts = false;
    };
    std::vector<Term> terms_;
    std::vector<std::uint32_t> termPass_;
    std::uint32_t pass_ = 0;
};

}  // namespace clay
