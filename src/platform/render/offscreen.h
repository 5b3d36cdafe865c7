// One frame of a runtime's scene as pixels, for tests and screenshots.
//
// drawFrame() draws with a renderer the caller already has (the game's, or a
// test's) and reads the game area back (Renderer::readPixels) before
// anything is swapped; Renderer::readFrame() has the bars too.
// renderOffscreen() opens an offscreen window of the given size with its own
// renderer for the one frame and closes it again; use it only where no other
// window is open (SDL's video driver is chosen once per process run of video).
// Neither runs a frame of the runtime: what is drawn is the scene as it stands.
// Images are 8-bit RGB with rows top to bottom.
#pragma once

#include <optional>

#include "platform/core/image.h"

namespace clay {

class Renderer;
class Runtime;
struct UiDrawList;

Image drawFrame(Renderer& renderer, Runtime& runtime);
Image drawFrame(Renderer& renderer, Runtime& runtime, const UiDrawList& ui);
// Nothing (with the reason logged) when no GL ES 3 context can be made.
std::optional<Image> renderOffscreen(Runtime& runtime, int width, int height);

}  // namespace clay
