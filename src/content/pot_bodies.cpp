#include "content/pot_bodies.h"

#include <algorithm>
#include <cmath>

#include "content/preset_shapes.h"
#include "platform/render/lathe.h"

namespace clay::content {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kH = kPotReferenceHeight;
constexpr float kWall = 0.06f;   // wall thickness at the rim
constexpr float kBevel = 0.04f;  // the rounded edge of the underside and of the inner floor

using Profile = std::vector<Vec2>;  // (radius, height), bottom to top

// Points from the profile's last point to `to`, `steps` of them (the last one is `to`).
void lineTo(Profile& p, Vec2 to, int steps) {
    const Vec2 from = p.empty() ? to : p.back();
    for (int i = 1; i <= steps; ++i)
        p.push_back(from + (to - from) * (static_cast<float>(i) / steps));
}

// An arc about `centre` from angle a0 to a1 (degrees, 0 = outward, 90 = up).
void arc(Profile& p, Vec2 centre, float radius, float a0, float a1, int steps) {
    for (int i = 1; i <= steps; ++i) {
        const float a = glm::radians(a0 + (a1 - a0) * static_cast<float>(i) / steps);
        p.push_back(centre + radius * Vec2{std::cos(a), std::sin(a)});
    }
}

// The rounded rim over the wall's top, then the inner wall down to an inner
// floor at `floorHeight`, then the floor to the axis.
void rimAndInside(Profile& p, float floorHeight) {
    const float outer = p.back().x;
    const float inner = outer - kWall;
    arc(p, {outer - kWall / 2, p.back().y}, kWall / 2, 0.0f, 180.0f, 10);
    lineTo(p, {inner, floorHeight + kBevel}, 60);
    arc(p, {inner - kBevel, floorHeight + kBevel}, kBevel, 0.0f, -90.0f, 5);
    lineTo(p, {0.0f, floorHeight}, 6);
}

// The underside from the axis out to a rounded edge at `radius`.
void base(Profile& p, float radius) {
    p.push_back({0.0f, 0.0f});
    lineTo(p, {radius - kBevel, 0.0f}, 6);
    arc(p, {radius - kBevel, kBevel}, kBevel, -90.0f, 0.0f, 5);
}

std::shared_ptr<Mesh> turned(const Profile& profile, const char* name) {
    auto mesh = buildLathe(profile, {kPotSegments, LatheV::ByHeight, 0.0f, kPaintLayerMeshHeight});
    mesh->name = name;
    return mesh;
}

Profile baseProfile() {
    Profile p;
    base(p, kPotRadius);
    lineTo(p, {kPotRadius, kH - kWall / 2}, 96);
    rimAndInside(p, 0.08f);
    return p;
}

// Low, smooth unevenness that closes round the pot (whole frequencies in the angle).
float unevenness(float angle, float height, float phase) {
    return 0.5f * std::sin(3.0f * angle + 1.3f + phase + 2.0f * height) +
           0.3f * std::sin(5.0f * angle + 0.7f - 3.0f * height + phase) +
           0.2f * std::sin(2.0f * angle + 4.0f * height + 2.1f - phase);
}

// Where a vertex of the base body goes in the lump. The mound is drawn as it
// stands on the wheel at the fresh height factor, so its heights are given in
// world units and divided by that factor. The outside (base, wall and rim)
// keeps its heights and takes the fresh pot's radius, made uneven and rounded
// in over the top; the inside sinks into a small hollow at the top. Offsets
// lead from the fresh pot (the body flared by the opening shape curve) to the
// mound; the normals are the mound's own, so it is lit as a mound.
struct LumpShape {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
};

LumpShape lumpOffsets(const Mesh& body, const Profile& profile) {
    constexpr float kLumpRadius = 0.42f;     // on the wheel, where the mound meets it
    constexpr float kHollowDepth = 0.12f;    // world units at the fresh height factor
    constexpr float kHeightWobble = 0.025f;  // likewise
    constexpr float kPerWorld = 1.0f / kFreshHeightFactor;
    const int columns = kPotSegments + 1;
    const KeyedCurve fresh = *initialShapeCurve();
    // The profile point where the rim is highest: after it the inside begins.
    size_t top = 0;
    for (size_t i = 0; i < profile.size(); ++i)
        if (profile[i].y >= profile[top].y) top = i;

    Mesh lump = body;
    std::vector<Vec3>& wanted = lump.editVertices();
    std::vector<Vec3> flared(wanted.size()), flaredNormals(wanted.size());
    for (size_t v = 0; v < wanted.size(); ++v) {
        const Vec3 p = body.vertices()[v];
        const float t = std::clamp(p.y / kH, 0.0f, 1.0f);
        const float c = fresh.evaluate(p.y / kH);
        // The fresh pot as the wheel's deformer makes it, normals included.
        constexpr float kStep = 1e-3f;
        const float slope = (fresh.evaluate(p.y / kH + kStep) - fresh.evaluate(p.y / kH - kStep)) /
                            (2 * kStep * kH);
        const Vec3 n = body.normals()[v];
        flared[v] = Vec3{c * p.x, p.y, c * p.z};
        flaredNormals[v] =
            glm::normalize(Vec3{n.x, c * n.y - slope * (p.x * n.x + p.z * n.z), n.z});
        const size_t ring = v / columns;
        const float angle = std::atan2(p.z, p.x);
        const float radius = std::sqrt(p.x * p.x + p.z * p.z);
        Vec2 target;
        if (p.y <= kBevel && ring < top && radius < kPotRadius - kBevel) {
            target = {radius * kLumpRadius / kPotRadius, 0.0f};  // the underside stays on the wheel
        } else if (ring <= top) {
            const float wobble = 1.0f + 0.12f * unevenness(angle, t, 0.0f);
            const float roundedIn = std::sqrt(std::max(0.0f, 1.0f - std::pow(t, 6.0f)));
            target = {
                c * kPotRadius * wobble * roundedIn,
                p.y + kHeightWobble * kPerWorld * unevenness(angle, t, 1.7f) * std::sin(t * kPi)};
        } else {
            target = {0.02f * radius / (kPotRadius - kWall),
                      kH - kHollowDepth * kPerWorld * (1.0f - t)};
        }
        wanted[v] = Vec3{target.x * std::cos(angle), target.y, target.x * std::sin(angle)};
    }
    lump.recalculateNormals();
    // The seam's two columns share their place: give them the normal of both sides.
    std::vector<Vec3>& normals = lump.editNormals();
    for (size_t first = 0; first + columns <= normals.size(); first += columns) {
        const Vec3 both = normals[first] + normals[first + kPotSegments];
        if (glm::length(both) > 1e-12f)
            normals[first] = normals[first + kPotSegments] = glm::normalize(both);
    }
    LumpShape offsets;
    for (size_t v = 0; v < wanted.size(); ++v) {
        offsets.positions.push_back(wanted[v] - flared[v]);
        offsets.normals.push_back(normals[v] - flaredNormals[v]);
    }
    return offsets;
}

// A tube of radius `thickness` along a centre line, as a lathe round a moving
// frame (across, along, across x along), so its faces point outward whichever
// way the line runs: rings across the line, the seam column repeated.
void appendTube(Mesh& mesh, const std::vector<Vec3>& line, float thickness, int segments) {
    std::vector<Vec3> positions = mesh.vertices();
    std::vector<Vec3> normals = mesh.normals();
    std::vector<Vec2> uv = mesh.uv();
    std::vector<std::uint32_t> triangles = mesh.triangles();
    const auto first = static_cast<std::uint32_t>(positions.size());
    const auto columns = static_cast<std::uint32_t>(segments + 1);
    const Vec3 across{0.0f, 0.0f, 1.0f};  // the handles lie in the x-y plane
    for (size_t i = 0; i < line.size(); ++i) {
        const Vec3 along =
            glm::normalize(line[std::min(i + 1, line.size() - 1)] - line[i == 0 ? 0 : i - 1]);
        const Vec3 side = glm::cross(across, along);
        for (int j = 0; j <= segments; ++j) {
            const float a = j == segments ? 0.0f : 2.0f * kPi * static_cast<float>(j) / segments;
            const Vec3 n = std::cos(a) * across + std::sin(a) * side;
            const Vec3 p = line[i] + thickness * n;
            positions.push_back(p);
            normals.push_back(n);
            uv.emplace_back(static_cast<float>(j) / segments, p.y / kPaintLayerMeshHeight);
        }
    }
    for (std::uint32_t ring = 0; ring + 1 < line.size(); ++ring)
        for (std::uint32_t column = 0; column < static_cast<std::uint32_t>(segments); ++column) {
            const std::uint32_t a = first + ring * columns + column;
            const std::uint32_t b = a + columns, c = b + 1, d = a + 1;
            triangles.insert(triangles.end(), {a, b, c, a, c, d});
        }
    mesh.setVertices(std::move(positions));
    mesh.setNormals(std::move(normals));
    mesh.setUV(std::move(uv));
    mesh.setTriangles(std::move(triangles));
}

// A handle's centre line on the side `side` (+1 or -1): from low on the wall
// out in a round loop and back in higher up; both ends sink into the wall.
std::vector<Vec3> handleLine(float side) {
    std::vector<Vec3> line;
    constexpr int kSteps = 40;
    for (int i = 0; i <= kSteps; ++i) {
        const float phi = kPi * (static_cast<float>(i) / kSteps - 0.5f);
        const float x = (kPotRadius - 0.02f) + 0.3f * std::cos(phi);
        line.push_back({side * x, 1.75f + 0.5f * std::sin(phi), 0.0f});
    }
    return line;
}

}  // namespace

std::shared_ptr<Mesh> buildBaseBody() {
    const Profile profile = baseProfile();
    auto mesh = turned(profile, "Base body");
    LumpShape lump = lumpOffsets(*mesh, profile);
    mesh->addBlendShape("lump", std::move(lump.positions), std::move(lump.normals));
    return mesh;
}

std::shared_ptr<Mesh> buildFootRingBody() {
    Profile p;
    // A recessed underside inside a foot ring, then the foot steps out to the wall.
    const float foot = 0.32f * kPotRadius / 0.45f;
    p.push_back({0.0f, 0.04f});
    lineTo(p, {foot - 0.1f, 0.04f}, 4);
    lineTo(p, {foot - 0.06f, 0.0f}, 2);
    lineTo(p, {foot - 0.03f, 0.0f}, 2);
    arc(p, {foot - 0.03f, 0.03f}, 0.03f, -90.0f, 0.0f, 4);
    lineTo(p, {foot, 0.1f}, 3);
    for (int i = 1; i <= 12; ++i) {  // an S-curve out to the wall
        const float s = static_cast<float>(i) / 12;
        p.push_back({foot + (kPotRadius - foot) * (3 * s * s - 2 * s * s * s), 0.1f + 0.16f * s});
    }
    lineTo(p, {kPotRadius, kH - kWall / 2}, 90);
    rimAndInside(p, 0.22f);
    return turned(p, "Foot ring body");
}

std::shared_ptr<Mesh> buildRolledLipBody() {
    Profile p;
    base(p, kPotRadius);
    constexpr float kRoll = 0.06f;
    lineTo(p, {kPotRadius, kH - 2.6f * kRoll}, 90);
    // The lip rolls out and over, then the inside goes down.
    const Vec2 centre{kPotRadius + 0.015f, kH - kRoll};
    lineTo(p, centre + Vec2{0.0f, -kRoll}, 3);
    arc(p, centre, kRoll, -90.0f, 180.0f, 24);
    lineTo(p, {kPotRadius - kWall, kH - 2.6f * kRoll}, 3);
    lineTo(p, {kPotRadius - kWall, 0.08f + kBevel}, 60);
    arc(p, {kPotRadius - kWall - kBevel, 0.08f + kBevel}, kBevel, 0.0f, -90.0f, 5);
    lineTo(p, {0.0f, 0.08f}, 6);
    return turned(p, "Rolled lip body");
}

std::shared_ptr<Mesh> buildHandledBody() {
    auto mesh = turned(baseProfile(), "Handled body");
    appendTube(*mesh, handleLine(1.0f), 0.045f, 16);
    appendTube(*mesh, handleLine(-1.0f), 0.045f, 16);
    return mesh;
}

std::vector<std::shared_ptr<Mesh>> buildPotBodies() {
    return {buildBaseBody(), buildFootRingBody(), buildRolledLipBody(), buildHandledBody()};
}

std::vector<float> freshShapeValues() {
    // Bottom to top: as wide as the lump where it meets the wheel, rounding in
    // to a mouth half as wide; every key between 0.5 and 1, within 0.06 of its
    // neighbours, so each can move both ways.
    return {0.93f, 0.93f, 0.92f, 0.92f, 0.91f, 0.89f, 0.88f, 0.86f,
            0.83f, 0.80f, 0.77f, 0.73f, 0.69f, 0.64f, 0.58f};
}

std::shared_ptr<KeyedCurve> initialShapeCurve() {
    return std::make_shared<KeyedCurve>(shapeCurve(freshShapeValues()));
}

}  // namespace clay::content
