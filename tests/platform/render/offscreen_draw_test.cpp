// Draws small scenes offscreen on the software renderer and reads the pixels back.
#include <gtest/gtest.h>

#include "gl_test_fixture.h"
#include "platform/render/camera.h"
#include "platform/render/halo.h"
#include "platform/render/lathe.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/offscreen.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/render/ui_draw_list.h"

namespace clay::testing {
namespace {

// Draws small scenes through the fixture's renderer and judges them by single pixels of the
// picture read back. All tests but the last build the lit pot of PotScene through the harness,
// then ask the scene's camera or the known frame layout which pixel to look at. They compare that
// pixel with the clear colour, a known colour, or the same place in another frame drawn after one
// change to the scene. The runtime owns the objects, so PotScene's raw pointers can be used only
// after build() has run. Textures belong to the tests and are handed on as bare pointers, so they
// must outlive the draws.
constexpr Color32 kClear{20, 40, 120, 255};
constexpr Color32 kClay{200, 90, 40, 255};
constexpr float kPotHeight = 1.5f;

// The caller owns the result. apply() has to follow the pixel writes, here and wherever a test
// repaints a texture later, for the new pixels to count as pending upload.
std::unique_ptr<Texture> solidTexture(int width, int height, Color32 color) {
    auto texture = std::make_unique<Texture>(width, height);
    texture->fill(color);
    texture->apply();
    return texture;
}

// A camera looking along +Z at a lit clay cylinder standing right of and below
// the centre of the picture.
struct PotScene {
    // Null until build() runs; wallPixel() dereferences the camera, so it can only be called
    // afterwards.
    Camera* camera = nullptr;
    SkinnedMeshRenderer* pot = nullptr;
    std::shared_ptr<Material> material;
    // One colour throughout, so the sampled clay is the same wherever the UVs fall and only
    // lighting varies it.
    std::unique_ptr<Texture> clay = solidTexture(4, 4, kClay);

    void build(Runtime& runtime) {
        auto& cameraObject = runtime.createObject("Camera");
        cameraObject.transform().setPosition({0.0f, 0.0f, -6.0f});
        camera = &cameraObject.addComponent<Camera>();
        camera->fieldOfView = 40.0f;
        camera->backgroundColor = Color::from32(kClear);

        auto& sun = runtime.createObject("Sun");
        sun.transform().setEulerAngles(
            {30.0f, 40.0f, 0.0f});  // from the upper left, behind the camera
        sun.addComponent<Light>().intensity = 0.9f;
        auto& lamp = runtime.createObject("Lamp");
        lamp.transform().setPosition({-2.0f, 1.0f, -3.0f});
        Light& point = lamp.addComponent<Light>();
        point.type = LightType::Point;
        point.intensity = 0.5f;
        point.range = 12.0f;

        material = std::make_shared<Material>(Shader::Lit);
        material->SetTexture("_MainTex", clay.get());
        material->SetFloat("_Glossiness", 0.0f);
        auto& potObject = runtime.createObject("Pot");
        // With radius 0.5 and height 1.5 the pot fills x from 0.1 to 1.1 and y from -1.5 to 0.
        // That leaves its mirror place around x = -0.6 empty, which several tests rely on.
        potObject.transform().setPosition({0.6f, -1.5f, 0.0f});
        pot = &potObject.addComponent<SkinnedMeshRenderer>();
        // The profile is radius and height pairs: out from the axis, up the wall and back to the
        // axis, which gives a cylinder closed at both ends.
        pot->mesh =
            buildLathe({{0.0f, 0.0f}, {0.5f, 0.0f}, {0.5f, kPotHeight}, {0.0f, kPotHeight}});
        pot->material = material;
    }

    // The screen pixel showing the pot's front wall at a local height.
    Vec2 wallPixel(float height, float x = 0.6f) const {
        // Repeats the position set in build(): the foot is at y = -1.5, and the wall nearest the
        // camera is one radius before the axis, at z = -0.5. Height 0.75 gives y = -0.75. Moving
        // the pot or changing its radius means changing this too.
        const Vec3 s = camera->WorldToScreenPoint({x, -1.5f + height, -0.5f});
        return {s.x, s.y};
    }
};

// The casts drop the fraction, so a point inside the frame maps to the pixel that contains it.
Color32 at(const Image& image, Vec2 pixel) {
    return pixelAt(image, static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

TEST_F(GlSceneTest, LitTexturedLatheShowsItsColourWhereItIsAndTheClearColourElsewhere) {
    PotScene scene;
    harness().build([&](Runtime& rt) { scene.build(rt); });
    const Image frame = drawFrame(renderer(), runtime());
    ASSERT_EQ(frame.width, kWidth);
    ASSERT_EQ(frame.height, kHeight);
    ASSERT_EQ(frame.channels, 3);

    const Color32 wall = at(frame, scene.wallPixel(kPotHeight / 2));
    // The exact shade depends on the lights, so only the order of the channels is checked: clay
    // has red over green over blue, while the clear colour has blue highest.
    EXPECT_FALSE(near(wall, kClear, 10)) << describe(wall);
    EXPECT_GT(wall.r, wall.g + 40) << "lit clay stays orange: " << describe(wall);
    EXPECT_GT(wall.g, wall.b) << describe(wall);
    // +X is to the right and +Y up: the mirror images of the pot's place are empty.
    EXPECT_TRUE(near(at(frame, scene.wallPixel(kPotHeight / 2, -0.6f)), kClear));
    // Raising the point by 2.2 takes it from y = -0.75 to 1.45, well above the pot's top at 0.
    EXPECT_TRUE(near(at(frame, scene.wallPixel(kPotHeight / 2 + 2.2f)), kClear));
    EXPECT_TRUE(near(pixelAt(frame, 0, kHeight - 1), kClear));
    EXPECT_TRUE(renderer().stats().drawCalls >= 1);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(harness().log().lines().empty()) << harness().log().lines().front().text;
}

TEST_F(GlSceneTest, PaintLayersCoverTheClayByTheirAlphaColourFirstThenPattern) {
    PotScene scene;
    harness().build([&](Runtime& rt) { scene.build(rt); });
    const Image bare = drawFrame(renderer(), runtime());

    auto pattern = solidTexture(16, 16, {0, 0, 0, 0});
    auto colour = solidTexture(16, 16, {0, 0, 0, 0});
    scene.material->SetTexture("_SecondaryTex", pattern.get());
    scene.material->SetTexture("_ThirdTex", colour.get());
    const Image transparent = drawFrame(renderer(), runtime());
    // Compared byte for byte, without tolerance: a layer with alpha 0 must not shift the clay by
    // even one level, though its colour is black.
    EXPECT_EQ(transparent.pixels, bare.pixels) << "transparent layers change the clay";

    // Rows run bottom to top: the pattern's lower half is blue, the colour green all over.
    pattern->setPixels(0, 0, 16, 8, std::vector<Color32>(16 * 8, Color32{0, 0, 255, 255}));
    pattern->apply();
    colour->setPixels(0, 0, 16, 16, std::vector<Color32>(16 * 16, Color32{0, 255, 0, 255}));
    colour->apply();
    const Image painted = drawFrame(renderer(), runtime());
    // On the wall v runs with the height, so a quarter of the way up samples the pattern's blue
    // rows 0 to 7, and three quarters up samples its clear rows.
    const Color32 low = at(painted, scene.wallPixel(kPotHeight * 0.25f));
    const Color32 high = at(painted, scene.wallPixel(kPotHeight * 0.75f));
    EXPECT_GT(low.b, low.g + 40) << "the pattern lies over the colour: " << describe(low);
    EXPECT_GT(low.b, low.r + 40) << describe(low);
    EXPECT_GT(high.g, high.b + 40)
        << "the colour shows where the pattern is clear: " << describe(high);
    EXPECT_GT(high.g, high.r + 40) << describe(high);
}

TEST_F(GlSceneTest, TransparentOverlayOfTheSameMeshShowsItsTextureWhereItsOffsetPutsIt) {
    PotScene scene;
    // Row 0 stays clear so the clamped edge does not smear the band downwards.
    auto band = solidTexture(16, 16, {0, 0, 0, 0});
    // Rows 1 to 4 of 16 span v from 1/16 to 5/16, so the band's middle is at 3/16.
    band->setPixels(0, 1, 16, 4, std::vector<Color32>(16 * 4, Color32{255, 255, 255, 128}));
    band->apply();
    std::shared_ptr<Material> highlight = std::make_shared<Material>(Shader::Transparent);
    highlight->SetTexture("_MainTex", band.get());
    // The offset is added to v: the wall at 0.6875 samples 0.1875, the band's middle, while the
    // wall at 0.25 samples -0.25, which clamps to the clear row 0.
    highlight->SetTextureOffset("_MainTex", {0.0f, -0.5f});
    harness().build([&](Runtime& rt) {
        scene.build(rt);
        auto& overlay =
            rt.createObject("Highlight", &scene.pot->object()).addComponent<SkinnedMeshRenderer>();
        overlay.mesh = scene.pot->mesh;
        overlay.material = highlight;
    });
    const Image frame = drawFrame(renderer(), runtime());
    // The overlay shares the pot's mesh and place, so switching it off leaves the same wall under
    // the same pixels for comparison.
    scene.pot->object().findChild("Highlight")->setActive(false);
    const Image bare = drawFrame(renderer(), runtime());

    // v = 0.5 + 3 / 16 is the band's middle; a quarter of the way up is outside it.
    const Vec2 inBand = scene.wallPixel(kPotHeight * (0.5f + 3.0f / 16.0f));
    const Vec2 below = scene.wallPixel(kPotHeight * 0.25f);
    const Color32 lit = at(frame, inBand), plain = at(bare, inBand);
    // Alpha 128 takes blue about halfway to 255: a wall at 40 would rise to about 148, so a gain
    // of 60 leaves room for lighting.
    EXPECT_GT(lit.b, plain.b + 60)
        << "half white over the clay: " << describe(lit) << " over " << describe(plain);
    EXPECT_TRUE(near(at(frame, below), at(bare, below), 1));
}

TEST_F(GlSceneTest, VertexChangesShowAtTheNextDraw) {
    PotScene scene;
    harness().build([&](Runtime& rt) { scene.build(rt); });
    auto& mesh = *scene.pot->mesh;
    // A blend shape that carries the pot 1.2 units to the left, onto the mirror place.
    mesh.addBlendShape("left", std::vector<Vec3>(mesh.vertices().size(), Vec3(-1.2f, 0.0f, 0.0f)));
    const Vec2 right = scene.wallPixel(kPotHeight / 2),
               left = scene.wallPixel(kPotHeight / 2, -0.6f);

    // Draws the unmoved mesh first, so the frames after it show whether changes reach a mesh that
    // has already been drawn.
    drawFrame(renderer(), runtime());
    // Weight 100 applies the whole offset: the axis moves from x = 0.6 to -0.6.
    scene.pot->SetBlendShapeWeight(0, 100.0f);
    Image frame = drawFrame(renderer(), runtime());
    EXPECT_TRUE(near(at(frame, right), kClear));
    EXPECT_FALSE(near(at(frame, left), kClear, 10));

    // The shape is taken back first, so the next frame shows the vertex edit alone, at the pot's
    // own x.
    scene.pot->SetBlendShapeWeight(0, 0.0f);
    for (auto& v : mesh.editVertices()) v.y += 2.2f;  // lifted out of the lower half
    frame = drawFrame(renderer(), runtime());
    EXPECT_TRUE(near(at(frame, right), kClear));
    EXPECT_FALSE(near(at(frame, scene.wallPixel(kPotHeight / 2 + 2.2f)), kClear, 10));
    // The counters cover the latest draw only: one upload of the whole mesh after the edit, then
    // none for the unchanged frame that follows.
    EXPECT_EQ(renderer().stats().meshUploads, 1);
    EXPECT_EQ(renderer().stats().meshUploadVertices, mesh.vertices().size());
    drawFrame(renderer(), runtime());
    EXPECT_EQ(renderer().stats().meshUploads, 0) << "an unchanged mesh is uploaded again";
    EXPECT_EQ(renderer().stats().meshUploadVertices, 0u);
}

TEST_F(GlSceneTest, BackdropSpriteShowsBehindThePotUntilSwitchedOff) {
    PotScene scene;
    constexpr Color32 kGreen{60, 200, 90, 255};
    auto picture = solidTexture(64, 64, kGreen);
    SpriteRenderer* backdrop = nullptr;
    harness().build([&](Runtime& rt) {
        scene.build(rt);
        auto& object = rt.createObject("Backdrop");
        object.transform().setPosition({0.0f, 0.0f, 2.0f});
        // Enlarged so that the picture, two units behind the pot, also covers the mirror place
        // sampled below.
        object.transform().setLocalScale(Vec3(10.0f));
        backdrop = &object.addComponent<SpriteRenderer>();
        backdrop->sprite = Sprite::whole(*picture);
    });
    Image frame = drawFrame(renderer(), runtime());
    EXPECT_TRUE(near(at(frame, scene.wallPixel(kPotHeight / 2, -0.6f)), kGreen));
    const Color32 wall = at(frame, scene.wallPixel(kPotHeight / 2));
    // The backdrop cannot pass this check, as its red of 60 is below its blue of 90.
    EXPECT_GT(wall.r, wall.b + 40) << "the pot stands in front: " << describe(wall);

    // Only the component is disabled; its object stays active.
    backdrop->setEnabled(false);
    frame = drawFrame(renderer(), runtime());
    EXPECT_TRUE(near(at(frame, scene.wallPixel(kPotHeight / 2, -0.6f)), kClear));
}

TEST_F(GlSceneTest, HaloAndParticlesAddLightAndAHaloSwitchedOffAddsNone) {
    PotScene scene;
    ParticleEmitter* sparks = nullptr;
    harness().build([&](Runtime& rt) {
        scene.build(rt);
        auto& glow = rt.createObject("Glow");
        glow.transform().setPosition({-0.6f, 1.0f, 0.0f});
        glow.addComponent<Halo>().size = 0.5f;
        auto& fire = rt.createObject("Fire");
        fire.transform().setPosition({-0.6f, -1.0f, 0.0f});
        sparks = &fire.addComponent<ParticleEmitter>();
        // With no emission of its own and no speed, the emitter holds just the three particles
        // asked for below, and they have no motion to carry them from the sampled point.
        sparks->emitting = false;
        sparks->speed = 0.0f;
        sparks->startSize = sparks->endSize = 0.6f;
        sparks->colorOverLife = {{0.0f, Color{1.0f, 0.5f, 0.1f, 1.0f}}};
    });
    sparks->emit(3);
    auto pixelOf = [&](Vec3 world) {
        const Vec3 s = scene.camera->WorldToScreenPoint(world);
        return Vec2(s.x, s.y);
    };
    Component* halo = runtime().findRoot("Glow")->getComponentByTypeName("Halo");
    ASSERT_NE(halo, nullptr);

    Image frame = drawFrame(renderer(), runtime());
    const Color32 haloPixel = at(frame, pixelOf({-0.6f, 1.0f, 0.0f}));
    const Color32 sparkPixel = at(frame, pixelOf({-0.6f, -1.0f, 0.0f}));
    EXPECT_GT(haloPixel.r, kClear.r + 100) << describe(haloPixel);
    EXPECT_GT(sparkPixel.r, kClear.r + 100) << describe(sparkPixel);
    // The clear colour's blue is already 120, so ordinary blending towards the orange spark would
    // lower it, while adding light cannot.
    EXPECT_GE(sparkPixel.b, kClear.b) << "additive light never darkens";

    halo->setEnabled(false);
    frame = drawFrame(renderer(), runtime());
    EXPECT_TRUE(near(at(frame, pixelOf({-0.6f, 1.0f, 0.0f})), kClear));
}

TEST_F(GlSceneTest, InterfaceDrawsOverTheSceneAfterTheCameraHookAndInsideItsClip) {
    PotScene scene;
    harness().build([&](Runtime& rt) { scene.build(rt); });
    UiDrawList ui;
    // Corners are in frame pixels with y up, going from bottom left to top left, top right and
    // bottom right; the UVs follow the same order.
    const Vec2 whole[4] = {{0, 0}, {0, kHeight}, {kWidth, kHeight}, {kWidth, 0}};
    const Vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Untextured: plain white times the colour, clipped to the left half's bottom 50 pixels.
    ui.addQuad(nullptr, whole, uvs, Color{1.0f, 1.0f, 0.0f, 1.0f},
               UiClipRect{0, 0, kWidth / 2, 50, true});
    // Half transparent black over everything.
    ui.addQuad(nullptr, whole, uvs, Color{0.0f, 0.0f, 0.0f, 0.5f});

    Color32 seenByHook{};
    // The hook reads during the draw itself, so its pixel is kept in a local and checked once the
    // frame is finished.
    scene.camera->afterDraw.add(
        [&] { seenByHook = pixelAt(scene.camera->readPixels(10, 10, 1, 1), 0, 0); });
    const Image frame = drawFrame(renderer(), runtime(), ui);
    EXPECT_TRUE(near(seenByHook, kClear)) << "the hook sees the camera's picture alone";
    // Quads blend in the order they were added: yellow (255, 255, 0) under half black gives about
    // (128, 128, 0). The reverse order would leave full yellow.
    EXPECT_TRUE(near(pixelAt(frame, 10, 10), {128, 128, 0, 255}, 3))
        << describe(pixelAt(frame, 10, 10));
    // Only the black quad reaches here, halving the clear colour (20, 40, 120) to (10, 20, 60).
    EXPECT_TRUE(near(pixelAt(frame, kWidth / 2 + 10, 10), {10, 20, 60, 255}, 3))
        << "outside the clip: " << describe(pixelAt(frame, kWidth / 2 + 10, 10));
    // Inside the clip's width but above its 50 rows, so this checks the clip's height as the
    // previous pixel checks its width.
    EXPECT_TRUE(near(pixelAt(frame, 10, 60), {10, 20, 60, 255}, 3));
}

TEST_F(GlSceneTest, ReadPixelsGivesRowsTopToBottomAndBlackOutsideTheFrame) {
    harness().build([](Runtime& rt) {
        rt.createObject("Camera").addComponent<Camera>().backgroundColor = Color::from32(kClear);
    });
    UiDrawList ui;
    const Vec2 bottom[4] = {{0, 0}, {0, 10}, {kWidth, 10}, {kWidth, 0}};
    // All zero will do, since the quad has no texture to sample.
    const Vec2 uvs[4] = {};
    ui.addQuad(nullptr, bottom, uvs, Color::red());
    renderer().render(runtime(), ui);
    // A rectangle hanging over the bottom-left corner: 20 x 20 from (-5, -5).
    const Image image = renderer().readPixels(-5, -5, 20, 20);
    ASSERT_EQ(image.width, 20);
    ASSERT_EQ(image.height, 20);
    EXPECT_TRUE(near(pixelAt(image, 0, 0), {0, 0, 0, 255}));     // outside
    // Image pixel (x, y) is frame pixel (x - 5, y - 5), counted from the bottom, so the red strip
    // of frame rows 0 to 9 ends at image row 14.
    EXPECT_TRUE(near(pixelAt(image, 5, 5), {255, 0, 0, 255}));   // frame (0, 0)
    EXPECT_TRUE(near(pixelAt(image, 5, 14), {255, 0, 0, 255}));  // frame (0, 9)
    EXPECT_TRUE(near(pixelAt(image, 5, 15), kClear));            // frame (0, 10)
    // Stored top row first: row 4 from the top is frame row 10, row 5 is frame row 9.
    auto stored = [&](int rowFromTop) {
        // row() counts from the top, unlike pixelAt(). Of 20 rows, row r from the top is frame row
        // 14 - r. The offset skips five pixels of three bytes each, to frame column 0.
        const std::uint8_t* p = image.row(rowFromTop) + 5 * 3;
        return Color32{p[0], p[1], p[2], 255};
    };
    EXPECT_TRUE(near(stored(4), kClear));
    EXPECT_TRUE(near(stored(5), {255, 0, 0, 255}));
}

}  // namespace
}  // namespace clay::testing
