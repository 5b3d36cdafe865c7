// A window wider than the portrait design: the game is drawn in the centred
// game area, the bars beside it keep their calm colour, and the camera, the
// interface and read-back all work in the area's pixels.
#include <gtest/gtest.h>

#include "gl_test_fixture.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/ui_draw_list.h"

namespace clay::testing {
namespace {

constexpr Color32 kSky{20, 40, 120, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};

// A unit square facing the camera, drawn plain white.
void addCard(Runtime& runtime) {
    auto mesh = std::make_shared<Mesh>();
    mesh->setVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
    mesh->setTriangles({0, 1, 2, 0, 2, 3});
    auto material = std::make_shared<Material>(Shader::Unlit);
    material->cull = CullMode::Off;
    auto& card = runtime.createObject("Card").addComponent<MeshRenderer>();
    card.mesh = mesh;
    card.material = material;
}

TEST(GameArea, AWideFrameShowsTheGameCentredBetweenBarsWithCameraAndInterfaceInIt) {
    OffscreenGl gl(320, 180);
    ASSERT_NE(gl.renderer, nullptr) << "no OpenGL ES 3.0 context offscreen";
    SceneHarness harness;
    Camera* camera = nullptr;
    harness.build([&](Runtime& rt) {
        auto& eye = rt.createObject("Camera");
        eye.transform().setPosition({0.0f, 0.0f, -6.0f});
        camera = &eye.addComponent<Camera>();
        camera->fieldOfView = 40.0f;
        camera->backgroundColor = Color::from32(kSky);
        addCard(rt);
    });
    const PixelRect area = Screen::gameArea();
    ASSERT_EQ(area, (PixelRect{109, 0, 101, 180}));
    EXPECT_EQ(camera->aspect(), 101.0f / 180.0f);

    // A red interface square at the area's bottom-left corner, hanging over onto the bar.
    UiDrawList ui;
    const Vec2 corner[4] = {{-20, 0}, {-20, 10}, {10, 10}, {10, 0}};
    const Vec2 uvs[4] = {};
    ui.addQuad(nullptr, corner, uvs, Color::from32(kRed));
    // The hook reads game pixels of the picture before the interface is drawn.
    Color32 cornerBeforeInterface{}, cardBeforeInterface{};
    const Vec3 cardCentre = camera->WorldToScreenPoint({0, 0, 0});
    camera->afterDraw.add([&] {
        cornerBeforeInterface = pixelAt(camera->readPixels(2, 2, 1, 1), 0, 0);
        cardBeforeInterface = pixelAt(camera->readPixels(static_cast<int>(cardCentre.x),
                                                         static_cast<int>(cardCentre.y), 1, 1),
                                      0, 0);
    });
    gl.renderer->render(harness.runtime(), ui);
    const Image frame = gl.renderer->readFrame();
    ASSERT_EQ(frame.width, 320);
    ASSERT_EQ(frame.height, 180);
    EXPECT_TRUE(near(cornerBeforeInterface, kSky)) << describe(cornerBeforeInterface);
    EXPECT_TRUE(near(cardBeforeInterface, kWhite)) << describe(cardBeforeInterface);

    // The card's corners, projected by the camera and moved into the frame: just
    // inside each is the card, just outside the sky, so picture and camera agree.
    const Vec3 topRight = camera->WorldToScreenPoint({0.5f, 0.5f, 0.0f});
    const Vec2 inFrame = Screen::gameToFrame({topRight.x, topRight.y});
    const Color32 bar = gl.renderer->barColor.to32();
    struct Probe {
        Vec2 at;  // frame pixels
        Color32 expected;
        const char* what;
    };
    const Probe probes[] = {
        {{5, 90}, bar, "left bar"},
        {{108, 170}, bar, "last pixel of the left bar"},
        {{109, 170}, kSky, "first pixel of the area"},
        {{209, 170}, kSky, "last pixel of the area"},
        {{210, 170}, bar, "first pixel of the right bar"},
        {{314, 90}, bar, "right bar"},
        {{160, 90}, kWhite, "the card in the middle of the area"},
        {inFrame - Vec2(2, 2), kWhite, "inside the card's top-right corner"},
        {inFrame + Vec2(2, 2), kSky, "outside the card's top-right corner"},
        {{112, 5}, kRed, "the interface square"},
        {{105, 5}, bar, "the interface square does not spill onto the bar"},
    };
    for (const Probe& p : probes) {
        const Color32 seen = pixelAt(frame, static_cast<int>(p.at.x), static_cast<int>(p.at.y));
        EXPECT_TRUE(near(seen, p.expected, 3))
            << p.what << " at " << p.at.x << ", " << p.at.y << ": " << describe(seen);
    }

    // Game pixels: the area alone, black outside it.
    const Image game = gl.renderer->readPixels(-2, 0, Screen::width() + 4, Screen::height());
    ASSERT_EQ(game.width, 105);
    EXPECT_TRUE(near(pixelAt(game, 0, 90), {0, 0, 0, 255})) << "left of the area";
    EXPECT_TRUE(near(pixelAt(game, 104, 90), {0, 0, 0, 255})) << "right of the area";
    EXPECT_TRUE(near(pixelAt(game, 4, 4), kRed));
    EXPECT_TRUE(near(pixelAt(game, 2 + 50, 90), kWhite));
    EXPECT_TRUE(harness.log().lines().empty()) << harness.log().lines().front().text;
}

}  // namespace
}  // namespace clay::testing
