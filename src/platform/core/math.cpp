/*
 * Converts between Euler degrees, axis angles, directions and quaternions, with GLM working in
 * radians underneath. quatFromEuler and eulerFromQuat depend on the same rotation order, so
 * changing one means changing the other.
 */
#include "platform/core/math.h"

#include <cmath>

namespace clay {
namespace {
float wrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    // fmod keeps the sign, so -90 arrives here as -90 and becomes 270.
    if (d < 0.0f) d += 360.0f;
    // A tiny negative angle plus 360 rounds to exactly 360 in float; this brings it to 0.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

Quat angleAxis(float degrees, const Vec3& axis) {
    // The axis may have any length except zero, which cannot be normalized.
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat quatFromEuler(const Vec3& degrees) {
    const Quat qx = angleAxis(degrees.x, kRight);
    const Quat qy = angleAxis(degrees.y, kUp);
    const Quat qz = angleAxis(degrees.z, kForward);
    return qy * qx * qz;
}

Vec3 eulerFromQuat(const Quat& qIn) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
    // m = Ry * Rx * Rz; m[col][row] in GLM.
    const float sinX = -m[2][1];
    float x, y, z;
    // Near 90 degrees of X (0.9999 is about 89.2) both atan2 calls would get arguments close to
    // zero.
    if (std::fabs(sinX) < 0.9999f) {
        x = std::asin(sinX);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold Z into Y.
        x = sinX > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)),
            wrapDegrees(glm::degrees(z))};
}

Quat lookRotation(const Vec3& forwardIn, const Vec3& upIn) {
    const float len = glm::length(forwardIn);
    if (len < 1e-6f) return Quat(1, 0, 0, 0);
    const Vec3 forward = forwardIn / len;
    Vec3 right = glm::cross(upIn, forward);
    // An up parallel to forward leaves no right vector, so another axis stands in.
    if (glm::length(right) < 1e-6f)
        right = glm::cross(std::fabs(forward.y) < 0.99f ? kUp : kForward, forward);
    right = glm::normalize(right);
    const Vec3 up = glm::cross(forward, right);
    glm::mat3 m(right, up, forward);
    return glm::normalize(glm::quat_cast(m));
}

Quat slerp(const Quat& a, const Quat& b, float t) {
    return glm::slerp(a, b, clamp01(t));
}

}  // namespace clay
