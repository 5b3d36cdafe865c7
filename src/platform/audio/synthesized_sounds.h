// The game's own sounds, made by code at start-up (no sound files ship):
//   - "deep-in-the-jungle": a 16 s loop at 120 beats per minute in A minor,
//     marimba-like plucks with a soft echo over a warm pad, a log drum, a shaker
//     and a clave. Every voice is mixed into the loop circularly (a tail that
//     runs past the end continues at the start), so the loop is one periodic
//     signal: playing it over and over has no seam and no click.
//   - "click": a 30 ms soft wooden tick for button presses.
// Both are deterministic (their own fixed noise seed; the game's random
// generator is not touched), 16-bit, and peak well below full scale.
#pragma once

#include "platform/audio/pcm_buffer.h"

namespace clay::audio {

inline constexpr const char* jungleTrackName = "deep-in-the-jungle";
inline constexpr const char* clickClipName = "click";

PcmBuffer synthesizeJungleTrack(int sampleRate = 44100);  // stereo
PcmBuffer synthesizeClick(int sampleRate = 44100);        // mono

}  // namespace clay::audio
