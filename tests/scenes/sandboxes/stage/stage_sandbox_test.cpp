// The stage sandbox (`--scene stage`) as its typed keys drive it.
#include <gtest/gtest.h>

#include "app/environment_control.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_harness.h"
#include "support/game_scenes.h"
#include "support/temp_folder.h"

namespace clay {
namespace {

// The stage sandbox's kiln, typed: fire, a red lamp and the halo for five
// seconds, then painting on the painting holder with everything given back.
TEST(StageSandbox, FiringBurnsFiveSecondsAndHandsOverToPainting) {
    testing::ScopedDataFolder data;
    ui::UiHarness h(540, 960);
    ASSERT_TRUE(testing::loadGameScene(h, "stage"));
    h.frames(2);
    auto* env = h.runtime().findRoot("Environment")->getComponent<EnvironmentControl>();
    ASSERT_NE(env, nullptr);
    Component* halo = env->firstLight->object().getComponentByTypeName("Halo");
    const float keyLight = env->secondLight->intensity;
    h.type("f");
    h.runFor(2.0);
    EXPECT_TRUE(halo->enabled());
    EXPECT_TRUE(env->fireParticle->object().activeSelf());
    EXPECT_EQ(env->firstLight->color, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(env->secondLight->intensity, 0.3f);
    EXPECT_FALSE(env->background->enabled());
    h.runFor(3.1);
    EXPECT_FALSE(halo->enabled());
    EXPECT_FALSE(env->fireParticle->object().activeSelf());
    EXPECT_EQ(env->firstLight->color, Color::white());
    EXPECT_FLOAT_EQ(env->secondLight->intensity, keyLight);
    EXPECT_TRUE(env->background->enabled());
    EXPECT_TRUE(env->ground->activeSelf());
    EXPECT_EQ(env->potteryHolder->mainTexture(), env->texturesHolder[1].get());
    EXPECT_TRUE(h.log().texts(log::Level::Warning).empty());
}

}  // namespace
}  // namespace clay
