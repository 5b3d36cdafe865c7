// The lists that hold the catalogue: texture categories (patterns and
// backgrounds), the bodies offered and the preset shapes, each holder with the
// hook the editor raises when one of its items is chosen.
// Invariants of authored data: texture names and category names contain no
// "~" (it separates them in identifiers) and no texture slot is empty.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalogue/catalogue_items.h"
#include "platform/render/texture.h"

namespace clay {

struct TextureList {
    std::string categoryName;
    // Each texture's name is part of its identifier.
    std::vector<Handle<Texture>> textures;
};

struct PartHolder {
    std::optional<Sprite> categoryIcon;
    MyEvent onClicked;
    std::vector<PotteryPartInfo> maxParts;
};

struct PredefineShapesHolder {
    std::optional<Sprite> categoryIcon;
    MyEvent onClicked;
    std::vector<PredefinePartInfo> textures;
    std::string categoryName;
};

}  // namespace clay
