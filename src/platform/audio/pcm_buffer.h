// Sound as plain 16-bit PCM in memory: interleaved frames, one sample per
// channel. The synthesised sounds are made in this form and handed to the mixer
// as an in-memory WAV file (wav_bytes.h), which converts them to the device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace clay::audio {

struct PcmBuffer {
    int sampleRate = 44100;
    int channels = 2;
    std::vector<std::int16_t> samples;  // frames × channels, interleaved

    std::size_t frames() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }
    double seconds() const { return sampleRate > 0 ? double(frames()) / sampleRate : 0.0; }
};

}  // namespace clay::audio
