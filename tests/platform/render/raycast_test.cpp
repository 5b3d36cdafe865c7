// Picking rays against box and capsule colliders.
#include <gtest/gtest.h>

#include "platform/render/collider.h"
#include "platform/render/physics.h"
#include "platform/runtime/harness.h"

namespace clay {
namespace {

// GoogleTest makes a new fixture for each test, so a test may move, scale or switch off the
// colliders without affecting another.
class RaycastTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.build([&](Runtime& rt) {
            auto& boxObject = rt.createObject("Box");
            boxObject.transform().setPosition({0.0f, 0.0f, 5.0f});
            // The box keeps its default size, a unit cube, so its front face is at z = 4.5.
            box = &boxObject.addComponent<BoxCollider>();
            // A capsule standing up: round ends from y = -1.5 to 1.5, radius 0.5.
            auto& capsuleObject = rt.createObject("Capsule");
            capsuleObject.transform().setPosition({3.0f, 0.0f, 5.0f});
            capsule = &capsuleObject.addComponent<CapsuleCollider>();
            // The height includes both round ends. With radius 0.5 their centres lie at y = -1 and
            // 1, and the straight part runs between them.
            capsule->height = 3.0f;
        });
    }

    SceneHarness harness;
    BoxCollider* box = nullptr;
    CapsuleCollider* capsule = nullptr;
};

// One ray and what it should meet. Direction and normal may have any length, since the test
// normalizes both; distance and normal are not looked at for a miss.
struct RayCase {
    const char* what;
    Vec3 origin;
    Vec3 direction;
    const char* hitObject;  // null: a miss
    float distance;
    Vec3 normal;
};

// The last two rows send a ray through both colliders from opposite sides. From x = -2 the box
// face at -0.5 comes first, after 1.5; from x = 6 the capsule side at 3.5 does, after 2.5. The
// result must follow distance, not the order of creation.
TEST_F(RaycastTest, HitsTheNearestColliderAndMissesBesideThem) {
    // The ray at y = 1.2 passes 0.2 above the centre at y = 1. Pythagoras gives sqrt(0.25 - 0.04),
    // about 0.458, so the hit is at z = 4.542. The normal in that row is (0, 0.2, -dome) times
    // two.
    const float dome = std::sqrt(0.25f - 0.2f * 0.2f);  // the round end 0.2 above its centre
    const RayCase cases[] = {
        {"box face", {0, 0, 0}, {0, 0, 1}, "Box", 4.5f, {0, 0, -1}},
        {"box edge zone", {0.45f, -0.45f, 0}, {0, 0, 1}, "Box", 4.5f, {0, 0, -1}},
        {"beside the box", {0.55f, 0, 0}, {0, 0, 1}, nullptr, 0, {}},
        {"box from above", {0, 10, 5}, {0, -1, 0}, "Box", 9.5f, {0, 1, 0}},
        {"capsule side", {3, 0, 0}, {0, 0, 1}, "Capsule", 4.5f, {0, 0, -1}},
        {"capsule round end",
         {3, 1.2f, 0},
         {0, 0, 1},
         "Capsule",
         5.0f - dome,
         {0, 0.4f, -2.0f * dome}},
        {"capsule top", {3, 5, 5}, {0, -1, 0}, "Capsule", 3.5f, {0, 1, 0}},
        {"above the capsule", {3, 1.55f, 0}, {0, 0, 1}, nullptr, 0, {}},
        {"beside the capsule", {3.55f, 0, 0}, {0, 0, 1}, nullptr, 0, {}},
        {"pointing away", {0, 0, 0}, {0, 0, -1}, nullptr, 0, {}},
        {"through both, box first", {-2, 0, 5}, {1, 0, 0}, "Box", 1.5f, {-1, 0, 0}},
        {"through both, capsule first", {6, 0, 5}, {-1, 0, 0}, "Capsule", 2.5f, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        const auto hit = physics::raycast(Ray{c.origin, glm::normalize(c.direction)});
        if (!c.hitObject) {
            EXPECT_FALSE(hit.has_value()) << c.what;
            continue;
        }
        // Ends the test on a miss, because the lines below read through the optional.
        ASSERT_TRUE(hit.has_value()) << c.what;
        EXPECT_EQ(hit->object->name(), c.hitObject) << c.what;
        EXPECT_EQ(hit->collider, hit->object->getComponent<Collider>()) << c.what;
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.what;
        const Vec3 expectedNormal = glm::normalize(c.normal);
        // The dot product is 1 when a unit normal points the expected way, which avoids comparing
        // the components one by one.
        EXPECT_NEAR(glm::dot(hit->normal, expectedNormal), 1.0f, 1e-4f) << c.what;
        const Vec3 point = c.origin + glm::normalize(c.direction) * c.distance;
        EXPECT_NEAR(glm::length(hit->point - point), 0.0f, 1e-4f) << c.what;
    }
}

TEST_F(RaycastTest, FollowsTheTransformAndSkipsWhatIsOffOrOutOfReach) {
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    box->object().transform().setLocalScale(Vec3(2.0f));
    box->object().transform().setEulerAngles({0.0f, 45.0f, 0.0f});
    auto hit = physics::raycast(ray);
    ASSERT_TRUE(hit.has_value());
    // Doubled, the box reaches 1 from its centre to a face. Turned by 45 degrees it shows an edge
    // at sqrt(2), so the hit is at 5 - 1.414 = 3.586, which is beyond the limit of 3 used next.
    EXPECT_NEAR(hit->distance, 5.0f - std::sqrt(2.0f), 1e-4f)
        << "a turned, doubled box meets the ray at its edge";

    EXPECT_FALSE(physics::raycast(ray, 3.0f).has_value()) << "beyond maxDistance";
    box->setEnabled(false);
    EXPECT_FALSE(physics::raycast(ray).has_value()) << "a disabled collider";
    // Switched on again so that the next miss is due to the inactive object alone.
    box->setEnabled(true);
    box->object().setActive(false);
    EXPECT_FALSE(physics::raycast(ray).has_value()) << "an inactive object";
    EXPECT_FALSE(physics::raycast(Ray{{0, 0, 5}, {0, 0, 1}}).has_value())
        << "starting inside a box";
}

}  // namespace
}  // namespace clay
