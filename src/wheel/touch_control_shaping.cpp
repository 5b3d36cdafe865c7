// Touch shaping: after all updates the first finger is cast onto the touch
// plane; its first moments decide between a height edit (a drag within 30
// degrees of straight up or down) and a wall edit, which moves the shape key
// nearest the finger's height in or out within its neighbour window, the
// keys beside it following with a share of its move.
#include <algorithm>
#include <cmath>

#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/runtime/transform.h"
#include "platform/ui/raycast.h"
#include "wheel/flare_deformer.h"
#include "wheel/shape_tangent_rule.h"
#include "wheel/touch_control.h"
#include "wheel/wall_edit.h"

namespace clay {
namespace {

// The angle between two directions in degrees; 0 when either has no length.
float angleDegrees(const Vec3& a, const Vec3& b) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (lengths < 1e-15f) return 0.0f;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

constexpr float kDecidingSeconds = 0.1f;
constexpr float kPricePerSecond = 2.0f;

}  // namespace

void TouchControl::lateUpdate() {
    if (ui::isAnyTouchOverGameObject() || ui::isPointerOverGameObject()) return;
    if (Input::touchCount() == 0) return;
    const Touch touch = Input::getTouch(0);
    const Vec3 point{touch.position, 0.0f};
    switch (touch.phase) {
        case TouchPhase::Began:
            InitTouch(point);
            break;
        case TouchPhase::Moved:
            OnUpdateTouch(point);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            selectedIndex = -1;
            break;
        case TouchPhase::Stationary:
            break;
    }
}

std::optional<Vec3> TouchControl::castOnPlane(Vec3 screenPoint) const {
    if (!mainCam) return std::nullopt;
    const Ray ray = mainCam->ScreenPointToRay(Vec2{screenPoint.x, screenPoint.y});
    const std::optional<float> distance = plane.raycast(ray);
    if (!distance) return std::nullopt;
    return ray.getPoint(*distance);
}

void TouchControl::InitTouch(Vec3 p) {
    oppositeDeforming = p.x > static_cast<float>(Screen::width() / 2);
    const std::optional<Vec3> point = castOnPlane(p);
    if (!point) return;
    initTouchPosition = *point;
    SetSelectIndex(*point);
    currentDelayTime = 0.0f;
    previousPosition = *point;
}

void TouchControl::SetSelectIndex(Vec3 w) {
    const std::shared_ptr<KeyedCurve>& curve = shapeCurve();
    if (!curve) return;
    const float r =
        (w.y - flareDeformer->transform().position().y) / kReferenceHeight / heightFactor();
    if (!(r <= 1.25f && r >= -0.15f)) return;  // also when r is not a number
    selectedIndex = nearestKeyIndex(curve->keys(), r);
}

void TouchControl::OnUpdateTouch(Vec3 p) {
    const float dt = Time::deltaTime();
    currentDelayTime += dt;
    const std::optional<Vec3> point = castOnPlane(p);
    if (!point) return;
    currentPosition = *point;
    const Vec3 delta = currentPosition - previousPosition;
    const Vec3 total = currentPosition - initTouchPosition;

    if (glm::length(total) < distanceTouchDetection && currentDelayTime < kDecidingSeconds) {
        const float angle = angleDegrees(total, transform().up());
        scalingMode = angle < 30.0f || angle > 150.0f;
        return;
    }

    SetSelectIndex(currentPosition);
    // Crossing the middle of the screen moves the anchor; total keeps its value for this frame.
    const float half = static_cast<float>(Screen::width() / 2);
    if (p.x > half && !oppositeDeforming) {
        oppositeDeforming = true;
        initTouchPosition = currentPosition;
    } else if (p.x <= half && oppositeDeforming) {
        oppositeDeforming = false;
        initTouchPosition = currentPosition;
    }

    // A finger far off the screen (or at no number at all) changes nothing
    // that a save keeps: the lump and the height stay numbers in their ranges.
    if (const float wear = kLumpWearPerUnit * glm::length(delta); std::isfinite(wear))
        currentDeformed -= wear;
    setLumpWeight(std::clamp(currentDeformed, 0.0f, 100.0f));

    if (scalingMode) {
        if (const float height = heightFactor() + delta.y / 25.0f; std::isfinite(height))
            setHeightFactor(std::clamp(height, scalingLimits.x, scalingLimits.y));
        estimatedPrice += kPricePerSecond * dt;
        previousPosition = currentPosition;
        return;
    }
    wallEdit(delta, total);
}

void TouchControl::wallEdit(Vec3 delta, Vec3 total) {
    delta.y = 0.0f;
    total.y = 0.0f;
    // Out of reach: previousPosition stays, so the movement adds up until the finger is back.
    if (glm::length(total) > rangeEffect) return;
    const float dt = Time::deltaTime();
    estimatedPrice += kPricePerSecond * dt;
    // On the right half of the screen a movement toward +x is outward, on the left toward -x.
    const float dx = delta.x * (oppositeDeforming ? 1.0f : -1.0f);
    if (selectedIndex == -1) return;

    const std::shared_ptr<KeyedCurve>& curve = shapeCurve();
    if (!curve || selectedIndex < 0 || selectedIndex >= curve->keyCount()) return;
    std::vector<Keyframe>& keys = editedKeys_;
    keys.assign(curve->keys().begin(), curve->keys().end());
    const size_t k = static_cast<size_t>(selectedIndex);
    const float moved =
        movedKeyValue(keys, k, dx, dt, {xAxisLimits, maxInnerDeltaDistance, touchEffectMultiplier});
    followSelectedKey(keys, k, moved - keys[k].value);
    keys[k].value = moved;
    applyFullTangentRule(keys, xAxisLimits);
    curve->copyKeys(keys);
    previousPosition = currentPosition;
}

}  // namespace clay
