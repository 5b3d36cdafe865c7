// Picking rays against the colliders of the current runtime's scene: every
// enabled collider on an object active in hierarchy, walked from the
// runtime's roots at each call. The nearest hit within maxDistance wins; a
// collider the ray starts inside is not hit. The hit's collider and object
// are live for the rest of the frame (destruction waits for its end).
#pragma once

#include <limits>
#include <optional>

#include "platform/core/math.h"
#include "platform/render/ray.h"

namespace clay {

class Collider;
class Runtime;
class SceneObject;

struct RaycastHit {
    Vec3 point{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f};  // world space, unit length
    float distance = 0.0f;          // world units along the ray
    Collider* collider = nullptr;
    SceneObject* object = nullptr;
};

namespace physics {

std::optional<RaycastHit> raycast(const Ray& ray,
                                  float maxDistance = std::numeric_limits<float>::infinity());
// The same over a given runtime's scene.
std::optional<RaycastHit> raycast(Runtime& runtime, const Ray& ray,
                                  float maxDistance = std::numeric_limits<float>::infinity());

}  // namespace physics
}  // namespace clay
