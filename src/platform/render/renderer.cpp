/*
 * Keeps the list of live renderers behind current() and implements the renderer that draws
 * nothing. Constructors append and destructors remove, so renderers may go in any order and the
 * newest survivor is current.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <vector>

#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/scene_contents.h"
#include "platform/render/ui_draw_list.h"

namespace clay {
namespace {
// Live renderers, oldest first; the newest is current.
std::vector<Renderer*>& liveRenderers() {
    // Built on first use, inside the first Renderer constructor, so it outlives even a renderer
    // with static storage.
    static std::vector<Renderer*> live;
    return live;
}
}  // namespace

Renderer::Renderer() {
    liveRenderers().push_back(this);
}

Renderer::~Renderer() {
    std::erase(liveRenderers(), this);
}

Renderer* Renderer::current() {
    return liveRenderers().empty() ? nullptr : liveRenderers().back();
}

void Renderer::render(Runtime& runtime) {
    render(runtime, UiDrawList{});
}

void NullRenderer::render(Runtime& runtime, const UiDrawList&) {
    const SceneContents scene = SceneContents::gather(runtime);
    for (Camera* camera : scene.cameras) camera->afterDraw.invoke();
    // Counted after the camera hooks but before frameDrawn, whose listeners therefore see this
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
