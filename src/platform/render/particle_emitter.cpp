/*
 * Releases, moves and retires particles in world space. update() hands the frame time to
 * simulate(), which ages and moves the living, drops the expired and then releases new ones
 * through emit() and spawnOne(), so a new particle first moves in the following step. pending_
 * carries the fraction of a particle still owed between steps.
 */
#include "platform/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/runtime/transform.h"

namespace clay {
namespace {
// The most particles an emitter makes room for ahead (beyond it, the list grows as they come).
constexpr size_t kMostReserved = 4096;
// A unit vector within `angle` degrees of `axis`, spread evenly over the cap.
Vec3 randomInCone(const Vec3& axis, float angle) {
    // The cosine is drawn evenly, not the angle, because a sphere's area is proportional to height
    // along the axis; even angles would crowd the middle. 90 degrees gives cosMax 0, a hemisphere.
    const float cosMax = std::cos(glm::radians(std::clamp(angle, 0.0f, 180.0f)));
    const float cosTheta = Random::range(cosMax, 1.0f);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = Random::range(0.0f, glm::two_pi<float>());
    // An up vector parallel to the axis defines no rotation, so a nearly vertical axis uses
    // kRight.
    const Quat toAxis = lookRotation(axis, std::fabs(axis.y) < 0.99f ? kUp : kRight);
    return toAxis * Vec3(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
}

Vec3 randomInSphere(float radius) {
    if (radius <= 0.0f) return Vec3(0.0f);
    const Vec3 d = randomInCone(kUp, 180.0f);
    // Volume grows with the cube of the radius, so the cube root spreads points evenly: a draw of
    // 0.125 lands at half the radius.
    return d * radius * std::cbrt(Random::value());
}
}  // namespace

Color ParticleEmitter::colorAt(float t) const {
    if (colorOverLife.empty()) return Color::white();
    if (t <= colorOverLife.front().time) return colorOverLife.front().color;
    // Keys must be in ascending time. Between keys at 0.2 and 0.6, t = 0.3 blends a quarter of the
    // way.
    for (size_t i = 1; i < colorOverLife.size(); ++i) {
        const ColorKey& a = colorOverLife[i - 1];
        const ColorKey& b = colorOverLife[i];
        if (t <= b.time) {
            const float span = b.time - a.time;
            return Color::lerp(a.color, b.color, span > 0.0f ? (t - a.time) / span : 1.0f);
        }
    }
    return colorOverLife.back().color;
}

void ParticleEmitter::spawnOne() {
    // Also returns for a zero or negative maxParticles, which keeps the cast to size_t below from
    // wrapping.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    // Room for as many as may live at once, taken once rather than as they come.
    particles_.reserve(std::min(static_cast<size_t>(maxParticles), kMostReserved));
    const Transform& t = transform();
    Vec3 axis = t.rotation() * direction;
    // A zero direction cannot be normalised, so the object's up stands in.
    if (glm::length(axis) < 1e-6f) axis = t.up();
    Particle p;
    p.position = t.position() + randomInSphere(radius);
    const float s = speed + Random::range(-speedVariation, speedVariation);
    p.velocity = randomInCone(glm::normalize(axis), spreadAngle) * s;
    p.lifetime = std::max(1e-3f, lifetime);
    particles_.push_back(p);
}

void ParticleEmitter::emit(int count) {
    for (int i = 0; i < count; ++i) spawnOne();
}

void ParticleEmitter::simulate(float dt) {
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before new ones are released, so their places count as free under
    // maxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting || rate <= 0.0f) {
        pending_ = 0.0f;
        return;
    }
    // At rate 20 and dt 0.04, each step adds 0.8: the first releases none, the second reaches 1.6,
    // releases one and keeps 0.6. Releases refused by maxParticles are not owed later.
    pending_ += rate * dt;
    const int count = static_cast<int>(pending_);
    pending_ -= static_cast<float>(count);
    emit(count);
}

void ParticleEmitter::update() {
    simulate(Time::deltaTime());
}

void ParticleEmitter::onDisable() {
    particles_.clear();
    pending_ = 0.0f;
}

}  // namespace clay
