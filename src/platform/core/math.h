// Small maths helpers on top of GLM. The world is left-handed: +X right, +Y up,
// +Z forward (away from a camera with no rotation). Angles in the game's
// interfaces are degrees; Euler angles apply Z, then X, then Y.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace clay {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};

inline float clamp01(float x) {
    return x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x);
}
inline float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
inline float lerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec3 lerp(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * clamp01(t);
}
// Quintic smoothstep 6x^5 - 15x^4 + 10x^3 on x clamped to 0..1.
inline float smootherStep(float x) {
    x = clamp01(x);
    return x * x * x * (x * (x * 6.0f - 15.0f) + 10.0f);
}

// Rotation from Euler angles in degrees (Z first, then X, then Y).
Quat quatFromEuler(const Vec3& degrees);
// Euler angles in degrees, each in [0, 360), that quatFromEuler turns back into `q`.
Vec3 eulerFromQuat(const Quat& q);
Quat angleAxis(float degrees, const Vec3& axis);
// Rotation whose forward (+Z) points along `forward` and whose up is as near `up` as it can be.
Quat lookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat slerp(const Quat& a, const Quat& b, float t);

}  // namespace clay
