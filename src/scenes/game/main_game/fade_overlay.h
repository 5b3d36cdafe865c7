// The fade overlay of "Main Game": a canvas over every other canvas of the
// game ("FadeCanvas") holding one black picture over the whole screen,
// "FadeOverlay" (the screen manager's fadeOverLap, whose opacity the fades
// set). It blocks taps while it shows (so nothing under a fade is pressed)
// and lets them through once it is clear (raycastWhileClear off), so no
// fade code needs to switch it. It starts at `startAlpha`: black, since the
// game fades in from black once it has started.
#pragma once

namespace clay {
class Runtime;
namespace ui {
class Canvas;
class Image;
}  // namespace ui
}  // namespace clay

namespace clay::scenes {

struct FadeOverlay {
    ui::Canvas* canvas = nullptr;
    ui::Image* fadeOverLap = nullptr;
};

FadeOverlay buildFadeOverlay(Runtime& rt, float startAlpha = 1.0f);

}  // namespace clay::scenes
