// The textures of the sandbox's world, drawn in code: a striped clay texture,
// a backdrop gradient and the sparks' glow (its interface is drawn with the
// scene kit's pictures). Owned by a ShowcaseTextures component so they live
// exactly as long as the scene.
#pragma once

#include <memory>

#include "platform/render/texture.h"
#include "platform/runtime/component.h"

namespace clay::scenes {

class ShowcaseTextures : public Component {
public:
    ShowcaseTextures();
    std::unique_ptr<Texture> clay;
    std::unique_ptr<Texture> backdrop;
    std::unique_ptr<Texture> glow;
};

}  // namespace clay::scenes
