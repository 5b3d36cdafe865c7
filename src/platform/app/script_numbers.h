// The numbers a script line may hold: every number in it (times, points,
// tilts, a drag's seconds), finite and at most kScriptNumberLimit either way.
// A point a million pixels off any screen, a tilt of a million g or a time of
// eleven days is a mistake in the script, and a number too large for a float
// arrives in the game as infinity; the line is refused (exit code 2) instead
// of being played.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace clay::app {

inline constexpr double kScriptNumberLimit = 1e6;

// "" when every number of the line is within the limit; otherwise why not.
std::string scriptNumbersProblem(const nlohmann::json& line);

}  // namespace clay::app
