// Uploads of only what moved: after some rings of a lathe are rewritten as
// ranges, the cache sends only those vertices and their neighbours, and the
// GPU's buffer must then hold exactly the bytes a whole upload of the same
// mesh would (tangents included, bit for bit). Whatever the mesh cannot vouch
// for (a whole edit, new triangles, changes it no longer remembers, new
// weights) goes the whole way, with the same bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "gl_test_fixture.h"
#include "platform/render/gl_mesh_cache.h"
#include "platform/render/lathe.h"
#include "platform/render/mesh_renderer.h"

namespace clay::testing {
namespace {

constexpr std::uint32_t kColumns = 65;  // 64 segments and the seam

// A wall that climbs the outside and comes down the inside, 30 rings.
std::shared_ptr<Mesh> wall() {
    std::vector<Vec2> profile;
    for (int i = 0; i < 15; ++i) profile.emplace_back(1.0f + 0.02f * float(i % 4), 0.1f * float(i));
    for (int i = 14; i >= 0; --i)
        profile.emplace_back(0.9f - 0.01f * float(i % 3), 0.1f * float(i));
    auto mesh = buildLathe(profile, {.segments = 64});
    std::vector<Vec3> lift(mesh->vertices().size());
    for (size_t i = 0; i < lift.size(); ++i) lift[i] = Vec3(0.01f * float(i % 7), 0.05f, 0.0f);
    mesh->addBlendShape("lump", std::move(lift));
    return mesh;
}

// Rings [first, last) pushed out by `amount`, their normals tilted: one ranged change.
void pushRings(Mesh& mesh, std::uint32_t first, std::uint32_t last, float amount) {
    VertexRanges changed;
    changed.add(first * kColumns, last * kColumns);
    const Mesh::VertexWrite write = mesh.editVertexRanges(changed);
    for (std::uint32_t i = first * kColumns; i < last * kColumns; ++i) {
        Vec3& p = write.positions[i];
        p = Vec3(p.x * (1.0f + amount), p.y + amount * 0.3f, p.z * (1.0f + amount));
        write.normals[i] = glm::normalize(write.normals[i] + Vec3(0.0f, amount, 0.0f));
    }
}

std::vector<unsigned char> bufferBytes(const gl::GpuMesh& gpu, size_t vertexCount) {
    const size_t size = vertexCount * 12 * sizeof(float);
    std::vector<unsigned char> bytes(size);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.get());
    const void* mapped =
        glMapBufferRange(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(size), GL_MAP_READ_BIT);
    if (mapped) std::memcpy(bytes.data(), mapped, size);
    glUnmapBuffer(GL_ARRAY_BUFFER);
    return mapped ? bytes : std::vector<unsigned char>{};
}

class PartialUploadTest : public GlSceneTest {
protected:
    // The renderer's mesh, uploaded once by `cache` as it stands now.
    MeshRenderer& show(bool weighted) {
        MeshRenderer* shown = nullptr;
        harness().build([&](Runtime& rt) {
            auto& object = rt.createObject("Pot");
            if (weighted) {
                auto& skinned = object.addComponent<SkinnedMeshRenderer>();
                skinned.mesh = wall();
                skinned.SetBlendShapeWeight(0, 40.0f);
                shown = &skinned;
            } else {
                shown = &object.addComponent<MeshRenderer>();
                shown->mesh = wall();
            }
        });
        EXPECT_NE(cache_.prepare(*shown, ++frame_), nullptr);
        return *shown;
    }

    // Uploads the renderer's mesh again; the vertices it sent, and whether
    // its bytes match a fresh cache's whole upload.
    struct Sent {
        std::uint64_t vertices = 0;
        int uploads = 0;
        bool sameAsWhole = false;
    };
    Sent uploadAgain(const MeshRenderer& shown) {
        const std::uint64_t before = cache_.uploadedVertices();
        const int uploadsBefore = cache_.uploads();
        ++frame_;
        const gl::GpuMesh* kept = cache_.prepare(shown, frame_);
        gl::MeshCache fresh;
        const gl::GpuMesh* whole = fresh.prepare(shown, frame_);
        Sent sent{cache_.uploadedVertices() - before, cache_.uploads() - uploadsBefore, false};
        if (kept && whole) {
            const size_t n = shown.mesh->vertices().size();
            const auto keptBytes = bufferBytes(*kept, n);
            sent.sameAsWhole = !keptBytes.empty() && keptBytes == bufferBytes(*whole, n);
        }
        return sent;
    }

    gl::MeshCache cache_;
    std::int64_t frame_ = 0;
};

TEST_F(PartialUploadTest, MovedRingsAloneAreSentAndTheBufferMatchesAWholeUpload) {
    for (const bool weighted : {false, true}) {
        SCOPED_TRACE(weighted ? "a weighted skinned renderer" : "a mesh renderer");
        MeshRenderer& shown = show(weighted);
        Mesh& mesh = *shown.mesh;
        const auto n = static_cast<std::uint64_t>(mesh.vertexCount());
        // A band on the outside and the matching band inside, in two changes.
        pushRings(mesh, 5, 8, 0.05f);
        pushRings(mesh, 22, 25, -0.03f);
        const Sent sent = uploadAgain(shown);
        EXPECT_EQ(sent.uploads, 1);
        EXPECT_TRUE(sent.sameAsWhole);
        // The six rings and a ring either side of each band.
        EXPECT_EQ(sent.vertices, 10u * kColumns) << "of " << n;
        // Again from there, with the first ring and the last, whose neighbours lie one way only.
        pushRings(mesh, 0, 1, 0.02f);
        pushRings(mesh, 29, 30, 0.02f);
        const Sent again = uploadAgain(shown);
        EXPECT_TRUE(again.sameAsWhole);
        EXPECT_EQ(again.vertices, 4u * kColumns);
    }
}

TEST_F(PartialUploadTest, WhatTheMeshCannotVouchForGoesWholeWithTheSameBytes) {
    struct Case {
        const char* what;
        std::function<void(SkinnedMeshRenderer&, Mesh&)> change;
    };
    const Case cases[] = {
        {"a whole edit after a ranged one",
         [](SkinnedMeshRenderer&, Mesh& mesh) {
             pushRings(mesh, 5, 8, 0.05f);
             mesh.editVertices()[400].y += 0.1f;
         }},
        {"the triangles changed",
         [](SkinnedMeshRenderer&, Mesh& mesh) {
             pushRings(mesh, 5, 8, 0.05f);
             std::vector<std::uint32_t> triangles = mesh.triangles();
             std::swap_ranges(triangles.begin(), triangles.begin() + 3, triangles.begin() + 600);
             mesh.setTriangles(std::move(triangles));
         }},
        {"more changes missed than the mesh remembers",
         [](SkinnedMeshRenderer&, Mesh& mesh) {
             for (std::uint32_t ring = 0; ring < 9; ++ring) pushRings(mesh, ring, ring + 1, 0.01f);
         }},
        {"the weights changed",
         [](SkinnedMeshRenderer& shown, Mesh& mesh) {
             pushRings(mesh, 5, 8, 0.05f);
             shown.SetBlendShapeWeight(0, 70.0f);
         }},
        {"most of the mesh moved",
         [](SkinnedMeshRenderer&, Mesh& mesh) { pushRings(mesh, 2, 28, 0.05f); }},
    };
    for (const Case& c : cases) {
        auto& shown = static_cast<SkinnedMeshRenderer&>(show(true));
        c.change(shown, *shown.mesh);
        const Sent sent = uploadAgain(shown);
        EXPECT_EQ(sent.uploads, 1) << c.what;
        EXPECT_EQ(sent.vertices, static_cast<std::uint64_t>(shown.mesh->vertexCount())) << c.what;
        EXPECT_TRUE(sent.sameAsWhole) << c.what;
    }
}

}  // namespace
}  // namespace clay::testing
