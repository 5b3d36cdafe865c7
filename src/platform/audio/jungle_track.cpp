// "deep-in-the-jungle": four two-bar sections (Am, Fmaj7, C, G), each with a pad
// chord, a marimba phrase in eighth notes, a log-drum bass figure, and a shaker
// and clave groove over the whole loop.
#include <array>

#include "platform/audio/synth_voices.h"
#include "platform/audio/synthesized_sounds.h"

namespace clay::audio {
namespace {

constexpr double beatSeconds = 0.5;  // 120 beats per minute
constexpr double eighthSeconds = beatSeconds / 2;
constexpr int eighthsPerBar = 8;
constexpr int barsPerSection = 2;
constexpr int rest = -1;

struct Section {
    std::array<int, 4> padNotes;  // MIDI notes; rest where the chord has fewer
    int bassRoot;
    std::array<int, eighthsPerBar * barsPerSection> melody;
};

constexpr int x = rest;  // short name for the melody table
// clang-format off
constexpr std::array<Section, 4> sections{{
    {{57, 60, 64, 69}, 45, {76, x, 69, 72, 76, x, 74, 72, 69, x, 72, x, 74, 76, x, x}},
    {{53, 57, 60, 64}, 41, {81, x, 79, 76, x, 74, 72, x, 74, x, 72, 69, x, 72, x, x}},
    {{48, 55, 60, 64}, 48, {79, x, 76, x, 79, 81, 79, 76, 74, x, 76, x, 72, x, x, x}},
    {{55, 59, 62, 67}, 43, {74, x, 67, 69, 74, x, 76, 74, 71, x, 69, 67, 69, x, x, x}},
}};
// clang-format on

constexpr double sectionSeconds = eighthSeconds * eighthsPerBar * barsPerSection;
constexpr double loopSeconds = sectionSeconds * sections.size();

double noteHz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A struck bar: a fundamental with a long ring, the bright fourth partial of a
// tuned bar dying quickly, and a short mallet knock.
void marimba(LoopMix& mix, double start, int note, double velocity, double pan) {
    const int rate = mix.sampleRate();
    const double f = noteHz(note);
    DampedSine body(f, 0.45, rate), partial(f * 3.93, 0.09, rate), knock(f * 9.2, 0.012, rate);
    const bool knockFits = f * 9.2 < rate * 0.45;
    const double gainLeft = panLeft(pan), gainRight = panRight(pan);
    const double length = 1.4;
    const std::size_t first = mix.frameAt(start), count = std::size_t(length * rate);
    // The partial and the knock are gone long before the body (e^-8 and less).
    const auto partialCount = std::size_t(0.09 * 8 * rate);
    const auto knockCount = knockFits ? std::size_t(0.012 * 8 * rate) : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / rate;
        double s = body.next();
        if (i < partialCount) s += 0.3 * partial.next();
        if (i < knockCount) s += 0.12 * knock.next();
        s *= velocity * attack(t, 0.002) * endFade(t, length, 0.05);
        mix.add(first + i, s * gainLeft, s * gainRight);
    }
}

// A soft chord: two slightly detuned sines and a quiet octave per note, a slow
// swell and a long release that overlaps the next chord.
void pad(LoopMix& mix, double start, double hold, const std::array<int, 4>& notes) {
    const int rate = mix.sampleRate();
    const double release = 1.5, length = hold + release;
    const std::size_t first = mix.frameAt(start), count = std::size_t(length * rate);
    for (int note : notes) {
        if (note == rest) continue;
        const double f = noteHz(note);
        DampedSine low(f * 0.9985, 0, rate), high(f * 1.0015, 0, rate, 1.0), octave(f * 2, 0, rate);
        for (std::size_t i = 0; i < count; ++i) {
            const double t = double(i) / rate;
            const double swell = attack(t, 0.9) * endFade(t, length, release);
            const double a = low.next(), b = high.next(), o = octave.next();
            const double level = 0.055 * swell * swell;
            mix.add(first + i, level * (a + 0.6 * b + 0.2 * o), level * (0.6 * a + b + 0.2 * o));
        }
    }
}

// A hollow low drum: a sine whose pitch drops quickly onto the note.
void logDrum(LoopMix& mix, double start, int note, double velocity) {
    const int rate = mix.sampleRate();
    const double f = noteHz(note), length = 0.7;
    const std::size_t first = mix.frameAt(start), count = std::size_t(length * rate);
    double phase = 0.0;
    const double gainLeft = panLeft(0.45), gainRight = panRight(0.45);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / rate;
        phase += 2 * std::numbers::pi * f * (1.0 + 0.6 * std::exp(-t / 0.015)) / rate;
        const double s = velocity * std::sin(phase) * std::exp(-t / 0.22) * attack(t, 0.003) *
                         endFade(t, length, 0.05);
        mix.add(first + i, s * gainLeft, s * gainRight);
    }
}

// A shaker grain: high-passed noise with a quick swell and decay.
void shaker(LoopMix& mix, double start, double velocity, Noise& noise) {
    const int rate = mix.sampleRate();
    const double length = 0.12;
    const std::size_t first = mix.frameAt(start), count = std::size_t(length * rate);
    double previous = 0.0;
    const double gainLeft = panLeft(0.75), gainRight = panRight(0.75);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / rate;
        const double n = noise.next(), bright = n - previous;
        previous = n;
        const double s =
            velocity * bright * attack(t, 0.006) * std::exp(-t / 0.028) * endFade(t, length, 0.03);
        mix.add(first + i, s * gainLeft, s * gainRight);
    }
}

// A clave: a short, high wooden ring.
void clave(LoopMix& mix, double start, double velocity) {
    const int rate = mix.sampleRate();
    const double length = 0.09;
    DampedSine tone(2500, 0.014, rate), over(3720, 0.008, rate);
    const double gainLeft = panLeft(0.3), gainRight = panRight(0.3);
    const std::size_t first = mix.frameAt(start), count = std::size_t(length * rate);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / rate;
        const double s = velocity * (tone.next() + 0.4 * over.next()) * attack(t, 0.001) *
                         endFade(t, length, 0.03);
        mix.add(first + i, s * gainLeft, s * gainRight);
    }
}

void addSection(LoopMix& mix, const Section& section, double start) {
    pad(mix, start, sectionSeconds, section.padNotes);
    for (std::size_t i = 0; i < section.melody.size(); ++i) {
        const int note = section.melody[i];
        if (note == rest) continue;
        const double at = start + double(i) * eighthSeconds;
        const double accent = i % 4 == 0 ? 1.0 : (i % 2 == 0 ? 0.85 : 0.7);
        const double pan = i % 2 == 0 ? 0.4 : 0.6;
        marimba(mix, at, note, 0.32 * accent, pan);
        // a quiet echo three eighths later, on the other side
        marimba(mix, at + 3 * eighthSeconds, note, 0.09 * accent, 1.0 - pan);
    }
    for (int bar = 0; bar < barsPerSection; ++bar) {
        const double barStart = start + bar * eighthsPerBar * eighthSeconds;
        logDrum(mix, barStart, section.bassRoot, 0.34);
        logDrum(mix, barStart + 3 * eighthSeconds, section.bassRoot, 0.2);
        logDrum(mix, barStart + 4 * eighthSeconds, section.bassRoot + 7, 0.24);
    }
}

}  // namespace

PcmBuffer synthesizeJungleTrack(int sampleRate) {
    LoopMix mix(sampleRate, loopSeconds);
    for (std::size_t s = 0; s < sections.size(); ++s) {
        addSection(mix, sections[s], double(s) * sectionSeconds);
    }
    Noise noise(0x5EED1u);
    const int eighths = int(loopSeconds / eighthSeconds);
    for (int i = 0; i < eighths; ++i) {
        const double at = i * eighthSeconds;
        shaker(mix, at, i % 2 == 1 ? 0.05 : 0.025, noise);
        const int inBar = i % eighthsPerBar;
        if (inBar == 3 || inBar == 6) clave(mix, at, 0.05);
    }
    return mix.toPcm(0.55);
}

}  // namespace clay::audio
