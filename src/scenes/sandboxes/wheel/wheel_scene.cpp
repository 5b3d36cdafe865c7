// The wheel sandbox (`--scene wheel`): the pot on its turning wheel, shaped by
// dragging its wall, fired, painted, reset and morphed to presets from the
// buttons along the bottom or from typed keys (see wheel_sandbox.h).
#include <functional>

#include "content/interface_icons.h"
#include "library/data_pottery_manager.h"
#include "paint/dynamic_texture.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/kit/buttons.h"
#include "scenes/sandboxes/sandbox_scenes.h"
#include "scenes/sandboxes/wheel/wheel_sandbox.h"

namespace clay::scenes {
namespace {

using namespace clay::ui;

struct ButtonSpec {
    const char* name;
    content::IconKind icon;
    std::function<void(WheelSandbox&)> action;
};

Button& addButton(Runtime& rt, SceneObject& bar, WheelSandbox& sandbox, const ButtonSpec& spec,
                  kit::Pictures& pictures, Vec2 at) {
    Button& button = kit::iconButton(rt, bar, spec.name, spec.icon, at, pictures,
                                     kit::Face::Primary, kit::kBottom);
    Handle<WheelSandbox> target(&sandbox);
    button.onClick.add([target, action = spec.action] {
        if (WheelSandbox* s = target.get()) action(*s);
    });
    return button;
}

void buildInterface(Runtime& rt, WheelSandbox& sandbox) {
    Canvas& canvas = createCanvas(rt, "Canvas");
    auto& root = canvas.object();
    auto& pictures = root.addComponent<kit::Pictures>();

    // The status line on a cream card at the top edge, out of the pot's way.
    SceneObject& top =
        kit::card(rt, root, "Status", {0.0f, -48.0f}, {900.0f, 84.0f}, pictures.panel(), kit::kTop);
    sandbox.status = &kit::label(rt, top, "Text", "", {0.0f, 0.0f}, {860.0f, 84.0f}, 34);

    const ButtonSpec shaping[] = {
        {"NewPot", content::IconKind::NewPot, [](WheelSandbox& s) { s.NewPot(); }},
        {"Reset", content::IconKind::Reset, [](WheelSandbox& s) { s.ResetPot(); }},
        {"Shapes", content::IconKind::Shapes, [](WheelSandbox& s) { s.NextPreset(); }},
        {"Parts", content::IconKind::Parts, [](WheelSandbox& s) { s.NextPart(); }},
        {"Fire", content::IconKind::Fire, [](WheelSandbox& s) { s.Fire(); }},
    };
    const ButtonSpec painting[] = {
        {"Colors", content::IconKind::Colors, [](WheelSandbox& s) { s.NextColour(); }},
        {"Patterns", content::IconKind::Patterns, [](WheelSandbox& s) { s.NextPattern(); }},
        {"Eraser", content::IconKind::Eraser, [](WheelSandbox& s) { s.Eraser(); }},
        {"Undo", content::IconKind::Undo, [](WheelSandbox& s) { s.Undo(); }},
        {"Turn", content::IconKind::Hand, [](WheelSandbox& s) { s.ToggleTurning(); }},
    };
    auto& bar = createElement(rt, "Controls", &root, {0.0f, 48.0f}, {984.0f, 300.0f}, {0.5f, 0.0f});
    for (int i = 0; i < 5; ++i) {
        const float x = (static_cast<float>(i) - 2.0f) * 168.0f;
        addButton(rt, bar, sandbox, painting[i], pictures, {x, 168.0f});
        addButton(rt, bar, sandbox, shaping[i], pictures, {x, 0.0f});
    }
    // The undo button's icon is white while there is a step to undo, grey when none.
    if (SceneObject* undo = bar.find("Undo/Icon"))
        sandbox.rig.painter->replayImage = undo->getComponent<ui::Image>();
}

// The studio behind the wheel: the first backdrop of the catalogue, square,
// filling the view's height behind the pot.
void addBackdrop(Runtime& rt, const WheelRig& rig) {
    if (!rig.catalogue || rig.catalogue->textureBackgroundHolder.empty()) return;
    const auto& first = rig.catalogue->textureBackgroundHolder.front().textures;
    if (first.empty() || !first.front().get()) return;
    Texture& picture = *first.front().get();
    auto& backdrop = rt.createObject("Backdrop");
    backdrop.transform().setPosition({0.0f, 0.5f, 5.0f});
    auto& sprite = backdrop.addComponent<SpriteRenderer>();
    sprite.sprite = Sprite::whole(picture, static_cast<float>(picture.width()) / 8.4f);
    sprite.sortingOrder = -10;
}

}  // namespace

void buildWheelSandbox(Runtime& rt) {
    WheelRig rig = buildWheelRig(rt);
    addBackdrop(rt, rig);
    auto& sandbox = rt.createObject("Wheel sandbox").addComponent<WheelSandbox>();
    sandbox.rig = rig;
    buildInterface(rt, sandbox);
}

}  // namespace clay::scenes
