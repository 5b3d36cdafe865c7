/*
 * Builds a WAV image in memory: a 44-byte header whose size fields are derived from the sample
 * count, then the samples in the order they are stored.
 */
#include "platform/audio/wav_bytes.h"

#include <string_view>

namespace clay::audio {
namespace {

void putText(std::vector<std::uint8_t>& out, std::string_view text) {
    for (char c : text) out.push_back(std::uint8_t(c));
}

// Lowest byte first: 44100 (0xAC44) in four bytes comes out as 44 AC 00 00.
void putLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> toWavBytes(const PcmBuffer& pcm) {
    const auto dataBytes = std::uint32_t(pcm.samples.size() * 2);
    const auto channels = std::uint32_t(pcm.channels);
    const auto rate = std::uint32_t(pcm.sampleRate);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putText(out, "RIFF");
    // The RIFF size leaves out the tag and itself, 8 of the 44 header bytes.
    putLittleEndian(out, 36 + dataBytes, 4);
    putText(out, "WAVE");
    putText(out, "fmt ");
    putLittleEndian(out, 16, 4);  // size of the format block
    putLittleEndian(out, 1, 2);   // integer PCM
    putLittleEndian(out, channels, 2);
    putLittleEndian(out, rate, 4);
    putLittleEndian(out, rate * channels * 2, 4);  // bytes per second
    putLittleEndian(out, channels * 2, 2);         // bytes per frame
    putLittleEndian(out, 16, 2);                   // bits per sample
    putText(out, "data");
    putLittleEndian(out, dataBytes, 4);
    // The unsigned cast keeps the two's complement bits: -2 is written as FE FF.
    for (std::int16_t sample : pcm.samples) putLittleEndian(out, std::uint16_t(sample), 2);
    return out;
}

}  // namespace clay::audio
