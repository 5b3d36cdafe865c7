/*
 * Draws a scene once and returns its pixels, using either the caller's renderer or a temporary
 * window and renderer.
 */
#include "platform/render/offscreen.h"

#include "platform/core/screen.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/ui_draw_list.h"
#include "platform/render/window.h"

namespace clay {

Image drawFrame(Renderer& renderer, Runtime& runtime) {
    return drawFrame(renderer, runtime, UiDrawList{});
}

// Reading follows directly after drawing, with no simulation step in between.
Image drawFrame(Renderer& renderer, Runtime& runtime, const UiDrawList& ui) {
    renderer.render(runtime, ui);
    return renderer.readPixels(0, 0, Screen::width(), Screen::height());
}

std::optional<Image> renderOffscreen(Runtime& runtime, int width, int height) {
    WindowOptions options;
    options.width = width;
    options.height = height;
    options.offscreen = true;
    auto window = Window::open(options);
    if (!window) return std::nullopt;
    auto renderer = GlRenderer::create(*window);
    if (!renderer) return std::nullopt;
    Image image = drawFrame(*renderer, runtime);
    // The renderer was created from the window, so it is released first, while the window still
    // exists.
    renderer.reset();
    return image;
}

}  // namespace clay
