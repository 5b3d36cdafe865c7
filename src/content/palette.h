// The game's palette as colours, for pictures drawn in code: the roles of the
// studio look (terracotta for primary things, cream panels, sand rows, charcoal
// ink, gold coins, sage for success, brick for warnings).
#pragma once

#include <cstdint>

#include "platform/core/color.h"

namespace clay::content {

// 0xRRGGBB to an opaque colour, optionally with alpha.
constexpr Color rgb(std::uint32_t hex, float alpha = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f,
            static_cast<float>((hex >> 8) & 0xFF) / 255.0f, static_cast<float>(hex & 0xFF) / 255.0f,
            alpha};
}

namespace palette {
inline constexpr Color terracotta = rgb(0xC8643C);
inline constexpr Color terracottaPressed = rgb(0xA84E2C);
inline constexpr Color cream = rgb(0xF6EEE3);
inline constexpr Color creamRaised = rgb(0xFFF8EE);
inline constexpr Color sand = rgb(0xE7D5BF);
inline constexpr Color charcoal = rgb(0x2B2D33);
inline constexpr Color mutedText = rgb(0x6E665E);
inline constexpr Color gold = rgb(0xE8B93C);
inline constexpr Color sage = rgb(0x5E8C61);
inline constexpr Color brick = rgb(0xB3412E);
inline constexpr Color shadow = rgb(0x2B2D33, 0.25f);
inline constexpr Color overlay = rgb(0x2B2D33, 0.55f);
}  // namespace palette

}  // namespace clay::content
