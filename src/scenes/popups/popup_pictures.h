// The pop-up sandbox's pictures, drawn in code with Cairo at twice their shown
// size (sprites of 200 pixels a unit): a cream panel and its soft shadow, a
// white rounded button face to tint, a field face, the star outline and the
// lit star, and the icons (close, language, more, coin). They stand in until
// the game's own interface set is drawn; a PopUpPictures component owns them
// so they live exactly as long as the scene.
#pragma once

#include <memory>

#include "platform/render/texture.h"
#include "platform/runtime/component.h"

namespace clay::scenes {

class PopUpPictures : public Component {
public:
    static constexpr float kPixelsPerUnit = 200.0f;  // drawn at twice the shown size

    PopUpPictures();

    // Nine-sliced: a cream panel of radius 36, its shadow (24 blur) and a button face of radius 28.
    Sprite panel() const;
    Sprite shadow() const;
    Sprite button() const;
    Sprite field() const;
    // Whole pictures of 132 x 132 units.
    Sprite starOutline() const { return whole(*starOutline_); }
    Sprite starLit() const { return whole(*starLit_); }
    Sprite closeIcon() const { return whole(*close_); }
    Sprite languageIcon() const { return whole(*language_); }
    Sprite moreIcon() const { return whole(*more_); }
    Sprite rateIcon() const { return whole(*rate_); }
    Sprite coinIcon() const { return whole(*coin_); }

    // How far the shadow picture reaches past the panel's edge, in units.
    static constexpr float kShadowReach = 24.0f;

private:
    static Sprite whole(Texture& texture);
    std::unique_ptr<Texture> panel_, shadow_, button_, field_;
    std::unique_ptr<Texture> starOutline_, starLit_, close_, language_, more_, rate_, coin_;
};

}  // namespace clay::scenes
