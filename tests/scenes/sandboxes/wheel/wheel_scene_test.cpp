// The wheel sandbox as a player sees it: the lit clay pot drawn offscreen, its
// wall following the shape curve, paint on it, and the buttons and keys
// through the game binary.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "paint/dynamic_texture.h"
#include "platform/app/script_host.h"
#include "platform/render/camera.h"
#include "platform/render/gl_test_fixture.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/offscreen.h"
#include "support/game_scenes.h"
#include "support/scripted_run.h"
#include "support/temp_folder.h"
#include "wheel/touch_control.h"

namespace clay {
namespace {

using testing::GlSceneTest;

class WheelDrawTest : public GlSceneTest {
protected:
    void SetUp() override {
        GlSceneTest::SetUp();
        ASSERT_TRUE(testing::loadGameScene(harness(), "wheel"));
        runtime().findRoot("Canvas")->setActive(false);
        runtime().findRoot("Backdrop")->setActive(false);  // so the sky is the clear colour
        touch = runtime().findRoot("Pottery")->getComponent<TouchControl>();
        ASSERT_NE(touch, nullptr);
        camera = app::mainCamera(runtime());
    }
    Color32 at(const Image& frame, Vec3 world) {
        const Vec3 p = camera->WorldToScreenPoint(world);
        return testing::pixelAt(frame, static_cast<int>(p.x), static_cast<int>(p.y));
    }
    void shapeAll(float value) {
        auto keys = touch->shapeCurve()->keys();
        for (auto& k : keys) k.value = value;
        touch->shapeCurve()->setKeys(keys);
        touch->potteryMesh->SetBlendShapeWeight(0, 0.0f);
        touch->scalingTransform->transform().setLocalScale({1.0f, 0.5f, 1.0f});
        harness().frames(2);
    }
    TouchControl* touch = nullptr;
    Camera* camera = nullptr;
};

TEST_F(WheelDrawTest, ThePotIsLitClayWhoseWallFollowsTheShape) {
    shapeAll(1.25f);  // radius 1.25 x 0.45 = 0.56
    Image wide = drawFrame(renderer(), runtime());
    const float mid = 0.24f + 0.25f * 2.775285f;
    const Color32 clay = at(wide, {0.0f, mid, -0.6f});
    EXPECT_GT(clay.r, clay.g) << testing::describe(clay);
    EXPECT_GT(clay.g, clay.b) << testing::describe(clay);
    // Lit from one side: the two sides of the wall differ in brightness.
    const Color32 left = at(wide, {-0.45f, mid, -0.3f}), right = at(wide, {0.45f, mid, -0.3f});
    EXPECT_GT(std::abs(int(left.r) - int(right.r)), 8)
        << testing::describe(left) << testing::describe(right);
    const Vec3 outside{0.4f, mid, 0.0f};
    const Color32 background = camera->backgroundColor.to32();
    // The side away from the key light is dim, but it is not the background.
    EXPECT_FALSE(testing::near(at(wide, outside), background, 8)) << "inside the wide wall";

    shapeAll(0.5f);  // radius 0.225
    Image narrow = drawFrame(renderer(), runtime());
    EXPECT_TRUE(testing::near(at(narrow, outside), background, 6))
        << testing::describe(at(narrow, outside));
}

TEST_F(WheelDrawTest, PaintRingsWrapThePot) {
    shapeAll(1.0f);
    touch->StartEditing(false);
    harness().frames(2);
    DynamicTexture& painter = *touch->customizingPottery;
    Texture& colour = *painter.coloring;
    // Rows 40..79 blue: a ring from 40/H x 3.6 to 80/H x 3.6 up the body (H = 150 rows
    // at height factor 0.5), the body being half its height on the wheel.
    for (int row = 40; row < 80; ++row)
        colour.setPixels(
            0, row, colour.width(), 1,
            std::vector<Color32>(static_cast<size_t>(colour.width()), Color32{30, 60, 220, 255}));
    colour.apply();
    harness().frames(1);
    const Image frame = drawFrame(renderer(), runtime());
    ASSERT_EQ(colour.height(), 150);
    const float ring = 0.24f + 60.0f / 150.0f * 3.6f * 0.5f;
    for (const float x : {-0.3f, 0.0f, 0.3f}) {
        const Color32 c = at(frame, {x, ring, -0.4f});
        EXPECT_GT(c.b, c.r) << "blue all round: " << testing::describe(c);
    }
    const Color32 plain = at(frame, {0.0f, 0.24f + 0.9f * 2.775285f * 0.5f, -0.4f});
    EXPECT_GT(plain.r, plain.b) << "clay above the ring: " << testing::describe(plain);
}

// Runs the game binary on the wheel sandbox with a script; returns its exit code.
int runWheel(const std::string& script) {
    testing::TempFolder folder;
    return testing::playScript(folder.path(), script, "--scene wheel --size 540x960 --frames 300")
        .exitCode;
}

TEST(WheelScript, ButtonsAndKeysSwitchBetweenThrowingAndPainting) {
    EXPECT_EQ(
        runWheel("{\"t\":0.1,\"expect\":{\"inactive\":\"Pottery/Painter\"}}\n"
                 "{\"t\":0.2,\"tap\":\"Controls/Fire\"}\n"
                 "{\"t\":0.4,\"expect\":{\"active\":\"Pottery/Painter\"}}\n"
                 "{\"t\":0.5,\"drag\":{\"from\":[270,600],\"to\":[272,560],\"seconds\":0.3}}\n"
                 "{\"t\":1.0,\"text\":\"n\"}\n"
                 "{\"t\":1.2,\"expect\":{\"inactive\":\"Pottery/Painter\"}}\n"
                 "{\"t\":1.3,\"text\":\"3\"}\n"
                 "{\"t\":1.4,\"tap\":\"Controls/Parts\"}\n"
                 "{\"t\":1.6,\"expect\":{\"active\":\"Scaling/Part 1\"}}\n"
                 "{\"t\":1.7,\"quit\":true}\n"),
        0);
}

}  // namespace
}  // namespace clay
