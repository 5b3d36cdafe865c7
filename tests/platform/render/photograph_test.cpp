// The photograph on the software renderer: taken in a camera's afterDraw, as
// the picture taker does, it must show exactly what the frame read back as an
// image shows, and its file must decode to the same pixels as the JPEG the
// image itself encodes to, whatever part of the rectangle lies off the game area.
#include "platform/render/photograph.h"

#include <gtest/gtest.h>

#include "gl_test_fixture.h"
#include "platform/codec/jpeg.h"
#include "platform/render/camera.h"
#include "platform/render/lathe.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/render/ui_draw_list.h"

namespace clay::testing {
namespace {

constexpr Color32 kSky{20, 40, 120, 255};
constexpr Color32 kRed{255, 0, 0, 255};

// A lit pot with a gradient texture, so the picture has edges, shading and
// colour in every block the encoder sees.
struct LitPot {
    Camera* camera = nullptr;
    std::unique_ptr<Texture> clay;

    void build(Runtime& rt) {
        auto& eye = rt.createObject("Camera");
        eye.transform().setPosition({0.0f, 0.6f, -4.0f});
        eye.transform().lookAt({0.0f, 0.6f, 0.0f});
        camera = &eye.addComponent<Camera>();
        camera->fieldOfView = 40.0f;
        camera->backgroundColor = Color::from32(kSky);
        auto& sun = rt.createObject("Sun");
        sun.transform().setEulerAngles({30.0f, 40.0f, 0.0f});
        sun.addComponent<Light>();

        clay = std::make_unique<Texture>(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                clay->setPixel(x, y,
                               Color32{static_cast<std::uint8_t>(x * 4), 90,
                                       static_cast<std::uint8_t>(y * 4), 255});
        clay->apply();
        auto material = std::make_shared<Material>(Shader::Lit);
        material->SetTexture("_MainTex", clay.get());
        auto& pot = rt.createObject("Pot").addComponent<MeshRenderer>();
        pot.mesh = buildLathe(
            {{0.0f, 0.0f}, {0.5f, 0.0f}, {0.7f, 0.6f}, {0.4f, 1.2f}, {0.0f, 1.2f}}, {48});
        pot.material = material;
    }
};

// A red interface square over the whole game area: a photograph taken in
// afterDraw must not show it, a read after the frame must.
UiDrawList redCover() {
    UiDrawList ui;
    const Vec2 quad[4] = {
        {0, 0},
        {0, static_cast<float>(Screen::height())},
        {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
        {static_cast<float>(Screen::width()), 0}};
    const Vec2 uvs[4] = {};
    ui.addQuad(nullptr, quad, uvs, Color::from32(kRed));
    return ui;
}

TEST(PhotographOnGl, ShowsWhatReadBackShowsAndDecodesToTheImagesOwnJpeg) {
    OffscreenGl gl(320, 260);  // wider than the design: bars on both sides
    ASSERT_NE(gl.renderer, nullptr) << "no OpenGL ES 3.0 context offscreen";
    SceneHarness harness;
    LitPot scene;
    harness.build([&](Runtime& rt) { scene.build(rt); });
    const int w = Screen::width(), h = Screen::height();
    struct Cut {
        int x, y, width, height;
        const char* what;
    };
    const Cut cuts[] = {
        {w / 2 - 40, h / 5, 80, h * 3 / 4, "the picture taker's cut"},
        {0, 0, w, h, "the whole game area"},
        {-7, -5, 40, 50, "over the bottom-left edge"},
        {w - 30, h - 20, 45, 33, "over the top-right edge"},
        {-3, 10, w + 6, 21, "wider than the area"},
        {w + 5, 0, 8, 8, "wholly outside the area"},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.what);
        Image image;
        Bytes photographFile;
        std::unique_ptr<Texture> photographTexture;
        bool fileMade = false;
        auto hook = scene.camera->afterDraw.add([&] {
            const Photograph& shot =
                scene.camera->takePhotograph(cut.x, cut.y, cut.width, cut.height, 75);
            // Read after the photograph, in the same hook: the same picture.
            image = scene.camera->readPixels(cut.x, cut.y, cut.width, cut.height);
            fileMade = shot.file().ok();
            if (fileMade) photographFile.assign(shot.file()->begin(), shot.file()->end());
            photographTexture = shot.texture();
        });
        gl.renderer->render(harness.runtime(), redCover());
        scene.camera->afterDraw.remove(hook);

        ASSERT_TRUE(fileMade);
        // The texture the game keeps is the image's own, pixel for pixel.
        const std::unique_ptr<Texture> fromImage = Texture::fromImage(image);
        ASSERT_EQ(photographTexture->width(), cut.width);
        ASSERT_EQ(photographTexture->height(), cut.height);
        ASSERT_EQ(photographTexture->format(), TextureFormat::RGB8);
        EXPECT_TRUE(photographTexture->data() == fromImage->data());

        auto expected = jpeg::decode(*jpeg::encode(image, 75));
        auto decoded = jpeg::decode(photographFile);
        ASSERT_TRUE(decoded) << decoded.error();
        ASSERT_EQ(decoded->width, cut.width);
        ASSERT_EQ(decoded->height, cut.height);
        EXPECT_TRUE(decoded->pixels == expected->pixels);
    }
    // The hook saw the pot, not the interface drawn after it; reads after the frame see it.
    EXPECT_TRUE(near(pixelAt(gl.renderer->readPixels(2, 2, 1, 1), 0, 0), kRed));
    EXPECT_TRUE(harness.log().lines().empty()) << harness.log().lines().front().text;
}

TEST(PhotographOnGl, TakenInTheHookShowsTheSceneWithoutTheInterfaceDrawnLater) {
    OffscreenGl gl(126, 224);
    ASSERT_NE(gl.renderer, nullptr) << "no OpenGL ES 3.0 context offscreen";
    SceneHarness harness;
    LitPot scene;
    harness.build([&](Runtime& rt) { scene.build(rt); });
    Color32 corner{};
    auto hook = scene.camera->afterDraw.add([&] {
        const Photograph& shot = scene.camera->takePhotograph(0, 0, 4, 4, 90);
        corner = Color32{shot.rgba()[0], shot.rgba()[1], shot.rgba()[2], 255};
    });
    // Frames in a row: each photograph is of its own frame's scene, even
    // after a frame whose end left the interface in the read-back picture.
    for (int frame = 0; frame < 3; ++frame) {
        gl.renderer->render(harness.runtime(), redCover());
        EXPECT_TRUE(near(corner, kSky, 3)) << frame << ": " << describe(corner);
        EXPECT_TRUE(near(pixelAt(gl.renderer->readPixels(0, 0, 1, 1), 0, 0), kRed));
    }
    scene.camera->afterDraw.remove(hook);
}

TEST(PhotographOnGl, WithoutARendererIsBlackAndHasNoFileForAnEmptyCut) {
    SceneHarness harness;
    Camera* camera = nullptr;
    harness.build([&](Runtime& rt) { camera = &rt.createObject("Eye").addComponent<Camera>(); });
    const Photograph& shot = camera->takePhotograph(0, 0, 16, 8, 75);
    ASSERT_TRUE(shot.file()) << shot.file().error();
    auto decoded = jpeg::decode(*shot.file());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 16);
    EXPECT_TRUE(near(pixelAt(*decoded, 8, 4), {0, 0, 0, 255}));
    EXPECT_FALSE(camera->takePhotograph(0, 0, 0, 8, 75).file());
    EXPECT_EQ(harness.log().lines().size(), 2u);
}

}  // namespace
}  // namespace clay::testing
