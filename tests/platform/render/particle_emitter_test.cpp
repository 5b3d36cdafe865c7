// Particle emission with fixed frame times and the seeded generator.
#include "platform/render/particle_emitter.h"

#include <gtest/gtest.h>

#include "platform/runtime/harness.h"

namespace clay {
namespace {

TEST(ParticleEmitter, ReleasesAtItsRateAndLetsParticlesLiveTheirLifetime) {
    SceneHarness harness(7);
    ParticleEmitter* fire = nullptr;
    harness.build([&](Runtime& rt) {
        auto& object = rt.createObject("Fire");
        object.transform().setPosition({0.0f, 1.0f, 0.0f});
        fire = &object.addComponent<ParticleEmitter>();
        fire->rate = 10.0f;
        fire->lifetime = 1.0f;
        fire->speed = 2.0f;
        // Without spread all particles rise along one line, so height alone shows their age.
        fire->spreadAngle = 0.0f;
    });
    // Ten a second over frames of 0.1 s makes one particle a frame.
    harness.frames(5, 0.1f);
    EXPECT_EQ(fire->particleCount(), 5);
    // Straight up at 2 units a second: the oldest has risen 0.4 after its 0.4 s.
    float highest = 0.0f;
    for (const auto& p : fire->particles()) highest = std::max(highest, p.position.y);
    // The start at y = 1 plus 2 x 0.4 gives 1.8. A particle does not move in the frame that
    // releases it.
    EXPECT_NEAR(highest, 1.8f, 1e-4f);

    harness.frames(10, 0.1f);
    // Fifteen have been released by now and the first five have reached the end of their second.
    EXPECT_EQ(fire->particleCount(), 10) << "a full second's worth live at once";

    fire->emitting = false;
    // After 0.9 s the youngest particle is still alive; the two frames that follow take it past 1
    // s.
    harness.frames(9, 0.1f);
    EXPECT_GT(fire->particleCount(), 0) << "switching emission off lets particles finish";
    harness.frames(2, 0.1f);
    EXPECT_EQ(fire->particleCount(), 0);

    // emit() works even while regular emission is off.
    fire->emit(4);
    fire->object().setActive(false);
    EXPECT_EQ(fire->particleCount(), 0) << "hiding the object clears them";
}

TEST(ParticleEmitter, ColourFollowsItsKeysOverLife) {
    // Needs no scene object, as colorAt() depends on the keys alone.
    ParticleEmitter emitter;
    emitter.colorOverLife = {
        {0.0f, Color{1, 0, 0, 1}}, {0.5f, Color{0, 1, 0, 1}}, {1.0f, Color{0, 0, 1, 0}}};
    EXPECT_EQ(emitter.colorAt(0.0f), (Color{1, 0, 0, 1}));
    EXPECT_EQ(emitter.colorAt(0.25f), (Color{0.5f, 0.5f, 0, 1}));
    // Halfway between the second and third key, so alpha is blended from 1 to 0.5 as well.
    EXPECT_EQ(emitter.colorAt(0.75f), (Color{0, 0.5f, 0.5f, 0.5f}));
    // Past the last key its colour holds.
    EXPECT_EQ(emitter.colorAt(2.0f), (Color{0, 0, 1, 0}));
}

}  // namespace
}  // namespace clay
