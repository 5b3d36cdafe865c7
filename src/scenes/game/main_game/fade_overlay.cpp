/*
 * Makes a canvas in the fade's sorting order, stretches one picture over it and returns pointers
 * to both, so a fade has a single opacity to change.
 */
#include "scenes/game/main_game/fade_overlay.h"

#include "platform/runtime/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "scenes/game/main_game/canvas_order.h"

namespace clay::scenes {

FadeOverlay buildFadeOverlay(Runtime& rt, float startAlpha) {
    FadeOverlay fade;
    fade.canvas = &ui::createCanvas(rt, "FadeCanvas", canvas_order::kFade);
    auto& overlay =
        ui::createStretched(rt, "FadeOverlay", &fade.canvas->object()).addComponent<ui::Image>();
    // At the default 1 the picture is opaque black; at 0 it is clear.
    overlay.color = Color{0.0f, 0.0f, 0.0f, startAlpha};
    overlay.raycastWhileClear = false;
    fade.fadeOverLap = &overlay;
    return fade;
}

}  // namespace clay::scenes
