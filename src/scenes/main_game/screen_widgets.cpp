/*
 * Builds the screens' widgets out of plain scene objects and UI components. Each button or panel
 * has a clear image on its own object for taps and draws its face on a child that may reach past
 * it, so the shadow never widens the touch area. The pieces drawn on top ignore taps. Buttons pass
 * their face and ink to a shared helper that sets up the state looks, and icons come from
 * ScreenPictures in the ink that suits the face.
 */
#include "scenes/main_game/screen_widgets.h"

#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/button_sound_effect.h"
#include "ui/localized_text.h"
#include "ui/right_to_left_mirror.h"

namespace clay::scenes::screens {

using namespace clay::ui;
using ui::Image;  // not the pixel buffer
namespace palette = content::palette;

namespace {

constexpr float kIconSize = 72.0f;  // the icon family's size; drawn at twice that
constexpr float kPadding = 28.0f;   // inside a button, from its edge to the icon or label

// The label's counterpart of inkOn: both must group the faces alike, or a button's text and icon
// would differ in colour.
Color inkFor(Face face) {
    return face == Face::Primary || face == Face::Warning ? palette::cream : palette::charcoal;
}

// The looks of a button's states: darker while held; while it cannot be pressed the face and
// its ink fade. Highlighted and Selected look as Normal does (there is no hover on a phone).
void addLooks(Button& button, Image& face, std::vector<Graphic*> ink) {
    // The looks below are found by trigger name, so the names must match those the button sends
    // for its states.
    button.transition = Selectable::Transition::Animation;
    auto& animator = button.object().addComponent<Animator>();
    // The callbacks stay in the animator after this function returns. They therefore hold handles
    // by value and check each one, instead of keeping raw pointers to graphics that may be gone.
    std::vector<Handle<Graphic>> inkHandles;
    for (Graphic* g : ink) inkHandles.emplace_back(g);
    auto look = [&](const char* trigger, Color faceColor, float inkAlpha) {
        AnimatorLook l;
        l.trigger = trigger;
        l.graphic = Handle<Graphic>(&face);
        l.color = faceColor;
        // Only alpha is written, so one callback serves cream and charcoal ink alike.
        l.onApplied.add([inkHandles, inkAlpha] {
            for (const Handle<Graphic>& h : inkHandles)
                if (Graphic* g = h.get()) g->color.a = inkAlpha;
        });
        animator.looks.push_back(std::move(l));
    };
    // Held terracotta comes out at #A84E2C.
    const Color held{0.84f, 0.78f, 0.73f, 1.0f};
    // Each look states both values in full, since nothing else undoes the last one: after Disabled
    // the ink stays at 0.45 until another look sets it back to 1.
    look("Normal", Color::white(), 1.0f);
    look("Highlighted", Color::white(), 1.0f);
    look("Selected", Color::white(), 1.0f);
    look("Pressed", held, 1.0f);
    look("Disabled", Color{1.0f, 1.0f, 1.0f, 0.5f}, 0.45f);
}

// The touch area: a clear picture over the whole rectangle (clear pictures still take taps).
Image& touchArea(SceneObject& o) {
    auto& area = o.addComponent<Image>();
    area.color = Color::clear();
    return area;
}

Image& iconImage(Runtime& rt, SceneObject& parent, const Sprite& icon, Vec2 at, Vec2 anchor) {
    auto& image = createElement(rt, "Icon", &parent, at, {kIconSize, kIconSize}, anchor)
                      .addComponent<Image>();
    image.sprite = icon;
    image.preserveAspect = true;
    // Taps must reach the touch area on the parent, not stop at the icon.
    image.raycastTarget = false;
    return image;
}

}  // namespace

Text& label(Runtime& rt, SceneObject& parent, const std::string& name, const std::string& key,
            Vec2 at, Vec2 size, int fontSize, bool bold, Color color, Vec2 anchor) {
    SceneObject& o = createElement(rt, name, &parent, at, size, anchor);
    auto& text = o.addComponent<Text>();
    text.text = key;
    text.fontSize = fontSize;
    text.fontStyle = bold ? FontStyle::Bold : FontStyle::Normal;
    text.alignment = TextAnchor::MiddleCenter;
    text.color = color;
    text.raycastTarget = false;
    // An empty key gets no LocalizedText, so text that a caller writes itself, such as a number,
    // has no translation attached to it.
    if (!key.empty()) o.addComponent<LocalizedText>().key = key;
    return text;
}

Image& slicedChild(Runtime& rt, SceneObject& object, const std::string& name,
                   const ScreenPictures::Sliced& picture) {
    SceneObject& child = createStretched(rt, name, &object);
    // The inset is ordered left, bottom, right, top. The lower corner moves out by negative x and
    // y, the upper one by positive z and w: an inset of (10, 14, 10, 6) reaches 14 below the
    // object and 6 above it.
    rectOf(child).setOffsetMin({-picture.inset.x, -picture.inset.y});
    rectOf(child).setOffsetMax({picture.inset.z, picture.inset.w});
    auto& image = child.addComponent<Image>();
    image.sprite = picture.sprite;
    image.type = Image::Type::Sliced;
    image.raycastTarget = false;
    return image;
}

SceneObject& panel(Runtime& rt, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size,
                   const ScreenPictures& pictures, Vec2 anchor) {
    SceneObject& o = createElement(rt, name, &parent, at, size, anchor);
    touchArea(o);
    slicedChild(rt, o, "Face", pictures.panel());
    return o;
}

SceneObject& shade(Runtime& rt, SceneObject& parent, const std::string& name) {
    SceneObject& o = createStretched(rt, name, &parent);
    // raycastTarget keeps its default here, unlike on the decorative images, because this image
    // has to stop the taps.
    o.addComponent<Image>().color = palette::overlay;
    return o;
}

Button& textButton(Runtime& rt, SceneObject& parent, const std::string& name,
                   const std::string& key, Vec2 at, Vec2 size, ScreenPictures& pictures, Face face,
                   std::optional<content::IconKind> icon, Vec2 anchor) {
    SceneObject& o = createElement(rt, name, &parent, at, size, anchor);
    touchArea(o);
    Image& faceImage = slicedChild(rt, o, "Face", pictures.button(face));
    std::vector<Graphic*> ink;
    float textLeft = kPadding;
    if (icon) {
        // The position is measured from the button's centre. At a width of 260 it is 28 + 36 - 130
        // = -66, which puts the icon's left edge 28 inside the button.
        ink.push_back(&iconImage(rt, o, pictures.icon(*icon, face),
                                 {kPadding + kIconSize / 2 - size.x / 2, 0}, kCentre));
        textLeft += kIconSize + 8.0f;
    }
    if (!key.empty()) {
        // The label fills what the icon leaves. At 260 wide with an icon, textLeft is 108, the
        // width 124 and the centre offset 40, so the text spans 108 to 232 from the left edge.
        // Without an icon the offset is 0. An empty key leaves this space to the caller, as the
        // settings page does for its language code.
        const float width = size.x - textLeft - kPadding;
        Text& text = label(rt, o, "Text", key, {(textLeft - kPadding) / 2, 0},
                           {width, size.y - 12.0f}, type::button, true, inkFor(face));
        ink.push_back(&text);
    }
    auto& button = o.addComponent<Button>();
    button.targetGraphic = Handle<Graphic>(&faceImage);
    addLooks(button, faceImage, ink);
    o.addComponent<ButtonSoundEffect>();
    // A label alone is centred and looks the same mirrored, so only the pair needs this.
    if (icon) o.addComponent<RightToLeftMirror>();
    return button;
}

Button& iconButton(Runtime& rt, SceneObject& parent, const std::string& name,
                   content::IconKind icon, Vec2 at, ScreenPictures& pictures, Face face,
                   Vec2 anchor) {
    SceneObject& o = createElement(rt, name, &parent, at, {kButtonHeight, kButtonHeight}, anchor);
    touchArea(o);
    Image& faceImage = slicedChild(rt, o, "Face", pictures.button(face));
    Image& picture = iconImage(rt, o, pictures.icon(icon, face), {0, 0}, kCentre);
    auto& button = o.addComponent<Button>();
    button.targetGraphic = Handle<Graphic>(&faceImage);
    addLooks(button, faceImage, {&picture});
    o.addComponent<ButtonSoundEffect>();
    // An arrow points the way back, which is the other way in a right-to-left language.
    if (icon == content::IconKind::Back)
        o.addComponent<RightToLeftMirror>().flipped.emplace_back(&picture.object());
    return button;
}

Text& counterContent(Runtime& rt, SceneObject& parent, content::IconKind icon,
                     ScreenPictures& pictures, int fontSize, Color color) {
    // Reads the size given to the parent, so it must have a fixed size before this call. At a
    // height of 96 the inset is 12, the icon spans 12 to 84 and the number starts at 100.
    const Vec2 size = rectOf(parent).sizeDelta();
    const float inset = (size.y - kIconSize) / 2;
    // The icon takes the ink of a Plain face whatever `color` is; `color` applies to the number
    // only.
    iconImage(rt, parent, pictures.icon(icon), {inset, 0}, {0.0f, 0.5f});
    const float textLeft = inset + kIconSize + 16.0f;
    Text& number =
        label(rt, parent, "Number", "", {textLeft, 0}, {size.x - textLeft - inset, size.y - 12.0f},
              fontSize, true, color, {0.0f, 0.5f});
    number.alignment = TextAnchor::MiddleLeft;
    // A number wider than its space runs on in one line instead of wrapping.
    number.horizontalOverflow = HorizontalWrapMode::Overflow;
    number.text = "0";
    number.object().addComponent<LocalizedTextNumber>();
    // The parent may already have a mirror, for example a button made with an icon, and must not
    // get a second.
    if (!parent.getComponent<RightToLeftMirror>()) parent.addComponent<RightToLeftMirror>();
    return number;
}

}  // namespace clay::scenes::screens
