// The small components around the pot: effects placed on the wall, their
// drift and wobble, and the general flare along an axis.
#include <gtest/gtest.h>

#include "platform/core/random.h"
#include "platform/render/lathe.h"
#include "platform/render/mesh_renderer.h"
#include "platform/runtime/harness.h"
#include "wheel/flare_deformer.h"
#include "wheel/pottery_effect_animation.h"
#include "wheel/pottery_effects.h"
#include "wheel/skinned_mesh_flare_deformer.h"

namespace clay {
namespace {

// Checks three wheel components by building tiny scenes in a SceneHarness and reading back
// transforms and mesh vertices. The fields of a component are filled in inside h.build; the first
// two tests keep their effects inactive there and switch them on afterwards, while the last one
// simply runs a frame. Each test has its own harness, so no scene state passes between them. The
// expected values follow from the numbers set in each scene.
TEST(PotteryEffects, SitsOnTheWallWhenShownAndMirrorsForTheLeftSide) {
    SceneHarness h;
    FlareDeformer* deformer = nullptr;
    PotteryEffects* right = nullptr;
    PotteryEffects* left = nullptr;
    h.build([&](Runtime& rt) {
        auto& body = rt.createObject("Body");
        body.transform().setPosition({0.5f, 1.0f, 0.0f});
        body.addComponent<SkinnedMeshRenderer>().mesh =
            buildLathe({{0.8f, 0.0f}, {0.8f, 2.775285f}}, {16});
        deformer = &body.addComponent<FlareDeformer>();
        deformer->isStatic = true;
        deformer->Init();
        for (bool negative : {false, true}) {
            auto& puff = rt.createObject(negative ? "Left" : "Right");
            // Inactive while its fields are set, so the later setActive(true) meets a complete
            // effect. The 9, 9 is a place the effect must leave, the -2 a depth it must keep.
            puff.setActive(false);
            puff.transform().setPosition({9.0f, 9.0f, -2.0f});
            auto& effect = puff.addComponent<PotteryEffects>();
            effect.flareDeformer = deformer;
            effect.yPosition = 0.5f;
            effect.offset = {0.1f, 0.2f, 0.0f};
            effect.negative = negative;
            (negative ? left : right) = &effect;
        }
    });
    for (PotteryEffects* effect : {right, left}) effect->object().setActive(true);
    const Vec3 wall = deformer->ConvertPercantageToWorldSpace(0.5f);
    EXPECT_NEAR(wall.x, 0.8f + 0.5f, 1e-5f) << "the deformer's world x counts";
    // The right effect lands at x = 0.1 + 1.3 = 1.4, the left at 0.1 - 1.3 = -1.2. Only the wall's
    // x changes sign: the mirror is world x = 0, not the body's axis at 0.5, and the offset is not
    // mirrored.
    EXPECT_EQ(right->transform().position(), Vec3(0.1f + wall.x, 0.2f + wall.y, -2.0f));
    EXPECT_EQ(left->transform().position(), Vec3(0.1f - wall.x, 0.2f + wall.y, -2.0f));
}

TEST(PotteryEffectAnimation, DriftsWithinItsTurningPointsAndFlipsItsTiltAtEachTurn) {
    SceneHarness h(11);
    PotteryEffectAnimation* drift = nullptr;
    h.build([&](Runtime& rt) {
        auto& holder = rt.createObject("Holder");
        auto& puff = holder.createChild("Puff");
        puff.setActive(false);
        drift = &puff.addComponent<PotteryEffectAnimation>();
    });
    // A stray position, so the check below fails if switching on leaves the puff where it was.
    drift->object().transform().setLocalPosition({3, 3, 3});
    drift->object().setActive(true);
    EXPECT_EQ(drift->transform().localPosition(), Vec3(0.0f)) << "starts from its parent's origin";
    int turns = 0;
    bool tilt = drift->rRight;
    float limit = drift->limit;
    for (int frame = 0; frame < 3000; ++frame) {
        h.frame(0.05f);
        EXPECT_LE(std::abs(drift->limit), 0.3f);
        // Away from zero, limit must be negative exactly when right is false. A limit of 0 makes
        // both sides true, since it fits either direction.
        EXPECT_EQ(drift->limit < 0.0f || drift->limit == 0.0f,
                  !drift->right || drift->limit == 0.0f);
        if (drift->rRight != tilt) {
            ++turns;
            tilt = drift->rRight;
            EXPECT_NE(drift->limit, limit) << "a new turning point at every turn";
            limit = drift->limit;
        }
        // Leaves 0.01 beyond the largest limit for a step that carries the puff past its turning
        // point.
        EXPECT_LT(std::abs(drift->transform().localPosition().x), 0.31f);
    }
    EXPECT_GT(turns, 5);
}

TEST(SkinnedMeshFlareDeformer, FlaresAcrossItsAxis) {
    SceneHarness h;
    SkinnedMeshFlareDeformer* flare = nullptr;
    std::shared_ptr<Mesh> mesh;
    h.build([&](Runtime& rt) {
        auto& rod = rt.createObject("Rod");
        mesh = std::make_shared<Mesh>();
        mesh->setVertices({{0, 1, 1}, {2, 1, 1}});  // along x from 0 to 2
        rod.addComponent<SkinnedMeshRenderer>().mesh = mesh;
        flare = &rod.addComponent<SkinnedMeshFlareDeformer>();
        flare->DeformAxis = SkinnedMeshFlareDeformer::Axis::X;
        flare->Multiplier = 0.5f;
        flare->Refinecurve = std::make_shared<KeyedCurve>(
            std::vector<Keyframe>{{0.0f, 1.0f, 0, 0}, {1.0f, 3.0f, 0, 0}});
    });
    h.frame(0.02f);
    // At x = 0 the curve gives 1, so the scale is 1 + (1 - 1) x 0.5 = 1 and the vertex stays put.
    EXPECT_EQ(mesh->vertices()[0], Vec3(0, 1, 1));
    EXPECT_EQ(mesh->vertices()[1], Vec3(2, 2, 2)) << "1 + (3 - 1) x 0.5 across x";
}

}  // namespace
}  // namespace clay
