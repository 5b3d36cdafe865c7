// A particle emitter: while `emitting`, it releases `rate` particles a second
// from its object's position (within `radius`), moving along the object's
// local `direction` spread over a cone of `spreadAngle` degrees, at `speed`
// (plus or minus `speedVariation`) world units a second, pulled by `gravity`.
// Each lives `lifetime` seconds, its size going from startSize to endSize and
// its colour along colorOverLife (keys by age 0..1, blended linearly). The
// renderer draws them as additive billboards facing the camera (soft dots, or
// `texture` when set). Particles live in world space: moving the emitter does
// not drag those already released.
//
// Simulated in update() with the frame time and the game's random generator,
// so a seeded run repeats exactly. Switching emission off lets the living
// particles finish; disabling the component or hiding its object clears them.
#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/render/render_component.h"
#include "platform/render/texture.h"

namespace clay {

struct ColorKey {
    float time = 0.0f;  // age as a fraction of the lifetime, 0..1
    Color color;
};

struct Particle {
    Vec3 position{0.0f};
    Vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
};

class ParticleEmitter : public RenderComponent {
public:
    bool emitting = true;
    float rate = 20.0f;
    float lifetime = 1.5f;
    float speed = 1.0f;
    float speedVariation = 0.0f;
    float startSize = 0.2f;
    float endSize = 0.2f;
    Vec3 direction{0.0f, 1.0f, 0.0f};  // local
    float spreadAngle = 25.0f;
    float radius = 0.0f;
    Vec3 gravity{0.0f};
    int maxParticles = 1000;
    std::vector<ColorKey> colorOverLife{{0.0f, Color::white()}, {1.0f, Color::clear()}};
    Handle<Texture> texture;

    RenderKind renderKind() const override { return RenderKind::Particles; }

    // Releases `count` particles now, emitting or not (up to maxParticles).
    void emit(int count);
    void clear() { particles_.clear(); }
    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    Color colorAt(float ageFraction) const;
    float sizeAt(float ageFraction) const { return lerp(startSize, endSize, ageFraction); }
    // Moves every particle on by dt seconds and releases what the rate asks for.
    void simulate(float dt);

protected:
    void update() override;
    void onDisable() override;

private:
    void spawnOne();

    std::vector<Particle> particles_;
    float pending_ = 0.0f;  // fractional particles carried to the next frame
};

}  // namespace clay
