/*
 * Recomputes tangents for part of a mesh from a packed vertex-to-triangle table. build() makes the
 * table and must run before the other two. reach() then widens the changed vertex ranges through
 * it, and tangentsOf() takes such ranges and sums each vertex's triangles. tangentsOf() must get
 * the same triangle array that build() saw, because the table holds offsets into it.
 */
#include "platform/render/tangent_update.h"

#include <algorithm>
#include <cmath>

#include "platform/render/mesh.h"

namespace clay {
void TangentUpdate::build(const std::vector<std::uint32_t>& triangles, size_t vertexCount,
                          std::uint32_t meshSlot, std::uint32_t meshGeneration,
                          std::uint64_t triangleVersion) {
    const size_t n = vertexCount;
    const auto fits = [&](size_t t) {
        return triangles[t] < n && triangles[t + 1] < n && triangles[t + 2] < n;
    };
    // Counts go one slot up so that the running sum turns firstOf_[v] into the start of v's list.
    // Triangles 0 1 2 and 2 1 3 over 4 vertices count 1, 2, 2, 1 and give firstOf_ = 0, 1, 3, 5,
    // 6.
    firstOf_.assign(n + 1, 0);
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        if (!fits(t)) continue;
        for (size_t k = 0; k < 3; ++k) ++firstOf_[triangles[t + k] + 1];
    }
    for (size_t v = 0; v < n; ++v) firstOf_[v + 1] += firstOf_[v];
    trianglesOf_.resize(firstOf_[n]);
    // Filled in ascending triangle order, so each vertex's list is ascending;
    // lowest_ serves as the fill cursor first.
    lowest_.assign(firstOf_.begin(), firstOf_.end() - 1);
    highest_.resize(n);
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        // This must skip the same triangles as the counting loop, or a cursor would run into the
        // next vertex's list.
        if (!fits(t)) continue;
        for (size_t k = 0; k < 3; ++k)
            trianglesOf_[lowest_[triangles[t + k]]++] = static_cast<std::uint32_t>(t);
    }
    // Replaces the spent cursors in lowest_ with real bounds. Starting from v itself leaves a
    // vertex without triangles reaching only itself.
    for (size_t v = 0; v < n; ++v) {
        auto lo = static_cast<std::uint32_t>(v), hi = lo;
        for (std::uint32_t k = firstOf_[v]; k < firstOf_[v + 1]; ++k) {
            const std::uint32_t t = trianglesOf_[k];
            for (std::uint32_t c = 0; c < 3; ++c) {
                lo = std::min(lo, triangles[t + c]);
                hi = std::max(hi, triangles[t + c]);
            }
        }
        lowest_[v] = lo;
        highest_[v] = hi;
    }
    built_ = true;
    meshSlot_ = meshSlot;
    meshGeneration_ = meshGeneration;
    triangleVersion_ = triangleVersion;
    vertexCount_ = n;
}

VertexRanges TangentUpdate::reach(const VertexRanges& changed) const {
    VertexRanges reached;
    const auto n = static_cast<std::uint32_t>(vertexCount_);
    for (const VertexRange& r : changed) {
        const std::uint32_t end = std::min(r.end, n);
        if (r.begin >= end) continue;
        // hi is inclusive here, hence the + 1 when the range is added.
        std::uint32_t lo = r.begin, hi = end - 1;
        for (std::uint32_t v = r.begin; v < end; ++v) {
            lo = std::min(lo, lowest_[v]);
            hi = std::max(hi, highest_[v]);
        }
        reached.add(lo, hi + 1);
    }
    return reached;
}

void TangentUpdate::tangentsOf(const VertexRanges& ranges, const std::vector<Vec3>& positions,
                               const std::vector<Vec3>& normals, const std::vector<Vec2>& uv,
                               const std::vector<std::uint32_t>& triangles,
                               std::vector<Vec4>& out) {
    out.resize(ranges.covered());
    const size_t triangleCount = triangles.size() / 3;
    if (termPass_.size() != triangleCount) {
        termPass_.assign(triangleCount, 0);
        terms_.resize(triangleCount);
        pass_ = 0;
    }
    // A new number per call makes all older terms stale without clearing them. Stamp 0 means never
    // worked out, so when the counter wraps the stamps are wiped and counting restarts at 1.
    if (++pass_ == 0) {
        std::fill(termPass_.begin(), termPass_.end(), 0);
        pass_ = 1;
    }
    // The whole pass gives every vertex zero sums when the UVs fall short.
    const bool sums = uv.size() >= positions.size();
    // k runs on across the ranges, so out is packed: ranges [2, 4) and [7, 8) fill out[0] to
    // out[2].
    size_t k = 0;
    for (const VertexRange& r : ranges) {
        for (std::uint32_t i = r.begin; i < r.end; ++i, ++k) {
            // The same sums as computeTangents, term for term and in the same order.
            Vec3 alongU(0.0f), alongV(0.0f);
            // Without enough UVs the list is taken as empty, so uv is not read. Ranges must end
            // within the built vertex count, since firstOf_ is indexed unchecked; reach() keeps to
            // that.
            const std::uint32_t last = sums ? firstOf_[i + 1] : firstOf_[i];
            for (std::uint32_t j = firstOf_[i]; j < last; ++j) {
                const std::uint32_t t = trianglesOf_[j];
                Term& term = terms_[t / 3];
                if (termPass_[t / 3] != pass_) {
                    termPass_[t / 3] = pass_;
                    const std::uint32_t a = triangles[t], b = triangles[t + 1],
                                        c = triangles[t + 2];
                    term.counts =
                        triangleTangentTerm(positions[a], positions[b], positions[c], uv[a], uv[b],
                                            uv[c], term.alongU, term.alongV);
                }
                if (!term.counts) continue;
                alongU += term.alongU;
                alongV += term.alongV;
            }
            out[k] = tangentFromSums(i < normals.size() ? normals[i] : kUp, alongU, alongV);
        }
    }
}

}  // namespace clay
