/*
 * Moves the object a little each frame at a freshly drawn speed. update calls switchDirection once
 * x has passed limit, which flips all three direction flags and draws the next limit; onEnable
 * uses the same call to set up the first leg.
 */
#include "wheel/pottery_effect_animation.h"

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/runtime/transform.h"

namespace clay {

void PotteryEffectAnimation::onEnable() {
    transform().setLocalPosition(Vec3{0.0f});
    transform().setLocalRotation(Quat{1.0f, 0.0f, 0.0f, 0.0f});
    right = Random::coinFlip();
    up = Random::coinFlip();
    switchDirection();
}

void PotteryEffectAnimation::switchDirection() {
    right = !right;
    up = !up;
    rRight = !rRight;
    limit = Random::range(0.0f, 0.3f);
    // The limit lies on the side being approached: a draw of 0.2 becomes -0.2 when heading left.
    if (!right) limit = -limit;
}

void PotteryEffectAnimation::update() {
    float sx = Random::range(0.01f, 0.05f);
    float sy = Random::range(0.01f, 0.05f);
    if (!up) sy = -sy;
    const float x = transform().localPosition().x;
    if (right) {
        if (x > limit) switchDirection();
    } else {
        sx = -sx;
        if (x < limit) switchDirection();
    }
    const float dt = Time::deltaTime();
    transform().rotateLocal(Vec3{0.0f, 0.0f, dt * 2.5f * (rRight ? 1.0f : -1.0f)});
    transform().translate(Vec3{sx, sy, 0.0f} * (dt / 1.5f));
}

}  // namespace clay
