/*
 * Re-aims a wheel rig's camera for one of two framings, puts a backdrop sprite behind the pot and
 * gives the flow controller, if the rig has one, its button press curve. The backdrop has no
 * picture until showBackdrop is called with the renderer that stageTheWheel returns.
 */
#include "scenes/game/wheel_rig/studio_stage.h"

#include <memory>

#include "app/app_manager.h"
#include "platform/core/keyed_curve.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/runtime.h"
#include "scenes/game/wheel_rig/wheel_rig.h"

namespace clay::scenes {

StudioStage stageTheWheel(Runtime& rt, const WheelRig& rig, Framing framing) {
    StudioStage stage;
    const bool editor = framing == Framing::Editor;
    rig.camera->transform().setPosition({0.0f, editor ? 1.3f : 1.55f, -4.6f});
    // Aiming lower lifts the pot in the frame: the editor looks at 0.62, the auction at 0.95.
    rig.camera->transform().lookAt({0.0f, editor ? 0.62f : 0.95f, 0.0f});

    auto& backdrop = rt.createObject("Backdrop");
    // Lower than the wheel sandbox's: this camera looks down a little more.
    backdrop.transform().setPosition({0.0f, -0.3f, 5.0f});
    stage.backdrop = &backdrop.addComponent<SpriteRenderer>();
    stage.backdrop->sortingOrder = -10;

    // A press dips the button to 92 % and springs it back past its size.
    if (rig.app)
        rig.app->buttonAnimationEffect =
            std::make_shared<KeyedCurve>(std::vector<Keyframe>{{0.0f, 1.0f, 0.0f, 0.0f},
                                                               {0.06f, 0.92f, 0.0f, 0.0f},
                                                               {0.16f, 1.04f, 0.0f, 0.0f},
                                                               {0.26f, 1.0f, 0.0f, 0.0f}});
    return stage;
}

void showBackdrop(SpriteRenderer& backdrop, Texture& picture) {
    // The second argument is pixels a unit: a picture 840 pixels wide gets 100 and so spans 8.4
    // units.
    backdrop.sprite = Sprite::whole(picture, static_cast<float>(picture.width()) / 8.4f);
}

}  // namespace clay::scenes
