// "click": two quickly dying wooden partials and a breath of noise, faded in
// over half a millisecond so the tick itself has no pop.
#include <algorithm>

#include "platform/audio/synth_voices.h"
#include "platform/audio/synthesized_sounds.h"

namespace clay::audio {

PcmBuffer synthesizeClick(int sampleRate) {
    const double length = 0.03;
    DampedSine low(1800, 0.004, sampleRate), high(3150, 0.0018, sampleRate);
    Noise noise(0xC11Cu);
    PcmBuffer pcm{sampleRate, 1, {}};
    const auto count = std::size_t(length * sampleRate);
    std::vector<double> wave(count);
    double loudest = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / sampleRate;
        const double body =
            low.next() + 0.5 * high.next() + 0.25 * noise.next() * std::exp(-t / 0.001);
        wave[i] = body * attack(t, 0.0005) * endFade(t, length, 0.006);
        loudest = std::max(loudest, std::abs(wave[i]));
    }
    const double scale = loudest > 0 ? 0.35 * 32767.0 / loudest : 0.0;
    pcm.samples.reserve(count);
    for (double v : wave) pcm.samples.push_back(std::int16_t(std::lround(v * scale)));
    return pcm;
}

}  // namespace clay::audio
