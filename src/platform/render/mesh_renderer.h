// Mesh renderers: a shared mesh drawn with a shared material at the object's
// transform. Switching a renderer off (setEnabled(false)) stops the drawing
// and leaves the object, its children and its other components alone.
//
// SkinnedMeshRenderer adds blend-shape weights of its own (0 to 100 each), so
// two renderers of one mesh can show it with different weights; the blend is
// done on the CPU, on top of whatever the mesh's vertices are at the time.
// Without blend shapes, or with every weight at 0, it draws like MeshRenderer.
// The bake follows the mesh's ranged changes: when only some vertices moved
// since the last bake (and the weights and shapes did not change), only those
// are baked again.
// getComponent<MeshRenderer>() also finds a SkinnedMeshRenderer.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/render_component.h"

namespace clay {

class MeshRenderer : public RenderComponent {
public:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    // Blended surfaces draw in ascending order, far to near within one order.
    int sortingOrder = 0;

    RenderKind renderKind() const override { return RenderKind::Mesh; }
    // True when the drawn positions differ from the mesh's own (blend shapes in use).
    virtual bool blends() const { return false; }
};

class SkinnedMeshRenderer : public MeshRenderer {
public:
    // An index outside the mesh's blend shapes is refused with a warning.
    void SetBlendShapeWeight(int index, float weight);
    // 0 for a shape whose weight was never set (or an index outside the mesh).
    float GetBlendShapeWeight(int index) const;
    const std::vector<float>& blendShapeWeights() const { return weights_; }
    std::uint64_t weightsVersion() const { return weightsVersion_; }

    bool blends() const override;
    // The mesh's vertices with the blend shapes applied at the current weights.
    const std::vector<Vec3>& bakedVertices() const;
    // The mesh's normals with the shapes' normal offsets applied (the mesh's own
    // normals when no weighted shape offsets them).
    const std::vector<Vec3>& bakedNormals() const;

private:
    std::vector<float> weights_;
    std::uint64_t weightsVersion_ = 1;
    mutable std::vector<Vec3> baked_;
    struct Stamp {
        std::uint32_t slot = 0, generation = 0;  // which mesh (a freed mesh's address may return)
        std::uint64_t vertices = 0, shapes = 0, weights = 0;  // normals count as vertices
        bool operator==(const Stamp&) const = default;
    };
    bool onlyVerticesMoved(const Stamp& now, const Stamp& baked, size_t bakedSize, size_t meshSize,
                           VertexRanges& moved) const;
    mutable Stamp bakedStamp_;
    mutable std::vector<Vec3> bakedNormals_;
    mutable Stamp bakedNormalsStamp_;
};

}  // namespace clay
