// The sandbox's pictures, drawn in code: a striped clay texture, a backdrop
// gradient and a rounded panel for nine-slicing. Owned by a SandboxPictures
// component so they live exactly as long as the scene.
#pragma once

#include <memory>

#include "platform/render/texture.h"
#include "platform/runtime/component.h"

namespace clay::scenes {

class SandboxPictures : public Component {
public:
    SandboxPictures();
    std::unique_ptr<Texture> clay;
    std::unique_ptr<Texture> backdrop;
    std::unique_ptr<Texture> panel;
    std::unique_ptr<Texture> glow;
};

}  // namespace clay::scenes
