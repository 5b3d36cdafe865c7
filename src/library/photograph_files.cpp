/*
 * Builds a photograph's path from its number and recognises such a file by its bare name; the
 * prefix and extension are spelled out in both functions and must change together.
 */
#include "library/photograph_files.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/store/data_folder.h"

namespace clay::photograph_files {

std::string path(int n) {
    return DataFolder::path().string() + "/Prev_" + std::to_string(n) + ".jpg";
}

bool isPhotographName(const std::string& name) {
    constexpr std::string_view kHead = "Prev_";
    constexpr std::string_view kTail = ".jpg";
    // At least one digit must remain: "Prev_.jpg" has 9 characters, exactly 5 + 4, and is refused.
    if (name.size() <= kHead.size() + kTail.size()) return false;
    if (name.compare(0, kHead.size(), kHead) != 0) return false;
    if (name.compare(name.size() - kTail.size(), kTail.size(), kTail) != 0) return false;
    return std::all_of(name.begin() + kHead.size(), name.end() - kTail.size(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace clay::photograph_files
