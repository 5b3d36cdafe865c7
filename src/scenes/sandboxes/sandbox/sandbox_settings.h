// The sandbox's settings row: the language button with the sound toggle next
// to it, a coin counter in the language's digits and a volume slider shown as
// a percentage. Every label is a localization key.
#pragma once

#include "platform/core/math.h"

namespace clay {
class Runtime;
class SceneObject;
}  // namespace clay

namespace clay::scenes {

namespace kit {
class Pictures;
}

// Builds the rows with their top edge `top` below the panel's top.
void buildSandboxSettings(Runtime& rt, SceneObject& panel, kit::Pictures& pictures, float top);

}  // namespace clay::scenes
