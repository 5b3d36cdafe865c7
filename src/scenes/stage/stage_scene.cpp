// The stage sandbox (`--scene stage`): the studio of "Main Game" with the pot
// on its wheel, switched between the game's modes from the buttons along the
// bottom or from typed keys (see stage_sandbox.h).
#include <functional>

#include "content/interface_icons.h"
#include "content/interface_sprites.h"
#include "content/palette.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/scene_builders.h"
#include "scenes/stage/stage_sandbox.h"

namespace clay::scenes {
namespace {

using namespace clay::ui;

// Builds the stage sandbox's scene: the studio, one component that holds the sandbox's state, and
// a row of icon buttons that act on it. The component is made before the interface because the
// builders write into it: the control panel, the status text and the textures behind the pictures.
// A button starts as a table row of name, icon and action, and its click handler reaches the
// component through a handle.
struct ButtonSpec {
    const char* name;
    content::IconKind icon;
    std::function<void(StageSandbox&)> action;
};

void addButton(Runtime& rt, SceneObject& bar, StageSandbox& sandbox, const ButtonSpec& spec,
               const Sprite& face, Vec2 at) {
    auto& object = createElement(rt, spec.name, &bar, at, {112.0f, 112.0f}, {0.5f, 0.0f});
    auto& image = object.addComponent<ui::Image>();
    image.sprite = face;
    image.type = ui::Image::Type::Sliced;
    auto& icon = createElement(rt, "Icon", &object, {0.0f, 0.0f}, {76.0f, 76.0f});
    // The sandbox keeps the texture and the sprite below is made from it, so the texture is stored
    // first and must stay in the list while the icon shows.
    sandbox.pictures.push_back(
        content::makeIconTexture(spec.icon, content::kIconPixels, content::IconInk::OnTerracotta));
    auto& iconImage = icon.addComponent<ui::Image>();
    iconImage.sprite = Sprite::whole(*sandbox.pictures.back());
    // The icon lies over the face; with its raycast off, a tap on it reaches the face, whose
    // object carries the button.
    iconImage.raycastTarget = false;
    auto& button = object.addComponent<Button>();
    button.targetGraphic = Handle<Graphic>(&image);
    Handle<StageSandbox> target(&sandbox);
    // The action is captured by copy because the table it comes from is a local of buildInterface,
    // gone by the time of a click. A handle that yields null makes the click do nothing.
    button.onClick.add([target, action = spec.action] {
        if (StageSandbox* s = target.get()) action(*s);
    });
}

void buildInterface(Runtime& rt, StageSandbox& sandbox) {
    Canvas& canvas = createCanvas(rt, "Canvas");
    auto& root = canvas.object();
    auto& panel = createStretched(rt, "StageControls", &root);
    sandbox.interface = &panel;

    // An empty slot for makeNineSliceSprite to fill with the face's texture. The eight buttons
    // share this one face, so the interface adds nine textures: one face and eight icons.
    sandbox.pictures.emplace_back();
    const Sprite face = content::makeNineSliceSprite(content::makeButtonPicture(),
                                                     sandbox.pictures.back(), "Stage button");

    auto& top = createElement(rt, "Status", &panel, {0.0f, -48.0f}, {984.0f, 60.0f}, {0.5f, 1.0f});
    auto& status = top.addComponent<ui::Text>();
    status.fontSize = 34;
    status.color = content::palette::charcoal;
    status.alignment = TextAnchor::MiddleCenter;
    status.raycastTarget = false;
    sandbox.status = &status;

    const ButtonSpec buttons[] = {
        {"StageMenu", content::IconKind::Back, [](StageSandbox& s) { s.MainMenu(); }},
        {"StageWorkshop", content::IconKind::NewPot, [](StageSandbox& s) { s.Workshop(); }},
        {"StageFire", content::IconKind::Fire, [](StageSandbox& s) { s.Fire(); }},
        {"StagePaint", content::IconKind::Colors, [](StageSandbox& s) { s.Paint(); }},
        {"StageCamera", content::IconKind::Camera, [](StageSandbox& s) { s.Photograph(); }},
        {"StageLibrary", content::IconKind::Library, [](StageSandbox& s) { s.Library(); }},
        {"StageAuction", content::IconKind::Hand, [](StageSandbox& s) { s.Auction(); }},
        {"StageBackdrop", content::IconKind::Backgrounds,
         [](StageSandbox& s) { s.NextBackdrop(); }},
    };
    auto& bar = createElement(rt, "Modes", &panel, {0.0f, 48.0f}, {984.0f, 112.0f}, {0.5f, 0.0f});
    const int n = static_cast<int>(std::size(buttons));
    for (int i = 0; i < n; ++i) {
        // Centres the row whatever the number of buttons. With eight, the middle index is 3.5, so
        // x runs from -434 to 434 in steps of 124, leaving 12 units between buttons 112 wide; the
        // outer edges at 490 just fit the bar's half width of 492.
        const float x = (static_cast<float>(i) - (n - 1) / 2.0f) * 124.0f;
        addButton(rt, bar, sandbox, buttons[i], face, {x, 0.0f});
    }
}

}  // namespace

void buildStageSandbox(Runtime& rt) {
    Stage stage = buildStage(rt);
    auto& sandbox = rt.createObject("Stage sandbox").addComponent<StageSandbox>();
    sandbox.stage = stage;
    buildInterface(rt, sandbox);
}

}  // namespace clay::scenes
