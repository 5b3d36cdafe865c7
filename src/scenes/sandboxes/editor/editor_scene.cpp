// The editor sandbox (`--scene editor`): the pot on its wheel with the editor
// screen around it, on the real catalogue: shape it or start from a preset,
// fire it, paint it from the bar's parts, colours and patterns, choose a
// background and name it; its auction button opens the auction sandbox.
#include <memory>
#include <vector>

#include "app/app_manager.h"
#include "platform/core/keyed_curve.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "scenes/game/editor/editor_interface.h"
#include "scenes/game/wheel_rig/studio_stage.h"
#include "scenes/game/wheel_rig/wheel_rig.h"
#include "scenes/kit/pictures.h"
#include "scenes/sandboxes/editor/editor_sandbox.h"
#include "scenes/sandboxes/sandbox_scenes.h"
#include "ui/localization_manager.h"
#include "ui/ui_button_switch_images.h"
#include "ui/ui_edit_pottery.h"
#include "wheel/touch_control.h"

namespace clay::scenes {
namespace {

void onTap(ui::Button* button, EditorSandbox& sandbox, void (EditorSandbox::*op)()) {
    Handle<EditorSandbox> target(&sandbox);
    button->onClick.add([target, op] {
        if (EditorSandbox* s = target.get()) (s->*op)();
    });
}

// The sandbox stands in for the flow controller behind every button of the editor.
void wireSandbox(const EditorInterface& ui, EditorSandbox& sandbox) {
    sandbox.editor = ui.editor;
    sandbox.bar = ui.bar;
    sandbox.barHelper = ui.barHelper;
    sandbox.savePopUp = ui.savePopUp;
    sandbox.price = ui.priceNumber;
    sandbox.painCoins = ui.painCoins;
    sandbox.nameField = ui.nameField;
    onTap(ui.reset, sandbox, &EditorSandbox::ResetPot);
    onTap(ui.fire, sandbox, &EditorSandbox::Fire);
    onTap(ui.camera, sandbox, &EditorSandbox::OpenCamera);
    onTap(ui.cameraBack, sandbox, &EditorSandbox::Painting);
    onTap(ui.photo, sandbox, &EditorSandbox::TakePhoto);
    onTap(ui.save, sandbox, &EditorSandbox::SaveAndStartAgain);
    onTap(ui.sellAtAuction, sandbox, &EditorSandbox::SellAtAuction);
    Handle<EditorSandbox> target(&sandbox);
    for (const EditorInterface::Tab& tab : ui.tabs) {
        const editor::BarTab index = tab.tab;
        tab.images->onSelected.add([target, index] {
            if (EditorSandbox* s = target.get()) s->DelayDisplay(editor::displayCategoryOf(index));
        });
    }
}

}  // namespace

void buildEditorScene(Runtime& rt) {
    rt.createObject("Localization").addComponent<LocalizationManager>();
    WheelRig rig = buildWheelRig(rt);
    StudioStage stage = stageTheWheel(rt, rig, Framing::Editor);
    auto& pictures = rt.createObject("Pictures").addComponent<kit::Pictures>();
    auto& sandbox = rt.createObject("Editor sandbox").addComponent<EditorSandbox>();
    sandbox.rig = rig;
    sandbox.backdrop = stage.backdrop;
    EditorInterface editor = buildEditorInterface(rt, pictures, rig.catalogue, rig.painter);
    editor.editor->potteryController = rig.touch;
    wireSandbox(editor, sandbox);
}

}  // namespace clay::scenes
