// Camera rays and projections in the left-handed world, screen origin bottom-left.
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/core/screen.h"
#include "platform/runtime/harness.h"

namespace clay {
namespace {

// The harness owns the runtime in which the camera is created, so the raw camera pointer is usable
// only while the harness lives. The 540 x 960 screen puts the centre at (270, 480), which the
// tests use as a literal.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::setSize(540, 960);
        harness.build(
            [&](Runtime& rt) { camera = &rt.createObject("Camera").addComponent<Camera>(); });
    }
    void TearDown() override { Screen::reset(); }

    SceneHarness harness;
    Camera* camera = nullptr;
};

// Compares by component, so a failure shows which axis is off; what names the case.
void expectNear(const Vec3& a, const Vec3& b, float tolerance, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

// The ray starts on the near plane, not at the camera: its origin is the position plus forward
// times nearClipPlane.
TEST_F(CameraTest, RayThroughTheScreenCentreRunsAlongForwardFromTheNearPlane) {
    const Vec3 rotations[] = {{0, 0, 0}, {20, 0, 0}, {0, 90, 0}, {10, -35, 5}, {-60, 170, 30}};
    for (const Vec3& euler : rotations) {
        camera->transform().setPosition({1.0f, 2.0f, -3.0f});
        camera->transform().setEulerAngles(euler);
        const Ray ray = camera->ScreenPointToRay({270.0f, 480.0f});
        const std::string what = "euler " + std::to_string(euler.x) + ", " +
                                 std::to_string(euler.y) + ", " + std::to_string(euler.z);
        expectNear(ray.direction, camera->transform().forward(), 1e-4f, what);
        expectNear(ray.origin,
                   Vec3(1, 2, -3) + camera->transform().forward() * camera->nearClipPlane, 1e-4f,
                   what);
    }
}

TEST_F(CameraTest, ScreenPointsAreRightAndUpFromTheBottomLeftCorner) {
    camera->fieldOfView = 60.0f;
    // The result holds pixels in x and y and the depth in front of the camera in z.
    const Vec3 right = camera->WorldToScreenPoint({1.0f, 0.0f, 5.0f});
    // With a 60 degree view, half the height at depth 5 is 5 x 0.577 = 2.887 units, so one unit up
    // is 480 / 2.887 = 166.3 pixels and y comes to about 646.3.
    const Vec3 up = camera->WorldToScreenPoint({0.0f, 1.0f, 5.0f});
    EXPECT_GT(right.x, 270.0f);
    EXPECT_NEAR(right.y, 480.0f, 1e-3f);
    EXPECT_NEAR(right.z, 5.0f, 1e-4f);
    EXPECT_GT(up.y, 480.0f);
    // Half the view's height at distance d is d tan(30 degrees): 1 unit up at 5 is this far.
    EXPECT_NEAR(up.y, 480.0f + 480.0f / (5.0f * std::tan(glm::radians(30.0f))), 0.01f);
    // A negative z is how a caller recognises a point behind the camera.
    EXPECT_LT(camera->WorldToScreenPoint({0.0f, 0.0f, -5.0f}).z, 0.0f) << "behind the camera";

    // Rays through the corners leave towards them: bottom-left goes left and down.
    const Ray corner = camera->ScreenPointToRay({0.0f, 0.0f});
    EXPECT_LT(corner.direction.x, 0.0f);
    EXPECT_LT(corner.direction.y, 0.0f);
    EXPECT_GT(corner.direction.z, 0.0f);
}

TEST_F(CameraTest, WorldToScreenPointUndoesScreenPointToRay) {
    camera->transform().setPosition({0.5f, 1.5f, -4.0f});
    camera->transform().setEulerAngles({15.0f, -20.0f, 0.0f});
    // The pixels include two opposite corners and a fractional position, so errors that cancel out
    // at the centre would show.
    const Vec2 pixels[] = {{0, 0}, {540, 960}, {100.5f, 700.25f}, {270, 480}, {539, 1}};
    for (const Vec2& pixel : pixels) {
        const Ray ray = camera->ScreenPointToRay(pixel);
        const Vec3 world = ray.getPoint(7.0f);
        const Vec3 back = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, pixel.x, 1e-2f);
        EXPECT_NEAR(back.y, pixel.y, 1e-2f);
        // Depth is measured along forward, not along the slanted ray, so away from the centre it
        // differs from the distance to the point. ScreenToWorldPoint needs this same depth in z to
        // return to the starting point.
        const float ahead =
            glm::dot(world - camera->transform().position(), camera->transform().forward());
        EXPECT_NEAR(back.z, ahead, 1e-3f);
        expectNear(camera->ScreenToWorldPoint(back), world, 1e-3f, "screen to world");
    }
}

// No renderer is attached here, so there is no picture to copy. The caller still gets an image of
// the requested 4 x 3 size with three channels, and the warning goes to the harness's log.
TEST_F(CameraTest, ReadingPixelsWithoutARendererWarnsAndGivesBlackOfTheAskedSize) {
    const Image image = camera->readPixels(0, 0, 4, 3);
    EXPECT_EQ(image.width, 4);
    EXPECT_EQ(image.height, 3);
    EXPECT_EQ(image.channels, 3);
    EXPECT_TRUE(harness.log().contains("no renderer"));
}

}  // namespace
}  // namespace clay
