// The stage sandbox (`--scene stage`): the studio of "Main Game" with the pot
// on its wheel, switched between the game's modes from the buttons along the
// bottom or from typed keys (see stage_sandbox.h).
#include <functional>

#include "content/interface_icons.h"
#include "content/palette.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/kit/buttons.h"
#include "scenes/sandboxes/sandbox_scenes.h"
#include "scenes/sandboxes/stage/stage_sandbox.h"

namespace clay::scenes {
namespace {

using namespace clay::ui;

// One row of the button table. The action takes the sandbox as an argument instead of capturing
// it, which leaves the lifetime check to addButton.
struct ButtonSpec {
    const char* name;
    content::IconKind icon;
    std::function<void(StageSandbox&)> action;
};

// The eight modes share one row, so their buttons are smaller than the kit's.
constexpr float kButton = 112.0f;

void addButton(Runtime& rt, SceneObject& bar, StageSandbox& sandbox, const ButtonSpec& spec,
               kit::Pictures& pictures, Vec2 at) {
    Button& button = kit::iconButton(rt, bar, spec.name, spec.icon, at, pictures,
                                     kit::Face::Primary, kit::kBottom);
    // Set after creation, since the kit's call takes no size.
    rectOf(button.object()).setSizeDelta({kButton, kButton});
    Handle<StageSandbox> target(&sandbox);
    // The action is copied into the click handler because the table it comes from is local to
    // buildInterface and gone by the time anyone clicks. The handle makes a click harmless after
    // the sandbox is destroyed.
    button.onClick.add([target, action = spec.action] {
        if (StageSandbox* s = target.get()) action(*s);
    });
}

void buildInterface(Runtime& rt, StageSandbox& sandbox) {
    Canvas& canvas = createCanvas(rt, "Canvas");
    auto& root = canvas.object();
    auto& pictures = root.addComponent<kit::Pictures>();
    auto& panel = createStretched(rt, "StageControls", &root);
    // The status line and the button bar are both children of this panel, so ToggleInterface hides
    // them together.
    sandbox.interface = &panel;
    sandbox.status = &kit::label(rt, panel, "Status", "", {0.0f, -48.0f}, {984.0f, 60.0f}, 34,
                                 false, content::palette::charcoal, kit::kTop);

    // The order here is the order on screen, left to right. The next preset and the interface
    // switch have no button and are reached by keys alone.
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
    auto& bar = createElement(rt, "Modes", &panel, {0.0f, 48.0f}, {984.0f, kButton}, kit::kBottom);
    const int n = static_cast<int>(std::size(buttons));
    for (int i = 0; i < n; ++i) {
        // Centres the row on the bar. With 8 buttons the first sits at -3.5 * 124 = -434 and the
        // last at 434; at 112 wide they leave gaps of 12 and span 980 of the bar's 984. Another
        // button would need a smaller step.
        const float x = (static_cast<float>(i) - (n - 1) / 2.0f) * 124.0f;
        addButton(rt, bar, sandbox, buttons[i], pictures, {x, 0.0f});
    }
}

}  // namespace

void buildStageSandbox(Runtime& rt) {
    Stage stage = buildStage(rt);
    auto& sandbox = rt.createObject("Stage sandbox").addComponent<StageSandbox>();
    // The stage has to be in place before the sandbox's start runs, because start goes straight to
    // MainMenu, which uses the touch control, environment and wheel without checking them.
    sandbox.stage = stage;
    buildInterface(rt, sandbox);
}

}  // namespace clay::scenes
