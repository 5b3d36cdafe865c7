/*
 * Walks a parsed line depth first and words a complaint about the first number outside the limit.
 */
#include "platform/app/script_numbers.h"

#include <cmath>
#include <sstream>

namespace clay::app {

std::string scriptNumbersProblem(const nlohmann::json& line) {
    if (line.is_structured()) {
        for (const auto& value : line) {
            if (auto problem = scriptNumbersProblem(value); !problem.empty()) return problem;
        }
        return "";
    }
    if (!line.is_number()) return "";
    const double value = line.get<double>();
    // The limit itself passes: 1000000 is accepted, 1000001 is not. The message prints the limit
    // as 1e+06.
    if (std::isfinite(value) && std::fabs(value) <= kScriptNumberLimit) return "";
    std::ostringstream why;
    why << "the number " << line.dump() << " is out of range (a script's numbers lie within "
        << kScriptNumberLimit << " either way)";
    return why.str();
}

}  // namespace clay::app
