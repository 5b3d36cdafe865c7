// One scene a runtime can load by name: the name scripts, --scene and the
// game's own scene changes use, and the builder that makes its objects. The
// game lists its scenes in a table of these and hands it to the session.
#pragma once

#include <string_view>

namespace clay {

class Runtime;

struct SceneEntry {
    std::string_view name;
    void (*build)(Runtime& runtime);
};

}  // namespace clay
