// Small builders of the studio look for the sandbox scenes: labels that follow
// the language, cream panels and cards whose shadow lies outside their
// rectangle, text and icon buttons of the palette (every button clicks and
// springs, ButtonSoundEffect), and a horizontal scrolling strip.
#pragma once

#include <string>

#include "content/interface_icons.h"
#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/ui/text_anchor.h"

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
class StudioPictures;
struct Face;
}  // namespace clay::scenes

namespace clay::scenes::studio {

namespace type {
inline constexpr int title = 72, button = 44, body = 38, small = 30;
}

// A text showing the localization key `key` (empty: a plain text).
ui::Text& label(Runtime& rt, SceneObject& parent, const std::string& name, const std::string& key,
                Vec2 at, Vec2 size, int fontSize, bool bold, Color color,
                ui::TextAnchor alignment = ui::TextAnchor::MiddleCenter, Vec2 anchor = Vec2{0.5f});
// A picture under `parent` filling its rectangle plus the face's reach; drawn before the
// parent's other children when made first. raycast: it takes taps for its parent.
ui::Image& faceOf(Runtime& rt, SceneObject& parent, const Face& face, bool raycast = false);
// An object of `size` at `at` (anchored at `anchor`) showing `face`.
SceneObject& card(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size,
                  const Face& face, Vec2 anchor = Vec2{0.5f});
// A button with a label: terracotta with cream text (primary) or sand with charcoal text;
// with an icon, the icon stands before the label.
ui::Button& textButton(Runtime& rt, SceneObject& parent, const std::string& name,
                       const std::string& key, Vec2 at, Vec2 size, StudioPictures& pictures,
                       bool primary, Vec2 anchor = Vec2{0.5f});
ui::Button& iconTextButton(Runtime& rt, SceneObject& parent, const std::string& name,
                           const std::string& key, content::IconKind icon, Vec2 at, Vec2 size,
                           StudioPictures& pictures, bool primary, Vec2 anchor = Vec2{0.5f});
// A 132 x 132 icon button.
ui::Button& iconButton(Runtime& rt, SceneObject& parent, const std::string& name,
                       content::IconKind icon, Vec2 at, StudioPictures& pictures, bool primary,
                       Vec2 anchor = Vec2{0.5f});
// A sideways-scrolling view at `at` from the parent's top-left corner holding a strip that
// lays out its children from the left, `spacing` apart, each at its layout size. Returns
// the strip; the view is its parent.
SceneObject& scrollStrip(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 at,
                         Vec2 viewSize, float spacing);
// A full-screen charcoal shade that takes every tap behind a pop-up.
SceneObject& shade(Runtime& rt, SceneObject& parent, const std::string& name);

}  // namespace clay::scenes::studio
