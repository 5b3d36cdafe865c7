/*
 * Measures generated sound instead of comparing it with recordings: loudness by peak and root mean
 * square, and smoothness by the steps between neighbouring samples. The music track has to repeat
 * without a jump and the click has to begin and end near zero. The last test reads back the bytes
 * that toWavBytes puts around a small buffer.
 */
#include "platform/audio/synthesized_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/audio/wav_bytes.h"

namespace clay::audio {
namespace {

// The largest 16-bit sample; the limits below are fractions of it.
constexpr int fullScale = 32767;

int peakOf(const PcmBuffer& pcm) {
    int peak = 0;
    for (auto s : pcm.samples) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

// Sums in double, because one full-scale square is already about 1.07 billion and a few of them
// would overflow an int. The buffer has to hold at least one sample, since the sum is divided by
// the count.
double rmsOf(const PcmBuffer& pcm) {
    double sum = 0;
    for (auto s : pcm.samples) sum += double(s) * s;
    return std::sqrt(sum / double(pcm.samples.size()));
}

TEST(SynthesizedSounds, JungleTrackIsALoudEnoughStereoLoopOfAtLeastEightSeconds) {
    const PcmBuffer track = synthesizeJungleTrack(44100);
    EXPECT_EQ(track.channels, 2);
    EXPECT_EQ(track.sampleRate, 44100);
    EXPECT_GE(track.seconds(), 8.0);
    EXPECT_LT(track.seconds(), 30.0);
    const int peak = peakOf(track);
    // In numbers, the peak has to lie between 10922 and 19660, and the mean level below has to
    // exceed about 655.
    EXPECT_GT(peak, fullScale / 3) << "audible";
    EXPECT_LT(peak, fullScale * 6 / 10) << "headroom, never clipping";
    EXPECT_GT(rmsOf(track), fullScale / 50.0) << "not mostly silence";
    EXPECT_EQ(synthesizeJungleTrack(44100).samples, track.samples) << "deterministic";
}

TEST(SynthesizedSounds, JungleTrackLoopsWithoutAStepAtTheSeam) {
    const PcmBuffer track = synthesizeJungleTrack(44100);
    const std::size_t frames = track.frames();
    for (int channel = 0; channel < 2; ++channel) {
        // Samples of the two channels alternate, so frame 3 of channel 1 is sample 7.
        auto at = [&](std::size_t frame) { return int(track.samples[frame * 2 + channel]); };
        // The seam step (last frame to first) must look like any step inside the
        // loop near it, not like a jump.
        const int seam = std::abs(at(0) - at(frames - 1));
        int nearby = 0;
        // Takes the largest step among the first and the last 1999, the ones a listener hears
        // around the seam. The track has to be longer than 2000 frames for the indexes to hold;
        // eight seconds give 352800.
        for (std::size_t i = 1; i < 2000; ++i) {
            nearby = std::max({nearby, std::abs(at(i) - at(i - 1)),
                               std::abs(at(frames - i) - at(frames - i - 1))});
        }
        // The floor of 163 keeps a very quiet passage from demanding a nearly perfect seam, while
        // the fixed limit of 655 below applies however rough the surroundings are.
        EXPECT_LE(seam, std::max(nearby, fullScale / 200)) << "channel " << channel;
        EXPECT_LT(seam, fullScale / 50) << "channel " << channel;
    }
}

TEST(SynthesizedSounds, ClickIsAShortSoftTickThatStartsAndEndsAtRest) {
    const PcmBuffer click = synthesizeClick(44100);
    EXPECT_EQ(click.channels, 1);
    EXPECT_GT(click.frames(), 0u);
    EXPECT_LE(click.seconds(), 0.06);
    const int peak = peakOf(click);
    EXPECT_GT(peak, fullScale / 10);
    EXPECT_LE(peak, fullScale / 2);
    // A first or last sample far from zero would be a jump out of or into silence, heard as a
    // crack.
    EXPECT_LT(std::abs(int(click.samples.front())), fullScale / 100);
    EXPECT_LT(std::abs(int(click.samples.back())), fullScale / 100);
}

TEST(WavBytes, WritesA16BitPcmHeaderBeforeTheSamples) {
    const PcmBuffer pcm{22050, 2, {1, -2, 0x1234, -1}};
    const std::vector<std::uint8_t> wav = toWavBytes(pcm);
    // Four samples of two bytes follow the header. Stopping here on a wrong size keeps the fixed
    // offsets below inside the vector.
    ASSERT_EQ(wav.size(), 44u + 8u);
    auto text = [&](std::size_t at) {
        return std::string(wav.begin() + long(at), wav.begin() + long(at) + 4);
    };
    auto u32 = [&](std::size_t at) {
        // Puts the lowest byte first, the byte order of WAV files on every platform.
        return std::uint32_t(wav[at] | wav[at + 1] << 8 | wav[at + 2] << 16 | wav[at + 3] << 24);
    };
    auto u16 = [&](std::size_t at) { return std::uint16_t(wav[at] | wav[at + 1] << 8); };
    EXPECT_EQ(text(0), "RIFF");
    EXPECT_EQ(u32(4), 36u + 8u);
    EXPECT_EQ(text(8), "WAVE");
    EXPECT_EQ(text(12), "fmt ");
    EXPECT_EQ(u16(20), 1u);  // integer PCM
    EXPECT_EQ(u16(22), 2u);
    EXPECT_EQ(u32(24), 22050u);
    // Bytes per second: 22050 frames of two channels with two bytes each, 88200.
    EXPECT_EQ(u32(28), 22050u * 4);
    EXPECT_EQ(u16(32), 4u);
    EXPECT_EQ(u16(34), 16u);
    EXPECT_EQ(text(36), "data");
    EXPECT_EQ(u32(40), 8u);
    EXPECT_EQ(u16(44), 1u);
    EXPECT_EQ(u16(46), 0xFFFEu);
    EXPECT_EQ(u16(48), 0x1234u);
}

}  // namespace
}  // namespace clay::audio
