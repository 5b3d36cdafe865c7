/*
 * Builds the interface pieces that scenes are assembled from, each as a scene object under a given
 * parent with its components already set. Small builders feed larger ones: slicedChild draws the
 * face of card and panel, card and picture make up studioMark, and label and picture make up
 * counterContent. Nothing is kept between calls; the runtime, the parent and the picture set all
 * come in as arguments. Pictures are drawn in child order, so what a caller adds later lies over
 * what a builder has already placed.
 */
#include "scenes/kit/widgets.h"

#include "platform/runtime/runtime.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "ui/localized_text.h"
#include "ui/right_to_left_mirror.h"

namespace clay::scenes::kit {

using namespace clay::ui;
using ui::Image;  // not the pixel buffer
namespace palette = content::palette;

Text& label(Runtime& rt, SceneObject& parent, const std::string& name, const std::string& key,
            Vec2 at, Vec2 size, int fontSize, bool bold, Color color, Vec2 anchor) {
    SceneObject& o = createElement(rt, name, &parent, at, size, anchor);
    auto& text = o.addComponent<Text>();
    // The key doubles as the first text shown. With an empty key no LocalizedText is added, so the
    // caller can write the text itself, as counterContent does.
    text.text = key;
    text.fontSize = fontSize;
    text.fontStyle = bold ? FontStyle::Bold : FontStyle::Normal;
    text.alignment = TextAnchor::MiddleCenter;
    text.color = color;
    text.raycastTarget = false;
    if (!key.empty()) o.addComponent<LocalizedText>().key = key;
    return text;
}

Image& slicedChild(Runtime& rt, SceneObject& object, const std::string& name,
                   const Sliced& picture) {
    SceneObject& child = createStretched(rt, name, &object);
    // The inset runs left, bottom, right, top. The lower corner moves out by negative offsets and
    // the upper one by positive offsets: an inset of {24, 30, 24, 18} on a 400 x 200 object gives
    // a picture of 448 x 248.
    rectOf(child).setOffsetMin({-picture.inset.x, -picture.inset.y});
    rectOf(child).setOffsetMax({picture.inset.z, picture.inset.w});
    auto& image = child.addComponent<Image>();
    image.sprite = picture.sprite;
    image.type = Image::Type::Sliced;
    image.raycastTarget = false;
    return image;
}

// The root keeps the plain rectangle, so children are placed against the card's own edges and not
// those of its shadow.
SceneObject& card(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size,
                  const Sliced& face, Vec2 anchor) {
    SceneObject& o = createElement(rt, name, &parent, at, size, anchor);
    slicedChild(rt, o, "Face", face);
    return o;
}

SceneObject& panel(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size,
                   Pictures& pictures, Vec2 anchor) {
    SceneObject& o = createElement(rt, name, &parent, at, size, anchor);
    // Taps are caught on the root and not on the face, so the shadow's overhang takes none.
    o.addComponent<Image>().color = Color::clear();  // clear pictures still take taps
    slicedChild(rt, o, "Face", pictures.panel());
    return o;
}

SceneObject& tintedPanel(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 at,
                         Vec2 size, Pictures& pictures) {
    const TintedSet& set = pictures.tinted();
    SceneObject& o = createElement(rt, name, &parent, at, size);
    const float reach = TintedSet::kShadowReach, drop = TintedSet::kShadowDrop;
    // Made before the face, so that it is drawn beneath it.
    SceneObject& shadow = createStretched(rt, "Shadow", &o);
    // Both offsets drop by the same amount, which moves the shadow down without resizing it. With
    // a reach of 24 and a drop of 8, it would show 32 below the panel and 16 above.
    rectOf(shadow).setOffsetMin({-reach, -reach - drop});
    rectOf(shadow).setOffsetMax({reach, reach - drop});
    auto& shadowImage = shadow.addComponent<Image>();
    shadowImage.sprite = set.shadow;
    shadowImage.type = Image::Type::Sliced;
    shadowImage.raycastTarget = false;
    // The face is a stretched child too: a panel's own picture would be drawn under its shadow.
    auto& face = createStretched(rt, "Face", &o).addComponent<Image>();
    face.sprite = set.panel;
    face.type = Image::Type::Sliced;
    return o;
}

SceneObject& shade(Runtime& rt, SceneObject& parent, const std::string& name) {
    SceneObject& o = createStretched(rt, name, &parent);
    // The shade covers only its parent's rectangle, so the parent has to fill the screen for every
    // tap to be caught.
    o.addComponent<Image>().color = palette::overlay;
    return o;
}

Image& picture(Runtime& rt, SceneObject& parent, const std::string& name, const Sprite& sprite,
               Vec2 at, Vec2 size, Vec2 anchor) {
    auto& image = createElement(rt, name, &parent, at, size, anchor).addComponent<Image>();
    image.sprite = sprite;
    image.raycastTarget = false;
    return image;
}

Image& plate(SceneObject& object, Pictures& pictures, Color tint) {
    // Unlike slicedChild, this draws on the object itself and leaves raycastTarget alone, so the
    // plate can be the widget's touch area.
    auto& image = object.addComponent<Image>();
    image.sprite = pictures.bar();
    image.type = Image::Type::Sliced;
    image.color = tint;
    return image;
}

Text& counterContent(Runtime& rt, SceneObject& parent, content::IconKind icon, Pictures& pictures,
                     int fontSize, Color color) {
    // sizeDelta is the real size only while the parent's anchors coincide; a parent stretched
    // between its anchors would give wrong places here.
    const Vec2 size = rectOf(parent).sizeDelta();
    // The icon gets the same margin at the side as above and below: a parent 132 high gives (132 -
    // 72) / 2 = 30.
    const float inset = (size.y - kIconSize) / 2;
    picture(rt, parent, "Icon", pictures.icon(icon), {inset, 0}, {kIconSize, kIconSize}, kLeft)
        .preserveAspect = true;
    // In a 300 x 132 parent the text starts at 30 + 72 + 16 = 118 and is 300 - 118 - 30 = 152
    // wide.
    const float textLeft = inset + kIconSize + 16.0f;
    Text& number = label(rt, parent, "Number", "", {textLeft, 0},
                         {size.x - textLeft - inset, size.y - 12.0f}, fontSize, true, color, kLeft);
    number.alignment = TextAnchor::MiddleLeft;
    // A number too long for its rectangle runs on in one line instead of wrapping.
    number.horizontalOverflow = HorizontalWrapMode::Overflow;
    number.text = "0";
    number.object().addComponent<LocalizedTextNumber>();
    // Added only when missing, so a parent that already mirrors keeps a single mirror.
    if (!parent.getComponent<RightToLeftMirror>()) parent.addComponent<RightToLeftMirror>();
    return number;
}

// Call this before adding the content that should lie in front of it.
SceneObject& backdrop(Runtime& rt, SceneObject& parent, Pictures& pictures) {
    SceneObject& o = createStretched(rt, "Backdrop", &parent);
    auto& image = o.addComponent<RawImage>();
    image.texture = Handle<Texture>(&pictures.backdrop());
    image.raycastTarget = false;
    return o;
}

SceneObject& studioMark(Runtime& rt, SceneObject& parent, Vec2 at, float size, Pictures& pictures) {
    SceneObject& tile = card(rt, parent, "Tile", at, {size, size}, pictures.button(Face::Primary));
    // The pot takes 72% of the tile: 72 units on a tile of 100, leaving 14 on each side.
    picture(rt, tile, "Pot",
            pictures.icon(content::IconKind::Patterns, content::IconInk::OnTerracotta), {0, 0},
            {size * 0.72f, size * 0.72f});
    return tile;
}

SceneObject& scrollStrip(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 at,
                         Vec2 viewSize, float spacing) {
    SceneObject& view = createElement(rt, name + "View", &parent, at, viewSize, kTopLeft);
    // A clear picture over the view lets a drag anywhere in it scroll.
    view.addComponent<Image>().color = Color{1, 1, 1, 0};
    auto& scroll = view.addComponent<ScrollRect>();
    scroll.vertical = false;
    // Clamped stops the strip at its ends, with no elastic pull past them.
    scroll.movementType = ScrollRect::MovementType::Clamped;
    SceneObject& strip = createElement(rt, name, &view, {0, 0}, {0, viewSize.y}, kTopLeft);
    auto& row = strip.addComponent<HorizontalLayoutGroup>();
    row.spacing = spacing;
    row.childAlignment = TextAnchor::MiddleLeft;
    // The row sets its children's sizes from their layout sizes, so a size given to a child's
    // rectangle does not last. With expansion off, spare room is not shared out among them.
    row.childControlWidth = row.childControlHeight = true;
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    scroll.content = Handle<RectTransform>(&rectOf(strip));
    scroll.viewport = Handle<RectTransform>(&rectOf(view));
    // Right to left the strip starts at the view's right edge and its first item is the
    // rightmost.
    view.addComponent<RightToLeftMirror>();
    strip.addComponent<RightToLeftMirror>();
    return strip;
}

}  // namespace clay::scenes::kit
