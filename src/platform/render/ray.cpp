/*
 * Turns point pairs into unit rays and intersects rays with planes, falling back to kForward or
 * kUp where a zero-length vector cannot be normalised.
 */
#include "platform/render/ray.h"

#include <cmath>

namespace clay {

Ray Ray::towards(const Vec3& from, const Vec3& to) {
    const Vec3 d = to - from;
    const float length = glm::length(d);
    return Ray{from, length > 0.0f ? d / length : kForward};
}

Plane::Plane(const Vec3& inNormal, const Vec3& point) {
    const float length = glm::length(inNormal);
    normal = length > 0.0f ? inNormal / length : kUp;
    distance = -glm::dot(normal, point);
}

std::optional<float> Plane::raycast(const Ray& ray) const {
    const float facing = glm::dot(ray.direction, normal);
    if (std::fabs(facing) < 1e-8f) return std::nullopt;  // parallel
    // Solves dot(origin + t * direction, normal) + distance = 0 for t. From height 5 straight down
    // onto y = 0, facing is -1 and t is 5. For a direction that is not unit length, t counts
    // multiples of it.
    const float t = -(glm::dot(ray.origin, normal) + distance) / facing;
    if (t < 0.0f) return std::nullopt;
    return t;
}

}  // namespace clay
