/*
 * Builds the shell's screens from small pieces, each a new element under the given parent. The two
 * button builders layer a transparent image that takes the taps, a shadowed face, and a label or
 * icon on top; cards and the studio tile use the same face without the tap layer. The other
 * graphics switch raycastTarget off so that they don't catch taps meant for a button. Pictures are
 * borrowed from ShellPictures, which has to live as long as the elements.
 */
#include "scenes/shell/shell_widgets.h"

#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/localized_text.h"

namespace clay::scenes::shell {

using ui::createElement;
using ui::createStretched;
using ui::rectOf;

namespace {

// The sliced picture of `sprite` behind an element, reaching past it by the shadow's inset.
ui::Image& shadowedFace(Runtime& rt, SceneObject& element, const ShadowedSprite& sprite) {
    SceneObject& face = createStretched(rt, "Face", &element);
    // The inset is ordered left, bottom, right, top, so the first two push the lower corner out as
    // negatives and the last two push the upper corner out. An inset of (20, 30, 20, 10) gives a
    // minimum of (-20, -30) and a maximum of (20, 10). The parent's own rectangle, used for
    // placing and for taps, stays free of the shadow.
    rectOf(face).setOffsetMin({-sprite.inset.x, -sprite.inset.y});
    rectOf(face).setOffsetMax({sprite.inset.z, sprite.inset.w});
    auto& image = face.addComponent<ui::Image>();
    image.sprite = sprite.sprite;
    image.type = ui::Image::Type::Sliced;
    image.raycastTarget = false;
    return image;
}

void pressLook(ui::Button& button) {
    // Pressed terracotta comes out near #A84E2C; no hover on phones.
    button.colors.pressedColor = Color{0.84f, 0.78f, 0.73f, 1};
    // White leaves the face's own colours as drawn, so a button that stays selected after a tap
    // does not stay tinted.
    button.colors.highlightedColor = Color::white();
    button.colors.selectedColor = Color::white();
}

}  // namespace

SceneObject& backdrop(Runtime& rt, SceneObject& parent, const ShellPictures& pictures) {
    SceneObject& o = createStretched(rt, "Backdrop", &parent);
    auto& image = o.addComponent<ui::RawImage>();
    // Only a handle: the texture still belongs to `pictures`.
    image.texture = Handle<Texture>(&pictures.backdrop());
    image.raycastTarget = false;
    return o;
}

ui::Text& label(Runtime& rt, SceneObject& parent, const std::string& name, const std::string& key,
                Vec2 at, Vec2 size, int fontSize, bool bold, Color color, bool localized) {
    SceneObject& o = createElement(rt, name, &parent, at, size);
    auto& text = o.addComponent<ui::Text>();
    // A label that is not localized keeps this string as its final text; otherwise it is also the
    // key handed to LocalizedText below.
    text.text = key;
    text.fontSize = fontSize;
    text.fontStyle = bold ? ui::FontStyle::Bold : ui::FontStyle::Normal;
    text.alignment = ui::TextAnchor::MiddleCenter;
    text.color = color;
    text.lineSpacing = 1.15f;
    text.raycastTarget = false;
    if (localized && !key.empty()) o.addComponent<LocalizedText>().key = key;
    return text;
}

SceneObject& card(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size,
                  const ShellPictures& pictures) {
    SceneObject& o = createElement(rt, name, &parent, at, size);
    // The face is added before the caller can add anything, so later children are drawn over it.
    // The element is returned, not the face, so children are placed from the card's centre without
    // the shadow.
    shadowedFace(rt, o, pictures.card());
    return o;
}

ui::Button& textButton(Runtime& rt, SceneObject& parent, const std::string& name,
                       const std::string& key, Vec2 at, Vec2 size, const ShellPictures& pictures,
                       bool primary) {
    SceneObject& o = createElement(rt, name, &parent, at, size);
    // The element itself takes the taps; its face is drawn by a child.
    auto& hit = o.addComponent<ui::Image>();
    // Invisible, but unlike the face it keeps its default raycastTarget.
    hit.color = Color::clear();
    ui::Image& face = shadowedFace(rt, o, pictures.face(primary ? Face::Terracotta : Face::Sand));
    auto& button = o.addComponent<ui::Button>();
    // The press tint goes to the visible face; on the transparent image it would not be seen.
    button.targetGraphic = Handle<ui::Graphic>(&face);
    pressLook(button);
    // The label's box is 16 units narrower on each side and 6 at top and bottom: a button of 760 x
    // 120 leaves 728 x 108 for the text.
    label(rt, o, "Text", key, {0, 0}, size - Vec2{32, 12}, kButtonTextSize, true,
          primary ? content::palette::cream : content::palette::charcoal);
    return button;
}

ui::Button& iconButton(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 at,
                       content::IconKind icon, ShellPictures& pictures, bool primary) {
    SceneObject& o = createElement(rt, name, &parent, at, {132, 132});
    auto& hit = o.addComponent<ui::Image>();
    hit.color = Color::clear();
    ui::Image& face = shadowedFace(rt, o, pictures.face(primary ? Face::Terracotta : Face::Cream));
    auto& button = o.addComponent<ui::Button>();
    button.targetGraphic = Handle<ui::Graphic>(&face);
    pressLook(button);
    // At 96 units the icon leaves a margin of 18 on each side of the 132 square. Its ink has to
    // change together with the face to stay readable.
    iconPicture(rt, o, "Icon", {0, 0}, 96, icon,
                primary ? content::IconInk::OnTerracotta : content::IconInk::OnCream, pictures);
    return button;
}

SceneObject& studioTile(Runtime& rt, SceneObject& parent, Vec2 at, float size,
                        ShellPictures& pictures) {
    SceneObject& tile = createElement(rt, "Tile", &parent, at, {size, size});
    shadowedFace(rt, tile, pictures.face(Face::Terracotta));
    // The pot scales with the tile: a tile of 300 gets a picture of 216.
    iconPicture(rt, tile, "Pot", {0, 0}, size * 0.72f, content::IconKind::Patterns,
                content::IconInk::OnTerracotta, pictures);
    return tile;
}

SceneObject& iconPicture(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 at,
                         float size, content::IconKind icon, content::IconInk ink,
                         ShellPictures& pictures) {
    SceneObject& o = createElement(rt, name, &parent, at, {size, size});
    auto& image = o.addComponent<ui::Image>();
    // No pixel size is passed, so an icon shares one texture for all its display sizes and the
    // element scales it. The call may add to the cache, which is why `pictures` is not const here.
    image.sprite = pictures.icon(icon, ink);
    image.raycastTarget = false;
    return o;
}

}  // namespace clay::scenes::shell
