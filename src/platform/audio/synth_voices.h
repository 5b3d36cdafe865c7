// Building blocks of the synthesised sounds: a stereo float mix that wraps round
// (for seamless loops), and cheap oscillators stepped sample by sample.
// Every voice must reach exactly zero at both ends of its window (attack from
// zero, endFade to zero), so that adding it anywhere leaves no step behind.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/audio/pcm_buffer.h"

namespace clay::audio {

// A sinusoid that decays by a fixed factor per sample, stepped by one complex
// multiplication instead of sin() and exp() per sample.
class DampedSine {
public:
    DampedSine(double frequency, double decaySeconds, int sampleRate, double phase = 0.0);
    double next() {
        const double value = im_;
        const double re = re_ * stepRe_ - im_ * stepIm_;
        im_ = re_ * stepIm_ + im_ * stepRe_;
        re_ = re;
        return value;
    }

private:
    double re_, im_, stepRe_, stepIm_;
};

// Linear rise from zero over `seconds`.
inline double attack(double t, double seconds) {
    return seconds > 0 && t < seconds ? t / seconds : 1.0;
}
// 1 until `fade` seconds before `length`, then a smooth step down to 0 at `length`.
inline double endFade(double t, double length, double fade) {
    if (t >= length) return 0.0;
    if (t <= length - fade) return 1.0;
    const double x = (length - t) / fade;  // 1 → 0 across the fade
    return x * x * (3.0 - 2.0 * x);
}

class LoopMix {
public:
    LoopMix(int sampleRate, double seconds);
    int sampleRate() const { return sampleRate_; }
    std::size_t frames() const { return left_.size(); }
    // The frame of a time, taken modulo the loop length.
    std::size_t frameAt(double seconds) const;
    // Adds to the frame `frame` taken modulo the loop length.
    void add(std::size_t frame, double left, double right) {
        if (frame >= left_.size()) frame %= left_.size();
        left_[frame] += left;
        right_[frame] += right;
    }
    // Scales the mix so that its largest sample is `peak` of full scale.
    PcmBuffer toPcm(double peak) const;

private:
    int sampleRate_;
    std::vector<double> left_, right_;
};

// Equal-power pan: 0 is hard left, 0.5 the middle, 1 hard right.
inline double panLeft(double pan) {
    return std::cos(pan * std::numbers::pi / 2);
}
inline double panRight(double pan) {
    return std::sin(pan * std::numbers::pi / 2);
}

// Small fixed-seed noise source (xorshift), uniform in [-1, 1].
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    double next();

private:
    std::uint32_t state_;
};

}  // namespace clay::audio
