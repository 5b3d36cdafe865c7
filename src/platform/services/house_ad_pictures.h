// The pictures of a house advertisement, drawn in code when the component is
// made and owned by it (so they go with the advert's canvas): a white rounded
// panel for nine-slicing and tinting, its soft shadow in the look's shadow
// colour, a white disc, a close cross, and the look's hero picture when it
// has one.
#pragma once

#include <memory>

#include "platform/core/color.h"
#include "platform/render/texture.h"
#include "platform/runtime/component.h"
#include "platform/services/house_ad_look.h"

namespace clay {

class HouseAdPictures : public Component {
public:
    // Texture pixels of the panel's corner radius and the shadow's blur.
    static constexpr int kPanelRadius = 36;
    static constexpr int kShadowBlur = 24;

    explicit HouseAdPictures(const HouseAdLook& look);

    // A panel sprite whose corners are `radius` interface units round, for a
    // canvas of `referencePixelsPerUnit` (100 unless the canvas says otherwise).
    Sprite panelSprite(float radius, float referencePixelsPerUnit = 100.0f) const;
    // The shadow for a panel of that radius: lay it over the panel's rectangle
    // grown by shadowMargin(radius) on every side.
    Sprite shadowSprite(float radius, float referencePixelsPerUnit = 100.0f) const;
    static float shadowMargin(float radius);

    std::unique_ptr<Texture> panel;
    std::unique_ptr<Texture> shadow;
    std::unique_ptr<Texture> disc;
    std::unique_ptr<Texture> hero;  // null when the look has no hero picture
    std::unique_ptr<Texture> cross;
};

}  // namespace clay
