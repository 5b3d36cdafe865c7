/*
 * Builds the triangles for simple, sliced and filled pictures and adds them to a UiMesh. Positions
 * and texture coordinates are cut by the same fractions, so a partial fill shows part of the
 * picture instead of squeezing all of it. filledMesh settles empty and full amounts itself, which
 * leaves radialMesh with amounts strictly between 0 and 1 and a rectangle that has an area.
 */
#include "platform/ui/image_mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace clay::ui {
namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Divides by the rectangle's size, so neither side may be zero; filledMesh returns early in that
// case.
Vec2 uvAt(const Rect& rect, const Rect& uv, Vec2 p) {
    return {uv.x + (p.x - rect.x) / rect.width * uv.width,
            uv.y + (p.y - rect.y) / rect.height * uv.height};
}

// Points from the centre to the middle of the origin's side, with y upwards. Unknown origins count
// as bottom.
Vec2 radialStart(int origin) {
    switch (origin) {
        case 1:
            return {1.0f, 0.0f};
        case 2:
            return {0.0f, 1.0f};
        case 3:
            return {-1.0f, 0.0f};
        default:
            return {0.0f, -1.0f};
    }
}

// Where a ray from the centre at `angle` leaves the rectangle.
Vec2 boundaryPoint(const Rect& rect, float angle) {
    const Vec2 d{std::cos(angle), std::sin(angle)};
    const Vec2 half = rect.size() * 0.5f;
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // The nearer of the two distances is the side the ray meets first. In a 200 x 100 rectangle at
    // 45 degrees they are about 141 and 71, so it leaves through the top at (50, 50) from the
    // centre. A ray nearly parallel to a pair of sides gets infinity for that pair, and the other
    // one decides.
    const float tx = std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : kInf;
    const float ty = std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : kInf;
    return rect.center() + d * std::min(tx, ty);
}

// Makes a fan round the centre: the start point on the edge, each corner the sweep passes, then
// the end point. Without the corners, the triangles would cut across them.
void radialMesh(UiMesh& out, const Rect& rect, const Rect& uv, int origin, float amount,
                bool clockwise) {
    const Vec2 c = rect.center();
    const Vec2 start = radialStart(origin);
    const float startAngle = std::atan2(start.y, start.x);
    const float sign = clockwise ? -1.0f : 1.0f;
    const float sweep = amount * kTwoPi;

    std::vector<std::pair<float, Vec2>> corners;
    const Vec2 cornerPoints[4] = {
        rect.min(), {rect.x + rect.width, rect.y}, rect.max(), {rect.x, rect.y + rect.height}};
    for (const Vec2& corner : cornerPoints) {
        // The angle travelled from the start in the sweep's direction, brought into 0 to one full
        // turn. In a square filled clockwise from the bottom, the bottom left corner is at 45
        // degrees and the bottom right at 315, so an amount of 0.25 (90 degrees) passes only the
        // first.
        float rel = (std::atan2(corner.y - c.y, corner.x - c.x) - startAngle) * sign;
        rel = std::fmod(rel, kTwoPi);
        if (rel < 0.0f) rel += kTwoPi;
        if (rel > 0.0f && rel < sweep) corners.emplace_back(rel, corner);
    }
    // The corners are listed counter-clockwise from the bottom left, but the fan needs them in the
    // order the sweep meets them.
    std::sort(corners.begin(), corners.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<Vec2> fan{boundaryPoint(rect, startAngle)};
    for (const auto& [rel, corner] : corners) fan.push_back(corner);
    fan.push_back(boundaryPoint(rect, startAngle + sign * sweep));

    // Indices count from the vertices already in the mesh, so the fan can follow other shapes.
    const auto centre = static_cast<std::uint32_t>(out.positions.size());
    out.positions.push_back(c);
    out.uvs.push_back(uvAt(rect, uv, c));
    for (const Vec2& p : fan) {
        out.positions.push_back(p);
        out.uvs.push_back(uvAt(rect, uv, p));
    }
    for (std::uint32_t i = 0; i + 1 < fan.size(); ++i) {
        const std::uint32_t a = centre + 1 + i, b = centre + 2 + i;
        // Keep the triangles counter-clockwise whichever way the sweep runs.
        if (clockwise)
            out.indices.insert(out.indices.end(), {centre, b, a});
        else
            out.indices.insert(out.indices.end(), {centre, a, b});
    }
}
}  // namespace

void simpleMesh(UiMesh& out, const Rect& rect, const Rect& uv) {
    out.addQuad(rect, uv);
}

void slicedMesh(UiMesh& out, const Rect& rect, const Rect& outerUv, const Rect& innerUv,
                Vec4 border, bool fillCenter) {
    for (int axis = 0; axis < 2; ++axis) {
        const float combined = border[axis] + border[axis + 2];
        const float size = rect.size()[axis];
        // Borders too big for the rectangle would overlap. Two of 30 in a width of 40 are scaled
        // by 40/60 to 20 each and meet in the middle. Each axis is scaled on its own.
        if (combined > size && combined > 0.0f) {
            const float ratio = size / combined;
            border[axis] *= ratio;
            border[axis + 2] *= ratio;
        }
    }
    // Four lines along each axis bound the three columns and rows. The outer ones keep the
    // border's size while the middle takes up the rest.
    const float xs[4] = {rect.x, rect.x + border.x, rect.x + rect.width - border.z,
                         rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + border.y, rect.y + rect.height - border.w,
                         rect.y + rect.height};
    const float us[4] = {outerUv.x, innerUv.x, innerUv.x + innerUv.width,
                         outerUv.x + outerUv.width};
    const float vs[4] = {outerUv.y, innerUv.y, innerUv.y + innerUv.height,
                         outerUv.y + outerUv.height};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (!fillCenter && i == 1 && j == 1) continue;
            out.addQuad({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                        {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]});
        }
    }
}

void filledMesh(UiMesh& out, const Rect& rect, const Rect& uv, FillMethod method, int origin,
                float amount, bool clockwise) {
    amount = clamp01(amount);
    if (amount <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return;
    if (amount >= 1.0f) {
        out.addQuad(rect, uv);
        return;
    }
    Rect p = rect, t = uv;
    switch (method) {
        case FillMethod::Horizontal:
            p.width *= amount;
            t.width *= amount;
            // Filling from the far side moves both rectangles: at 0.25 of a width of 100 the quad
            // starts at 75 and shows the right quarter of the picture.
            if (origin == kOriginRight) {
                p.x = rect.x + rect.width - p.width;
                t.x = uv.x + uv.width - t.width;
            }
            out.addQuad(p, t);
            break;
        case FillMethod::Vertical:
            p.height *= amount;
            t.height *= amount;
            if (origin == kOriginTop) {
                p.y = rect.y + rect.height - p.height;
                t.y = uv.y + uv.height - t.height;
            }
            out.addQuad(p, t);
            break;
        case FillMethod::Radial360:
            radialMesh(out, rect, uv, origin, amount, clockwise);
            break;
    }
}

Rect preserveAspectRect(const Rect& rect, Vec2 pictureSize, Vec2 pivot) {
    if (pictureSize.x <= 0.0f || pictureSize.y <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f)
        return rect;
    Rect r = rect;
    const float pictureRatio = pictureSize.x / pictureSize.y;
    const float rectRatio = rect.width / rect.height;
    // A relatively wider picture keeps the full width, any other the full height, and the pivot
    // shares out the space left over. A square picture in 200 x 100 becomes 100 wide, and a pivot
    // of 0.5 puts it 50 from the left.
    if (pictureRatio > rectRatio) {
        r.height = rect.width / pictureRatio;
        r.y += (rect.height - r.height) * pivot.y;
    } else {
        r.width = rect.height * pictureRatio;
        r.x += (rect.width - r.width) * pivot.x;
    }
    return r;
}

}  // namespace clay::ui
