// The kit's buttons. Every button it makes clicks and springs when pressed
// (ButtonSoundEffect), and its face darkens while it is held: held terracotta
// comes out at the palette's pressed terracotta. Its touch area is exactly its
// rectangle.
//
// A text button shows its label ("Text", bold, in the face's ink) and, when
// given, an icon ("Icon") before it; an icon button is 132 x 132 with its icon
// in the middle. The face is drawn on a child "Face" that reaches past the
// rectangle by its shadow, except in the tinted style, where the tinted face
// is the button's own picture.
//
// The families of buttons differ in a few measures, kept as named styles so
// that every screen keeps its look:
//   menu     the main menu's pages and pop-ups: the face and its ink fade while
//            the button cannot be pressed (an Animator), the pair of icon and
//            label mirrors in a right-to-left language, and so does a way back
//   studio   the editor's sheets and the auction: the face fades while it
//            cannot be pressed, icons of 88 in icon buttons
//   card     the welcome and update cards: icons of 96, labels with more room
//            between their lines
//   tinted   the rate-us pop-up: a tinted face without a shadow, the icon over
//            the whole button
#pragma once

#include <optional>
#include <string>

#include "content/interface_icons.h"
#include "platform/core/color.h"
#include "platform/core/math.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/widgets.h"

namespace clay {
class Runtime;
class SceneObject;
namespace ui {
class Button;
class Graphic;
}  // namespace ui
}  // namespace clay

namespace clay::scenes::kit {

// The tint of a held face: terracotta held comes out at #A84E2C.
inline constexpr Color kPressedTint{0.84f, 0.78f, 0.73f, 1.0f};

struct ButtonStyle {
    enum class Press {
        Looks,  // an Animator: darker while held, face and ink faded while off
        Tint,   // the button tints its face: darker while held, `disabled` while off
    };
    Press press = Press::Looks;
    Color disabled{1.0f, 1.0f, 1.0f, 0.45f};
    float labelEdge = 28.0f;          // from each side to the label
    float labelEndAfterIcon = 28.0f;  // from the end to the label when an icon leads it
    float iconSize = kIconSize;       // an icon button's picture; 0: over the whole button
    bool iconKeepsAspect = true;
    float lineSpacing = 1.0f;
    bool mirrors = true;      // icon and label, and a way back, mirror right to left
    bool tintedFace = false;  // the face is the button's own tinted picture
};

namespace style {
inline constexpr ButtonStyle menu{};
inline constexpr ButtonStyle studio{.press = ButtonStyle::Press::Tint,
                                    .labelEdge = 16.0f,
                                    .labelEndAfterIcon = 20.0f,
                                    .iconSize = 88.0f,
                                    .iconKeepsAspect = false,
                                    .mirrors = false};
// The card and tinted buttons keep the toolkit's own faded look while they cannot be pressed.
inline constexpr ButtonStyle card{.press = ButtonStyle::Press::Tint,
                                  .disabled = {0.784f, 0.784f, 0.784f, 0.502f},
                                  .labelEdge = 16.0f,
                                  .labelEndAfterIcon = 16.0f,
                                  .iconSize = 96.0f,
                                  .iconKeepsAspect = false,
                                  .lineSpacing = 1.15f,
                                  .mirrors = false};
inline constexpr ButtonStyle tinted{.press = ButtonStyle::Press::Tint,
                                    .disabled = {0.784f, 0.784f, 0.784f, 0.502f},
                                    .labelEdge = 12.0f,
                                    .labelEndAfterIcon = 12.0f,
                                    .iconSize = 0.0f,
                                    .iconKeepsAspect = false,
                                    .mirrors = false,
                                    .tintedFace = true};
}  // namespace style

// A button with a label and, when given, an icon before it.
ui::Button& textButton(Runtime& rt, SceneObject& parent, const std::string& name,
                       const std::string& key, Vec2 at, Vec2 size, Pictures& pictures, Face face,
                       std::optional<content::IconKind> icon = std::nullopt, Vec2 anchor = kCentre,
                       const ButtonStyle& style = style::menu);
// A 132 x 132 button showing an icon of the family, or any picture.
ui::Button& iconButton(Runtime& rt, SceneObject& parent, const std::string& name,
                       content::IconKind icon, Vec2 at, Pictures& pictures, Face face,
                       Vec2 anchor = kCentre, const ButtonStyle& style = style::menu);
ui::Button& iconButton(Runtime& rt, SceneObject& parent, const std::string& name,
                       const Sprite& icon, Vec2 at, Pictures& pictures, Face face,
                       Vec2 anchor = kCentre, const ButtonStyle& style = style::menu);

// For buttons a builder lays out itself: the held face tinted by `pressed` (white while
// highlighted or selected: there is no hover on a phone), and the press feedback.
void pressable(ui::Button& button, Color pressed = kPressedTint);
// The click and the spring of a press, for anything pressable.
void giveFeedback(SceneObject& object);

}  // namespace clay::scenes::kit
