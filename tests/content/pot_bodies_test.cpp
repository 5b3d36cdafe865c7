// The pot's bodies as the wheel and the painter rely on them: they reach the
// reference height, their faces and normals point out of the clay, one
// paint-layer row is one ring, and the base body's lump is irregular.
#include "content/pot_bodies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "content/preset_shapes.h"

namespace clay {
namespace {

TEST(PotBodies, EveryBodyIsAVesselUpToTheReferenceHeightWithRowsAsRings) {
    const auto bodies = content::buildPotBodies();
    ASSERT_EQ(bodies.size(), 4u);
    for (const auto& body : bodies) {
        SCOPED_TRACE(body->name);
        float top = -1.0f, bottom = 1.0f;
        for (const Vec3& v : body->vertices()) {
            top = std::max(top, v.y);
            bottom = std::min(bottom, v.y);
        }
        EXPECT_NEAR(top, content::kPotReferenceHeight, 1e-4f);
        EXPECT_NEAR(bottom, 0.0f, 1e-6f);
        for (size_t i = 0; i < body->uv().size(); i += 7)
            ASSERT_NEAR(body->uv()[i].y, body->vertices()[i].y / 3.6f, 1e-6f) << i;

        // Each face turns the way its vertices' normals say: out of the clay, on the
        // outside and on the inside wall alike (the inside faces the hollow).
        const auto& v = body->vertices();
        const auto& n = body->normals();
        const auto& t = body->triangles();
        int agreeing = 0, faces = 0;
        for (size_t f = 0; f < t.size(); f += 3) {
            const Vec3 face = glm::cross(v[t[f + 1]] - v[t[f]], v[t[f + 2]] - v[t[f]]);
            if (glm::length(face) < 1e-9f) continue;  // the axis closes rings to a point
            ++faces;
            if (glm::dot(face, n[t[f]] + n[t[f + 1]] + n[t[f + 2]]) > 0.0f) ++agreeing;
        }
        EXPECT_EQ(agreeing, faces);

        // Inside the rim there is an inner wall facing the axis: a vessel, not a post.
        bool innerWall = false;
        for (size_t i = 0; i < v.size() && !innerWall; ++i) {
            const float radius = std::hypot(v[i].x, v[i].z);
            innerWall = v[i].y > 1.0f && v[i].y < 2.0f && radius > 0.7f * content::kPotRadius &&
                        radius < 0.95f * content::kPotRadius &&
                        glm::dot(Vec3{v[i].x, 0, v[i].z}, n[i]) < -0.9f * radius;
        }
        EXPECT_TRUE(innerWall);
    }
}

TEST(PotBodies, TheBaseBodyIsFineEnoughToShapeAndItsLumpIsIrregular) {
    const auto body = content::buildBaseBody();
    std::set<float> heights;
    for (const Vec3& v : body->vertices())
        if (std::hypot(v.x, v.z) > content::kPotRadius - 1e-4f) heights.insert(v.y);
    EXPECT_GE(heights.size(), 64u) << "rings up the outer wall";
    EXPECT_EQ(body->vertexCount() % (content::kPotSegments + 1), 0);
    EXPECT_GE(content::kPotSegments, 64);

    ASSERT_EQ(body->blendShapeCount(), 1);
}

// The lump as the wheel shows it: over the fresh pot (the body flared by the
// opening curve) at full weight. (It used to be drawn over the bare body as a
// low mound a quarter of the body's height, each outer ring lifted to another
// height, so a finger on the mound moved a key that showed somewhere else and
// wearing the mound away bared a pot four times as tall.)
TEST(PotBodies, TheLumpIsAnUnevenMoundAsTallAsThePotUnderItWithItsRingsWhereTheyWere) {
    auto body = content::buildBaseBody();
    const auto curve = content::initialShapeCurve();
    std::vector<Vec3> fresh = body->vertices();
    for (Vec3& v : fresh) {
        const float c = curve->evaluate(v.y / content::kPotReferenceHeight);
        v = {c * v.x, v.y, c * v.z};
    }
    const std::vector<Vec3> modelled = body->vertices();
    body->setVertices(fresh);
    std::vector<Vec3> lump;
    body->applyBlendShapes({100.0f}, lump);
    ASSERT_EQ(lump.size(), modelled.size());

    float top = 0.0f;
    for (const Vec3& p : lump) top = std::max(top, p.y);
    EXPECT_NEAR(top, content::kPotReferenceHeight, 0.02f) << "as tall as the body";
    const int columns = content::kPotSegments + 1;
    const float wobble = 0.03f / content::kFreshHeightFactor;
    for (size_t v = 0; v < modelled.size(); ++v) {
        ASSERT_GE(lump[v].y, -1e-5f) << "the lump sits on the wheel";
        if (std::hypot(modelled[v].x, modelled[v].z) > content::kPotRadius - 1e-4f) {
            ASSERT_NEAR(lump[v].y, modelled[v].y, wobble) << "an outer ring keeps its height";
        }
        if (lump[v].y > 0.99f * content::kPotReferenceHeight) {
            ASSERT_LT(std::hypot(lump[v].x, lump[v].z),
                      0.6f * std::hypot(fresh[v].x, fresh[v].z) + 0.03f)
                << "rounded in over the top";
        }
    }
    // Irregular: one ring of the outer wall halfway up is not round in the lump.
    const int ring = 11 + 48;  // base (12 rings) and about half the wall
    float low = 1e9f, high = 0.0f;
    for (int c = 0; c < columns; ++c) {
        const Vec3 p = lump[static_cast<size_t>(ring * columns + c)];
        low = std::min(low, std::hypot(p.x, p.z));
        high = std::max(high, std::hypot(p.x, p.z));
    }
    EXPECT_GT(high - low, 0.1f * high);
}

// The fresh pot leaves room every way: each key can be pulled out and pushed
// in, and the height factor raised and lowered within the wheel's limits.
// (The opening curve used to hold every key at the upper limit, so nothing
// could be pulled out, and the reset's height factor 1 lay above the limits.)
TEST(PotBodies, TheFreshPotHasTheFifteenKeysOfThePresetsAndRoomEveryWay) {
    const auto curve = content::initialShapeCurve();
    ASSERT_EQ(curve->keyCount(), 15);
    const KeyedCurve byRule = content::shapeCurve(content::freshShapeValues());
    for (int i = 0; i < 15; ++i) {
        EXPECT_FLOAT_EQ((*curve)[i].time, i / 15.0f);
        EXPECT_GE((*curve)[i].value, 0.5f) << i;
        EXPECT_LE((*curve)[i].value, 1.0f) << i;
        EXPECT_EQ((*curve)[i].inTangent, byRule[i].inTangent) << "tangents by the wheel's rule";
        if (i > 0) {
            EXPECT_LE(std::abs((*curve)[i].value - (*curve)[i - 1].value), 0.1f);
        }
    }
    EXPECT_GT(content::kFreshHeightFactor, 0.1f + 0.1f);
    EXPECT_LT(content::kFreshHeightFactor, 0.5f - 0.1f);
}

}  // namespace
}  // namespace clay
