// Text resources of the application, read by name: "Localization/Arabic"
// reads resources/Localization/Arabic.json (then .txt, then the name as it
// stands). The resources folder is looked for next to the executable (the
// build copies it there) and then in the source tree, unless a test sets its
// own folder. A name must stay inside the folder: no absolute names, no "..".
// Files larger than the limit are refused.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"

namespace clay::resources {

inline constexpr size_t kMaxTextBytes = 16u << 20;

Result<std::string> readText(std::string_view name);
// True when a resource of this name is there (whether or not it can be read).
bool exists(std::string_view name);

// The folders searched, in order.
std::vector<std::filesystem::path> folders();
// Replaces the search with this one folder; empty restores the default search.
void setFolderOverride(const std::filesystem::path& folder);

}  // namespace clay::resources
