/*
 * Keeps vertex and index buffers on the GPU in step with the meshes being drawn. prepare() finds
 * the entry of the mesh, or of the renderer if it blends shapes, and compares version stamps;
 * equal stamps send nothing. Otherwise uploadChanged() tries to send only the moved vertices, and
 * upload() sends the whole mesh when that is refused. Both work through scratch_ and tangents_,
 * which hold data for one upload at a time.
 */
#include "platform/render/gl_mesh_cache.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"

namespace clay::gl {
namespace {
constexpr int kFloatsPerVertex = 12;  // position 3, normal 3, uv 2, tangent 4

// The slot fills the high 32 bits and the generation the low 32, so different pairs never share a
// key: slot 3, generation 2 gives 3 * 2^32 + 2.
std::uint64_t keyOf(std::uint32_t slot, std::uint32_t generation) {
    return (static_cast<std::uint64_t>(slot) << 32) | generation;
}

// Acts on the bound vertex array and the bound GL_ARRAY_BUFFER, so both must be bound first. With
// 4-byte floats the stride is 48 bytes and the attributes start at bytes 0, 12, 24 and 32.
// Locations 0 to 3 must match those in the shaders.
void describeLayout() {
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    const auto at = [](int floats) {
        return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(floats * sizeof(float)));
    };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(3));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(6));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, at(8));
}

// Vertex i's twelve floats; missing normals and UVs read as up and zero.
void interleave(float* v, size_t i, const std::vector<Vec3>& positions,
                const std::vector<Vec3>& normals, const std::vector<Vec2>& uv, const Vec4& t) {
    const Vec3 normal = i < normals.size() ? normals[i] : kUp;
    const Vec2 texcoord = i < uv.size() ? uv[i] : Vec2(0.0f);
    const Vec3& p = positions[i];
    v[0] = p.x, v[1] = p.y, v[2] = p.z;
    v[3] = normal.x, v[4] = normal.y, v[5] = normal.z;
    v[6] = texcoord.x, v[7] = texcoord.y;
    v[8] = t.x, v[9] = t.y, v[10] = t.z, v[11] = t.w;
}
}  // namespace

// Sends all vertices again. Returns false, leaving the entry undrawn, when the mesh is empty, an
// index is out of range or GL reports an error.
bool MeshCache::upload(Entry& entry, const MeshRenderer& renderer) {
    const Mesh& mesh = *renderer.mesh;
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    const std::vector<Vec3>& positions =
        skinned && renderer.blends() ? skinned->bakedVertices() : mesh.vertices();
    const auto& triangles = mesh.triangles();
    const size_t n = positions.size();
    if (n == 0 || triangles.empty()) return false;
    // The scan over all indices runs only when the mesh, its triangles or the vertex count differ
    // from the last check that passed. An index of n or more would make the draw read past the
    // vertex buffer.
    if (entry.checkedMeshSlot != mesh.trackSlot() ||
        entry.checkedMeshGeneration != mesh.trackGeneration() ||
        entry.checkedTriangles != mesh.triangleVersion() || entry.checkedVertexCount != n) {
        if (std::any_of(triangles.begin(), triangles.end(),
                        [n](std::uint32_t i) { return i >= n; })) {
            log::warning("Mesh '" + mesh.name + "' has triangles beyond its " + std::to_string(n) +
                         " vertices; not drawn");
            // Versions start at 1, so 0 matches no mesh and the next upload scans again.
            entry.checkedTriangles = 0;
            return false;
        }
        entry.checkedMeshSlot = mesh.trackSlot();
        entry.checkedMeshGeneration = mesh.trackGeneration();
        entry.checkedTriangles = mesh.triangleVersion();
        entry.checkedVertexCount = n;
    }

    std::vector<Vec4>& tangents = tangents_;
    const std::vector<Vec3>& normals =
        skinned && renderer.blends() ? skinned->bakedNormals() : mesh.normals();
    computeTangents(positions, normals, mesh.uv(), triangles, tangents, tangentWork_);
    scratch_.resize(n * kFloatsPerVertex);
    const auto& uv = mesh.uv();
    for (size_t i = 0; i < n; ++i)
        interleave(scratch_.data() + i * kFloatsPerVertex, i, positions, normals, uv, tangents[i]);

    GpuMesh& gpu = entry.gpu;
    const bool fresh = !gpu.vertexArray;
    if (fresh) {
        gpu.vertexArray = makeVertexArray();
        gpu.vertices = makeBuffer();
        gpu.indices = makeBuffer();
    }
    glBindVertexArray(gpu.vertexArray.get());
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)),
                 scratch_.data(), GL_DYNAMIC_DRAW);
    // The vertex array remembers the buffer name and offsets, and glBufferData keeps the name, so
    // one description lasts for the entry's life.
    if (fresh) describeLayout();
    // This binding is stored in the bound vertex array, so it must come before
    // glBindVertexArray(0).
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.get());
    if (fresh || entry.stamp.triangles != mesh.triangleVersion() ||
        gpu.indexCount != static_cast<GLsizei>(triangles.size())) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(triangles.size() * sizeof(std::uint32_t)),
                     triangles.data(), GL_STATIC_DRAW);
    }
    gpu.indexCount = static_cast<GLsizei>(triangles.size());
    glBindVertexArray(0);
    ++uploads_;
    uploadedVertices_ += n;
    entry.sentVertexCount = n;
    return checkGl("uploading mesh '" + mesh.name + "'");
}

// False means nothing was sent and upload() must run; true means the entry is up to date or its GL
// check has set drawable.
bool MeshCache::uploadChanged(Entry& entry, const MeshRenderer& renderer, const Stamp& stamp) {
    if (!entry.drawable || entry.sentVertexCount == 0) return false;
    // Puts the new vertex version into a copy of the old stamp: if the two are then equal, nothing
    // but the vertices changed.
    Stamp sameVertices = entry.stamp;
    sameVertices.vertices = stamp.vertices;
    if (!(sameVertices == stamp)) return false;
    const Mesh& mesh = *renderer.mesh;
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    const bool own = skinned && renderer.blends();
    const std::vector<Vec3>& positions = own ? skinned->bakedVertices() : mesh.vertices();
    const size_t n = positions.size();
    if (n != entry.sentVertexCount) return false;
    VertexRanges moved;
    if (!mesh.vertexChangesSince(entry.stamp.vertices, moved)) return false;

    // With the mesh's blend unchanged, the blended arrays moved where the mesh's own did.
    const std::vector<Vec3>& normals = own ? skinned->bakedNormals() : mesh.normals();
    const auto& uv = mesh.uv();
    const auto& triangles = mesh.triangles();
    TangentUpdate& tangents = entry.tangentUpdate;
    // The neighbour lists depend on the triangles and vertex count, not on positions, so they
    // survive from one partial upload to the next.
    if (!tangents.builtFor(mesh.trackSlot(), mesh.trackGeneration(), mesh.triangleVersion(), n))
        tangents.build(triangles, n, mesh.trackSlot(), mesh.trackGeneration(),
                       mesh.triangleVersion());
    // A moved vertex also changes the tangents of vertices it shares triangles with, so those are
    // sent too. With 1000 vertices, 500 reached still go in parts and 501 make the upload whole.
    const VertexRanges reached = tangents.reach(moved);
    // Past half the mesh the whole pass is the cheaper way to the same bits.
    if (reached.covered() > n / 2) return false;
    if (reached.empty()) return true;

    tangents.tangentsOf(reached, positions, normals, uv, triangles, tangents_);
    scratch_.resize(n * kFloatsPerVertex);
    glBindBuffer(GL_ARRAY_BUFFER, entry.gpu.vertices.get());
    // tangents_ is packed across all ranges, so k runs on, while scratch_ is filled from its start
    // for each range. For ranges [2, 4) and [10, 11), k is 0, 1, then 2, and the writes are 96
    // bytes at offset 96 and 48 bytes at offset 480.
    size_t k = 0;
    for (const VertexRange& r : reached) {
        for (std::uint32_t i = r.begin; i < r.end; ++i, ++k)
            interleave(scratch_.data() + (i - r.begin) * kFloatsPerVertex, i, positions, normals,
                       uv, tangents_[k]);
        constexpr GLsizeiptr kVertexBytes = kFloatsPerVertex * sizeof(float);
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(r.begin) * kVertexBytes,
                        static_cast<GLsizeiptr>(r.end - r.begin) * kVertexBytes, scratch_.data());
    }
    ++uploads_;
    uploadedVertices_ += reached.covered();
    entry.drawable = checkGl("uploading the moved vertices of a mesh");
    return true;
}

// The pointer stays valid while its entry lives, even as other entries are added, because
// unordered_map does not move its elements; collect() and clear() can end it.
const GpuMesh* MeshCache::prepare(const MeshRenderer& renderer, std::int64_t frame) {
    if (!renderer.mesh) return nullptr;
    const Mesh& mesh = *renderer.mesh;
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    const bool own = skinned && renderer.blends();
    // A blending renderer has positions of its own, so it owns its entry; the others share the
    // entry of the mesh.
    const Trackable& owner = own ? static_cast<const Trackable&>(renderer) : mesh;
    Stamp stamp{mesh.trackSlot(),
                mesh.trackGeneration(),
                mesh.vertexVersion(),
                mesh.triangleVersion(),
                0,
                0};
    if (own) {
        // Shared entries leave both at 0, so a blend change does not make them upload again.
        stamp.shapes = mesh.blendShapeVersion();
        stamp.weights = skinned->weightsVersion();
    }
    Entry& entry = entries_[keyOf(owner.trackSlot(), owner.trackGeneration())];
    entry.ownerSlot = owner.trackSlot();
    entry.ownerGeneration = owner.trackGeneration();
    entry.lastUsed = frame;
    // A new entry's stamp is all zeros, which no mesh has (versions start at 1).
    if (!(entry.stamp == stamp)) {
        if (!uploadChanged(entry, renderer, stamp)) entry.drawable = upload(entry, renderer);
        // Stored only after the upload, because both upload methods compare with the old stamp. It
        // is stored after a failure as well, so an undrawable mesh is tried again only once it
        // changes.
        entry.stamp = stamp;
    }
    return entry.drawable ? &entry.gpu : nullptr;
}

void MeshCache::collect(std::int64_t frame, std::int64_t keepFrames) {
    std::erase_if(entries_, [&](const auto& item) {
        const Entry& e = item.second;
        // With keepFrames 300, an entry last used in frame 100 is kept in frame 400 and dropped in
        // frame 401. Erasing it deletes its GL names.
        return Trackable::lookup(e.ownerSlot, e.ownerGeneration) == nullptr ||
               frame - e.lastUsed > keepFrames;
    });
}

}  // namespace clay::gl
