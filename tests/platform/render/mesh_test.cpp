// Mesh data: blend shapes on skinned renderers, lathe surfaces, normals and tangents.
#include "platform/render/mesh.h"

#include <gtest/gtest.h>

#include "platform/render/lathe.h"
#include "platform/render/mesh_renderer.h"
#include "platform/runtime/harness.h"

namespace clay {
namespace {

std::shared_ptr<Mesh> twoVertexMesh() {
    auto mesh = std::make_shared<Mesh>("pair");
    mesh->setVertices({{0, 0, 0}, {1, 0, 0}});
    mesh->addBlendShape("lump", {{0, 2, 0}, {0, 0, 4}});
    mesh->addBlendShape("lean", {{1, 0, 0}, {1, 0, 0}});
    return mesh;
}

TEST(BlendShapes, WeightsMoveVerticesByTheirShareOfTheOffsets) {
    SceneHarness harness;
    SkinnedMeshRenderer* body = nullptr;
    SkinnedMeshRenderer* overlay = nullptr;
    harness.build([&](Runtime& rt) {
        auto mesh = twoVertexMesh();
        body = &rt.createObject("Body").addComponent<SkinnedMeshRenderer>();
        overlay = &rt.createObject("Overlay").addComponent<SkinnedMeshRenderer>();
        body->mesh = overlay->mesh = mesh;
    });
    struct Case {
        float lump, lean;
        Vec3 first, second;
    };
    const Case cases[] = {
        {0, 0, {0, 0, 0}, {1, 0, 0}},         {50, 0, {0, 1, 0}, {1, 0, 2}},
        {100, 0, {0, 2, 0}, {1, 0, 4}},       {100, 100, {1, 2, 0}, {2, 0, 4}},
        {25, -100, {-1, 0.5f, 0}, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        body->SetBlendShapeWeight(0, c.lump);
        body->SetBlendShapeWeight(1, c.lean);
        const auto& baked = body->bakedVertices();
        EXPECT_EQ(baked[0], c.first) << c.lump << " / " << c.lean;
        EXPECT_EQ(baked[1], c.second) << c.lump << " / " << c.lean;
        EXPECT_EQ(body->GetBlendShapeWeight(0), c.lump);
    }
    // The other renderer of the same mesh keeps its own weights; the mesh itself is untouched.
    EXPECT_EQ(overlay->GetBlendShapeWeight(0), 0.0f);
    EXPECT_EQ(overlay->bakedVertices()[0], Vec3(0, 0, 0));
    EXPECT_EQ(body->mesh->vertices()[0], Vec3(0, 0, 0));

    // Bakes follow later changes of the mesh's own vertices too.
    body->mesh->editVertices()[0] = {5, 5, 5};
    EXPECT_EQ(body->bakedVertices()[0], Vec3(5, 5, 5) + Vec3(-1, 0.5f, 0));
}

// A shape that changes the surface's form can turn its normals too: the baked
// normals blend by the same weight and come out of unit length; shapes without
// normal offsets leave the mesh's normals as they are.
TEST(BlendShapes, NormalOffsetsTurnTheNormalsByTheirWeight) {
    SceneHarness harness;
    SkinnedMeshRenderer* body = nullptr;
    harness.build([&](Runtime& rt) {
        auto mesh = twoVertexMesh();  // "lump" and "lean" offset positions only
        mesh->setNormals({{1, 0, 0}, {1, 0, 0}});
        EXPECT_EQ(mesh->addBlendShape("dome", {{0, 0, 0}, {0, 0, 0}}, {{-1, 1, 0}, {0, 0, 0}}), 2);
        body = &rt.createObject("Body").addComponent<SkinnedMeshRenderer>();
        body->mesh = mesh;
    });
    body->SetBlendShapeWeight(0, 100.0f);
    EXPECT_EQ(&body->bakedNormals(), &body->mesh->normals()) << "no weighted shape turns them";
    body->SetBlendShapeWeight(2, 100.0f);
    EXPECT_NEAR(glm::distance(body->bakedNormals()[0], Vec3(0, 1, 0)), 0.0f, 1e-6f);
    body->SetBlendShapeWeight(2, 50.0f);
    EXPECT_NEAR(glm::distance(body->bakedNormals()[0], glm::normalize(Vec3(0.5f, 0.5f, 0))), 0.0f,
                1e-6f);
    EXPECT_EQ(body->bakedNormals()[1], Vec3(1, 0, 0));
    // The mesh's own normals changing (a deformer turning them) shows in the bake.
    body->mesh->editNormals()[1] = {0, 0, 1};
    EXPECT_EQ(body->bakedNormals()[1], Vec3(0, 0, 1));
    EXPECT_EQ(body->mesh->addBlendShape("odd", {{0, 0, 0}, {0, 0, 0}}, {{0, 1, 0}}), -1);
}

TEST(BlendShapes, BadIndicesAndOffsetsAreRefusedWithAWarning) {
    SceneHarness harness;
    SkinnedMeshRenderer* body = nullptr;
    harness.build([&](Runtime& rt) {
        body = &rt.createObject("Body").addComponent<SkinnedMeshRenderer>();
        body->mesh = twoVertexMesh();
    });
    body->SetBlendShapeWeight(2, 50.0f);
    body->SetBlendShapeWeight(-1, 50.0f);
    EXPECT_EQ(body->GetBlendShapeWeight(2), 0.0f);
    EXPECT_EQ(harness.log().texts(log::Level::Warning).size(), 2u);

    EXPECT_EQ(body->mesh->addBlendShape("short", {{1, 1, 1}}), -1);
    EXPECT_EQ(body->mesh->blendShapeCount(), 2);
    EXPECT_FALSE(body->mesh->setTriangles({0, 1, 2}));
    EXPECT_TRUE(body->mesh->triangles().empty());
    EXPECT_TRUE(harness.log().contains("short"));
}

TEST(Lathe, WrapsUvRoundTheAxisWithOutwardNormalsThatAgreeWithTheWinding) {
    const std::vector<Vec2> profile{{0.5f, 0.0f}, {0.8f, 1.0f}, {0.6f, 2.0f}};
    auto mesh = buildLathe(profile, {.segments = 16});
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->vertexCount(), 3 * 17);
    EXPECT_EQ(mesh->triangles().size(), 2u * 16 * 6);

    const auto given = mesh->normals();
    Mesh recalculated = *mesh;
    recalculated.recalculateNormals();
    for (int i = 0; i < mesh->vertexCount(); ++i) {
        const Vec3 p = mesh->vertices()[static_cast<size_t>(i)];
        const Vec3 radial = glm::normalize(Vec3(p.x, 0.0f, p.z));
        EXPECT_GT(glm::dot(given[static_cast<size_t>(i)], radial), 0.5f) << "vertex " << i;
        // Faces are clockwise from outside, so face normals point out as well.
        EXPECT_GT(glm::dot(recalculated.normals()[static_cast<size_t>(i)], radial), 0.5f)
            << "vertex " << i;
    }
    // u runs 0..1 round, the seam columns meet; v runs up by height.
    EXPECT_EQ(mesh->uv()[0], Vec2(0.0f, 0.0f));
    EXPECT_EQ(mesh->uv()[16], Vec2(1.0f, 0.0f));
    EXPECT_EQ(mesh->vertices()[0], mesh->vertices()[16]);
    EXPECT_FLOAT_EQ(mesh->uv()[17].y, 0.5f);
    EXPECT_FLOAT_EQ(mesh->uv()[34].y, 1.0f);
    // Bounds follow the vertices.
    EXPECT_NEAR(mesh->bounds().max().x, 0.8f, 1e-5f);
    EXPECT_NEAR(mesh->bounds().min().y, 0.0f, 1e-5f);
    mesh->editVertices()[0].y = -1.0f;
    EXPECT_NEAR(mesh->bounds().min().y, -1.0f, 1e-5f);

    EXPECT_EQ(buildLathe({{1.0f, 0.0f}}), nullptr);
}

TEST(Lathe, TangentsRunAlongUAndTheirSignPointsUpV) {
    auto mesh = buildLathe({{1.0f, 0.0f}, {1.0f, 1.0f}}, {.segments = 12});
    std::vector<Vec4> tangents;
    computeTangents(mesh->vertices(), mesh->normals(), mesh->uv(), mesh->triangles(), tangents);
    for (int i = 0; i < mesh->vertexCount(); ++i) {
        const Vec3 p = mesh->vertices()[static_cast<size_t>(i)];
        const Vec3 alongU = glm::normalize(Vec3(-p.z, 0.0f, p.x));  // the way the angle grows
        const Vec4 t = tangents[static_cast<size_t>(i)];
        EXPECT_GT(glm::dot(Vec3(t), alongU), 0.95f) << "vertex " << i;
        const Vec3 bitangent = glm::cross(mesh->normals()[static_cast<size_t>(i)], Vec3(t)) * t.w;
        EXPECT_GT(bitangent.y, 0.95f) << "vertex " << i;
    }
}

}  // namespace
}  // namespace clay
