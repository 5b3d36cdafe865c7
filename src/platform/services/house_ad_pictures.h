// The pictures of a house advertisement, drawn in code when the component is
// made and owned by it (so they go with the advert's canvas): a white rounded
// panel for nine-slicing and tinting, its soft shadow, a white disc, the
// studio's pot and a close cross. Palette colours of the studio's look are
// here too, for the views.
#pragma once

#include <memory>

#include "platform/core/color.h"
#include "platform/render/texture.h"
#include "platform/runtime/component.h"

namespace clay {

namespace house_palette {
inline constexpr Color kTerracotta{0.784f, 0.392f, 0.235f, 1.0f};      // #C8643C
inline constexpr Color kTerracottaDark{0.659f, 0.306f, 0.173f, 1.0f};  // #A84E2C
inline constexpr Color kCream{0.965f, 0.933f, 0.890f, 1.0f};           // #F6EEE3
inline constexpr Color kCreamRaised{1.0f, 0.973f, 0.933f, 1.0f};       // #FFF8EE
inline constexpr Color kSand{0.906f, 0.835f, 0.749f, 1.0f};            // #E7D5BF
inline constexpr Color kCharcoal{0.169f, 0.176f, 0.200f, 1.0f};        // #2B2D33
inline constexpr Color kMuted{0.431f, 0.400f, 0.369f, 1.0f};           // #6E665E
inline constexpr Color kGold{0.910f, 0.725f, 0.235f, 1.0f};            // #E8B93C
inline constexpr Color kSage{0.369f, 0.549f, 0.380f, 1.0f};            // #5E8C61
}  // namespace house_palette

class HouseAdPictures : public Component {
public:
    // Texture pixels of the panel's corner radius and the shadow's blur.
    static constexpr int kPanelRadius = 36;
    static constexpr int kShadowBlur = 24;

    HouseAdPictures();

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
    std::unique_ptr<Texture> pot;
    std::unique_ptr<Texture> cross;
};

}  // namespace clay
