// The stage of "Main Game": one camera and two lights once the wheel rig's
// own are gone, the pot and the stand under the node the modes move, the
// halo and the fire ready for firing, the painter's rows matching the pot on
// the workshop wheel; and, drawn, every mode's view filled to its edges by
// backdrop, floor and stage, at rest and with the tilt drift at its widest.
#include "scenes/game/stage/stage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/accelorometer_camera_rotate.h"
#include "app/camera_locations.h"
#include "app/environment_control.h"
#include "library/data_pottery_manager.h"
#include "paint/dynamic_texture.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/gl_test_fixture.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/offscreen.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "support/temp_folder.h"
#include "wheel/touch_control.h"

namespace clay {
namespace {

template <class T>
int countInScene(Runtime& rt) {
    int n = 0;
    for (SceneObject* root : rt.roots())
        n += static_cast<int>(root->getComponentsInChildren<T>(true).size());
    return n;
}

TEST(Stage, OneCameraTwoLightsAndThePotOnTheStandsParent) {
    testing::ScopedDataFolder data;
    SceneHarness h;
    scenes::Stage s;
    h.build([&](Runtime& rt) { s = scenes::buildStage(rt); });
    h.frame();
    Runtime& rt = h.runtime();
    EXPECT_EQ(countInScene<Camera>(rt), 1);
    EXPECT_EQ(countInScene<Light>(rt), 2);
    EXPECT_EQ(s.wheel.touch->mainCam, s.camera);
    EXPECT_EQ(s.wheel.painter->mainCam, s.camera);

    EnvironmentControl& e = *s.environment;
    ASSERT_EQ(e.standParent(), s.potteryParent);
    EXPECT_EQ(s.wheel.pottery->parent(), s.potteryParent);
    EXPECT_EQ(e.rotatingPottery, s.wheel.rotate);
    ASSERT_EQ(e.texturesHolder.size(), 4u);
    for (const auto& texture : e.texturesHolder) EXPECT_NE(texture.get(), nullptr);
    EXPECT_EQ(e.potteryHolder->mainTexture(), e.texturesHolder[0].get());

    // Firing finds the halo on the first light by its type name; it waits switched off,
    // and so does the fire.
    Component* halo = e.firstLight->object().getComponentByTypeName("Halo");
    ASSERT_NE(halo, nullptr);
    EXPECT_FALSE(halo->enabled());
    EXPECT_FALSE(e.fireParticle->object().activeSelf());
    EXPECT_FALSE(e.fireParticle->emitting);
    EXPECT_EQ(e.firstLight->color, Color::white()) << "firing gives it back white";

    ASSERT_EQ(s.cameraMovement->locations.size(), 4u);
    for (SceneObject* location : s.cameraMovement->locations) EXPECT_NE(location, nullptr);
    EXPECT_EQ(s.cameraRig->transform().position(), scenes::stage_layout::kCameraLocations[0]);
    EXPECT_TRUE(h.log().texts(log::Level::Warning).empty())
        << h.log().texts(log::Level::Warning).front();

    // On the workshop wheel the painter's layer row 0 is the pot's base.
    e.OpenEditMode();
    const float base = s.wheel.pottery->transform().position().y;
    EXPECT_NEAR(base + s.wheel.painter->touchOffset, 0.0f, 1e-5f);
    EXPECT_NEAR(base, scenes::stage_layout::kWorkshopBaseHeight, 1e-5f);
}

// Firing puts the pot in the kiln: the kiln shows and the wheel hides until
// the firing hands over, then the wheel is back and the kiln gone.
TEST(Stage, FiringShowsTheKilnInsteadOfTheWheel) {
    testing::ScopedDataFolder data;
    SceneHarness h;
    scenes::Stage s;
    h.build([&](Runtime& rt) { s = scenes::buildStage(rt); });
    ASSERT_NE(s.kiln, nullptr);
    EXPECT_FALSE(s.kiln->activeSelf()) << "hidden until firing";
    EnvironmentControl& e = *s.environment;
    e.OpenEditMode();
    e.SetFiringEnvironment();
    EXPECT_TRUE(s.kiln->activeSelf());
    EXPECT_FALSE(s.stand->activeSelf());
    EXPECT_TRUE(s.wheel.pottery->activeInHierarchy()) << "the pot stays, on the kiln's shelf";
    e.SetMainMenuEnvironement();
    EXPECT_FALSE(s.kiln->activeSelf());
    EXPECT_TRUE(s.stand->activeSelf());
}

// A photograph's backdrop is seen as its thumbnail shows it: the screen holds
// most of the picture's width and its height from the floor up, in the
// workshop and in the library.
TEST(Stage, APhotographsBackdropShowsMostOfItsPictureOnTheScreen) {
    testing::ScopedDataFolder data;
    SceneHarness h;
    scenes::Stage s;
    h.build([&](Runtime& rt) { s = scenes::buildStage(rt); });
    EnvironmentControl& e = *s.environment;
    std::vector<Texture*> backdrops;
    for (const TextureList& list : s.wheel.catalogue->textureBackgroundHolder)
        for (const auto& texture : list.textures) backdrops.push_back(texture.get());
    ASSERT_FALSE(backdrops.empty());
    for (const bool library : {false, true}) {
        e.OpenEditMode();
        if (library) e.OpenLibrary();
        h.runFor(1.5, 0.25f);  // the camera at rest
        for (Texture* backdrop : backdrops) {
            SCOPED_TRACE(backdrop->name + (library ? " in the library" : " in the workshop"));
            e.Setbackround(backdrop);
            h.frame();
            Vec3 corners[4];
            s.backdrop->localCorners(corners);
            const Mat4 world = s.backdrop->transform().localToWorldMatrix();
            const Vec3 low = s.camera->WorldToScreenPoint(Vec3(world * Vec4(corners[0], 1)));
            const Vec3 high = s.camera->WorldToScreenPoint(Vec3(world * Vec4(corners[2], 1)));
            const float w = static_cast<float>(s.camera->pixelWidth());
            const float hgt = static_cast<float>(s.camera->pixelHeight());
            EXPECT_LE(high.x - low.x, w * 1.45f) << "the picture is not magnified past its edges";
            EXPECT_LE(low.x, 0.0f);
            EXPECT_GE(high.x, w);
            EXPECT_GE(high.y, hgt) << "it reaches the top of the screen";
            EXPECT_LE(high.y - low.y, hgt * 1.45f);
        }
    }
}

class StageFrames : public testing::GlSceneTest {
protected:
    static constexpr Color32 kNothing{255, 0, 255, 255};

    // Pixels where nothing was drawn: the camera's clear colour shows through.
    int uncovered() {
        first.clear();
        const Image frame = drawFrame(renderer(), runtime());
        int n = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x)
                if (testing::near(testing::pixelAt(frame, x, y), kNothing, 40) && n++ == 0)
                    first = "first at (" + std::to_string(x) + ", " + std::to_string(y) +
                            ") from the bottom left";
        return n;
    }

    testing::ScopedDataFolder data;
    std::string first;
};

TEST_F(StageFrames, EveryModeIsFilledToItsEdgesAtRestAndAtTheWidestDrift) {
    scenes::Stage s;
    harness().build([&](Runtime& rt) { s = scenes::buildStage(rt); });
    s.camera->backgroundColor = Color::from32(kNothing);
    EnvironmentControl& e = *s.environment;
    std::vector<Texture*> backdrops;
    for (const TextureList& list : s.wheel.catalogue->textureBackgroundHolder)
        for (const auto& texture : list.textures) backdrops.push_back(texture.get());
    ASSERT_FALSE(backdrops.empty());

    struct Mode {
        const char* name;
        std::function<void()> open;
    };
    const Mode modes[] = {
        {"main menu", [&] { e.OpenMainMenu(); }},
        {"workshop", [&] { e.OpenEditMode(); }},
        {"library after the main menu",
         [&] {
             e.OpenMainMenu();
             e.OpenLibrary();
         }},
        {"auction", [&] { e.OpenAuction(); }},
        {"firing in the kiln",
         [&] {
             e.OpenEditMode();
             e.SetFiringEnvironment();
         }},
    };
    for (const Vec3 tilt : {Vec3(0, -1, 0), Vec3(1, 0, 0), Vec3(-1, 0, 0)}) {
        Input::injectTilt(tilt);
        Input::beginFrame();  // no event system here to apply it
        for (const Mode& mode : modes) {
            SCOPED_TRACE(std::string(mode.name) + " at tilt " + std::to_string(tilt.x));
            mode.open();
            harness().runFor(tilt.y < -0.5f ? 1.2 : 80.0, 0.25f);
            EXPECT_EQ(uncovered(), 0) << first;
            e.SetMainMenuEnvironement();  // the kiln goes again
        }
        // Photographing and the library show the catalogue's backdrops on the workshop wheel.
        e.OpenEditMode();
        harness().runFor(tilt.y < -0.5f ? 1.2 : 80.0, 0.25f);
        for (Texture* backdrop : backdrops) {
            SCOPED_TRACE(backdrop->name + " at tilt " + std::to_string(tilt.x));
            e.Setbackround(backdrop);
            EXPECT_EQ(uncovered(), 0) << first;
        }
    }
    Input::reset();
}

}  // namespace
}  // namespace clay
