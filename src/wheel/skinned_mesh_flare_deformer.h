// A general flare for any skinned mesh: along the chosen axis DeformAxis the
// mesh's own extent is normalised to 0..1, and the two coordinates across the
// axis are scaled by 1 + (curve value - 1) x Multiplier at each vertex's place
// along it. Re-applied every physics step from the positions read at Init.
// The wheel does not use it (its bodies have the FlareDeformer); it is here
// for props that want a flare along another axis.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/keyed_curve.h"
#include "platform/core/math.h"
#include "platform/render/mesh.h"
#include "platform/runtime/component.h"

namespace clay {

class SkinnedMeshFlareDeformer : public Component {
public:
    enum class Axis { X, Y, Z };

    Axis DeformAxis = Axis::Y;
    float Multiplier = 1.0f;
    std::shared_ptr<KeyedCurve> Refinecurve;  // scene-set; nothing is deformed without it

    // Reads the mesh of the skinned renderer on this object.
    void Init();
    void Deform();

protected:
    void start() override { Init(); }
    void fixedUpdate() override { Deform(); }

private:
    std::shared_ptr<Mesh> mesh_;
    std::vector<Vec3> original_;
    float low_ = 0.0f, high_ = 0.0f;
};

}  // namespace clay
