// The record shapes of the JSON record target beyond the game's own records,
// shared with the seed tool: Everything holds every kind of field a record
// may have.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/store/field_list.h"

namespace clay::fuzz {

enum class Glaze : std::int8_t { None, Matte, Gloss };

struct Ring {
    float height = 0.5f;
    std::vector<std::string> colors{"ochre"};
    CLAY_FIELDS(height, colors)
};

struct Everything {
    bool flag = true;
    std::int8_t tiny = -1;
    std::uint8_t byte = 200;
    std::int16_t small = -300;
    std::uint16_t unsignedSmall = 60000;
    std::int32_t whole = 7;
    std::uint32_t unsignedWhole = 4'000'000'000u;
    std::int64_t big = -9'000'000'000'000'000'000;
    std::uint64_t unsignedBig = 18'000'000'000'000'000'000u;
    float ratio = 0.1f;
    double precise = 0.1;
    std::string name = "pot";
    Glaze glaze = Glaze::Gloss;
    Ring ring;
    std::vector<float> heights{0.0f, 0.25f};
    std::array<int, 3> corners{1, 2, 3};
    std::vector<std::vector<std::string>> tags{{"a"}, {}};
    std::vector<bool> collected{true, false};
    std::vector<Ring> rings{Ring{}};
    CLAY_FIELDS(flag, tiny, byte, small, unsignedSmall, whole, unsignedWhole, big, unsignedBig,
                ratio, precise, name, glaze, ring, heights, corners, tags, collected, rings)
};

}  // namespace clay::fuzz
