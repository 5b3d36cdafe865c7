// The GPU side of meshes: one vertex array (interleaved position, normal, uv,
// tangent) and one index buffer per mesh, uploaded at the first draw after a
// change (tangents are computed from the UVs at that moment, in buffers the
// cache keeps). An upload is whole unless the mesh tells that only some
// ranges of vertices moved since the entry's last upload (same mesh,
// triangles, vertex count and blend): then only those vertices and their
// triangle neighbours get their tangents again (tangent_update.h, the same
// bits as the whole pass) and only they are sent, range by range. A mesh
// renderer that blends shapes gets buffers of its own, keyed by the renderer,
// because its positions are its own; every other renderer of a mesh shares
// the mesh's buffers. collect() deletes the buffers of meshes and renderers
// that have gone, and of entries no draw has used for a while.
// Needs the GL context current; main thread only.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/gl.h"
#include "platform/render/mesh.h"
#include "platform/render/tangent_update.h"

namespace clay {
class MeshRenderer;
}

namespace clay::gl {

struct GpuMesh {
    VertexArray vertexArray;
    Buffer vertices;
    Buffer indices;
    GLsizei indexCount = 0;
};

class MeshCache {
public:
    MeshCache() = default;
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // Buffers holding what the renderer draws now; null when there is nothing to draw.
    const GpuMesh* prepare(const MeshRenderer& renderer, std::int64_t frame);
    // Drops entries whose owner has gone or that no frame used since `frame - keepFrames`.
    void collect(std::int64_t frame, std::int64_t keepFrames = 300);
    void clear() { entries_.clear(); }

    // Uploads, whole or partial, and the vertices they sent, since the cache was made.
    int uploads() const { return uploads_; }
    std::uint64_t uploadedVertices() const { return uploadedVertices_; }
    size_t size() const { return entries_.size(); }

private:
    struct Stamp {
        std::uint32_t meshSlot = 0, meshGeneration = 0;
        std::uint64_t vertices = 0, triangles = 0, shapes = 0, weights = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Entry {
        std::uint32_t ownerSlot = 0, ownerGeneration = 0;
        GpuMesh gpu;
        Stamp stamp;
        bool drawable = false;
        std::int64_t lastUsed = 0;
        // The triangles last found to lie within the vertices: checked again
        // only when the triangles or the vertex count change.
        std::uint32_t checkedMeshSlot = 0, checkedMeshGeneration = 0;
        std::uint64_t checkedTriangles = 0;
        size_t checkedVertexCount = 0;
        // The vertex count of the last drawable upload, and the lists for
        // tangents of only the vertices near a change (built at the first partial upload).
        size_t sentVertexCount = 0;
        TangentUpdate tangentUpdate;
    };
    bool upload(Entry& entry, const MeshRenderer& renderer);
    // Sends only what moved since the entry's upload; false when the whole must go.
    bool uploadChanged(Entry& entry, const MeshRenderer& renderer, const Stamp& stamp);

    std::unordered_map<std::uint64_t, Entry> entries_;
    int uploads_ = 0;
    std::uint64_t uploadedVertices_ = 0;
    // Kept from upload to upload, so an upload allocates nothing.
    std::vector<float> scratch_;
    std::vector<Vec4> tangents_;
    TangentWork tangentWork_;
};

}  // namespace clay::gl
