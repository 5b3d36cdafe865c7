// Small builders the sandbox's interface is made of.
#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace clay {
class Runtime;
class SceneObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace clay

namespace clay::scenes {

class SandboxPictures;

// A centred text in a new element under `parent`.
ui::Text& sandboxLabel(Runtime& rt, SceneObject& parent, const std::string& name,
                       const std::string& words, Vec2 at, Vec2 size, int fontSize = 44);
// A rounded, nine-sliced panel picture on `object`, tinted.
ui::Image& sandboxPanel(SceneObject& object, SandboxPictures& pictures, Color tint);

}  // namespace clay::scenes
