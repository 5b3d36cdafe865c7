// What a mesh remembers of its ranged changes: the ranges a change touched,
// joined and capped, and the union a reader gets for the versions it missed.
#include "platform/render/vertex_ranges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/mesh.h"

namespace clay {
namespace {

std::string shown(const VertexRanges& ranges) {
    std::string s;
    for (const VertexRange& r : ranges)
        s += "[" + std::to_string(r.begin) + "," + std::to_string(r.end) + ")";
    return s;
}

TEST(VertexRanges, JoinSortAndMergeTheNearestWhenFull) {
    struct Case {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> added;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{}, ""},
        {{{5, 5}}, ""},
        {{{10, 20}, {0, 5}}, "[0,5)[10,20)"},
        {{{0, 5}, {5, 9}}, "[0,9)"},
        {{{0, 10}, {3, 4}}, "[0,10)"},
        {{{20, 30}, {0, 5}, {4, 25}}, "[0,30)"},
        // A fifth apart range closes the smallest gap (30..32), wherever it is.
        {{{0, 10}, {20, 30}, {32, 40}, {60, 70}, {100, 110}}, "[0,10)[20,40)[60,70)[100,110)"},
        {{{100, 110}, {60, 70}, {0, 10}, {20, 30}, {11, 12}}, "[0,12)[20,30)[60,70)[100,110)"},
    };
    for (const Case& c : cases) {
        VertexRanges ranges;
        for (const auto& [b, e] : c.added) ranges.add(b, e);
        EXPECT_EQ(shown(ranges), c.expected);
        std::uint32_t covered = 0;
        for (const VertexRange& r : ranges) covered += r.end - r.begin;
        EXPECT_EQ(ranges.covered(), covered);
    }
}

TEST(VertexRanges, AMeshTellsWhatChangedSinceAVersionWhileItCan) {
    Mesh mesh("rings");
    mesh.setVertices(std::vector<Vec3>(100, Vec3{1.0f}));
    mesh.setNormals(std::vector<Vec3>(100, kUp));
    const std::uint64_t start = mesh.vertexVersion();
    VertexRanges out;
    ASSERT_TRUE(mesh.vertexChangesSince(start, out));
    EXPECT_TRUE(out.empty());

    VertexRanges first;
    first.add(10, 20);
    Mesh::VertexWrite write = mesh.editVertexRanges(first);
    ASSERT_NE(write.normals, nullptr);
    write.positions[12] = Vec3{2.0f};
    const std::uint64_t afterFirst = mesh.vertexVersion();
    EXPECT_GT(afterFirst, start);
    VertexRanges second;
    second.add(70, 80);
    mesh.editVertexRanges(second);

    ASSERT_TRUE(mesh.vertexChangesSince(start, out));
    EXPECT_EQ(shown(out), "[10,20)[70,80)");
    ASSERT_TRUE(mesh.vertexChangesSince(afterFirst, out));
    EXPECT_EQ(shown(out), "[70,80)");
    EXPECT_EQ(mesh.vertices()[12], Vec3{2.0f});

    // A change of everything, or one too far back, can no longer be told apart.
    const std::uint64_t beforeWhole = mesh.vertexVersion();
    mesh.editNormals();
    EXPECT_FALSE(mesh.vertexChangesSince(beforeWhole, out));
    const std::uint64_t afterWhole = mesh.vertexVersion();
    for (int i = 0; i < 20; ++i) mesh.editVertexRanges(first);
    EXPECT_FALSE(mesh.vertexChangesSince(afterWhole, out));
    ASSERT_TRUE(mesh.vertexChangesSince(mesh.vertexVersion() - 3, out));
    EXPECT_EQ(shown(out), "[10,20)");
    EXPECT_FALSE(mesh.vertexChangesSince(mesh.vertexVersion() + 1, out));

    // Taking another mesh's data moves the versions past both meshes' own.
    Mesh other("other");
    other.setVertices(std::vector<Vec3>(100, Vec3{3.0f}));
    for (int i = 0; i < 40; ++i) other.editVertices();
    const std::uint64_t was = mesh.vertexVersion();
    const std::uint64_t triangles = mesh.triangleVersion();
    mesh = other;
    EXPECT_GT(mesh.vertexVersion(), std::max(was, other.vertexVersion()));
    EXPECT_GT(mesh.triangleVersion(), std::max(triangles, other.triangleVersion()));
    EXPECT_FALSE(mesh.vertexChangesSince(was, out));

    // Without a normal a vertex there is nothing to write them through.
    Mesh bare("bare");
    bare.setVertices(std::vector<Vec3>(4, Vec3{0.0f}));
    EXPECT_EQ(bare.editVertexRanges(first).normals, nullptr);
}

}  // namespace
}  // namespace clay
