// Number texts that the game writes into stored records and shows on screen.
#pragma once

#include <cstdint>
#include <string>

namespace clay {

// General format, at most 7 significant digits, no trailing zeros; scientific
// ("1.234568E+07", "1E-05") when the decimal exponent is -5 or less, or 7 or more.
std::string formatGeneral(float value);
// Exactly three decimals: 1 gives "1.000".
std::string formatFixed3(float value);
// Decimal with a leading minus sign for negatives.
std::string formatInt64(std::int64_t value);

}  // namespace clay
