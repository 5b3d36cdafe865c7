/*
 * Holds a mesh's arrays on the CPU and derives normals, bounds, blended vertices and tangents from
 * them. Setting or editing data raises one of three version counters, which readers compare with
 * the version they last saw. The vertex counter covers positions, normals and UVs together, and
 * both the cached bounds and the log of ranged edits are keyed on it. Vertices must go in before
 * triangles and blend shapes, because those are checked against the vertex count of that moment.
 * Replacing the vertices later rechecks nothing, so the calculations skip or clip whatever no
 * longer fits.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace clay {
namespace {
// An empty index list passes, so a mesh's triangles can be cleared.
bool indicesFit(const std::vector<std::uint32_t>& triangles, size_t vertexCount) {
    return std::all_of(triangles.begin(), triangles.end(),
                       [vertexCount](std::uint32_t i) { return i < vertexCount; });
}

// Crosses the normal with an axis it is not close to, since a nearly parallel axis would give a
// product too short to normalise. A zero normal ends up with kRight.
Vec3 anyPerpendicular(const Vec3& n) {
    const Vec3 axis = std::fabs(n.x) < 0.9f ? kRight : kUp;
    const Vec3 t = glm::cross(axis, n);
    const float length = glm::length(t);
    return length > 1e-8f ? t / length : kRight;
}
}  // namespace

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    // One past the larger of the two counters differs from everything either mesh has reported:
    // with 5 here and 9 in the other, the result is 10, so a reader that remembers 5 or 9 sees a
    // change.
    const std::uint64_t vertexVersion = std::max(vertexVersion_, other.vertexVersion_) + 1;
    const std::uint64_t triangleVersion = std::max(triangleVersion_, other.triangleVersion_) + 1;
    const std::uint64_t shapeVersion = std::max(blendShapeVersion_, other.blendShapeVersion_) + 1;
    name = other.name;
    vertices_ = other.vertices_;
    normals_ = other.normals_;
    uv_ = other.uv_;
    triangles_ = other.triangles_;
    blendShapes_ = other.blendShapes_;
    vertexVersion_ = wholeChangeAt_ = vertexVersion;
    triangleVersion_ = triangleVersion;
    blendShapeVersion_ = shapeVersion;
    // The remembered ranges describe the replaced data. Versions start at 1, so a bounds version
    // of 0 matches none of them and makes the next bounds() call measure again.
    rangedChanges_ = {};
    boundsVersion_ = 0;
    return *this;
}

// Triangles, normals, UVs and blend shapes stay as they were, even when the vertex count changes.
void Mesh::setVertices(std::vector<Vec3> vertices) {
    vertices_ = std::move(vertices);
    touchVertices();
}

void Mesh::setNormals(std::vector<Vec3> normals) {
    normals_ = std::move(normals);
    touchVertices();
}

void Mesh::setUV(std::vector<Vec2> uv) {
    uv_ = std::move(uv);
    touchVertices();
}

// Refuses the list as a whole: on failure neither the triangles nor their version change, so
// readers have nothing to refresh.
bool Mesh::setTriangles(std::vector<std::uint32_t> triangles) {
    if (triangles.size() % 3 != 0 || !indicesFit(triangles, vertices_.size())) {
        log::warning("Mesh '" + name + "': triangles refused (" + std::to_string(triangles.size()) +
                     " indices for " + std::to_string(vertices_.size()) + " vertices)");
        return false;
    }
    triangles_ = std::move(triangles);
    ++triangleVersion_;
    return true;
}

// The version moves at this call, not at the writes that follow. If bounds() runs in between, it
// caches the old box under the new version, so finish writing before anything reads the mesh, and
// call again for a later edit.
std::vector<Vec3>& Mesh::editVertices() {
    touchVertices();
    return vertices_;
}

std::vector<Vec3>& Mesh::editNormals() {
    touchVertices();
    return normals_;
}

std::vector<Vec2>& Mesh::editUV() {
    touchVertices();
    return uv_;
}

// Raises the version without moving wholeChangeAt_, which is what lets readers catch up by ranges.
// The log is a ring of eight slots: version 9 lands in slot 1 and overwrites version 1.
Mesh::VertexWrite Mesh::editVertexRanges(const VertexRanges& changed) {
    const std::uint64_t version = ++vertexVersion_;
    rangedChanges_[version % kRangedChangesKept] = RangedChange{version, changed};
    return VertexWrite{vertices_.data(),
                       normals_.size() == vertices_.size() ? normals_.data() : nullptr};
}

// Gathers the ranges of every version after the reader's. At version 12, a reader at 10 gets the
// ranges of 11 and 12, a reader at 4 is just within the eight kept, and one at 3 gets false. A
// reader already at 12 gets true with no ranges. Testing for a version ahead of the mesh first
// keeps the unsigned subtraction from wrapping.
bool Mesh::vertexChangesSince(std::uint64_t version, VertexRanges& out) const {
    out.clear();
    if (version > vertexVersion_ || version < wholeChangeAt_ ||
        vertexVersion_ - version > kRangedChangesKept)
        return false;
    for (std::uint64_t v = version + 1; v <= vertexVersion_; ++v) {
        const RangedChange& change = rangedChanges_[v % kRangedChangesKept];
        if (change.version != v) return false;
        out.add(change.ranges);
    }
    return true;
}

void Mesh::recalculateNormals() {
    std::vector<Vec3> normals(vertices_.size(), Vec3(0.0f));
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const std::uint32_t a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        // Indices were checked when they were set, but the vertices may have been replaced by
        // fewer since.
        if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) continue;
        // Unnormalised: longer for larger faces, so big faces weigh more.
        const Vec3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (auto& n : normals) {
        const float length = glm::length(n);
        // A vertex that no face uses, or whose faces cancel out, gets kUp instead of a division by
        // zero.
        n = length > 1e-12f ? n / length : kUp;
    }
    setNormals(std::move(normals));
}

// Keeps the box as centre and half size: a span from 1 to 5 on an axis gives centre 3 and extent
// 2. An empty mesh gets a zero box at the origin.
void Mesh::recalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds{};
    } else {
        Vec3 lo = vertices_[0], hi = vertices_[0];
        for (const auto& v : vertices_) {
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
        bounds_ = Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f};
    }
    boundsVersion_ = vertexVersion_;
}

// Measures only when the vertex version has moved since the last time. The cast writes nothing but
// the mutable cache, yet this const call does write, so threads sharing a mesh must not make it at
// the same time without a lock.
const Bounds& Mesh::bounds() const {
    if (boundsVersion_ != vertexVersion_) const_cast<Mesh*>(this)->recalculateBounds();
    return bounds_;
}

// A shape's index is also its place in the weight lists. Names are not checked for duplicates, and
// a lookup by name finds the first match.
int Mesh::addBlendShape(std::string shapeName, std::vector<Vec3> deltaVertices,
                        std::vector<Vec3> deltaNormals) {
    if (deltaVertices.size() != vertices_.size() ||
        (!deltaNormals.empty() && deltaNormals.size() != vertices_.size())) {
        log::warning("Mesh '" + name + "': blend shape '" + shapeName + "' has " +
                     std::to_string(deltaVertices.size()) + " offsets and " +
                     std::to_string(deltaNormals.size()) + " normal offsets for " +
                     std::to_string(vertices_.size()) + " vertices");
        return -1;
    }
    blendShapes_.push_back(
        BlendShape{std::move(shapeName), std::move(deltaVertices), std::move(deltaNormals)});
    ++blendShapeVersion_;
    return static_cast<int>(blendShapes_.size()) - 1;
}

void Mesh::clearBlendShapes() {
    blendShapes_.clear();
    ++blendShapeVersion_;
}

int Mesh::blendShapeIndex(std::string_view shapeName) const {
    for (size_t i = 0; i < blendShapes_.size(); ++i)
        if (blendShapes_[i].name == shapeName) return static_cast<int>(i);
    return -1;
}

// The pointer leads into the shape list, so adding or clearing shapes can invalidate it.
const BlendShape* Mesh::blendShape(int index) const {
    if (index < 0 || index >= blendShapeCount()) return nullptr;
    return &blendShapes_[static_cast<size_t>(index)];
}

void Mesh::applyBlendShapes(const std::vector<float>& weights, std::vector<Vec3>& out) const {
    out.resize(vertices_.size());
    VertexRanges all;
    all.add(0, static_cast<std::uint32_t>(vertices_.size()));
    applyBlendShapes(weights, out, all);
}

bool Mesh::blendsNormals(const std::vector<float>& weights) const {
    const size_t shapes = std::min(weights.size(), blendShapes_.size());
    for (size_t s = 0; s < shapes; ++s)
        if (weights[s] != 0.0f && !blendShapes_[s].deltaNormals.empty()) return true;
    return false;
}

void Mesh::applyBlendShapeNormals(const std::vector<float>& weights, std::vector<Vec3>& out) const {
    out.resize(normals_.size());
    VertexRanges all;
    all.add(0, static_cast<std::uint32_t>(normals_.size()));
    applyBlendShapeNormals(weights, out, all);
}

// Starts again from the stored vertices on each call, so repeated bakes do not pile up. A vertex
// at y 1.0 with an offset of 0.4 and weight 50 comes out at 1.2. Shapes are added in the same
// order for any set of ranges, which keeps partial and whole bakes identical.
void Mesh::applyBlendShapes(const std::vector<float>& weights, std::vector<Vec3>& out,
                            const VertexRanges& only) const {
    const size_t shapes = std::min(weights.size(), blendShapes_.size());
    const size_t n = std::min(out.size(), vertices_.size());
    for (const VertexRange& range : only) {
        const size_t end = std::min<size_t>(range.end, n);
        for (size_t i = range.begin; i < end; ++i) out[i] = vertices_[i];
        for (size_t s = 0; s < shapes; ++s) {
            const float w = weights[s] / 100.0f;
            if (w == 0.0f) continue;
            const auto& deltas = blendShapes_[s].deltaVertices;
            // A shape added before the vertices were replaced may no longer fit; it adds what it
            // can.
            const size_t fit = std::min(deltas.size(), end);
            for (size_t i = range.begin; i < fit; ++i) out[i] += deltas[i] * w;
        }
    }
}

void Mesh::applyBlendShapeNormals(const std::vector<float>& weights, std::vector<Vec3>& out,
                                  const VertexRanges& only) const {
    const size_t shapes = std::min(weights.size(), blendShapes_.size());
    const size_t n = std::min(out.size(), normals_.size());
    // When no weighted shape offsets normals, they are copied exactly as stored, without being
    // normalised.
    const bool changed = blendsNormals(weights);
    for (const VertexRange& range : only) {
        const size_t end = std::min<size_t>(range.end, n);
        for (size_t i = range.begin; i < end; ++i) out[i] = normals_[i];
        for (size_t s = 0; s < shapes; ++s) {
            const float w = weights[s] / 100.0f;
            const auto& deltas = blendShapes_[s].deltaNormals;
            if (w == 0.0f || deltas.empty()) continue;
            const size_t fit = std::min(deltas.size(), end);
            for (size_t i = range.begin; i < fit; ++i) out[i] += deltas[i] * w;
        }
        if (!changed) continue;
        for (size_t i = range.begin; i < end; ++i) {
            const float length = glm::length(out[i]);
            // Offsets that cancel the normal leave it near zero; it then stays as it is, because
            // dividing would give huge or invalid values.
            if (length > 1e-12f) out[i] /= length;
        }
    }
}

void computeTangents(const std::vector<Vec3>& positions, const std::vector<Vec3>& normals,
                     const std::vector<Vec2>& uv, const std::vector<std::uint32_t>& triangles,
                     std::vector<Vec4>& tangents) {
    TangentWork work;
    computeTangents(positions, normals, uv, triangles, tangents, work);
}

void computeTangents(const std::vector<Vec3>& positions, const std::vector<Vec3>& normals,
                     const std::vector<Vec2>& uv, const std::vector<std::uint32_t>& triangles,
                     std::vector<Vec4>& tangents, TangentWork& work) {
    const size_t n = positions.size();
    std::vector<Vec3>& alongU = work.alongU;
    std::vector<Vec3>& alongV = work.alongV;
    // assign() zeroes the sums left by the previous call but keeps the memory already allocated.
    alongU.assign(n, Vec3(0.0f));
    alongV.assign(n, Vec3(0.0f));
    // With fewer UVs than vertices the sums stay zero, so each vertex gets a perpendicular
    // fallback tangent with w = +1.
    if (uv.size() >= n) {
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const std::uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
            if (a >= n || b >= n || c >= n) continue;
            Vec3 su, sv;
            if (!triangleTangentTerm(positions[a], positions[b], positions[c], uv[a], uv[b], uv[c],
                                     su, sv))
                continue;
            for (std::uint32_t i : {a, b, c}) {
                alongU[i] += su;
                alongV[i] += sv;
            }
        }
    }
    tangents.resize(n);
    for (size_t i = 0; i < n; ++i)
        tangents[i] = tangentFromSums(i < normals.size() ? normals[i] : kUp, alongU[i], alongV[i]);
}

// Solves the two edges for the change in position per unit of u and of v. Edges (2,0,0) and
// (0,0,2) with UV steps (0.5,0) and (0,1) give det 0.5, alongU (4,0,0) and alongV (0,0,2). On
// false the outputs are not written, so the caller must not use them.
bool triangleTangentTerm(const Vec3& pa, const Vec3& pb, const Vec3& pc, const Vec2& ua,
                         const Vec2& ub, const Vec2& uc, Vec3& alongU, Vec3& alongV) {
    const Vec3 e1 = pb - pa, e2 = pc - pa;
    const Vec2 d1 = ub - ua, d2 = uc - ua;
    const float det = d1.x * d2.y - d2.x * d1.y;
    if (std::fabs(det) < 1e-12f) return false;
    const float r = 1.0f / det;
    alongU = (e1 * d2.y - e2 * d1.y) * r;
    alongV = (e2 * d1.x - e1 * d2.x) * r;
    return true;
}

// Expects a unit normal, or the projection is wrong. For normal (0,1,0), alongU (3,1,0) and alongV
// (0,0,2), removing the part along the normal leaves (3,0,0), so the tangent is (1,0,0).
// cross(normal, tangent) is then (0,0,-1), which runs against alongV, so w is -1.
Vec4 tangentFromSums(const Vec3& normal, const Vec3& alongU, const Vec3& alongV) {
    // Gram-Schmidt: the part of the u direction that lies in the surface.
    Vec3 t = alongU - normal * glm::dot(normal, alongU);
    const float length = glm::length(t);
    t = length > 1e-8f ? t / length : anyPerpendicular(normal);
    const float w = glm::dot(glm::cross(normal, t), alongV) < 0.0f ? -1.0f : 1.0f;
    return Vec4(t, w);
}

}  // namespace clay
