// Builders of the shell's screens, in the studio look: the backdrop, cream
// cards with a soft shadow, terracotta (primary) and sand buttons with bold
// labels, icon buttons of 132 x 132 and charcoal texts in DejaVu Sans that
// follow the language. Sizes and places are interface units of the 1080 x
// 1920 design, relative to the parent's centre unless an anchor is given.
#pragma once

#include <string>

#include "content/interface_icons.h"
#include "content/palette.h"
#include "platform/core/math.h"
#include "scenes/shell/shell_pictures.h"

namespace clay {
class Runtime;
class SceneObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace clay

namespace clay::scenes::shell {

inline constexpr int kTitleSize = 72;
inline constexpr int kButtonTextSize = 44;
inline constexpr int kBodySize = 38;
inline constexpr int kSmallSize = 30;

// The studio backdrop stretched over the whole of `parent`.
SceneObject& backdrop(Runtime& rt, SceneObject& parent, const ShellPictures& pictures);
// A text showing the localization key `key` (a plain text when `localized` is
// false), wrapped to its width and centred.
ui::Text& label(Runtime& rt, SceneObject& parent, const std::string& name, const std::string& key,
                Vec2 at, Vec2 size, int fontSize, bool bold = false,
                Color color = content::palette::charcoal, bool localized = true);
// A cream card with its shadow; children go on top of it.
SceneObject& card(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size,
                  const ShellPictures& pictures);
// A button with a label: terracotta with cream text (primary) or sand with charcoal text.
ui::Button& textButton(Runtime& rt, SceneObject& parent, const std::string& name,
                       const std::string& key, Vec2 at, Vec2 size, const ShellPictures& pictures,
                       bool primary = true);
// A 132 x 132 button with an icon, on a terracotta face (cream ink) or a cream one.
ui::Button& iconButton(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 at,
                       content::IconKind icon, ShellPictures& pictures, bool primary = false);
// The studio's mark: a terracotta tile, `size` units square, with a painted pot on it.
SceneObject& studioTile(Runtime& rt, SceneObject& parent, Vec2 at, float size,
                        ShellPictures& pictures);
// A picture of the icon family, `size` units square.
SceneObject& iconPicture(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 at,
                         float size, content::IconKind icon, content::IconInk ink,
                         ShellPictures& pictures);

}  // namespace clay::scenes::shell
