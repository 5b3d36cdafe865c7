/*
 * Holds what renderers share without GL: the list behind current(), a pixel read-back built on
 * readPixels(), and the photograph made on demand. NullRenderer walks the scene and runs the same
 * hooks as a drawn frame, but its images are blank.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/photograph.h"
#include "platform/render/scene_contents.h"
#include "platform/render/ui_draw_list.h"

namespace clay {
namespace {
// Live renderers, oldest first; the newest is current.
std::vector<Renderer*>& liveRenderers() {
    static std::vector<Renderer*> live;
    return live;
}
}  // namespace

Renderer::Renderer() {
    liveRenderers().push_back(this);
}

Renderer::~Renderer() {
    // Removed by value, so renderers may go in any order: with A, B and C alive, destroying B
    // leaves C current, and destroying C then makes A current.
    std::erase(liveRenderers(), this);
}

Renderer* Renderer::current() {
    return liveRenderers().empty() ? nullptr : liveRenderers().back();
}

void Renderer::render(Runtime& runtime) {
    render(runtime, UiDrawList{});
}

void Renderer::readPixelsInto(int x, int y, int width, int height,
                              std::vector<std::uint8_t>& rgba) {
    const Image image = readPixels(x, y, width, height);
    // Sized from the image returned, not from the request. The fill supplies the fourth byte, as
    // the loop below writes only three per pixel.
    rgba.assign(static_cast<size_t>(std::max(0, image.width)) * std::max(0, image.height) * 4, 255);
    if (image.channels != 3 && image.channels != 4) return;
    for (int row = 0; row < image.height; ++row) {
        // Turns the rows over: in an image of height 4, output row 0 comes from image row 3.
        const std::uint8_t* in = image.row(image.height - 1 - row);
        std::uint8_t* out = rgba.data() + static_cast<size_t>(row) * image.width * 4;
        for (int col = 0; col < image.width; ++col)
            std::memcpy(out + col * 4, in + col * image.channels, 3);
    }
}

Photograph& Renderer::photograph() {
    if (!photograph_) photograph_ = std::make_unique<Photograph>();
    return *photograph_;
}

void NullRenderer::render(Runtime& runtime, const UiDrawList&) {
    const SceneContents scene = SceneContents::gather(runtime);
    for (Camera* camera : scene.cameras) camera->afterDraw.invoke();
    // Counted after the cameras' hooks but before frameDrawn, so frameDrawn's handlers see this
    // frame included.
    ++stats_.frames;
    stats_.drawCalls = 0;
    frameDrawn.invoke();
}

Image NullRenderer::readPixels(int, int, int width, int height) {
    return Image(std::max(0, width), std::max(0, height), 3);
}

Image NullRenderer::readFrame() {
    return Image(Screen::frameWidth(), Screen::frameHeight(), 3);
}

}  // namespace clay
