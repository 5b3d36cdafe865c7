// A PCM buffer written as the bytes of a RIFF/WAVE file (16-bit PCM), so that
// SDL2_mixer can load it from memory and convert it to the device's format.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/pcm_buffer.h"

namespace clay::audio {

std::vector<std::uint8_t> toWavBytes(const PcmBuffer& pcm);

}  // namespace clay::audio
