// The frame drawer. render() draws the runtime's scene as every active
// camera sees it, in ascending camera depth, then the interface's draw list
// over the whole frame, then runs frameDrawn. Per camera: clear, opaque
// meshes, then blended meshes and sprites (ascending sortingOrder, far to
// near), particles, halos, then the camera's afterDraw hook.
//
// Scene components are found by walking Runtime::roots() each frame (no
// registries): a component takes part while it is enabled and its object is
// active in hierarchy.
//
// GlRenderer (gl_renderer.h) draws with OpenGL ES; NullRenderer draws nothing
// and needs no GL but still runs the after-draw hooks, so code that reacts to
// a drawn frame (photographs) works in tests that do not draw. The newest
// renderer is current() until it goes; Camera::readPixels() reads from it.
// The renderer never swaps: the main loop shows the frame (Window::swap()).
//
// The game is drawn in the game area of the frame (see core/screen.h): the
// cameras' viewport and the interface both lie there, and the bars beside it
// (or above and below it) are cleared to barColor. readPixels() reads game
// pixels, as the game sees them; readFrame() reads the whole frame, bars
// included, as the player sees it (screenshots).
//
// Frame pacing: the main loop marks each frame after its swap
// (waitForPreviousFrame()), and the next frame's draw first waits until the
// GPU has finished the marked one, so at most one drawn frame is queued while
// the next is built. Without it nothing stops a software renderer from
// queuing frame after frame (and their memory) while the loop runs ahead.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/hook.h"
#include "platform/core/image.h"

namespace clay {

class Photograph;
class Runtime;
struct UiDrawList;

struct RenderStats {
    std::int64_t frames = 0;
    int drawCalls = 0;                      // last frame
    int meshUploads = 0;                    // last frame
    std::uint64_t meshUploadVertices = 0;   // last frame: the vertices those uploads sent
    std::uint64_t textureRowsUploaded = 0;  // since the renderer was made
    // Texture rows uploaded since the frame before ended, by the last frame and
    // by uploads asked for between frames (prepareTexture).
    std::uint64_t textureUploadRows = 0;
    std::uint64_t textureUploads = 0;  // since the renderer was made (whole or bands)
    // Wall-clock milliseconds the last frame's draw waited at its start for
    // the GPU to finish the frame before it: the renderer's share of the
    // loop's wait, taken inside the draw so the CPU work between two draws
    // overlaps the GPU's.
    double frameWaitMs = 0.0;
};

class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    virtual ~Renderer();

    static Renderer* current();

    virtual void render(Runtime& runtime, const UiDrawList& ui) = 0;
    void render(Runtime& runtime);
    // A rectangle of the game area (game pixels, origin bottom-left) as 8-bit
    // RGB, rows top to bottom; what lies outside the game area is black.
    virtual Image readPixels(int x, int y, int width, int height) = 0;
    // The whole frame, bars included, the same way.
    virtual Image readFrame() = 0;
    // The same rectangle as readPixels as 8-bit RGBA, rows bottom to top (as
    // the GPU reads them), into `rgba` (resized; its memory is kept between
    // reads). The fourth byte is not alpha to rely on. This default goes
    // through readPixels(); the GL renderer reads straight into `rgba`.
    virtual void readPixelsInto(int x, int y, int width, int height,
                                std::vector<std::uint8_t>& rgba);
    // The photograph this renderer takes into (photograph.h), made at first use.
    Photograph& photograph();
    // Waits until the GPU has finished the frame (benchmarks).
    virtual void finish() {}
    // Marks the frame just drawn and sends it to the GPU; the next draw waits
    // for it to be finished (stats().frameWaitMs), so at most one drawn frame
    // is queued while the next is built. The main loop calls it once a frame,
    // after the swap.
    virtual void waitForPreviousFrame() {}
    // Runs `work` on this thread while the renderer gets its programs ready for
    // the first frame on another (the GL renderer compiles what the driver
    // leaves to the first draw); returns once both are done. `work` must not
    // draw. This default just runs `work`.
    virtual void prepareWhile(const std::function<void()>& work) { work(); }
    const RenderStats& stats() const { return stats_; }

    // The bars beside (or above and below) the game area: charcoal.
    Color barColor = Color::from32({0x2B, 0x2D, 0x33, 0xFF});

    // After the interface, once per frame.
    Hook<> frameDrawn;

protected:
    RenderStats stats_;

private:
    std::unique_ptr<Photograph> photograph_;
};

class NullRenderer : public Renderer {
public:
    using Renderer::render;
    void render(Runtime& runtime, const UiDrawList& ui) override;
    // Black pixels of the asked size.
    Image readPixels(int x, int y, int width, int height) override;
    // Black pixels of the frame's size.
    Image readFrame() override;
};

}  // namespace clay
