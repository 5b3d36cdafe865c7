#include "app/backdrop_framing.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace clay {

BackdropFit frameBackdrop(const BackdropView& view, Vec2 pictureSize) {
    const Vec3 look = view.target - view.eye;
    if (glm::length(look) < 1e-4f || pictureSize.x <= 0.0f || pictureSize.y <= 0.0f) return {};
    // Left-handed, +Z ahead: right is up × forward.
    const Vec3 forward = glm::normalize(look);
    const Vec3 sideways = glm::cross(Vec3(0.0f, 1.0f, 0.0f), forward);
    if (glm::length(sideways) < 1e-4f) return {};
    const Vec3 right = glm::normalize(sideways);
    const Vec3 up = glm::cross(forward, right);
    const float tanHalf = std::tan(glm::radians(view.fieldOfView) * 0.5f);

    // The cut's corners on the plane: a trapezoid, wider where its rays run further.
    auto onPlane = [&](float x, float y) -> std::optional<Vec3> {
        const Vec3 ray = forward + right * (x * tanHalf * view.aspect) + up * (y * tanHalf);
        if (std::abs(ray.z) < 1e-5f) return std::nullopt;
        const float t = (view.planeZ - view.eye.z) / ray.z;
        if (t <= 0.0f) return std::nullopt;
        return view.eye + ray * t;
    };
    const auto topLeft = onPlane(view.cut.x, view.cut.w),
               topRight = onPlane(view.cut.z, view.cut.w);
    auto lowLeft = onPlane(view.cut.x, view.cut.y), lowRight = onPlane(view.cut.z, view.cut.y);
    if (!topLeft || !topRight || !lowLeft || !lowRight) return {};
    // The floor hides what is under it: the sides end where they meet it.
    bool onFloor = false;
    auto cutAtFloor = [&](const Vec3& top, Vec3& low) {
        if (low.y >= view.floorY || top.y <= view.floorY) return;
        low = glm::mix(top, low, (top.y - view.floorY) / (top.y - low.y));
        onFloor = true;
    };
    cutAtFloor(*topLeft, *lowLeft);
    cutAtFloor(*topRight, *lowRight);
    float left = std::min({topLeft->x, lowLeft->x}),
          rightEdge = std::max({topRight->x, lowRight->x});
    float bottom = std::min({lowLeft->y, lowRight->y}), top = std::max({topLeft->y, topRight->y});
    left -= view.margin, rightEdge += view.margin, top += view.margin;
    if (!onFloor) bottom -= view.margin;  // the floor's edge stays where it is whatever the drift

    BackdropFit fit;
    fit.ok = true;
    BackdropPlacement& p = fit.placement;
    p.covered = {rightEdge - left, top - bottom};
    p.scale = std::max(p.covered.x / pictureSize.x, p.covered.y / pictureSize.y);
    p.centre = {(left + rightEdge) * 0.5f, (bottom + top) * 0.5f, view.planeZ};
    return fit;
}

}  // namespace clay
