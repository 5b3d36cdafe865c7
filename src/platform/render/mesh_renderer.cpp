/*
 * Bakes blend shapes on the CPU, only when a result is asked for. Setting a weight just raises a
 * version number; bakedVertices() and bakedNormals() each build a stamp of the mesh's identity,
 * its versions and the weights version, and bake again when it differs from the stamp of their
 * last bake. Positions and normals keep separate buffers and stamps, so one can be current while
 * the other is stale.
 */
#include "platform/render/mesh_renderer.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"

namespace clay {

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    const int count = mesh ? mesh->blendShapeCount() : 0;
    if (index < 0 || index >= count) {
        log::warning("SkinnedMeshRenderer on '" + name() + "': no blend shape " +
                     std::to_string(index) + " (the mesh has " + std::to_string(count) + ")");
        return;
    }
    // The list grows only to the highest index set: setting shape 3 on an empty list makes four
    // entries, the first three at 0.
    if (weights_.size() <= static_cast<size_t>(index))
        weights_.resize(static_cast<size_t>(index) + 1, 0.0f);
    // An unchanged weight must not raise the version, or both bakes would be redone for nothing.
    if (weights_[static_cast<size_t>(index)] == weight) return;
    weights_[static_cast<size_t>(index)] = weight;
    ++weightsVersion_;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= weights_.size()) return 0.0f;
    return weights_[static_cast<size_t>(index)];
}

bool SkinnedMeshRenderer::blends() const {
    if (!mesh || mesh->blendShapeCount() == 0) return false;
    // The list can be shorter than the shape count (weights never set) or longer (the mesh was
    // swapped for one with fewer shapes), so only the overlap is scanned.
    const size_t shapes = std::min(weights_.size(), static_cast<size_t>(mesh->blendShapeCount()));
    return std::any_of(weights_.begin(), weights_.begin() + static_cast<std::ptrdiff_t>(shapes),
                       [](float w) { return w != 0.0f; });
}

// Needs a non-null mesh. The size test turns down a buffer that does not yet hold the whole mesh,
// as before a first bake. The mesh is asked last, so `moved` stays empty when an earlier test
// fails.
bool SkinnedMeshRenderer::onlyVerticesMoved(const Stamp& now, const Stamp& baked, size_t bakedSize,
                                            size_t meshSize, VertexRanges& moved) const {
    // The same mesh, shapes and weights, a bake of the whole mesh, and ranged
    // changes since: only those ranges are baked again.
    return now.slot == baked.slot && now.generation == baked.generation &&
           now.shapes == baked.shapes && now.weights == baked.weights && bakedSize == meshSize &&
           mesh->vertexChangesSince(baked.vertices, moved);
}

const std::vector<Vec3>& SkinnedMeshRenderer::bakedVertices() const {
    static const std::vector<Vec3> kNone;
    if (!mesh) return kNone;
    const Stamp stamp{mesh->trackSlot(), mesh->trackGeneration(), mesh->vertexVersion(),
                      mesh->blendShapeVersion(), weightsVersion_};
    // The first call with a mesh always bakes: weightsVersion_ starts at 1 and a default stamp
    // holds 0.
    if (!(stamp == bakedStamp_)) {
        VertexRanges moved;
        if (onlyVerticesMoved(stamp, bakedStamp_, baked_.size(), mesh->vertices().size(), moved))
            mesh->applyBlendShapes(weights_, baked_, moved);
        else
            mesh->applyBlendShapes(weights_, baked_);
        bakedStamp_ = stamp;
    }
    return baked_;
}

const std::vector<Vec3>& SkinnedMeshRenderer::bakedNormals() const {
    static const std::vector<Vec3> kNone;
    if (!mesh) return kNone;
    // Returning here leaves the old bake and its stamp alone; the stamp still tells later whether
    // that bake can be used.
    if (!mesh->blendsNormals(weights_)) return mesh->normals();
    const Stamp stamp{mesh->trackSlot(), mesh->trackGeneration(), mesh->vertexVersion(),
                      mesh->blendShapeVersion(), weightsVersion_};
    if (!(stamp == bakedNormalsStamp_)) {
        VertexRanges moved;
        if (onlyVerticesMoved(stamp, bakedNormalsStamp_, bakedNormals_.size(),
                              mesh->normals().size(), moved))
            mesh->applyBlendShapeNormals(weights_, bakedNormals_, moved);
        else
            mesh->applyBlendShapeNormals(weights_, bakedNormals_);
        bakedNormalsStamp_ = stamp;
    }
    return bakedNormals_;
}

}  // namespace clay
