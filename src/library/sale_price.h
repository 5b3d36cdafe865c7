// What a pot fetches at the auction. A save draws the pot's price as
// r × (worth + 5), with r uniform from 0.75 to 1.25 (both ends included) and
// worth the shaping's estimate plus the paint's; the auction sells it for
// that price rounded up to a whole coin (a price below 0 or not a number
// sells for 0, one past the 32-bit range for its largest value). Reach gives
// the whole coins a sale can come to for a worth, both ends reachable: what
// the price card shows while the player works.
#pragma once

#include <cstdint>

namespace clay::sale_price {

inline constexpr float kLowestDraw = 0.75f;
inline constexpr float kHighestDraw = 1.25f;
inline constexpr float kBase = 5.0f;  // even a lump fetches something

// The price a save stores for this worth (one draw of the random generator).
float Draw(float worth);

struct Range {
    std::int32_t lowest = 0;
    std::int32_t highest = 0;
};
Range Reach(float worth);

// A stored price as the auction pays it, in whole coins.
std::int32_t Whole(float price);

}  // namespace clay::sale_price
