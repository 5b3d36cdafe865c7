/*
 * Scales a skinned mesh across one axis by a curve: Init stores the positions and their extent
 * along that axis, and Deform writes every vertex from that stored copy, so repeated steps do not
 * build up.
 */
#include "wheel/skinned_mesh_flare_deformer.h"

#include <algorithm>

#include "platform/render/mesh_renderer.h"

namespace clay {

void SkinnedMeshFlareDeformer::Init() {
    auto* renderer = getComponent<SkinnedMeshRenderer>();
    mesh_ = renderer ? renderer->mesh : nullptr;
    original_ = mesh_ ? mesh_->vertices() : std::vector<Vec3>{};
    const int axis = static_cast<int>(DeformAxis);
    low_ = high_ = 0.0f;
    for (size_t i = 0; i < original_.size(); ++i) {
        const float v = original_[i][axis];
        // Starting from the first vertex measures the true extent: a mesh from 2 to 5 maps 2 to 0
        // and 5 to 1.
        low_ = i == 0 ? v : std::min(low_, v);
        high_ = i == 0 ? v : std::max(high_, v);
    }
}

void SkinnedMeshFlareDeformer::Deform() {
    // An empty or flat mesh has no extent to divide by.
    if (!mesh_ || !Refinecurve || high_ <= low_) return;
    if (static_cast<size_t>(mesh_->vertexCount()) != original_.size()) return;
    const int axis = static_cast<int>(DeformAxis);
    std::vector<Vec3>& out = mesh_->editVertices();
    for (size_t i = 0; i < original_.size(); ++i) {
        const Vec3 p = original_[i];
        const float along = (p[axis] - low_) / (high_ - low_);
        // A curve value of 1.4 with Multiplier 0.5 gives a scale of 1.2.
        const float scale = 1.0f + (Refinecurve->evaluate(along) - 1.0f) * Multiplier;
        Vec3 q = p * scale;
        // The product scaled all three coordinates, so the one along the axis is put back.
        q[axis] = p[axis];
        out[i] = q;
    }
}

}  // namespace clay
