// The building blocks of the game's screens, in the studio look: charcoal
// labels in DejaVu Sans that follow the language, cream panels with a soft
// shadow, a charcoal shade behind pop-ups, buttons of radius 28 (a label,
// optionally after an icon; the pair mirrors in a right-to-left language) and
// 132 x 132 icon buttons, and counters showing an icon before a number.
//
// Every button clicks and springs when pressed (ButtonSoundEffect), darkens
// while held and fades, label and icon too, while it cannot be pressed. Its
// touch area is exactly its rectangle; the face and its shadow are drawn on a
// child. Objects are placed by `at` from `anchor` in their parent (the anchor
// is also the pivot), in units of the 1080 x 1920 reference.
#pragma once

#include <optional>
#include <string>

#include "content/interface_icons.h"
#include "content/palette.h"
#include "platform/core/math.h"
#include "scenes/main_game/screen_pictures.h"

namespace clay {
class Runtime;
class SceneObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace clay

namespace clay::scenes::screens {

namespace type {
inline constexpr int title = 72, button = 44, body = 38, small = 30;
}
inline constexpr float kMargin = 48.0f;
inline constexpr float kGap = 24.0f;
inline constexpr float kButtonHeight = 132.0f;  // buttons and icon buttons
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1.0f};
inline constexpr Vec2 kBottom{0.5f, 0.0f};
inline constexpr Vec2 kTopLeft{0.0f, 1.0f};
inline constexpr Vec2 kTopRight{1.0f, 1.0f};

// A text showing the localization key `key` (empty: a plain text), centred in its rectangle.
ui::Text& label(Runtime& rt, SceneObject& parent, const std::string& name, const std::string& key,
                Vec2 at, Vec2 size, int fontSize, bool bold = false,
                Color color = content::palette::charcoal, Vec2 anchor = kCentre);
// A cream panel with its shadow; it takes the taps that land on it.
SceneObject& panel(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size,
                   const ScreenPictures& pictures, Vec2 anchor = kCentre);
// A full-screen charcoal shade that takes every tap behind a pop-up.
SceneObject& shade(Runtime& rt, SceneObject& parent, const std::string& name);
// A sliced picture on a child "name" stretched over `object` and past it by the inset.
ui::Image& slicedChild(Runtime& rt, SceneObject& object, const std::string& name,
                       const ScreenPictures::Sliced& picture);
// A button with a label and, when given, an icon before it.
ui::Button& textButton(Runtime& rt, SceneObject& parent, const std::string& name,
                       const std::string& key, Vec2 at, Vec2 size, ScreenPictures& pictures,
                       Face face, std::optional<content::IconKind> icon = std::nullopt,
                       Vec2 anchor = kCentre);
// A 132 x 132 button showing an icon.
ui::Button& iconButton(Runtime& rt, SceneObject& parent, const std::string& name,
                       content::IconKind icon, Vec2 at, ScreenPictures& pictures, Face face,
                       Vec2 anchor = kCentre);
// A counter inside `parent`'s rectangle: the icon at its start, then the number in bold, each
// number a LocalizedTextNumber; the pair mirrors in a right-to-left language. Returns the number.
ui::Text& counterContent(Runtime& rt, SceneObject& parent, content::IconKind icon,
                         ScreenPictures& pictures, int fontSize,
                         Color color = content::palette::charcoal);

}  // namespace clay::scenes::screens
