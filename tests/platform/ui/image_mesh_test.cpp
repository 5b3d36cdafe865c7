#include "platform/ui/image_mesh.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ui_test_scene.h"

namespace clay::ui {
namespace {

// Twice the area of each triangle, summed: the area the mesh covers.
float area(const UiMesh& m) {
    float sum = 0.0f;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vec2 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                   c = m.positions[m.indices[i + 2]];
        const float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        EXPECT_GE(cross, -1e-3f) << "triangles are counter-clockwise";
        sum += cross * 0.5f;
    }
    return sum;
}

const Rect kRect{0, 0, 200, 100};
const Rect kUv{0, 0, 1, 1};

TEST(ImageMesh, NineSlicesKeepBordersAndShrinkThemWhenTooBig) {
    UiMesh m;
    slicedMesh(m, kRect, kUv, {0.25f, 0.25f, 0.5f, 0.5f}, {20, 10, 20, 10}, true);
    EXPECT_EQ(m.indices.size(), 9u * 6u);
    EXPECT_NEAR(area(m), 200 * 100, 1e-2f);
    // The corner quad keeps its 20 x 10 size and maps to the corner of the picture.
    EXPECT_EQ(m.positions[2], Vec2(20, 10));
    EXPECT_EQ(m.uvs[2], Vec2(0.25f, 0.25f));

    m.clear();
    slicedMesh(m, {0, 0, 30, 100}, kUv, {0.25f, 0.25f, 0.5f, 0.5f}, {20, 10, 40, 10}, false);
    EXPECT_EQ(m.indices.size(), 6u * 6u);  // no centre, and the middle column has no width
    EXPECT_NEAR(m.bounds().width, 30, 1e-4f);
    EXPECT_NEAR(m.positions[1].x, 10, 1e-4f);  // 20 : 40 of 30
}

struct FillCase {
    FillMethod method;
    int origin;
    float amount;
    Rect bounds;
};

TEST(ImageMesh, LinearFillsGrowFromTheirOrigin) {
    const FillCase cases[] = {
        {FillMethod::Horizontal, kOriginLeft, 0.25f, {0, 0, 50, 100}},
        {FillMethod::Horizontal, kOriginRight, 0.25f, {150, 0, 50, 100}},
        {FillMethod::Vertical, kOriginBottom, 0.5f, {0, 0, 200, 50}},
        {FillMethod::Vertical, kOriginTop, 0.5f, {0, 50, 200, 50}},
        {FillMethod::Horizontal, kOriginLeft, 1.5f, kRect},
    };
    for (const auto& c : cases) {
        UiMesh m;
        filledMesh(m, kRect, kUv, c.method, c.origin, c.amount, true);
        expectNear(m.bounds(), c.bounds);
        // Texture coordinates follow the visible part.
        EXPECT_NEAR(m.uvs[2].x, (c.bounds.max().x) / 200.0f, 1e-5f);
    }
    UiMesh none;
    filledMesh(none, kRect, kUv, FillMethod::Horizontal, 0, 0.0f, true);
    EXPECT_TRUE(none.empty());
}

TEST(ImageMesh, RadialFillSweepsItsShareOfTheTurn) {
    // On a square, each eighth of a turn covers an eighth of the area.
    for (float amount : {0.125f, 0.375f, 0.5f, 0.75f, 0.875f}) {
        for (bool clockwise : {true, false}) {
            UiMesh m;
            filledMesh(m, {0, 0, 100, 100}, kUv, FillMethod::Radial360, 0, amount, clockwise);
            EXPECT_NEAR(area(m), amount * 100 * 100, 1e-1f)
                << amount << (clockwise ? " cw" : " ccw");
        }
    }
    // A quarter clockwise from the bottom is the lower-left quarter.
    UiMesh quarter;
    filledMesh(quarter, {0, 0, 100, 100}, kUv, FillMethod::Radial360, 0, 0.25f, true);
    expectNear(quarter.bounds(), {0, 0, 50, 50});
}

TEST(ImageMesh, PreserveAspectFitsInsideAndFollowsThePivot) {
    expectNear(preserveAspectRect(kRect, {50, 50}, {0.5f, 0.5f}), {50, 0, 100, 100});
    expectNear(preserveAspectRect(kRect, {50, 50}, {0, 0}), {0, 0, 100, 100});
    expectNear(preserveAspectRect(kRect, {400, 100}, {0.5f, 1}), {0, 50, 200, 50});
}

}  // namespace
}  // namespace clay::ui
