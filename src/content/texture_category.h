// A named category of named textures, the form the catalogue keeps patterns and
// backdrops in. The category name is a localization key; texture names are the
// first part of every identifier made from them, so they never contain "~".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/texture.h"

namespace clay::content {

struct TextureCategory {
    std::string categoryName;
    std::vector<std::unique_ptr<Texture>> textures;
};

}  // namespace clay::content
