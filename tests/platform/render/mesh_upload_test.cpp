// The mesh cache's checks that outlive one upload: triangles are checked
// against the vertices once per topology, so the check must come back
// whenever what it depended on changes (the vertex count, the triangles, or
// the mesh a blending renderer shows), and a mesh that fails it is not drawn.
#include <gtest/gtest.h>

#include <functional>

#include "gl_test_fixture.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace clay::testing {
namespace {

// A triangle facing the camera, with a blend shape so a weighted renderer
// keeps buffers of its own.
std::shared_ptr<Mesh> triangle(std::vector<std::uint32_t> triangles = {0, 1, 2}) {
    auto mesh = std::make_shared<Mesh>("triangle");
    mesh->setVertices({{-0.5f, -0.5f, 0}, {0.0f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0.6f, 0.6f, 0}});
    mesh->setTriangles(std::move(triangles));
    mesh->addBlendShape("lift", std::vector<Vec3>(4, Vec3{0.0f, 0.1f, 0.0f}));
    return mesh;
}

TEST_F(GlSceneTest, TrianglesAreCheckedAgainWhenTheVerticesTheyNeedGoOrTheMeshChanges) {
    SkinnedMeshRenderer* shown = nullptr;
    harness().build([&](Runtime& rt) {
        auto& eye = rt.createObject("Camera");
        eye.transform().setPosition({0.0f, 0.0f, -3.0f});
        eye.addComponent<Camera>();
        shown = &rt.createObject("Shape").addComponent<SkinnedMeshRenderer>();
        auto material = std::make_shared<Material>(Shader::Unlit);
        material->cull = CullMode::Off;
        shown->material = material;
    });
    // A mesh whose fourth vertex the triangles use, and one they do not.
    auto usesFourth = triangle({0, 1, 3});
    auto usesThree = triangle();
    struct Step {
        const char* what;
        std::function<void()> make;
        int drawCalls;
        bool warns;
    };
    const Step steps[] = {
        {"a whole mesh", [&] { shown->mesh = usesFourth; }, 1, false},
        {"its fourth vertex gone",
         [&] {
             usesFourth->setVertices({{-0.5f, -0.5f, 0}, {0.0f, 0.5f, 0}, {0.5f, -0.5f, 0}});
         },
         0, true},
        {"the vertex back", [&] { usesFourth->setVertices(triangle()->vertices()); }, 1, false},
        {"weighted: buffers of the renderer's own", [&] { shown->SetBlendShapeWeight(0, 50.0f); },
         1, false},
        {"another mesh of three vertices",
         [&] {
             usesThree->setVertices({{-0.5f, -0.5f, 0}, {0.0f, 0.5f, 0}, {0.5f, -0.5f, 0}});
             shown->mesh = usesThree;
             shown->SetBlendShapeWeight(0, 50.0f);
         },
         1, false},
        // Same versions and vertex count as the mesh before, but its triangles need a fourth.
        {"a mesh whose triangles need a vertex it lacks",
         [&] {
             usesFourth->setVertices({{-0.5f, -0.5f, 0}, {0.0f, 0.5f, 0}, {0.5f, -0.5f, 0}});
             shown->mesh = usesFourth;
             shown->SetBlendShapeWeight(0, 50.0f);
         },
         0, true},
    };
    for (const Step& step : steps) {
        harness().log().clear();
        step.make();
        renderer().render(runtime());
        EXPECT_EQ(renderer().stats().drawCalls, step.drawCalls) << step.what;
        EXPECT_EQ(harness().log().contains("beyond its"), step.warns) << step.what;
    }
}

}  // namespace
}  // namespace clay::testing
