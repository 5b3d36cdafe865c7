// Box and plane meshes: every face winds the world's way round its outward
// normal, the box's faces cover its size, UVs read upright from outside.
#include "platform/render/primitives.h"

#include <gtest/gtest.h>

namespace clay {
namespace {

// Each triangle's cross(b - a, c - a) points along its vertices' normal.
void expectWoundAlongNormals(const Mesh& mesh) {
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& t = mesh.triangles();
    ASSERT_EQ(t.size() % 3, 0u);
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        EXPECT_GT(glm::dot(glm::normalize(face), n[t[i]]), 0.999f) << "triangle " << i / 3;
    }
}

TEST(Primitives, ABoxHasSixOutwardFacesOverItsSize) {
    const auto box = buildBox({2.0f, 1.0f, 4.0f}, {0.0f, 0.5f, 0.0f});
    expectWoundAlongNormals(*box);
    EXPECT_EQ(box->vertexCount(), 24);
    EXPECT_EQ(box->bounds().min(), Vec3(-1.0f, 0.0f, -2.0f));
    EXPECT_EQ(box->bounds().max(), Vec3(1.0f, 1.0f, 2.0f));
    const Vec3 centre{0.0f, 0.5f, 0.0f};
    for (int f = 0; f < 6; ++f) {
        const Vec3 n = box->normals()[static_cast<size_t>(f) * 4];
        const Vec3 faceCentre = box->vertices()[static_cast<size_t>(f) * 4] * 0.5f +
                                box->vertices()[static_cast<size_t>(f) * 4 + 2] * 0.5f;
        EXPECT_GT(glm::dot(faceCentre - centre, n), 0.0f) << "face " << f << " points inward";
    }
    // The front face, seen from a camera looking along +Z: u to the right (+X), v up.
    const auto& v = box->vertices();
    const auto& uv = box->uv();
    EXPECT_EQ(box->normals()[0], Vec3(0.0f, 0.0f, -1.0f));
    EXPECT_LT(v[0].x, v[1].x);
    EXPECT_LT(uv[0].x, uv[1].x);
    EXPECT_LT(v[1].y, v[2].y);
    EXPECT_LT(uv[1].y, uv[2].y);
}

TEST(Primitives, APlaneFacesUpAndRepeatsItsUVs) {
    const auto plane = buildPlane(10.0f, 4.0f, {5.0f, 2.0f});
    expectWoundAlongNormals(*plane);
    EXPECT_EQ(plane->normals()[0], Vec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(plane->bounds().size(), Vec3(10.0f, 0.0f, 4.0f));
    Vec2 most{0.0f};
    for (const Vec2& uv : plane->uv()) most = glm::max(most, uv);
    EXPECT_EQ(most, Vec2(5.0f, 2.0f));
}

}  // namespace
}  // namespace clay
