#include "platform/core/random.h"

#include <cmath>
#include <random>

namespace clay {
namespace {
std::mt19937& generator() {
    static std::mt19937 engine(0x5eedc1a7u);
    return engine;
}
}  // namespace

void Random::seed(std::uint32_t seed) {
    generator().seed(seed);
}

std::uint32_t Random::next() {
    return generator()();
}

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Multiply-shift keeps the spread even without the library's
    // distribution classes, whose output differs between standard libraries.
    const std::uint64_t scaled = (static_cast<std::uint64_t>(next()) * span) >> 32;
    return static_cast<int>(min + static_cast<std::int64_t>(scaled));
}

float Random::value() {
    return static_cast<float>(static_cast<double>(next()) / 4294967295.0);
}

float Random::range(float min, float max) {
    const float t = value();
    const float span = max - min;
    if (std::isfinite(span)) return min + span * t;
    // Ends further apart than the largest float: the same blend in double, which
    // always lands between the two ends.
    return static_cast<float>(static_cast<double>(min) +
                              (static_cast<double>(max) - static_cast<double>(min)) * t);
}

bool Random::coinFlip() {
    return (next() >> 31) != 0;
}

}  // namespace clay
