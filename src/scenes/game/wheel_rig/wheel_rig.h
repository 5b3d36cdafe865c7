// The pottery wheel as a scene holds it: camera and lights, the wheel head,
// the pot (turntable, wheel controller, the four bodies with their deformers,
// the painter with its highlight overlay) and the shared manager object with
// the catalogue, the economy and the flow controller (switched off: the
// workbench keeps it for the painter's pacing and undo, not for the game's
// start-up). The wheel sandbox and the tests build it the same way.
//
// Places: the pot's base sits at world height 0.24 (minus the painter's touch
// offset, so layer row 0 is the bottom of the pot) and the pot has no scale of
// its own above the height factor (the wheel measures a finger's height on the
// pot as world height / 2.775285 / height factor); the touch planes pass
// through the axis, facing the camera.
#pragma once

#include <memory>

#include "content/clay_textures.h"
#include "platform/runtime/component.h"

namespace clay {

class AdvertisingControl;
class AppManager;
class Camera;
class DataPotteryManager;
class DynamicTexture;
class FlareDeformer;
class PriceManager;
class Rotate;
class Runtime;
class SceneObject;
class SkinnedMeshRenderer;
class TouchControl;

namespace scenes {

// Keeps the clay surfaces alive as long as the pot.
class ClaySurfaces : public Component {
public:
    content::ClayTextures textures;
};

struct WheelRig {
    static constexpr float kPotBaseHeight = 0.24f;

    Camera* camera = nullptr;
    SceneObject* pottery = nullptr;  // the turning pot node
    SceneObject* scaling = nullptr;  // its height factor
    Rotate* rotate = nullptr;
    TouchControl* touch = nullptr;
    DynamicTexture* painter = nullptr;
    SkinnedMeshRenderer* baseBody = nullptr;
    FlareDeformer* parts[4] = {};
    DataPotteryManager* catalogue = nullptr;  // null without the managers
    PriceManager* prices = nullptr;
    AdvertisingControl* advertising = nullptr;  // beside the flow controller
    AppManager* app = nullptr;
};

struct WheelRigOptions {
    bool managers = true;   // the manager object with catalogue, economy and flow controller
    bool catalogue = true;  // fill the catalogue (pictures drawn in code)
    // A workbench: the flow controller switched off and the pot ready to be
    // shaped at once. The game scene turns it off, so its flow controller
    // starts the game at the main menu.
    bool workbench = true;
};

WheelRig buildWheelRig(Runtime& rt, const WheelRigOptions& options = {});

// The painter's undo as the flow controller takes it: every step undone counts
// toward its advertisement pacing, and a part change undone puts the part back
// on the flow controller's pot. The rig binds it when it makes the managers; a
// scene that brings its own flow controller binds it the same way, before
// anything else listens to the painter's part undos.
void bindPainterToFlow(DynamicTexture& painter, AppManager& app);

}  // namespace scenes
}  // namespace clay
