/*
 * Finds where a ray enters a box or a capsule, in the shape's own space. The box is cut as three
 * pairs of parallel planes; the capsule is an open cylinder plus a sphere at each end, with the
 * nearest hit winning. Directions need not be unit length: t counts in lengths of the direction
 * given. Rays that start inside or point away find nothing.
 */
#include "platform/render/collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace clay {
namespace {
// Where a ray first meets a sphere from outside.
std::optional<float> hitSphere(const Ray& ray, const Vec3& centre, float radius) {
    // Solves a*t^2 + 2*b*t + c = 0, taking the smaller root as the entry. From (0, 0, -5) along +Z
    // at a sphere of radius 0.5 round the origin: a = 1, b = -5, c = 24.75, disc = 0.25, so t =
    // 4.5.
    const Vec3 oc = ray.origin - centre;
    const float a = glm::dot(ray.direction, ray.direction);
    const float b = glm::dot(oc, ray.direction);
    const float c = glm::dot(oc, oc) - radius * radius;
    if (c <= 0.0f) return std::nullopt;  // inside
    const float disc = b * b - a * c;
    if (disc < 0.0f || a <= 0.0f) return std::nullopt;
    const float t = (-b - std::sqrt(disc)) / a;
    if (t < 0.0f) return std::nullopt;
    return t;
}
}  // namespace

std::optional<LocalHit> BoxCollider::raycastLocal(const Ray& ray) const {
    // A negative size works like a positive one, which keeps lo below hi as the tests below need.
    const Vec3 half = glm::abs(size) * 0.5f;
    const Vec3 lo = center - half, hi = center + half;
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    int nearAxis = -1;
    float nearSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis], d = ray.direction[axis];
        if (std::fabs(d) < 1e-12f) {
            // A ray parallel to this pair of planes never crosses them, so it misses if it starts
            // outside and is otherwise left to the other axes.
            if (o < lo[axis] || o > hi[axis]) return std::nullopt;
            continue;
        }
        float t0 = (lo[axis] - o) / d, t1 = (hi[axis] - o) / d;
        float sign = -1.0f;  // entering through the low face
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        // The ray is inside the box only once it has entered on every axis, so the latest entry
        // counts and its axis gives the normal. For a unit box at the origin and a ray from (0, 0,
        // -5) along +Z, Z gives 4.5 to 5.5 and the normal (0, 0, -1).
        if (t0 > tNear) {
            tNear = t0;
            nearAxis = axis;
            nearSign = sign;
        }
        tFar = std::min(tFar, t1);
        if (tNear > tFar) return std::nullopt;
    }
    if (nearAxis < 0 || tNear < 0.0f) return std::nullopt;  // inside, or behind the origin
    LocalHit hit;
    hit.t = tNear;
    hit.normal = Vec3(0.0f);
    hit.normal[nearAxis] = nearSign;
    return hit;
}

std::optional<LocalHit> CapsuleCollider::raycastLocal(const Ray& ray) const {
    const int axisIndex = std::clamp(direction, 0, 2);
    Vec3 axis(0.0f);
    axis[axisIndex] = 1.0f;
    const float r = std::fabs(radius);
    // A height below twice the radius leaves no straight part, and the capsule becomes a sphere.
    const float halfSegment = std::max(0.0f, height * 0.5f - r);
    const Vec3 a = center - axis * halfSegment, b = center + axis * halfSegment;

    // Inside: the distance to the segment is within the radius.
    const float along = std::clamp(glm::dot(ray.origin - a, axis), 0.0f, 2.0f * halfSegment);
    if (glm::length(ray.origin - (a + axis * along)) <= r) return std::nullopt;

    std::optional<float> best;
    // The side: solve for the infinite cylinder, keep hits between the ends.
    const Vec3 o = ray.origin - a;
    const Vec3 dPerp = ray.direction - axis * glm::dot(ray.direction, axis);
    const Vec3 oPerp = o - axis * glm::dot(o, axis);
    const float qa = glm::dot(dPerp, dPerp);
    // A ray along the axis has no sideways part and can only enter through the ends.
    if (qa > 1e-12f) {
        const float qb = glm::dot(oPerp, dPerp);
        const float qc = glm::dot(oPerp, oPerp) - r * r;
        const float disc = qb * qb - qa * qc;
        if (disc >= 0.0f) {
            const float t = (-qb - std::sqrt(disc)) / qa;
            const float h = glm::dot(o + ray.direction * t, axis);
            if (t >= 0.0f && h >= 0.0f && h <= 2.0f * halfSegment) best = t;
        }
    }
    for (const Vec3& end : {a, b}) {
        // The whole sphere is tested, though half of it lies within the cylinder. A hit on that
        // half comes after the ray has entered elsewhere, so taking the smallest t discards it.
        const auto t = hitSphere(ray, end, r);
        if (t && (!best || *t < *best)) best = t;
    }
    if (!best) return std::nullopt;
    const Vec3 point = ray.getPoint(*best);
    const float h = std::clamp(glm::dot(point - a, axis), 0.0f, 2.0f * halfSegment);
    // The normal points from the nearest point of the middle segment to the hit, which suits both
    // the side and the round ends.
    const Vec3 outward = point - (a + axis * h);
    const float length = glm::length(outward);
    // With a zero radius the hit can lie on the segment itself, leaving nothing to normalise, so
    // the axis is used.
    return LocalHit{*best, length > 0.0f ? outward / length : axis};
}

}  // namespace clay
