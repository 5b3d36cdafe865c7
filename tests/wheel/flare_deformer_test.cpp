// The flare deformer: what each vertex becomes, the cached curve against a
// plain evaluation, the shared curve, the physics-step re-application, the
// wall point for effects and the spread-out external deformation.
#include "wheel/flare_deformer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "platform/core/random.h"
#include "platform/render/lathe.h"
#include "platform/render/mesh_renderer.h"
#include "platform/runtime/harness.h"

namespace clay {
namespace {

// The mesh is shared with the renderer, so a test sees the deformer's writes directly through this
// pointer.
struct Body {
    SceneObject* object = nullptr;
    FlareDeformer* deformer = nullptr;
    std::shared_ptr<Mesh> mesh;
};

// The renderer gets its mesh before the deformer is added, as the deformer is handed no mesh of
// its own. It starts static, so a physics step changes nothing and the tests decide when the curve
// is applied.
Body addBody(Runtime& rt, std::shared_ptr<Mesh> mesh, const std::string& name = "Body") {
    Body b;
    b.object = &rt.createObject(name);
    auto& renderer = b.object->addComponent<SkinnedMeshRenderer>();
    renderer.mesh = mesh;
    b.deformer = &b.object->addComponent<FlareDeformer>();
    b.deformer->isStatic = true;
    b.mesh = mesh;
    return b;
}

// A straight cylinder of radius 0.5 from 0 to the reference height, in many rings.
std::shared_ptr<Mesh> cylinder(int rings = 40, float bottom = 0.0f) {
    // Gives rings + 1 profile points, evenly spaced from bottom to the reference height, so rings
    // must be at least 1. Each ring has 33 vertices, as the seam column is doubled.
    std::vector<Vec2> profile;
    for (int i = 0; i <= rings; ++i)
        profile.emplace_back(0.5f, bottom + (FlareDeformer::kReferenceHeight - bottom) * i / rings);
    return buildLathe(profile, {32});
}

// A key is written as time, value and then its two tangents. The curve is shared, so a test that
// keeps the pointer can change the keys under a running deformer.
std::shared_ptr<KeyedCurve> curveOf(std::vector<Keyframe> keys) {
    return std::make_shared<KeyedCurve>(std::move(keys));
}

TEST(FlareDeformer, EachVertexTakesTheCurveAtItsNormalisedHeight) {
    SceneHarness h;
    Body body;
    h.build([&](Runtime& rt) { body = addBody(rt, cylinder()); });
    body.deformer->Init();
    EXPECT_EQ(body.deformer->smallestY, 0.0f);
    EXPECT_FLOAT_EQ(body.deformer->largestY, 2.775285f);
    EXPECT_FLOAT_EQ(body.deformer->largestX, 0.5f);

    // A cone from value 0.5 at the bottom to 1.5 at the reference height.
    body.deformer->Refinecurve = curveOf({{0, 0.5f, 1, 1}, {1, 1.5f, 1, 1}});
    // Both tangents equal the slope between the keys, 1, so the curve is a straight line and the
    // expected factor below is simply 0.5 + t.
    body.deformer->flareUP();
    const auto& original = body.deformer->originalVertices;
    const auto& normals = body.deformer->normalVerts;
    for (size_t i = 0; i < original.size(); ++i) {
        // The factor scales x and z after the tiny step along the normal has been added; the
        // height is left exactly as it was, hence the strict comparison for y.
        const float c = 0.5f + original[i].y / 2.775285f;
        const Vec3 expected{c * (original[i].x + normals[i].x / 100000.0f), original[i].y,
                            c * (original[i].z + normals[i].z / 100000.0f)};
        ASSERT_NEAR(body.mesh->vertices()[i].x, expected.x, 1e-5f) << i;
        ASSERT_EQ(body.mesh->vertices()[i].y, expected.y) << i;
        ASSERT_NEAR(body.mesh->vertices()[i].z, expected.z, 1e-5f) << i;
    }
    EXPECT_EQ(body.deformer->displacedVertices.size(), original.size());
    // These two fields keep the values of the last vertex handled. That one is on the top ring, so
    // the height is 1 and the curve reads 1.5.
    EXPECT_NEAR(body.deformer->normalized, original.back().y / 2.775285f, 1e-6f);
    EXPECT_NEAR(body.deformer->curveValue, 1.5f, 1e-5f);
}

TEST(FlareDeformer, TheFlatCurveMovesVerticesOnlyAHundredThousandthAlongTheirNormals) {
    SceneHarness h;
    Body body;
    h.build([&](Runtime& rt) { body = addBody(rt, cylinder(4)); });
    body.deformer->Init();
    // Resetting after Init both installs the flat curve and applies it, so no separate flareUP()
    // is needed. With a factor of 1 only the step along the normal is left.
    body.deformer->ResetMesh();
    for (size_t i = 0; i < body.mesh->vertices().size(); ++i) {
        const Vec3 p = body.deformer->originalVertices[i];
        const Vec3 n = body.deformer->normalVerts[i];
        EXPECT_FLOAT_EQ(body.mesh->vertices()[i].x, p.x + n.x / 100000.0f);
        EXPECT_EQ(body.mesh->vertices()[i].y, p.y);
        EXPECT_FLOAT_EQ(body.mesh->vertices()[i].z, p.z + n.z / 100000.0f);
    }
}

TEST(FlareDeformer, HeightsCountFromZeroEvenWhenTheMeshStartsAboveIt) {
    SceneHarness h;
    Body body;
    h.build([&](Runtime& rt) { body = addBody(rt, cylinder(10, 1.0f)); });
    body.deformer->Init();
    // The lowest ring is at y = 1, yet the range still starts at 0, so that ring is at about 0.36
    // of the height.
    EXPECT_EQ(body.deformer->smallestY, 0.0f);
    // Value 2 at time 0, 1 from time 1/2.775285 on: the bottom ring at y = 1 reads 1.
    body.deformer->Refinecurve = curveOf({{0, 2, 0, 0}, {1.0f / 2.775285f, 1, 0, 0}});
    body.deformer->flareUP();
    // Counting from the mesh's own bottom would read the curve at time 0, giving the factor 2 and
    // an x of 1.0 instead of 0.5.
    EXPECT_NEAR(body.mesh->vertices()[0].x, 0.5f, 1e-4f);
}

TEST(FlareDeformer, ResetMeshBeforeInitOnlyReplacesTheCurve) {
    SceneHarness h;
    Body body;
    h.build([&](Runtime& rt) { body = addBody(rt, cylinder(4)); });
    // A copy and not a reference, so that it still shows the old positions if the call writes to
    // the mesh.
    const auto before = body.mesh->vertices();
    auto shared = curveOf({{0, 0.7f, 0, 0}, {1, 0.7f, 0, 0}});
    body.deformer->Refinecurve = shared;
    body.deformer->ResetMesh();
    // A fresh object matters because the curve may be shared: resetting its keys in place would
    // flatten every other deformer that uses it.
    EXPECT_NE(body.deformer->Refinecurve, shared) << "a new curve object of its own";
    EXPECT_EQ(body.deformer->Refinecurve->keys(),
              (std::vector<Keyframe>{{0, 1, 0, 0}, {1, 1, 0, 0}}));
    EXPECT_EQ(body.mesh->vertices(), before);
}

// The cached per-height basis against KeyedCurve::evaluate on random curves, with
// the key times changing between applications (so the cache must be rebuilt) and
// without (so it is reused with new values and tangents).
TEST(FlareDeformer, TheCachedBasisMatchesAPlainEvaluation) {
    SceneHarness h(7);
    Body body;
    // Rings at irregular heights, some above the reference height and some below 0.
    std::vector<Vec2> profile;
    // The heights run from -0.3 to about 2.99, so both ends of the normalising range come from the
    // mesh and not from 0 and the reference height.
    for (int i = 0; i < 90; ++i) profile.emplace_back(0.4f + 0.01f * (i % 7), -0.3f + 0.037f * i);
    h.build([&](Runtime& rt) { body = addBody(rt, buildLathe(profile, {16})); });
    body.deformer->Init();
    ASSERT_LT(body.deformer->smallestY, 0.0f);
    for (int round = 0; round < 40; ++round) {
        std::vector<Keyframe> keys;
        const int count = Random::range(2, 16);
        for (int k = 0; k < count; ++k) {
            // Odd rounds use even times k / count, for example 0, 0.25, 0.5 and 0.75 for four
            // keys. Even rounds draw them at random, possibly out of order and outside 0 to 1.
            const float time =
                round % 2 ? static_cast<float>(k) / count : Random::range(-0.1f, 1.1f);
            keys.push_back({time, Random::range(0.25f, 1.25f), Random::range(-3.0f, 3.0f),
                            Random::range(-3.0f, 3.0f)});
        }
        auto curve = curveOf(keys);
        body.deformer->Refinecurve = curve;
        body.deformer->flareUP();
        const float range = body.deformer->largestY - body.deformer->smallestY;
        for (size_t i = 0; i < body.mesh->vertices().size(); ++i) {
            const Vec3 p = body.deformer->originalVertices[i];
            const Vec3 n = body.deformer->normalVerts[i];
            const float c = curve->evaluate((p.y - body.deformer->smallestY) / range);
            ASSERT_NEAR(body.mesh->vertices()[i].x, c * (p.x + n.x / 100000.0f), 1e-5f)
                << "round " << round << " vertex " << i;
            ASSERT_NEAR(body.mesh->vertices()[i].z, c * (p.z + n.z / 100000.0f), 1e-5f);
            ASSERT_EQ(body.mesh->vertices()[i].y, p.y);
            // The normal: the modelled one under the flare's inverse transpose,
            // with the curve's slope taken as a difference over a short step
            // (where the curve is smooth: not across a key).
            const auto at = [&](float y) {
                return curve->evaluate((y - body.deformer->smallestY) / range);
            };
            // A step in units of height, not of curve time. The slope is taken over 0.001 and once
            // more over 0.002; where the two disagree, the curve bends too sharply for a
            // difference to be a fair reference.
            constexpr float kStep = 5e-4f;
            const float slope = (at(p.y + kStep) - at(p.y - kStep)) / (2.0f * kStep);
            const float wider = (at(p.y + 2 * kStep) - at(p.y - 2 * kStep)) / (4.0f * kStep);
            const float t = (p.y - body.deformer->smallestY) / range;
            // The distance is turned into curve time by dividing by the range. Three steps leave
            // room for the wider difference, which reaches two steps to either side.
            const bool nearKey = std::any_of(keys.begin(), keys.end(), [&](const Keyframe& k) {
                return std::abs(k.time - t) < 3.0f * kStep / range;
            });
            // The keys may be unsorted, so the ends are searched for instead of taken from the
            // front and back.
            const auto [lowest, highest] = std::minmax_element(
                keys.begin(), keys.end(),
                [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
            // Skips the normal check alone; the position of this vertex has already been compared
            // above.
            if (nearKey || t < lowest->time || t > highest->time || std::abs(slope - wider) > 1e-2f)
                continue;
            // The flare maps (x, y, z) to (c x, y, c z). Its inverse transpose, multiplied through
            // by c to avoid a division, leaves x and z of the normal alone and tilts y by the
            // slope times the outward part.
            Vec3 turned{n.x, c * n.y - slope * (p.x * n.x + p.z * n.z), n.z};
            // Multiplying by c turned the vector round wherever c is negative, which steep random
            // tangents can cause, so the sign is put back.
            turned = glm::normalize(turned) * (c < 0.0f ? -1.0f : 1.0f);
            const Vec3 got = body.mesh->normals()[i];
            ASSERT_NEAR(got.x, turned.x, 2e-3f) << "round " << round << " vertex " << i;
            ASSERT_NEAR(got.y, turned.y, 2e-3f) << "round " << round << " vertex " << i;
            ASSERT_NEAR(got.z, turned.z, 2e-3f) << "round " << round << " vertex " << i;
        }
    }
}

// Lathe normals are the same all round a ring (one length for the whole ring);
// face-averaged normals differ at the seam, so every ring takes the per-vertex path.
TEST(FlareDeformer, NormalsTurnWithTheShapedWall) {
    for (const bool faceAveraged : {false, true}) {
        SCOPED_TRACE(faceAveraged ? "face-averaged normals" : "lathe normals");
        SceneHarness h;
        Body body;
        auto mesh = cylinder(200);
        // Done before Init, so the averaged normals are the ones the deformer takes as the
        // modelled ones.
        if (faceAveraged) mesh->recalculateNormals();
        h.build([&](Runtime& rt) { body = addBody(rt, mesh); });
        body.deformer->Init();
        // A belly: narrow at the foot and the lip, widest in the middle.
        body.deformer->Refinecurve =
            curveOf({{0, 0.5f, 2, 2}, {0.5f, 1.2f, 0, 0}, {1, 0.5f, -2, -2}});
        body.deformer->flareUP();
        // A copy of the shaped mesh whose normals are worked out anew from its triangles. This
        // gives a reference that owes nothing to the deformer's formula.
        Mesh faceted = *body.mesh;
        faceted.recalculateNormals();
        // Leaves out about six rings at each end. The stride of 97 shares no factor with the 33
        // vertices of a ring, so the samples move through the columns instead of staying on one.
        for (int i = 200; i < body.mesh->vertexCount() - 200; i += 97) {
            if (i % 33 == 0 || i % 33 == 32) continue;  // the seam's faces see one side only
            const Vec3 turned = body.mesh->normals()[i];
            EXPECT_NEAR(glm::length(turned), 1.0f, 1e-5f);
            EXPECT_GT(glm::dot(turned, faceted.normals()[i]), 0.999f) << "vertex " << i;
        }
        // The flat curve has no slope and a factor of 1, so the normals must come back to the
        // modelled ones and not keep any tilt from the belly.
        body.deformer->ResetMesh();
        for (int i = 0; i < body.mesh->vertexCount(); i += 53)
            EXPECT_NEAR(glm::dot(body.mesh->normals()[i], body.deformer->normalVerts[i]), 1.0f,
                        1e-6f);
    }
}

TEST(FlareDeformer, ReappliesEveryPhysicsStepOnlyWhileShownAndNotStatic) {
    SceneHarness h;
    Body body;
    h.build([&](Runtime& rt) { body = addBody(rt, cylinder(4)); });
    body.deformer->Init();
    auto curve = curveOf({{0, 1, 0, 0}, {1, 1, 0, 0}});
    body.deformer->Refinecurve = curve;
    const float x0 = body.mesh->vertices()[0].x;

    // The keys change inside the curve the deformer already holds. Nothing calls flareUP() here,
    // so any movement comes from the physics step.
    curve->setKeys({{0, 0.5f, 0, 0}, {1, 0.5f, 0, 0}});
    h.frame(0.02f);
    EXPECT_EQ(body.mesh->vertices()[0].x, x0) << "static";

    // Now only the hidden object holds the update back, so the two conditions are tested one at a
    // time.
    body.deformer->isStatic = false;
    body.object->setActive(false);
    h.frame(0.02f);
    EXPECT_EQ(body.mesh->vertices()[0].x, x0) << "hidden";

    body.object->setActive(true);
    h.frame(0.02f);
    // The modelled radius 0.5 times the new value 0.5. The keys changed while the deformer was
    // idle are picked up at its first step.
    EXPECT_NEAR(body.mesh->vertices()[0].x, 0.25f, 1e-5f) << "the shared curve's new keys";
}

TEST(FlareDeformer, AShownDeformerReappliesOnlyWhenWhatItReadsHasChanged) {
    SceneHarness h;
    Body body;
    h.build([&](Runtime& rt) { body = addBody(rt, cylinder(4)); });
    body.deformer->Init();
    body.deformer->isStatic = false;
    auto curve = curveOf({{0, 0.8f, 0, 0}, {1, 0.8f, 0, 0}});
    body.deformer->Refinecurve = curve;
    h.frame(0.02f);
    // Vertex 0 is at height 0 and reads the first key: 0.5 * 0.8 = 0.4. The rows below follow from
    // this value.
    ASSERT_NEAR(body.mesh->vertices()[0].x, 0.4f, 1e-5f);

    // The changes build on one another, so the order of the rows matters: the x of a row is what
    // the rows before it have left.
    struct Change {
        const char* what;
        std::function<void()> make;
        bool reapplies;
        float x;  // vertex 0's x after the step
    };
    const Change changes[] = {
        {"nothing", [] {}, false, 0.4f},
        {"a key's value",
         [&] {
             // Only the first key moves, to 0.6, so vertex 0 goes to 0.5 * 0.6 = 0.3.
             curve->setKeys({{0, 0.6f, 0, 0}, {1, 0.8f, 0, 0}});
         },
         true, 0.3f},
        {"the same keys again", [&] { curve->setKeys(curve->keys()); }, false, 0.3f},
        {"another curve with the same keys",
         [&] { body.deformer->Refinecurve = curveOf(curve->keys()); }, false, 0.3f},
        {"a key's tangent",
         [&] {
             // A tangent does not alter the value at the key itself, so vertex 0 stays at 0.3
             // while the vertices above it move. The version counter shows the rewrite here, not
             // x.
             curve->setKeys({{0, 0.6f, 0, 0.5f}, {1, 0.8f, 0, 0}});
         },
         true, 0.3f},
        {"the mesh written by someone else", [&] { body.mesh->editVertices()[0].x = 2.0f; }, true,
         0.3f},
        {"the heights it normalises by", [&] { body.deformer->largestY = 5.0f; }, true, 0.3f},
        // Init takes the mesh as it is for the modelled shape: the flare compounds.
        {"Init again", [&] { body.deformer->Init(); }, true, 0.18f},
    };
    for (const Change& change : changes) {
        // Puts the shared curve back after the row that swapped in another object, then lets one
        // step settle, so that the version read next belongs to an idle deformer.
        body.deformer->Refinecurve = curve;
        h.frame(0.02f);
        const std::uint64_t before = body.mesh->vertexVersion();
        change.make();
        EXPECT_EQ(body.deformer->needsApplying(), change.reapplies) << change.what;
        // Read again after the change, because one of the rows writes the mesh itself and so
        // raises the version before the deformer has done anything.
        const std::uint64_t changed = body.mesh->vertexVersion();
        h.frame(0.02f);
        EXPECT_EQ(body.mesh->vertexVersion() != changed, change.reapplies) << change.what;
        if (!change.reapplies) {
            EXPECT_EQ(body.mesh->vertexVersion(), before) << change.what;
        }
        EXPECT_NEAR(body.mesh->vertices()[0].x, change.x, 1e-5f) << change.what;
        // One application must bring the record of what was read up to date, or the deformer would
        // rewrite its mesh at every step.
        EXPECT_FALSE(body.deformer->needsApplying()) << change.what;
    }
}

// A cylinder with a lump shape (positions and normals), under a curve of 15 keys.
std::shared_ptr<Mesh> lumpedCylinder() {
    // The offsets depend on the position, so a ring blended with the wrong vertices or left out of
    // the bake gives different numbers.
    auto mesh = cylinder(60);
    std::vector<Vec3> deltas, normals;
    for (const Vec3& p : mesh->vertices()) {
        deltas.push_back({0.1f * p.z, 0.05f * p.x, -0.2f * p.x});
        normals.push_back({0.3f * p.y, 0.1f, 0.0f});
    }
    mesh->addBlendShape("lump", std::move(deltas), std::move(normals));
    return mesh;
}

std::vector<Keyframe> fifteenKeys(float lift) {
    std::vector<Keyframe> keys;
    // Times run from 0 to 1 in steps of 1/14. Without lift the values go from 0.7 to 1.12; a lift
    // moves them all and therefore touches every ring.
    for (int k = 0; k < 15; ++k) keys.push_back({k / 14.0f, 0.7f + 0.03f * k + lift, 0.2f, -0.1f});
    return keys;
}

// One body is edited step after step and may rewrite only part of its mesh. The other is started
// afresh for each edit and written as a whole, and the two must agree to the last bit.
TEST(FlareDeformer, RewritingOnlyTheRingsThatMovedGivesTheWholeApplication) {
    SceneHarness h;
    Body shaped, fresh;
    h.build([&](Runtime& rt) {
        shaped = addBody(rt, lumpedCylinder(), "Shaped");
        fresh = addBody(rt, lumpedCylinder(), "Fresh");
    });
    auto& shapedRenderer = *shaped.object->getComponent<SkinnedMeshRenderer>();
    auto& freshRenderer = *fresh.object->getComponent<SkinnedMeshRenderer>();
    shaped.deformer->Init();
    shaped.deformer->isStatic = false;
    auto curve = curveOf(fifteenKeys(0.0f));
    shaped.deformer->Refinecurve = curve;
    shapedRenderer.SetBlendShapeWeight(0, 40.0f);
    // The first step has nothing earlier to build on; it gives the edits below a complete
    // application to start from.
    h.frame(0.02f);
    const std::uint32_t whole = static_cast<std::uint32_t>(shaped.mesh->vertexCount());

    // onlySome is checked in one direction only: where it is false, the test says nothing about
    // how much was rewritten and compares the results alone.
    struct Edit {
        const char* what;
        std::function<void(std::vector<Keyframe>&)> change;
        float weight;
        bool onlySome;  // fewer vertices rewritten than the whole mesh
    };
    const Edit edits[] = {
        {"one key's value", [](auto& k) { k[7].value += 0.05f; }, 40.0f, true},
        {"another key's value and tangent",
         [](auto& k) {
             k[2].value -= 0.1f;
             k[2].inTangent = 0.4f;
         },
         40.0f, true},
        {"the first key's value", [](auto& k) { k[0].value = 0.5f; }, 40.0f, true},
        {"a new weight alone", [](auto&) {}, 10.0f, false},
        {"every key", [](auto& k) { k = fifteenKeys(0.1f); }, 10.0f, false},
        {"a key's time (a new basis)", [](auto& k) { k[5].time += 0.01f; }, 10.0f, false},
    };
    for (const Edit& edit : edits) {
        // Starts from the keys left by the edit before, so the changes add up and a ring missed
        // once would still be wrong in later rounds.
        std::vector<Keyframe> keys = curve->keys();
        edit.change(keys);
        curve->setKeys(keys);
        shapedRenderer.SetBlendShapeWeight(0, edit.weight);
        const std::uint64_t before = shaped.mesh->vertexVersion();
        h.frame(0.02f);
        VertexRanges moved;
        const bool ranged = shaped.mesh->vertexChangesSince(before, moved);
        if (edit.onlySome) {
            ASSERT_TRUE(ranged) << edit.what;
            EXPECT_GT(moved.covered(), 0u) << edit.what;
            // Moving one key reaches only the stretches of curve next to it. Key 7 borders two of
            // the 14 stretches, about a seventh of the height, so under half of the mesh is a
            // generous bound.
            EXPECT_LT(moved.covered(), whole / 2) << edit.what;
        }
        // A deformer of its own applying the same curve to an untouched copy.
        *fresh.mesh = *lumpedCylinder();
        // The contents were replaced, not the pointer, so renderer and deformer still share this
        // mesh. Init must follow the copy; otherwise the flare would start from the shape of the
        // round before.
        fresh.deformer->Init();
        fresh.deformer->Refinecurve = curveOf(keys);
        fresh.deformer->flareUP();
        freshRenderer.SetBlendShapeWeight(0, edit.weight);
        // Compared as bytes, with no tolerance: a partial rewrite has to produce the very same
        // floats as a whole one, or small differences would pile up edit after edit.
        EXPECT_TRUE(std::memcmp(shaped.mesh->vertices().data(), fresh.mesh->vertices().data(),
                                whole * sizeof(Vec3)) == 0)
            << edit.what;
        EXPECT_TRUE(std::memcmp(shaped.mesh->normals().data(), fresh.mesh->normals().data(),
                                whole * sizeof(Vec3)) == 0)
            << edit.what;
        // The blend was baked in the deformer's step, and as a whole bake would.
        const std::uint64_t version = shaped.mesh->vertexVersion();
        // Taken after the version above, so the last check of the round can show that reading the
        // baked arrays does not write the mesh's vertices again.
        const auto& baked = shapedRenderer.bakedVertices();
        EXPECT_TRUE(std::memcmp(baked.data(), freshRenderer.bakedVertices().data(),
                                whole * sizeof(Vec3)) == 0)
            << edit.what;
        EXPECT_TRUE(std::memcmp(shapedRenderer.bakedNormals().data(),
                                freshRenderer.bakedNormals().data(), whole * sizeof(Vec3)) == 0)
            << edit.what;
        EXPECT_EQ(shaped.mesh->vertexVersion(), version) << edit.what;
    }
}

TEST(FlareDeformer, WallPointScalesOnlyTheHeightWithTheNode) {
    SceneHarness h;
    Body body;
    h.build([&](Runtime& rt) { body = addBody(rt, cylinder(4)); });
    body.deformer->Init();
    // Set by hand to differ from the cylinder's 0.5, which shows that the field is read and not
    // the mesh. With the node's scale of 3 applied, x would be 2.4.
    body.deformer->largestX = 0.8f;
    body.object->transform().setPosition({0, 1, 0});
    body.object->transform().setLocalScale({3, 2, 3});
    const Vec3 p = body.deformer->ConvertPercantageToWorldSpace(0.5f);
    EXPECT_FLOAT_EQ(p.x, 0.8f);
    // Half the height, doubled by the node's scale and raised by its position: 1 + 0.5 * 2 *
    // 2.775285 = 3.775285.
    EXPECT_FLOAT_EQ(p.y, 1.0f + 0.5f * 2.0f * 2.775285f);
    EXPECT_FLOAT_EQ(p.z, 0.0f);
}

TEST(FlareDeformer, ExternalMeshesAreDeformedAThousandVerticesAFrameAndCompound) {
    SceneHarness h;
    Body body;
    auto external = cylinder(100);  // 101 rings of 33 vertices: 3333
    ASSERT_EQ(external->vertexCount(), 3333);
    h.build([&](Runtime& rt) { body = addBody(rt, cylinder(4)); });
    body.deformer->Init();
    body.deformer->Refinecurve = curveOf({{0, 2, 0, 0}, {1, 2, 0, 0}});
    const float x0 = external->vertices()[0].x;
    auto handle = body.deformer->startSequence(body.deformer->DeformExternalMesh(external));
    // 3333 vertices make three slices of 1000 and one of 333. The first is handled within
    // startSequence, so three more frames finish the work, and until then the mesh keeps its old
    // positions.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(body.deformer->isRunning(handle)) << frame;
        EXPECT_EQ(external->vertices()[0].x, x0);
        h.frame();
    }
    EXPECT_FALSE(body.deformer->isRunning(handle));
    // The curve is 2 at every height. The tolerance leaves room for the small step along the
    // normal, which is doubled too.
    EXPECT_NEAR(external->vertices()[0].x, 2.0f * x0, 1e-4f);

    // The second run takes the doubled mesh as its input, hence 4 times x0. It is given one frame
    // more than it needs.
    body.deformer->startSequence(body.deformer->DeformExternalMesh(external));
    h.frames(4);
    EXPECT_NEAR(external->vertices()[0].x, 4.0f * x0, 1e-4f);
}

}  // namespace
}  // namespace clay
