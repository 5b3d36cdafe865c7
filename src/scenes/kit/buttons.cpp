/*
 * Builds the kit's text and icon buttons and gives them their press feedback. Each builder creates
 * the element, then its face, then the icon or label on top, and hands these to finish, which adds
 * the Button and wires the face and the ink to its states. The style chooses between animator
 * looks, which also fade the ink, and a plain colour tint, which acts on the face alone.
 */
#include "scenes/kit/buttons.h"

#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/button_sound_effect.h"
#include "ui/right_to_left_mirror.h"

namespace clay::scenes::kit {

using namespace clay::ui;
using ui::Image;  // not the pixel buffer

namespace {

constexpr float kPadding = 28.0f;  // inside a button, from its edge to the icon
constexpr float kIconGap = 8.0f;   // between the icon and the label

// The looks of a button's states: darker while held; while it cannot be pressed the face and
// its ink fade. Highlighted and Selected look as Normal does (there is no hover on a phone).
void addLooks(Button& button, Image& face, const std::vector<Graphic*>& ink) {
    button.transition = Selectable::Transition::Animation;
    auto& animator = button.object().addComponent<Animator>();
    // The callbacks below run long after this function returns, so they keep their own copy of
    // these handles; a graphic that has since gone is skipped.
    std::vector<Handle<Graphic>> inkHandles;
    for (Graphic* g : ink) inkHandles.emplace_back(g);
    auto look = [&](const char* trigger, Color faceColor, float inkAlpha) {
        AnimatorLook l;
        l.trigger = trigger;
        l.graphic = Handle<Graphic>(&face);
        l.color = faceColor;
        // Only the alpha is written, so the ink keeps its colour. Every look sets it, which is how
        // the ink comes back to full strength after Disabled.
        l.onApplied.add([inkHandles, inkAlpha] {
            for (const Handle<Graphic>& h : inkHandles)
                if (Graphic* g = h.get()) g->color.a = inkAlpha;
        });
        animator.looks.push_back(std::move(l));
    };
    look("Normal", Color::white(), 1.0f);
    look("Highlighted", Color::white(), 1.0f);
    look("Selected", Color::white(), 1.0f);
    look("Pressed", kPressedTint, 1.0f);
    look("Disabled", Color{1.0f, 1.0f, 1.0f, 0.5f}, 0.45f);
}

// Held, the face takes `pressed`; highlighted or selected it stays as it is.
void tintWhenHeld(Button& button, Color pressed) {
    button.colors.pressedColor = pressed;
    button.colors.highlightedColor = Color::white();
    button.colors.selectedColor = Color::white();
}

// The object, its touch area and its face; the face is what a press darkens.
Image& faceOf(Runtime& rt, SceneObject& o, Pictures& pictures, Face face,
              const ButtonStyle& style) {
    // With a tinted face one image is both touch area and face, coloured by fillOf. Otherwise the
    // object's own image is invisible and the visible face is a child.
    if (style.tintedFace) {
        auto& image = o.addComponent<Image>();
        image.sprite = pictures.tinted().button;
        image.type = Image::Type::Sliced;
        image.color = fillOf(face);
        return image;
    }
    o.addComponent<Image>().color = Color::clear();  // clear pictures still take taps
    return slicedChild(rt, o, "Face", pictures.button(face));
}

Button& finish(SceneObject& o, Image& face, const std::vector<Graphic*>& ink,
               const ButtonStyle& style) {
    auto& button = o.addComponent<Button>();
    // The face may be a child of the button's object, so the button has to be told which graphic
    // to change.
    button.targetGraphic = Handle<Graphic>(&face);
    if (style.press == ButtonStyle::Press::Looks) {
        addLooks(button, face, ink);
    } else {
        tintWhenHeld(button, kPressedTint);
        // Read on this path only: with Looks, the disabled appearance is fixed in addLooks and
        // style.disabled has no effect.
        button.colors.disabledColor = style.disabled;
    }
    giveFeedback(o);
    return button;
}

}  // namespace

// For buttons made elsewhere; those from finish already have their tint or looks and their sound.
// The disabled colour is left as the caller set it.
void pressable(Button& button, Color pressed) {
    tintWhenHeld(button, pressed);
    giveFeedback(button.object());
}

void giveFeedback(SceneObject& object) {
    object.addComponent<ButtonSoundEffect>();
}

Button& textButton(Runtime& rt, SceneObject& parent, const std::string& name,
                   const std::string& key, Vec2 at, Vec2 size, Pictures& pictures, Face face,
                   std::optional<content::IconKind> icon, Vec2 anchor, const ButtonStyle& style) {
    SceneObject& o = createElement(rt, name, &parent, at, size, anchor);
    Image& faceImage = faceOf(rt, o, pictures, face, style);
    std::vector<Graphic*> ink;
    // Space kept free at the left and right of the label. Without an icon both are equal, so the
    // label stays centred.
    float start = style.labelEdge, end = style.labelEdge;
    if (icon) {
        // Positions count from the button's centre: at a width of 400 the left edge is -200 and
        // the icon begins at -172.
        Image& image = picture(rt, o, "Icon", pictures.icon(*icon, inkOn(face)),
                               {kPadding + kIconSize / 2 - size.x / 2, 0}, {kIconSize, kIconSize});
        image.preserveAspect = style.iconKeepsAspect;
        ink.push_back(&image);
        start = kPadding + kIconSize + kIconGap;
        end = style.labelEndAfterIcon;
    }
    if (!key.empty()) {
        // The label fills what start and end leave, its centre shifted by half their difference.
        // With a width of 300, start 100 and end 20 it is 180 wide and centred at 40, from -50 to
        // 130. An empty key makes no label.
        Text& text = label(rt, o, "Text", key, {(start - end) / 2, 0},
                           {size.x - start - end, size.y - 12.0f}, type::button, true, inkOf(face));
        text.lineSpacing = style.lineSpacing;
        ink.push_back(&text);
    }
    Button& button = finish(o, faceImage, ink, style);
    // Without an icon the layout is symmetrical, so there is nothing to mirror.
    if (icon && style.mirrors) o.addComponent<RightToLeftMirror>();
    return button;
}

Button& iconButton(Runtime& rt, SceneObject& parent, const std::string& name,
                   content::IconKind icon, Vec2 at, Pictures& pictures, Face face, Vec2 anchor,
                   const ButtonStyle& style) {
    // The other overload names its picture "Icon" whichever way it sizes it, and the lookup below
    // depends on that name.
    Button& button = iconButton(rt, parent, name, pictures.icon(icon, inkOn(face)), at, pictures,
                                face, anchor, style);
    // An arrow points the way back, which is the other way in a right-to-left language.
    if (icon == content::IconKind::Back && style.mirrors)
        button.object().addComponent<RightToLeftMirror>().flipped.emplace_back(
            button.object().findChild("Icon"));
    return button;
}

Button& iconButton(Runtime& rt, SceneObject& parent, const std::string& name, const Sprite& icon,
                   Vec2 at, Pictures& pictures, Face face, Vec2 anchor, const ButtonStyle& style) {
    SceneObject& o = createElement(rt, name, &parent, at, {kButtonHeight, kButtonHeight}, anchor);
    Image& faceImage = faceOf(rt, o, pictures, face, style);
    Image* image = nullptr;
    // A positive size gives a centred square; zero or less stretches the icon over the whole
    // button.
    if (style.iconSize > 0) {
        image = &picture(rt, o, "Icon", icon, {0, 0}, {style.iconSize, style.iconSize});
    } else {
        image = &createStretched(rt, "Icon", &o).addComponent<Image>();
        image->sprite = icon;
        // Stretched, the icon covers the face, so it is kept out of the touch test.
        image->raycastTarget = false;
    }
    image->preserveAspect = style.iconKeepsAspect;
    return finish(o, faceImage, {image}, style);
}

}  // namespace clay::scenes::kit
