/*
 * Builds each piece of furniture from fixed dimensions and hands back a new mesh. Round pieces are
 * lathe profiles of (radius, height) points, square ones are boxes, merged by join where a piece
 * has several, and the kiln wall is laid out by hand as quads. The builders share no mutable
 * state, so they can be called in any order. What ties them together is their heights: -0.36 and
 * -1.08 recur in neighbouring pieces, so moving one piece means moving those that touch it.
 */
#include "content/stage_meshes.h"

#include <cmath>
#include <vector>

#include "content/kiln_shape.h"
#include "platform/render/lathe.h"
#include "platform/render/primitives.h"

namespace clay::content {
namespace {

constexpr float kPi = 3.14159265f;

// Joins meshes without blend shapes into one.
std::shared_ptr<Mesh> join(const std::vector<std::shared_ptr<Mesh>>& parts, const char* name) {
    // The streams are matched by index, so each part needs as many normals and UVs as vertices, or
    // every later part would be shaded and textured wrongly.
    std::vector<Vec3> vertices, normals;
    std::vector<Vec2> uv;
    std::vector<std::uint32_t> triangles;
    for (const auto& part : parts) {
        // Taken before the part's vertices go in: its triangles count from 0 and must be shifted
        // past those already stored. After a part of 24 vertices, the next part's index 3 becomes
        // 27.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), part->vertices().begin(), part->vertices().end());
        normals.insert(normals.end(), part->normals().begin(), part->normals().end());
        uv.insert(uv.end(), part->uv().begin(), part->uv().end());
        for (std::uint32_t t : part->triangles()) triangles.push_back(base + t);
    }
    auto mesh = std::make_shared<Mesh>(name);
    mesh->setVertices(std::move(vertices));
    mesh->setNormals(std::move(normals));
    mesh->setUV(std::move(uv));
    mesh->setTriangles(std::move(triangles));
    return mesh;
}

}  // namespace

std::shared_ptr<Mesh> buildDisc(float radius, int segments) {
    // Travelling inwards, the lathe's faces point up.
    auto disc = buildLathe({{radius, 0.0f}, {0.0f, 0.0f}}, {segments, LatheV::ByLength});
    // Replaces the lathe's own UVs with a view from above. With radius 2, x = -2 gives u = 0, x =
    // 1 gives 0.75 and the centre gives 0.5. The radius must not be zero, as it divides.
    for (size_t i = 0; i < disc->uv().size(); ++i) {
        const Vec3 p = disc->vertices()[i];
        disc->editUV()[i] = Vec2(p.x, p.z) / (2.0f * radius) + Vec2(0.5f);
    }
    disc->name = "Disc";
    return disc;
}

// The profile runs outwards underneath, then up the side, and stops at (kWheelHeadRadius, 0),
// where the edge of a disc of that radius meets it. The top is left open for that disc.
std::shared_ptr<Mesh> buildWheelHeadRim() {
    const float r = kWheelHeadRadius;
    return buildLathe(
        {{0.18f, -0.13f}, {r - 0.04f, -0.13f}, {r + 0.01f, -0.1f}, {r + 0.015f, -0.03f}, {r, 0.0f}},
        {64});
}

// Goes out along the underside, up to the lip at 1.47 and back down the inside, so the pan has
// real thickness. Its inner wall is never narrower than 1.29, which clears the rim's widest 1.165.
std::shared_ptr<Mesh> buildSplashPan() {
    return buildLathe({{0.3f, -0.36f},
                       {1.32f, -0.36f},
                       {1.42f, -0.12f},
                       {1.47f, -0.05f},
                       {1.43f, -0.03f},
                       {1.37f, -0.08f},
                       {1.29f, -0.27f},
                       {0.3f, -0.27f}},
                      {64});
}

// Just a side wall with open ends: the lower one rests at the cabinet's top and the upper one
// reaches 0.01 above the rim's underside.
std::shared_ptr<Mesh> buildWheelShaft() {
    return buildLathe({{0.16f, -0.36f}, {0.16f, -0.12f}}, {24});
}

std::shared_ptr<Mesh> buildWheelCabinet() {
    // Centred at y = -0.72, so it spans -1.08 to -0.36: the top meets the pan's underside and the
    // bottom meets the feet.
    return buildBox({2.0f, 0.72f, 1.8f}, {0.0f, -0.36f - 0.36f, 0.1f});
}

std::shared_ptr<Mesh> buildWheelFeet() {
    std::vector<std::shared_ptr<Mesh>> feet;
    // The top repeats the cabinet's bottom. Each foot is 0.17 tall and centred at -1.165, which
    // brings it down exactly to the floor.
    const float top = -1.08f, bottom = -kWheelFloorDepth;
    for (const float x : {-0.85f, 0.85f})
        for (const float z : {-0.65f, 0.85f})
            feet.push_back(buildBox({0.14f, top - bottom, 0.14f}, {x, (top + bottom) * 0.5f, z}));
    return join(feet, "Feet");
}

std::shared_ptr<Mesh> buildWheelKnob() {
    // A knob facing the front (-Z): a lathe about Y turned on its side by the renderer's object.
    return buildLathe({{0.0f, 0.0f}, {0.09f, 0.0f}, {0.09f, 0.06f}, {0.07f, 0.09f}, {0.0f, 0.09f}},
                      {24});
}

std::shared_ptr<Mesh> buildWheelPedal() {
    // The upper box starts at y = 0.095, slightly inside the lower one that ends at 0.1, so no gap
    // shows between them.
    return join({buildBox({0.5f, 0.1f, 0.7f}, {0.0f, 0.05f, 0.0f}),
                 buildBox({0.44f, 0.05f, 0.5f}, {0.0f, 0.12f, 0.06f})},
                "Pedal");
}

std::shared_ptr<Mesh> buildBellJar() {
    // The wall, then a dome of quarter-circle rings and a small knob on top.
    std::vector<Vec2> profile;
    // The dome is squashed to 0.55 of its radius: 0.385 high on a wall of 1.565, which together
    // make kBellJarHeight.
    const float r = kBellJarRadius, wall = kBellJarHeight - r * 0.55f;
    profile.push_back({r, 0.0f});
    profile.push_back({r, wall});
    // Starts at 1 because step 0 would repeat the top of the wall.
    for (int i = 1; i <= 10; ++i) {
        const float a = 0.5f * kPi * static_cast<float>(i) / 10.0f;
        profile.push_back({r * std::cos(a), wall + r * 0.55f * std::sin(a)});
    }
    // The last step lands on the axis; widening it to 0.08 leaves an opening from which the knob's
    // stem rises.
    profile.back().x = 0.08f;
    profile.push_back({0.08f, kBellJarHeight + 0.08f});
    profile.push_back({0.1f, kBellJarHeight + 0.11f});
    profile.push_back({0.0f, kBellJarHeight + 0.13f});
    return buildLathe(profile, {64, LatheV::ByHeight, 0.0f, kBellJarHeight});
}

// The ring straddles the glass: its top runs from 0.66 to 0.78 around the wall at 0.7, hiding the
// lowest 0.09 of the jar.
std::shared_ptr<Mesh> buildBellJarRing() {
    const float r = kBellJarRadius;
    return buildLathe({{r - 0.06f, 0.0f},
                       {r + 0.1f, 0.0f},
                       {r + 0.12f, 0.05f},
                       {r + 0.08f, 0.09f},
                       {r - 0.04f, 0.09f}},
                      {64});
}

std::shared_ptr<Mesh> buildKilnFront() {
    using namespace kiln;
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<std::uint32_t> triangles;
    // Adds position and UV together so they stay paired, and returns the new index. Corners are
    // not shared between quads.
    auto at = [&](float x, float y) {
        vertices.emplace_back(x, y, 0.0f);
        uv.emplace_back((x - kFrontLeft) / (kFrontRight - kFrontLeft),
                        (y - kFrontBottom) / (kFrontTop - kFrontBottom));
        return static_cast<std::uint32_t>(vertices.size() - 1);
    };
    auto quad = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        triangles.insert(triangles.end(), {a, b, c, a, c, d});
    };
    auto rect = [&](float x0, float y0, float x1, float y1) {
        // C++ leaves the order of these at calls open, but each returns its own index, so the
        // winding holds whichever runs first. Lower left, upper left, upper right, lower right
        // faces -Z, provided x0 < x1 and y0 < y1.
        quad(at(x0, y0), at(x0, y1), at(x1, y1), at(x1, y0));
    };
    const float w = kMouthHalfWidth;
    rect(kFrontLeft, kFrontBottom, kFrontRight, kMouthSill);  // under the sill
    rect(kFrontLeft, kMouthSill, -w, kFrontTop);              // the two sides of the mouth
    rect(w, kMouthSill, kFrontRight, kFrontTop);
    // Over the arch: a strip from the half circle up to the top.
    constexpr int kSteps = 24;
    // The angle runs from 0 to pi, so x goes from -w to w: step 0 starts at the left spring and
    // step 12 at the crown, (0, kMouthSpring + w). The crown must stay below kFrontTop or the
    // quads would flip.
    for (int i = 0; i < kSteps; ++i) {
        const float a0 = kPi * static_cast<float>(i) / kSteps;
        const float a1 = kPi * static_cast<float>(i + 1) / kSteps;
        const float x0 = -w * std::cos(a0), x1 = -w * std::cos(a1);
        const float y0 = kMouthSpring + w * std::sin(a0), y1 = kMouthSpring + w * std::sin(a1);
        quad(at(x0, y0), at(x0, kFrontTop), at(x1, kFrontTop), at(x1, y1));
    }
    auto mesh = std::make_shared<Mesh>("KilnFront");
    // Must come before the vertices are moved away, since their count sizes this array.
    std::vector<Vec3> normals(vertices.size(), Vec3(0.0f, 0.0f, -1.0f));
    mesh->setVertices(std::move(vertices));
    mesh->setNormals(std::move(normals));
    mesh->setUV(std::move(uv));
    mesh->setTriangles(std::move(triangles));
    return mesh;
}

}  // namespace clay::content
