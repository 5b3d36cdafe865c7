// The transform of a scene object: local position, rotation and scale, with
// world values through the parent chain. Left-handed, +Y up, +Z forward; see
// core/math.h. World values are computed on demand from the chain.
#pragma once

#include "platform/core/math.h"

namespace clay {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}

    const Vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vec3& p) { localPosition_ = p; }
    const Quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const Quat& q) { localRotation_ = glm::normalize(q); }
    const Vec3& localScale() const { return localScale_; }
    void setLocalScale(const Vec3& s) { localScale_ = s; }
    Vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
    void setLocalEulerAngles(const Vec3& degrees) { localRotation_ = quatFromEuler(degrees); }

    Vec3 position() const;
    void setPosition(const Vec3& world);
    Quat rotation() const;
    void setRotation(const Quat& world);
    Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
    void setEulerAngles(const Vec3& degrees) { setRotation(quatFromEuler(degrees)); }
    // World scale as the product of the chain's scales (ignores skew).
    Vec3 lossyScale() const;

    Mat4 localMatrix() const;
    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;
    Vec3 transformPoint(const Vec3& local) const;
    Vec3 inverseTransformPoint(const Vec3& world) const;
    Vec3 transformDirection(const Vec3& local) const;  // rotation only
    Vec3 inverseTransformDirection(const Vec3& world) const;

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 right() const { return rotation() * kRight; }

    void translate(const Vec3& worldDelta) { setPosition(position() + worldDelta); }
    // Turns about the object's own axes by Euler degrees (Z, X, then Y).
    void rotateLocal(const Vec3& degrees) {
        setLocalRotation(localRotation_ * quatFromEuler(degrees));
    }
    // Turns about the object's own up axis.
    void turnAboutUp(float degrees) { setLocalRotation(localRotation_ * angleAxis(degrees, kUp)); }
    // Turns about a world axis through the object's pivot.
    void rotateWorld(float degrees, const Vec3& worldAxis) {
        setRotation(angleAxis(degrees, worldAxis) * rotation());
    }
    // Points forward (+Z) at a world point, keeping up as near worldUp as it can.
    void lookAt(const Vec3& worldPoint, const Vec3& worldUp = kUp);

private:
    Transform* parentTransform() const;

    SceneObject* owner_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale_{1.0f};
};

}  // namespace clay
