// A saved pot: the record the library keeps for every pot, written as JSON
// with its members in this order and named as the fields. `points` holds the
// value of every key of the pot's shape curve, in key order; the two painting
// layers are PNG pictures in Base64 text. `icon` is the photograph made into
// a picture for the library list: runtime only, never written.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalogue/catalogue_items.h"
#include "platform/render/texture.h"
#include "platform/store/field_list.h"

namespace clay {

struct PotteryPoints {
    std::string name;
    std::string id;
    std::vector<float> points;
    std::string coloringImage;
    std::string patternImage;
    std::string iconImage;
    float scaling = 0.0f;
    float deformedPertancage = 0.0f;
    PotteryPartInfo partShape;
    float price = 0.0f;
    std::string backgroundID;
    std::optional<Sprite> icon;

    CLAY_FIELDS(name, id, points, coloringImage, patternImage, iconImage, scaling,
                deformedPertancage, partShape, price, backgroundID)
};

}  // namespace clay
