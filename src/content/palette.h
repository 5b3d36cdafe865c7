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

// The house advertisements' colours: those above to three decimals, as the
// advertisements have always been drawn (another rounding moves a few pixels
// by a level).
namespace house_ad_palette {
inline constexpr Color terracotta{0.784f, 0.392f, 0.235f, 1.0f};         // #C8643C
inline constexpr Color terracottaPressed{0.659f, 0.306f, 0.173f, 1.0f};  // #A84E2C
inline constexpr Color cream{0.965f, 0.933f, 0.890f, 1.0f};              // #F6EEE3
inline constexpr Color creamRaised{1.0f, 0.973f, 0.933f, 1.0f};          // #FFF8EE
inline constexpr Color sand{0.906f, 0.835f, 0.749f, 1.0f};               // #E7D5BF
inline constexpr Color charcoal{0.169f, 0.176f, 0.200f, 1.0f};           // #2B2D33
inline constexpr Color mutedText{0.431f, 0.400f, 0.369f, 1.0f};          // #6E665E
inline constexpr Color gold{0.910f, 0.725f, 0.235f, 1.0f};               // #E8B93C
inline constexpr Color sage{0.369f, 0.549f, 0.380f, 1.0f};               // #5E8C61
}  // namespace house_ad_palette

}  // namespace clay::content
