// The building blocks every scene's interface is made of, in the studio look:
// charcoal labels in DejaVu Sans that follow the language, cream panels and
// cards with a soft shadow, the charcoal shade behind pop-ups, pictures that
// take no taps, counters showing an icon before a number, and a sideways
// scrolling strip. Buttons are in kit/buttons.h.
//
// Objects are placed by `at` from `anchor` in their parent (the anchor is also
// the pivot), in units of the 1080 x 1920 reference.
#pragma once

#include <string>

#include "content/interface_icons.h"
#include "content/palette.h"
#include "platform/core/math.h"
#include "scenes/kit/pictures.h"

namespace clay {
class Runtime;
class SceneObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace clay

namespace clay::scenes::kit {

namespace type {
inline constexpr int title = 72, button = 44, body = 38, small = 30;
}
inline constexpr float kMargin = 48.0f;
inline constexpr float kGap = 24.0f;
inline constexpr float kButtonHeight = 132.0f;  // buttons and icon buttons
inline constexpr float kIconSize = 72.0f;       // the icon family's size; drawn at twice that
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1.0f};
inline constexpr Vec2 kBottom{0.5f, 0.0f};
inline constexpr Vec2 kLeft{0.0f, 0.5f};
inline constexpr Vec2 kRight{1.0f, 0.5f};
inline constexpr Vec2 kTopLeft{0.0f, 1.0f};
inline constexpr Vec2 kTopRight{1.0f, 1.0f};

// A text showing the localization key `key` (empty: a plain text), centred in its rectangle;
// it takes no taps.
ui::Text& label(Runtime& rt, SceneObject& parent, const std::string& name, const std::string& key,
                Vec2 at, Vec2 size, int fontSize, bool bold = false,
                Color color = content::palette::charcoal, Vec2 anchor = kCentre);
// A sliced picture on a child "name" stretched over `object` and past it by the inset; it
// takes no taps.
ui::Image& slicedChild(Runtime& rt, SceneObject& object, const std::string& name,
                       const Sliced& picture);
// An object showing `face` on its child "Face"; taps pass through it.
SceneObject& card(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size,
                  const Sliced& face, Vec2 anchor = kCentre);
// A cream panel with its shadow; it takes the taps that land on it.
SceneObject& panel(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size,
                   Pictures& pictures, Vec2 anchor = kCentre);
// The rate-us pop-up's panel: its shadow ("Shadow") and its face ("Face", which takes the
// taps) are children, drawn under the panel's own children.
SceneObject& tintedPanel(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 at,
                         Vec2 size, Pictures& pictures);
// A full-screen charcoal shade that takes every tap behind a pop-up.
SceneObject& shade(Runtime& rt, SceneObject& parent, const std::string& name);
// A picture of `size` that takes no taps.
ui::Image& picture(Runtime& rt, SceneObject& parent, const std::string& name, const Sprite& sprite,
                   Vec2 at, Vec2 size, Vec2 anchor = kCentre);
// A rounded plate of `tint` on `object` itself, for the toolkit's bare widgets to show.
ui::Image& plate(SceneObject& object, Pictures& pictures, Color tint);
// A counter inside `parent`'s rectangle: the icon at its start, then the number in bold, each
// number a LocalizedTextNumber; the pair mirrors in a right-to-left language. Returns the number.
ui::Text& counterContent(Runtime& rt, SceneObject& parent, content::IconKind icon,
                         Pictures& pictures, int fontSize,
                         Color color = content::palette::charcoal);
// The studio backdrop stretched over the whole of `parent`, taking no taps.
SceneObject& backdrop(Runtime& rt, SceneObject& parent, Pictures& pictures);
// The studio's mark: a terracotta tile, `size` units square, with a painted pot on it.
SceneObject& studioMark(Runtime& rt, SceneObject& parent, Vec2 at, float size, Pictures& pictures);
// A sideways-scrolling view at `at` from the parent's top-left corner holding a strip that
// lays out its children from the left, `spacing` apart, each at its layout size; in a
// right-to-left language from the right. Returns the strip; the view, "<name>View", is its
// parent. A parent that mirrors right to left takes the view to the other side too.
SceneObject& scrollStrip(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 at,
                         Vec2 viewSize, float spacing);

}  // namespace clay::scenes::kit
