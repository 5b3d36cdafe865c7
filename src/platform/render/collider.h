// Colliders for picking: shapes in their object's local space, moved, turned
// and scaled with it. A collider takes part in raycasts while it is enabled
// and its object is active in hierarchy. They are not a physics engine:
// nothing collides with anything, rays only find them (physics.h).
#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/render/ray.h"
#include "platform/runtime/component.h"

namespace clay {

struct LocalHit {
    float t = 0.0f;  // along the local ray, in units of its direction
    Vec3 normal{0.0f, 1.0f, 0.0f};
};

class Collider : public Component {
public:
    // Where a ray in the collider's local space first enters the shape (t >= 0).
    // A ray that starts inside finds nothing.
    virtual std::optional<LocalHit> raycastLocal(const Ray& localRay) const = 0;
};

class BoxCollider : public Collider {
public:
    Vec3 center{0.0f};
    Vec3 size{1.0f};

    std::optional<LocalHit> raycastLocal(const Ray& localRay) const override;
};

// A cylinder of `radius` with round ends, `height` long from end to end
// (at least 2 x radius) along local X, Y or Z (direction 0, 1 or 2).
class CapsuleCollider : public Collider {
public:
    Vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    std::optional<LocalHit> raycastLocal(const Ray& localRay) const override;
};

}  // namespace clay
