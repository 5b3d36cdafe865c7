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

}  // namespace
}  // namespace clay::testing
