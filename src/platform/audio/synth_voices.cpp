/*
 * Steps oscillators and noise, sums voices into a stereo buffer of doubles, and turns the finished
 * mix into interleaved 16-bit PCM. Scaling waits until toPcm because the loudest sample is known
 * only once every voice is in.
 */
#include "platform/audio/synth_voices.h"

#include <algorithm>

namespace clay::audio {

DampedSine::DampedSine(double frequency, double decaySeconds, int sampleRate, double phase) {
    const double omega = 2 * std::numbers::pi * frequency / sampleRate;
    // After decaySeconds the per-sample factors multiply to exp(-1), about 37%; zero or less gives
    // a steady sine.
    const double shrink = decaySeconds > 0 ? std::exp(-1.0 / (decaySeconds * sampleRate)) : 1.0;
    stepRe_ = shrink * std::cos(omega);
    stepIm_ = shrink * std::sin(omega);
    re_ = std::cos(phase);
    im_ = std::sin(phase);
}

LoopMix::LoopMix(int sampleRate, double seconds)
    : sampleRate_(sampleRate),
      left_(std::size_t(std::lround(seconds * sampleRate)), 0.0),
      right_(left_.size(), 0.0) {}

std::size_t LoopMix::frameAt(double seconds) const {
    return std::size_t(std::lround(seconds * sampleRate_)) % left_.size();
}

PcmBuffer LoopMix::toPcm(double peak) const {
    double loudest = 0.0;
    for (std::size_t i = 0; i < left_.size(); ++i) {
        loudest = std::max({loudest, std::abs(left_[i]), std::abs(right_[i])});
    }
    // A silent mix gets scale 0 instead of a division by zero.
    const double scale = loudest > 0 ? peak * 32767.0 / loudest : 0.0;
    PcmBuffer pcm{sampleRate_, 2, {}};
    pcm.samples.reserve(left_.size() * 2);
    auto toSample = [scale](double v) {
        return std::int16_t(std::clamp(std::lround(v * scale), -32767L, 32767L));
    };
    for (std::size_t i = 0; i < left_.size(); ++i) {
        pcm.samples.push_back(toSample(left_[i]));
        pcm.samples.push_back(toSample(right_[i]));
    }
    return pcm;
}

// Xorshift would stay at zero for ever, so the constructor swaps seed 0 for 1.
double Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return double(state_) / 2147483647.5 - 1.0;
}

}  // namespace clay::audio
