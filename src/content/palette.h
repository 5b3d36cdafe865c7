// The game's one palette, for pictures drawn in code and for every scene's
// interface: the roles of the studio look (terracotta for primary things and
// its pressed shade, cream panels and raised cards, sand for secondary buttons
// and rows, charcoal ink and shadows, muted text, gold coins, sage for success,
// brick for warnings, the charcoal overlay behind pop-ups).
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

// A colour at another opacity.
constexpr Color withAlpha(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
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
inline constexpr Color shadow = withAlpha(charcoal, 0.25f);   // under panels and cards
inline constexpr Color overlay = withAlpha(charcoal, 0.55f);  // behind pop-ups
}  // namespace palette

}  // namespace clay::content
