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
#include "scenes/editor/editor_interface.h"
#include "scenes/editor/editor_sandbox.h"
#include "scenes/studio/studio_pictures.h"
#include "scenes/studio/studio_stage.h"
#include "scenes/wheel/wheel_rig.h"
#include "ui/localization_manager.h"

namespace clay::scenes {
namespace {

void buildEditorScene(Runtime& rt) {
    rt.createObject("Localization").addComponent<LocalizationManager>();
    WheelRig rig = buildWheelRig(rt);
    StudioStage stage = stageTheWheel(rt, rig, Framing::Editor);
    auto& pictures = rt.createObject("StudioPictures").addComponent<StudioPictures>();
    auto& sandbox = rt.createObject("Editor sandbox").addComponent<EditorSandbox>();
    sandbox.rig = rig;
    sandbox.backdrop = stage.backdrop;
    buildEditorInterface(rt, pictures, sandbox);
}

}  // namespace

CLAY_SCENE("editor", buildEditorScene);

}  // namespace clay::scenes
