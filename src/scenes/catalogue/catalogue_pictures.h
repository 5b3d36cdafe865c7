// Pictures the catalogue sandbox lays its sheet out with (a rounded panel for
// sections and a white disc for colour chips), owned by one component so they
// live as long as the scene.
#pragma once

#include <memory>

#include "platform/render/texture.h"
#include "platform/runtime/component.h"

namespace clay::scenes {

class CataloguePictures : public Component {
public:
    CataloguePictures();
    std::unique_ptr<Texture> panelTexture;
    std::unique_ptr<Texture> discTexture;
    Sprite panel;
    Sprite disc;
    Vec4 panelInset{0.0f};  // how far the panel picture reaches past its rectangle
};

}  // namespace clay::scenes
