// Small builders the pop-up sandbox is made of, in the game's look: cream
// panels with a soft shadow, terracotta and sand buttons, charcoal labels in
// DejaVu Sans that follow the language, icon buttons of 132 x 132.
#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace clay {
class Runtime;
class SceneObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace clay

namespace clay::scenes {

class PopUpPictures;

namespace look {
inline constexpr Color terracotta{0xC8 / 255.0f, 0x64 / 255.0f, 0x3C / 255.0f, 1};
inline constexpr Color cream{0xF6 / 255.0f, 0xEE / 255.0f, 0xE3 / 255.0f, 1};
inline constexpr Color sand{0xE7 / 255.0f, 0xD5 / 255.0f, 0xBF / 255.0f, 1};
inline constexpr Color charcoal{0x2B / 255.0f, 0x2D / 255.0f, 0x33 / 255.0f, 1};
inline constexpr Color muted{0x6E / 255.0f, 0x66 / 255.0f, 0x5E / 255.0f, 1};
inline constexpr Color overlay{0x2B / 255.0f, 0x2D / 255.0f, 0x33 / 255.0f, 0.55f};
inline constexpr int title = 72, button = 44, body = 38;
}  // namespace look

// A text under `parent` showing the localization key `key` (none: a plain text), centred.
ui::Text& label(Runtime& rt, SceneObject& parent, const std::string& name, const std::string& key,
                Vec2 at, Vec2 size, int fontSize, bool bold = false, Color color = look::charcoal);
// A cream panel with its shadow, centred at `at` in its parent.
SceneObject& panel(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size,
                   const PopUpPictures& pictures);
// A full-screen charcoal shade that takes every tap behind a pop-up.
SceneObject& shade(Runtime& rt, SceneObject& parent, const std::string& name);
// A button with a label: terracotta with cream text (primary) or sand with charcoal text.
ui::Button& textButton(Runtime& rt, SceneObject& parent, const std::string& name,
                       const std::string& key, Vec2 at, Vec2 size, const PopUpPictures& pictures,
                       bool primary = true, int fontSize = look::button);
// A 132 x 132 button showing an icon on a face of the given colour.
ui::Button& iconButton(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 at,
                       const Sprite& icon, Color face, const PopUpPictures& pictures);

}  // namespace clay::scenes
