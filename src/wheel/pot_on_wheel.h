// The pot on the wheel as the library saves it: everything a saved record
// takes from the wheel and its painter, read by TouchControl::potOnWheel().
// The layers are the painter's own and stay valid only until the painter
// replaces them (a reset, an undo, a load): take the record, then save it.
#pragma once

#include <vector>

#include "catalogue/catalogue_items.h"

namespace clay {

class Texture;

struct PotOnWheel {
    // The painter's colour and pattern layers; null without a painter or a layer.
    const Texture* coloringLayer = nullptr;
    const Texture* patternLayer = nullptr;
    float paintCost = 0.0f;  // the painter's estimated cost (0 without a painter)
    float heightFactor = 1.0f;
    // The base body's lump weight, or the wheel's own record of it without a body.
    float deformedPertancage = 0.0f;
    PotteryPartInfo partShape;
    float estimatedPrice = 0.0f;  // what the shaping is worth
    // The value of every key of the shape curve, in key order.
    std::vector<float> points;
};

}  // namespace clay
