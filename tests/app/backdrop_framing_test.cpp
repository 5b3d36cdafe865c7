// Framing a photograph's backdrop: the picture covers the screen above the
// floor at the camera's rest pose (with the margin), undistorted and no bigger
// than it must be, so a portrait screen shows nearly all of a square picture;
// a view that cannot see the plane gives nothing.
#include "app/backdrop_framing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace clay {
namespace {

// The stage's camera at rest before the workshop wheel.
BackdropView studioView(float aspect) {
    BackdropView v;
    v.eye = {0.0f, 4.1f, -9.3f};
    v.target = {0.0f, 1.8f, 0.0f};
    v.fieldOfView = 30.0f;
    v.aspect = aspect;
    v.planeZ = 2.0f;
    v.floorY = 0.0f;
    v.margin = 0.3f;
    return v;
}

// Where a screen point's ray meets the plane.
Vec3 hit(const BackdropView& v, float x, float y) {
    const Vec3 f = glm::normalize(v.target - v.eye);
    const Vec3 r = glm::normalize(glm::cross(Vec3(0, 1, 0), f));
    const Vec3 u = glm::cross(f, r);
    const float t = std::tan(glm::radians(v.fieldOfView) / 2);
    const Vec3 ray = f + r * (x * t * v.aspect) + u * (y * t);
    return v.eye + ray * ((v.planeZ - v.eye.z) / ray.z);
}

TEST(BackdropFraming, ThePictureCoversTheScreenAboveTheFloorAndShowsMostOfItself) {
    struct Case {
        const char* name;
        float aspect;
        Vec2 picture;
        float shownAtLeast;  // of the picture's narrower-covered side
    } cases[] = {{"portrait, square picture", 9.0f / 16.0f, {5.12f, 5.12f}, 0.8f},
                 {"portrait, wide picture", 9.0f / 16.0f, {10.24f, 5.12f}, 0.4f},
                 {"square screen, tall picture", 1.0f, {2.0f, 8.0f}, 0.15f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BackdropView v = studioView(c.aspect);
        const BackdropFit fit = frameBackdrop(v, c.picture);
        ASSERT_TRUE(fit.ok);
        const BackdropPlacement& p = fit.placement;
        const Vec2 shown = c.picture * p.scale;
        EXPECT_FLOAT_EQ(p.centre.z, v.planeZ);
        // Every point of the screen that sees the plane above the floor lies on the picture,
        // the margin inside its sides and top.
        for (int i = 0; i <= 8; ++i)
            for (int j = 0; j <= 8; ++j) {
                const Vec3 q = hit(v, i / 4.0f - 1.0f, j / 4.0f - 1.0f);
                if (q.y < v.floorY) continue;
                EXPECT_LE(std::abs(q.x - p.centre.x), shown.x / 2 - v.margin + 1e-4f) << i << j;
                EXPECT_LE(q.y - p.centre.y, shown.y / 2 - v.margin + 1e-4f) << i << j;
                EXPECT_GE(q.y - p.centre.y, -shown.y / 2 - 1e-4f) << i << j;
            }
        // Snug: one side just covers, the other shows as much of the picture as it can.
        const Vec2 fraction = p.covered / shown;
        EXPECT_NEAR(std::max(fraction.x, fraction.y), 1.0f, 1e-4f);
        EXPECT_GE(std::min(fraction.x, fraction.y), c.shownAtLeast);
    }
}

TEST(BackdropFraming, AViewThatCannotSeeThePlaneGivesNothing) {
    BackdropView same = studioView(0.5625f);
    same.target = same.eye;
    BackdropView away = studioView(0.5625f);
    away.planeZ = -20.0f;  // behind the camera
    BackdropView straightDown = studioView(0.5625f);
    straightDown.target = straightDown.eye - Vec3(0, 5, 0);
    for (const BackdropView& v : {same, away, straightDown})
        EXPECT_FALSE(frameBackdrop(v, {5.12f, 5.12f}).ok);
    EXPECT_FALSE(frameBackdrop(studioView(0.5625f), {0.0f, 5.12f}).ok);
}

}  // namespace
}  // namespace clay
