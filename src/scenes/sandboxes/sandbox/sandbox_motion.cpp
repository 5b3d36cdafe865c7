/*
 * Moves the sandbox by frame time, so the turning and the swelling keep their pace at any frame
 * rate, and starts its music.
 */
#include "scenes/sandboxes/sandbox/sandbox_motion.h"

#include <cmath>

#include "platform/audio/sound_service.h"
#include "platform/core/time.h"
#include "platform/render/mesh_renderer.h"
#include "platform/runtime/transform.h"

namespace clay::scenes {

void Turntable::update() {
    transform().turnAboutUp(degreesPerSecond * Time::deltaTime());
}

void SandboxMusic::start() {
    audio::SoundService::instance().playMusic("deep-in-the-jungle");
}

void BlendPulse::update() {
    if (!target || period <= 0.0f) return;
    elapsed_ += Time::deltaTime();
    const float phase = std::fmod(elapsed_, period) / period;
    // Phase 0 gives weight 0 and phase 0.5 gives 100; with a period of 2, half a second gives 50.
    target->SetBlendShapeWeight(shape, 50.0f - 50.0f * std::cos(phase * 6.2831853f));
}

}  // namespace clay::scenes
