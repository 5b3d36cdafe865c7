// Smooth 3D edges: the renderer asks for 4x multisampling, falls back quietly
// where the driver cannot give it, and read-back sees the resolved frame.
#include <gtest/gtest.h>

#include "gl_test_fixture.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace clay::testing {
namespace {

struct EdgeCount {
    int samples = -1;  // what the window got
    int blended = 0;   // pixels neither black nor white
    int white = 0;
};

// A white card turned 20 degrees on black, read back whole: without
// multisampling every pixel is either the card's or the background's.
EdgeCount drawSlantedCard(int samplesAsked) {
    OffscreenGl gl(90, 160, samplesAsked);
    EdgeCount count;
    if (!gl.renderer) return count;
    SceneHarness harness;
    harness.build([](Runtime& rt) {
        auto& eye = rt.createObject("Camera");
        eye.transform().setPosition({0.0f, 0.0f, -4.0f});
        eye.addComponent<Camera>().backgroundColor = Color::black();
        auto mesh = std::make_shared<Mesh>();
        mesh->setVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
        mesh->setTriangles({0, 1, 2, 0, 2, 3});
        auto& card = rt.createObject("Card");
        card.transform().setEulerAngles({0.0f, 0.0f, 20.0f});
        auto& renderer = card.addComponent<MeshRenderer>();
        renderer.mesh = mesh;
        renderer.material = std::make_shared<Material>(Shader::Unlit);
        renderer.material->cull = CullMode::Off;
    });
    gl.renderer->render(harness.runtime());
    count.samples = gl.renderer->samples();
    const Image frame = gl.renderer->readFrame();
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            const Color32 c = pixelAt(frame, x, y);
            if (c.r == 255)
                ++count.white;
            else if (c.r > 0)
                ++count.blended;
        }
    return count;
}

TEST(Multisampling, SlantedEdgesAreSmoothedAndHardWithoutIt) {
    const EdgeCount smooth = drawSlantedCard(4);
    ASSERT_GE(smooth.samples, 0) << "no OpenGL ES 3.0 context offscreen";
    if (smooth.samples < 2) GTEST_SKIP() << "this driver offers no multisampling";
    EXPECT_EQ(smooth.samples, 4);
    // The card's outline runs about 4 x 70 pixels; with four samples many of
    // them are part-covered (about 160 here), without them none is.
    EXPECT_GT(smooth.blended, 100) << "edges are jagged";
    EXPECT_GT(smooth.white, 1000) << "the card is drawn";

    const EdgeCount hard = drawSlantedCard(0);
    EXPECT_EQ(hard.samples, 0);
    EXPECT_EQ(hard.blended, 0);
    EXPECT_NEAR(hard.white, smooth.white, smooth.blended) << "the same card either way";
}

TEST(Multisampling, MoreSamplesThanTheDriverOffersFallBackQuietly) {
    log::LogCapture captured;
    const EdgeCount count = drawSlantedCard(64);
    ASSERT_GE(count.samples, 0) << "no OpenGL ES 3.0 context offscreen";
    EXPECT_LT(count.samples, 64);
    EXPECT_GT(count.white, 1000) << "and it draws";
    EXPECT_TRUE(captured.texts(log::Level::Warning).empty());
    EXPECT_TRUE(captured.texts(log::Level::Error).empty());
}

// The window's own framebuffer, where the swap takes the picture from.
Color32 windowPixel(int x, int y) {
    std::uint8_t rgba[4] = {0, 0, 0, 0};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return Color32{rgba[0], rgba[1], rgba[2], rgba[3]};
}

// A multisampled frame reaches the window when the next frame's draw starts
// (the first at once), so the swap in between shows a whole, finished frame;
// read-back always sees the frame just drawn.
TEST(Multisampling, TheWindowShowsEachFrameOnceTheNextOneIsDrawn) {
    OffscreenGl gl(90, 160, 4);
    ASSERT_NE(gl.renderer, nullptr) << "no OpenGL ES 3.0 context offscreen";
    SceneHarness harness;
    Camera* camera = nullptr;
    harness.build(
        [&camera](Runtime& rt) { camera = &rt.createObject("Camera").addComponent<Camera>(); });
    const Color frames[] = {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1}};
    const Color32 drawnAs[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    // The second draw leaves the first frame in the window; the third shows the second.
    const Color32 shown[] = {drawnAs[0], drawnAs[0], drawnAs[1]};
    for (int i = 0; i < 3; ++i) {
        camera->backgroundColor = frames[i];
        gl.renderer->render(harness.runtime());
        const Color32 drawn = pixelAt(gl.renderer->readFrame(), 45, 80);
        EXPECT_EQ(drawn, drawnAs[i]) << "frame " << i;
        if (gl.renderer->samples() < 2) continue;  // drawn straight into the window
        {
            const Color32 window = windowPixel(45, 80);
            EXPECT_EQ(window.r, shown[i].r) << "frame " << i;
            EXPECT_EQ(window.g, shown[i].g) << "frame " << i;
            EXPECT_EQ(window.b, shown[i].b) << "frame " << i;
        }
        gl.renderer->waitForPreviousFrame();
        EXPECT_GE(gl.renderer->stats().frameWaitMs, 0.0);
    }
}

}  // namespace
}  // namespace clay::testing
