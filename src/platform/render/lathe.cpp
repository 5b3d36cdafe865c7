/*
 * Sweeps a profile into a grid of vertices, one ring per profile point and one column per step
 * round the axis, then joins neighbouring rings with two triangles per cell. Normals and v are
 * worked out once per profile point and shared by its whole ring. Vertices are stored ring after
 * ring, which the index arithmetic relies on.
 */
#include "platform/render/lathe.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace clay {
namespace {
// Outward normal of the profile at point i, in (radius, height) terms.
Vec2 profileNormal(const std::vector<Vec2>& profile, size_t i) {
    const size_t last = profile.size() - 1;
    // The slope spans both neighbours, or one at an end, and is turned a quarter to the right:
    // climbing (0,2) gives (1,0), outwards, and descending gives (-1,0), towards the axis. Corners
    // therefore shade smoothly; repeating a point makes a hard edge, as each copy sees only its
    // own side. Points too close together fall back to (1,0).
    const Vec2 along = profile[std::min(i + 1, last)] - profile[i == 0 ? 0 : i - 1];
    const Vec2 normal(along.y, -along.x);
    const float length = glm::length(normal);
    return length > 1e-8f ? normal / length : Vec2(1.0f, 0.0f);
}

std::vector<float> profileV(const std::vector<Vec2>& profile, const LatheOptions& options) {
    std::vector<float> v(profile.size(), 0.0f);
    // Distances are summed and then divided by the total: (0,0), (3,4), (3,9) give 0, 0.5 and 1.
    // If all points coincide, v stays 0.
    if (options.v == LatheV::ByLength) {
        float total = 0.0f;
        for (size_t i = 1; i < profile.size(); ++i) {
            total += glm::length(profile[i] - profile[i - 1]);
            v[i] = total;
        }
        if (total > 0.0f)
            for (auto& x : v) x /= total;
        return v;
    }
    float bottom = options.vBottom, top = options.vTop;
    if (bottom == top) {
        bottom = top = profile[0].y;
        for (const auto& p : profile) {
            bottom = std::min(bottom, p.y);
            top = std::max(top, p.y);
        }
    }
    // Nothing is clamped: with a range of 0 to 4, height 5 gives v = 1.25. A top below the bottom
    // runs v the other way, and a flat profile using its own range gets 0 throughout.
    const float range = top - bottom;
    for (size_t i = 0; i < profile.size(); ++i)
        v[i] = range != 0.0f ? (profile[i].y - bottom) / range : 0.0f;
    return v;
}
}  // namespace

std::shared_ptr<Mesh> buildLathe(const std::vector<Vec2>& profile, const LatheOptions& options) {
    if (profile.size() < 2) {
        log::warning("A lathe needs a profile of at least two points");
        return nullptr;
    }
    const int segments = std::max(3, options.segments);
    const size_t rings = profile.size();
    const size_t columns = static_cast<size_t>(segments) + 1;
    const std::vector<float> v = profileV(profile, options);

    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uv;
    positions.reserve(rings * columns);
    normals.reserve(rings * columns);
    uv.reserve(rings * columns);
    for (size_t ring = 0; ring < rings; ++ring) {
        const Vec2 p = profile[ring];
        const Vec2 n = profileNormal(profile, ring);
        for (size_t column = 0; column < columns; ++column) {
            const float u = static_cast<float>(column) / static_cast<float>(segments);
            // The seam column repeats column 0 exactly, so no crack opens there.
            const float angle = column == columns - 1 ? 0.0f : u * glm::two_pi<float>();
            const float c = std::cos(angle), s = std::sin(angle);
            positions.emplace_back(p.x * c, p.y, p.x * s);
            normals.emplace_back(n.x * c, n.y, n.x * s);
            uv.emplace_back(u, v[ring]);
        }
    }

    std::vector<std::uint32_t> triangles;
    triangles.reserve((rings - 1) * static_cast<size_t>(segments) * 6);
    for (size_t ring = 0; ring + 1 < rings; ++ring) {
        // Stops one short of the column count, since the seam column is only ever a right-hand
        // edge. With 3 segments there are 4 columns, so ring 0, column 1 gives a=1, b=5, c=6, d=2
        // and the triangles 1,5,6 and 1,6,2.
        for (size_t column = 0; column < static_cast<size_t>(segments); ++column) {
            // Seen from outside: a bottom-left, b top-left, c top-right, d bottom-right.
            const auto a = static_cast<std::uint32_t>(ring * columns + column);
            const auto b = static_cast<std::uint32_t>((ring + 1) * columns + column);
            const auto c = b + 1;
            const auto d = a + 1;
            triangles.insert(triangles.end(), {a, b, c, a, c, d});
        }
    }

    auto mesh = std::make_shared<Mesh>("lathe");
    mesh->setVertices(std::move(positions));
    mesh->setNormals(std::move(normals));
    mesh->setUV(std::move(uv));
    mesh->setTriangles(std::move(triangles));
    return mesh;
}

}  // namespace clay
