// The wheel sandbox (`--scene wheel`): the pot on its turning wheel, shaped by
// dragging its wall, fired, painted, reset and morphed to presets from the
// buttons along the bottom or from typed keys (see wheel_sandbox.h).
#include <functional>

#include "content/interface_icons.h"
#include "content/interface_sprites.h"
#include "content/palette.h"
#include "library/data_pottery_manager.h"
#include "paint/dynamic_texture.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/scene_builders.h"
#include "scenes/wheel/wheel_sandbox.h"

namespace clay::scenes {
namespace {

using namespace clay::ui;

// Builds the wheel sandbox's scene: the rig with the pot, a backdrop taken from the rig's
// catalogue, the component that drives the rig, and a status card with two rows of buttons. The
// rig comes first, since both the backdrop and the interface read from it. The interface builder
// also writes back, giving the component its status text and the textures behind the pictures, and
// giving the rig's painter the image of the undo button. Clicks run an action from a table on the
// component, reached through a handle.
struct ButtonSpec {
    const char* name;
    content::IconKind icon;
    std::function<void(WheelSandbox&)> action;
};

SceneObject& addButton(Runtime& rt, SceneObject& bar, WheelSandbox& sandbox, const ButtonSpec& spec,
                       const Sprite& face, Vec2 at) {
    auto& object = createElement(rt, spec.name, &bar, at, {132.0f, 132.0f}, {0.5f, 0.0f});
    auto& image = object.addComponent<ui::Image>();
    image.sprite = face;
    image.type = ui::Image::Type::Sliced;
    auto& icon = createElement(rt, "Icon", &object, {0.0f, 0.0f}, {88.0f, 88.0f});
    // One texture per button, stored in the sandbox before the sprite is made from it. The list
    // holds pointers, so when it grows the textures themselves stay where they are and earlier
    // sprites remain valid.
    sandbox.pictures.push_back(
        content::makeIconTexture(spec.icon, content::kIconPixels, content::IconInk::OnTerracotta));
    auto& iconImage = icon.addComponent<ui::Image>();
    iconImage.sprite = Sprite::whole(*sandbox.pictures.back());
    // Taps must land on the face below, as the button sits on that object and not on the icon.
    iconImage.raycastTarget = false;
    auto& button = object.addComponent<Button>();
    button.targetGraphic = Handle<Graphic>(&image);
    Handle<WheelSandbox> target(&sandbox);
    // Copies the action out of the spec, which is a local of buildInterface and does not outlive
    // it. The handle is asked again on each click, and a null answer drops the click.
    button.onClick.add([target, action = spec.action] {
        if (WheelSandbox* s = target.get()) action(*s);
    });
    return object;
}

void buildInterface(Runtime& rt, WheelSandbox& sandbox) {
    Canvas& canvas = createCanvas(rt, "Canvas");
    auto& root = canvas.object();

    // makeNineSliceSprite puts the texture it makes into the last slot, so a slot has to exist
    // before the call.
    sandbox.pictures.emplace_back();
    const Sprite face = content::makeNineSliceSprite(content::makeButtonPicture(),
                                                     sandbox.pictures.back(), "Wheel button");

    // The status line on a cream card at the top edge, out of the pot's way.
    sandbox.pictures.emplace_back();
    // The card needs the second slot added above: without it, back() would still be the slot that
    // holds the button face's texture.
    const Sprite card = content::makeNineSliceSprite(
        content::makePanelPicture(content::palette::cream), sandbox.pictures.back(), "Wheel card");
    auto& top = createElement(rt, "Status", &root, {0.0f, -48.0f}, {900.0f, 84.0f}, {0.5f, 1.0f});
    auto& cardImage = top.addComponent<ui::Image>();
    cardImage.sprite = card;
    cardImage.type = ui::Image::Type::Sliced;
    // Neither the card nor its text takes taps, so the status line does not block input to what
    // lies behind it.
    cardImage.raycastTarget = false;
    auto& line = createElement(rt, "Text", &top, {0.0f, 0.0f}, {860.0f, 84.0f});
    auto& status = line.addComponent<ui::Text>();
    status.fontSize = 34;
    status.color = content::palette::charcoal;
    status.alignment = TextAnchor::MiddleCenter;
    status.raycastTarget = false;
    sandbox.status = &status;

    const ButtonSpec shaping[] = {
        {"NewPot", content::IconKind::NewPot, [](WheelSandbox& s) { s.NewPot(); }},
        {"Reset", content::IconKind::Reset, [](WheelSandbox& s) { s.ResetPot(); }},
        {"Shapes", content::IconKind::Shapes, [](WheelSandbox& s) { s.NextPreset(); }},
        {"Parts", content::IconKind::Parts, [](WheelSandbox& s) { s.NextPart(); }},
        {"Fire", content::IconKind::Fire, [](WheelSandbox& s) { s.Fire(); }},
    };
    // The names become object names, and "Undo" is looked up by that name below; renaming the
    // entry would leave the painter without its image.
    const ButtonSpec painting[] = {
        {"Colors", content::IconKind::Colors, [](WheelSandbox& s) { s.NextColour(); }},
        {"Patterns", content::IconKind::Patterns, [](WheelSandbox& s) { s.NextPattern(); }},
        {"Eraser", content::IconKind::Eraser, [](WheelSandbox& s) { s.Eraser(); }},
        {"Undo", content::IconKind::Undo, [](WheelSandbox& s) { s.Undo(); }},
        {"Turn", content::IconKind::Hand, [](WheelSandbox& s) { s.ToggleTurning(); }},
    };
    auto& bar = createElement(rt, "Controls", &root, {0.0f, 48.0f}, {984.0f, 300.0f}, {0.5f, 0.0f});
    // The loop fills both rows at once, so each table must have exactly five entries.
    for (int i = 0; i < 5; ++i) {
        // Index 2 is the centre column, so x runs -336, -168, 0, 168, 336. Buttons 132 wide leave
        // gaps of 36, and the painting row, 168 above the shaping row, keeps the same gap.
        const float x = (static_cast<float>(i) - 2.0f) * 168.0f;
        addButton(rt, bar, sandbox, painting[i], face, {x, 168.0f});
        SceneObject& b = addButton(rt, bar, sandbox, shaping[i], face, {x, 0.0f});
        (void)b;
    }
    // The undo button's picture is white while there is a step to undo, grey when none.
    if (SceneObject* undo = bar.findChild("Undo"))
        sandbox.rig.painter->replayImage = undo->getComponent<ui::Image>();
}

// The studio behind the wheel: the first backdrop of the catalogue, square,
// filling the view's height behind the pot.
void addBackdrop(Runtime& rt, const WheelRig& rig) {
    // With no catalogue, no holder, no texture or a null first texture, the scene simply has no
    // backdrop; these checks come before the object is created, so no empty one is left behind.
    if (!rig.catalogue || rig.catalogue->textureBackgroundHolder.empty()) return;
    const auto& first = rig.catalogue->textureBackgroundHolder.front().textures;
    if (first.empty() || !first.front().get()) return;
    Texture& picture = *first.front().get();
    auto& backdrop = rt.createObject("Backdrop");
    backdrop.transform().setPosition({0.0f, 0.5f, 5.0f});
    auto& sprite = backdrop.addComponent<SpriteRenderer>();
    // Dividing the width by 8.4 gives the pixels per world unit that make the picture 8.4 units
    // wide at any resolution: 840 pixels give 100 per unit.
    sprite.sprite = Sprite::whole(picture, static_cast<float>(picture.width()) / 8.4f);
    sprite.sortingOrder = -10;
}

}  // namespace

void buildWheelSandbox(Runtime& rt) {
    WheelRig rig = buildWheelRig(rt);
    addBackdrop(rt, rig);
    auto& sandbox = rt.createObject("Wheel sandbox").addComponent<WheelSandbox>();
    // Must precede buildInterface, which goes through sandbox.rig to reach the painter.
    sandbox.rig = rig;
    buildInterface(rt, sandbox);
}

}  // namespace clay::scenes
