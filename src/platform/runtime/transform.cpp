/*
 * Works out world values by recursing through the parents, and turns world values given to the
 * setters back into local ones. Only local values are stored, so a change to a parent shows in its
 * children at the next read, and each read costs a walk up the chain.
 */
#include "platform/runtime/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/runtime/scene_object.h"

namespace clay {

Transform* Transform::parentTransform() const {
    SceneObject* parent = owner_->parent();
    return parent ? &parent->transform() : nullptr;
}

// The product is translation, rotation, scale, so a point is scaled first and moved last; another
// order would let the scale or rotation alter the offset.
Mat4 Transform::localMatrix() const {
    Mat4 m = glm::translate(Mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

Mat4 Transform::localToWorldMatrix() const {
    const Transform* parent = parentTransform();
    return parent ? parent->localToWorldMatrix() * localMatrix() : localMatrix();
}

Mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vec3 Transform::position() const {
    const Transform* parent = parentTransform();
    return parent ? parent->transformPoint(localPosition_) : localPosition_;
}

// With an unrotated parent at x = 10 and scale 2, world x = 12 is stored as local x = 1, which
// position() turns back into 12.
void Transform::setPosition(const Vec3& world) {
    const Transform* parent = parentTransform();
    localPosition_ = parent ? parent->inverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
    const Transform* parent = parentTransform();
    return parent ? parent->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const Quat& world) {
    const Transform* parent = parentTransform();
    // Undoes the parent's rotation on the left, matching the order in rotation(); normalising
    // keeps rounding errors from building up.
    localRotation_ = glm::normalize(parent ? glm::inverse(parent->rotation()) * world : world);
}

Vec3 Transform::lossyScale() const {
    const Transform* parent = parentTransform();
    return parent ? parent->lossyScale() * localScale_ : localScale_;
}

Vec3 Transform::transformPoint(const Vec3& local) const {
    return Vec3(localToWorldMatrix() * Vec4(local, 1.0f));
}

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
    return Vec3(worldToLocalMatrix() * Vec4(world, 1.0f));
}

Vec3 Transform::transformDirection(const Vec3& local) const {
    return rotation() * local;
}

// Uses rotation alone, so the parents' positions and scales do not change the vector's length.
Vec3 Transform::inverseTransformDirection(const Vec3& world) const {
    return glm::inverse(rotation()) * world;
}

void Transform::lookAt(const Vec3& worldPoint, const Vec3& worldUp) {
    const Vec3 direction = worldPoint - position();
    // A point at the pivot gives no direction to face, so the rotation is left as it is.
    if (glm::length(direction) < 1e-6f) return;
    setRotation(lookRotation(direction, worldUp));
}

}  // namespace clay
