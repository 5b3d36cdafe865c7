/*
 * Builds the pop-ups' recurring pieces as small trees of scene objects: each function creates an
 * element under the given parent, adds its components and returns the part a caller goes on to
 * use. Siblings are drawn in the order they are created, so backgrounds come first and content
 * later. Decorative parts give up their raycast target, leaving taps to the face or shade beneath
 * them.
 */
#include "scenes/popups/popup_widgets.h"

#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/popups/popup_pictures.h"
#include "ui/localized_text.h"

namespace clay::scenes {

using namespace clay::ui;
using ui::Image;  // not the pixel buffer

// The text starts out as the key itself. With an empty key no LocalizedText is added, so the label
// starts blank and its content is left to the caller.
Text& label(Runtime& rt, SceneObject& parent, const std::string& name, const std::string& key,
            Vec2 at, Vec2 size, int fontSize, bool bold, Color color) {
    SceneObject& o = createElement(rt, name, &parent, at, size);
    auto& text = o.addComponent<Text>();
    text.text = key;
    text.fontSize = fontSize;
    text.fontStyle = bold ? FontStyle::Bold : FontStyle::Normal;
    text.alignment = TextAnchor::MiddleCenter;
    text.color = color;
    text.raycastTarget = false;
    if (!key.empty()) o.addComponent<LocalizedText>().key = key;
    return text;
}

SceneObject& panel(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size,
                   const PopUpPictures& pictures) {
    SceneObject& o = createElement(rt, name, &parent, at, size);
    // The shadow is a child drawn first, so it lies under the panel's own children.
    const float reach = PopUpPictures::kShadowReach;
    SceneObject& shadow = createStretched(rt, "Shadow", &o);
    // The shadow is the reach of 24 on each side, moved down by 12: it extends 36 units below the
    // panel but only 12 above it.
    rectOf(shadow).setOffsetMin({-reach, -reach - 12.0f});
    rectOf(shadow).setOffsetMax({reach, reach - 12.0f});
    auto& shadowImage = shadow.addComponent<Image>();
    shadowImage.sprite = pictures.shadow();
    shadowImage.type = Image::Type::Sliced;
    shadowImage.raycastTarget = false;
    // The face is a stretched child too: a panel's own picture would be drawn under its shadow.
    SceneObject& face = createStretched(rt, "Face", &o);
    auto& image = face.addComponent<Image>();
    image.sprite = pictures.panel();
    image.type = Image::Type::Sliced;
    // Whatever the caller adds to the returned object comes after the shadow and the face, and so
    // is drawn over both.
    return o;
}

// The image has no sprite, just the translucent colour, and it stays a raycast target, which is
// how it catches taps. Pop-ups hang their panel under it, so deactivating the shade hides both.
SceneObject& shade(Runtime& rt, SceneObject& parent, const std::string& name) {
    SceneObject& o = createStretched(rt, name, &parent);
    o.addComponent<Image>().color = look::overlay;
    return o;
}

Button& textButton(Runtime& rt, SceneObject& parent, const std::string& name,
                   const std::string& key, Vec2 at, Vec2 size, const PopUpPictures& pictures,
                   bool primary, int fontSize) {
    SceneObject& o = createElement(rt, name, &parent, at, size);
    auto& face = o.addComponent<Image>();
    face.sprite = pictures.button();
    face.type = Image::Type::Sliced;
    // The tint multiplies the white button picture, so one texture serves both kinds of button.
    face.color = primary ? look::terracotta : look::sand;
    auto& button = o.addComponent<Button>();
    // Pressed terracotta comes out at #A84E2C.
    button.colors.pressedColor = Color{0.84f, 0.78f, 0.73f, 1};
    // White leaves the face's tint as it is, so only a press changes the look.
    button.colors.highlightedColor = Color::white();
    button.colors.selectedColor = Color::white();
    // The label is smaller than its button, leaving 12 units free at each side and 6 above and
    // below: 520 x 132 gives 496 x 120.
    label(rt, o, "Text", key, {0, 0}, size - Vec2{24, 12}, fontSize, true,
          primary ? look::cream : look::charcoal);
    return button;
}

Button& iconButton(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 at,
                   const Sprite& icon, Color faceColor, const PopUpPictures& pictures) {
    SceneObject& o = createElement(rt, name, &parent, at, {132, 132});
    auto& face = o.addComponent<Image>();
    face.sprite = pictures.button();
    face.type = Image::Type::Sliced;
    face.color = faceColor;
    auto& button = o.addComponent<Button>();
    // Multiplies the face colour, as in textButton: terracotta's 200, 100 and 60 become 168, 78
    // and about 44.
    button.colors.pressedColor = Color{0.84f, 0.78f, 0.73f, 1};
    button.colors.highlightedColor = Color::white();
    button.colors.selectedColor = Color::white();
    // The icon stretches with the button, so a caller may resize the button afterwards, as the
    // fold-out does with 64 x 64. The margin round the symbol is part of the picture.
    auto& picture = createStretched(rt, "Icon", &o).addComponent<Image>();
    picture.sprite = icon;
    picture.raycastTarget = false;
    return button;
}

}  // namespace clay::scenes
