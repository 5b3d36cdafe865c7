/*
 * Builds interface elements in the studio look from a few shared pieces. A card is an element with
 * a face under it; the three button builders start from buttonBase and add a label, an icon or
 * both. They return references to what they made, so the caller can go on to attach actions or
 * children. Sprites come from a StudioPictures, which has to outlive the widgets that show them.
 */
#include "scenes/studio/studio_widgets.h"

#include "content/palette.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "scenes/studio/studio_pictures.h"
#include "ui/button_sound_effect.h"
#include "ui/localized_text.h"

namespace clay::scenes::studio {

using namespace clay::ui;
using ui::Image;  // not the pixel buffer
namespace palette = content::palette;

Text& label(Runtime& rt, SceneObject& parent, const std::string& name, const std::string& key,
            Vec2 at, Vec2 size, int fontSize, bool bold, Color color, TextAnchor alignment,
            Vec2 anchor) {
    SceneObject& o = createElement(rt, name, &parent, at, size, anchor);
    auto& text = o.addComponent<Text>();
    // The key is put in as the text as well as given to LocalizedText. With an empty key there is
    // no LocalizedText, so the caller can set the text directly without that component's
    // involvement.
    text.text = key;
    text.fontSize = fontSize;
    text.fontStyle = bold ? FontStyle::Bold : FontStyle::Normal;
    text.alignment = alignment;
    text.color = color;
    // Labels sit on top of buttons and cards, so they must not catch the taps meant for what lies
    // beneath.
    text.raycastTarget = false;
    if (!key.empty()) o.addComponent<LocalizedText>().key = key;
    return text;
}

// Stretches a picture over the parent and then pushes its edges out by the reach: left and bottom
// are subtracted from the lower corner, right and top added to the upper one. With a reach of 10
// on each side, a 200 x 100 parent gets a 220 x 120 picture, and the parent's own size still
// excludes the shadow.
Image& faceOf(Runtime& rt, SceneObject& parent, const Face& face, bool raycast) {
    SceneObject& o = createStretched(rt, "Face", &parent);
    rectOf(o).setOffsetMin({-face.reach.x, -face.reach.y});
    rectOf(o).setOffsetMax({face.reach.z, face.reach.w});
    auto& image = o.addComponent<Image>();
    image.sprite = face.sprite;
    image.type = Image::Type::Sliced;
    image.raycastTarget = raycast;
    return image;
}

SceneObject& card(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size,
                  const Face& face, Vec2 anchor) {
    SceneObject& o = createElement(rt, name, &parent, at, size, anchor);
    faceOf(rt, o, face);
    return o;
}

namespace {

// The button's own rectangle takes the taps (an invisible target); the face shows its state.
Button& buttonBase(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size,
                   const Face& face, Vec2 anchor) {
    SceneObject& o = createElement(rt, name, &parent, at, size, anchor);
    auto& target = o.addComponent<Image>();
    // Only this clear image takes taps, because faceOf is called with raycast off. The tap area is
    // therefore exactly `size`, and a touch on the shadow outside it does not press the button.
    target.color = Color{1, 1, 1, 0};
    Image& shown = faceOf(rt, o, face);
    auto& button = o.addComponent<Button>();
    // The state colours below go to the visible face; aimed at the clear image they would not give
    // the face its pressed or disabled look.
    button.targetGraphic = Handle<Graphic>(&shown);
    // Pressed terracotta comes out at #A84E2C.
    button.colors.pressedColor = Color{0.84f, 0.78f, 0.73f, 1};
    button.colors.highlightedColor = Color::white();
    button.colors.selectedColor = Color::white();
    button.colors.disabledColor = Color{1, 1, 1, 0.45f};
    o.addComponent<ButtonSoundEffect>();
    return button;
}

}  // namespace

Button& textButton(Runtime& rt, SceneObject& parent, const std::string& name,
                   const std::string& key, Vec2 at, Vec2 size, StudioPictures& pictures,
                   bool primary, Vec2 anchor) {
    Button& button = buttonBase(rt, parent, name, at, size,
                                primary ? pictures.terracotta : pictures.sand, anchor);
    // The text box is 32 narrower and 12 shorter than the button, which keeps 16 free at each side
    // and 6 above and below.
    label(rt, button.object(), "Text", key, {0, 0}, size - Vec2{32, 12}, type::button, true,
          primary ? palette::cream : palette::charcoal);
    return button;
}

Button& iconTextButton(Runtime& rt, SceneObject& parent, const std::string& name,
                       const std::string& key, content::IconKind icon, Vec2 at, Vec2 size,
                       StudioPictures& pictures, bool primary, Vec2 anchor) {
    Button& button = buttonBase(rt, parent, name, at, size,
                                primary ? pictures.terracotta : pictures.sand, anchor);
    const auto ink = primary ? content::IconInk::OnTerracotta : content::IconInk::OnCream;
    const float iconSize = 72;
    // Positions are measured from the button's centre. For a button 400 wide the icon's centre is
    // at 28 + 36 - 200 = -136, so it covers 28 to 100 from the left edge. The label is 400 - 72 -
    // 56 = 272 wide and centred at +44, covering 108 to 380: a gap of 8 after the icon and 20 at
    // the right. A width of 128 or less leaves no room for text.
    const float textWidth = size.x - iconSize - 56;
    SceneObject& o = button.object();
    auto& picture =
        createElement(rt, "Icon", &o, {28 + iconSize / 2 - size.x / 2, 0}, {iconSize, iconSize})
            .addComponent<Image>();
    picture.sprite = pictures.icon(icon, ink);
    picture.raycastTarget = false;
    label(rt, o, "Text", key, {iconSize / 2 + 8, 0}, {textWidth, size.y - 12}, type::button, true,
          primary ? palette::cream : palette::charcoal);
    return button;
}

Button& iconButton(Runtime& rt, SceneObject& parent, const std::string& name,
                   content::IconKind icon, Vec2 at, StudioPictures& pictures, bool primary,
                   Vec2 anchor) {
    Button& button = buttonBase(rt, parent, name, at, {132, 132},
                                primary ? pictures.terracotta : pictures.sand, anchor);
    // An 88 wide icon in the 132 square leaves 22 on every side.
    auto& picture =
        createElement(rt, "Icon", &button.object(), {0, 0}, {88, 88}).addComponent<Image>();
    picture.sprite =
        pictures.icon(icon, primary ? content::IconInk::OnTerracotta : content::IconInk::OnCream);
    picture.raycastTarget = false;
    return button;
}

SceneObject& scrollStrip(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 at,
                         Vec2 viewSize, float spacing) {
    SceneObject& view = createElement(rt, name + "View", &parent, at, viewSize, {0, 1});
    // A clear picture over the view lets a drag anywhere in it scroll.
    view.addComponent<Image>().color = Color{1, 1, 1, 0};
    auto& scroll = view.addComponent<ScrollRect>();
    // The strip moves sideways only, and clamping stops it at its ends instead of letting it be
    // pulled past them.
    scroll.vertical = false;
    scroll.movementType = ScrollRect::MovementType::Clamped;
    SceneObject& strip = createElement(rt, name, &view, {0, 0}, {0, viewSize.y}, {0, 1});
    auto& row = strip.addComponent<HorizontalLayoutGroup>();
    row.spacing = spacing;
    row.childAlignment = TextAnchor::MiddleLeft;
    // The row sets each child's size from its layout values but does not share out spare width, so
    // a few items stay at their own size at the left instead of spreading across the strip.
    row.childControlWidth = row.childControlHeight = true;
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    scroll.content = Handle<RectTransform>(&rectOf(strip));
    scroll.viewport = Handle<RectTransform>(&rectOf(view));
    return strip;
}

// It covers its parent's rectangle, so it fills the screen only under a parent that does. Make it
// before the pop-up's own elements, so that they are drawn over it.
SceneObject& shade(Runtime& rt, SceneObject& parent, const std::string& name) {
    SceneObject& o = createStretched(rt, name, &parent);
    o.addComponent<Image>().color = palette::overlay;
    return o;
}

}  // namespace clay::scenes::studio
