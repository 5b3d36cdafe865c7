// Rays and planes in world space, for camera picking and touch planes.
#pragma once

#include <optional>

#include "platform/core/math.h"

namespace clay {

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};  // unit length when made by a camera or Ray::towards

    Vec3 getPoint(float distance) const { return origin + direction * distance; }
    // A ray from `from` through `to` (direction normalised).
    static Ray towards(const Vec3& from, const Vec3& to);
};

// The points p with dot(normal, p) + distance == 0.
struct Plane {
    Vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    Plane() = default;
    // The plane with this normal through this point (the normal is normalised).
    Plane(const Vec3& inNormal, const Vec3& point);

    float getDistanceToPoint(const Vec3& point) const { return glm::dot(normal, point) + distance; }
    // Distance along the ray to the plane, when the ray meets it in front of its origin.
    std::optional<float> raycast(const Ray& ray) const;
};

}  // namespace clay
