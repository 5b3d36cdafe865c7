// The camera rig mover and the tilt drift: eased moves that land exactly and
// end once, retargeting, followed locations, unreferenced slots; drift goals
// from the tilt and the reset when the drift is switched off.
#include <gtest/gtest.h>

#include "app/accelorometer_camera_rotate.h"
#include "app/camera_locations.h"
#include "platform/input/input.h"
#include "platform/runtime/harness.h"
#include "platform/ui/ui_harness.h"

namespace clay {
namespace {

struct Rig {
    SceneObject* rig = nullptr;
    std::vector<SceneObject*> spots;
    CameraLocations* mover = nullptr;
    int begins = 0;
    int ends = 0;
};

// Four locations on the x axis at 0, 10, 20, 30; the rig starts at location 0.
void buildRig(Runtime& rt, Rig& r, int initial = 0) {
    r.rig = &rt.createObject("Rig");
    r.rig->transform().setPosition({-7.0f, -7.0f, -7.0f});
    auto& manager = rt.createObject("Locations");
    r.mover = &manager.addComponent<CameraLocations>();
    r.mover->TargetMovement = r.rig;
    r.mover->InitialLocation = initial;
    r.mover->locations.clear();
    for (int i = 0; i < 4; ++i) {
        auto& spot = rt.createObject("Location" + std::to_string(i));
        spot.transform().setPosition({10.0f * static_cast<float>(i), 1.0f, -2.0f});
        r.spots.push_back(&spot);
        r.mover->locations.push_back(&spot);
    }
    r.mover->OnBegineCameraAnimation.add([&r] { ++r.begins; });
    r.mover->OnEndCameraAnimation.add([&r] { ++r.ends; });
}

Vec3 at(const Rig& r) {
    return r.rig->transform().position();
}

TEST(CameraLocations, AMoveEasesLandsExactlyWhenItsTimeIsReachedAndEndsOnceTheFrameAfter) {
    SceneHarness h;
    Rig r;
    h.build([&](Runtime& rt) { buildRig(rt, r, 2); });
    EXPECT_EQ(at(r), Vec3(20.0f, 1.0f, -2.0f));
    EXPECT_EQ(r.mover->targetLocation, 2);
    EXPECT_EQ(r.mover->previousLocation, 2);
    h.frames(3);
    EXPECT_EQ(at(r), Vec3(20.0f, 1.0f, -2.0f)) << "idle, the rig stays";

    r.mover->SetTargetLocation(1);
    EXPECT_EQ(r.begins, 1);
    h.frames(25);  // half of the default second: the smoothstep's midpoint
    EXPECT_NEAR(at(r).x, 15.0f, 1e-4f);
    h.frames(24);  // 49 frames: not there yet
    EXPECT_GT(at(r).x, 10.0f);
    EXPECT_EQ(r.ends, 0);
    h.frame();  // the 50th frame reaches 1 s of summed frame time
    EXPECT_EQ(at(r), r.spots[1]->transform().position());
    EXPECT_EQ(r.ends, 0);
    EXPECT_EQ(r.mover->previousLocation, 2);
    h.frame();
    EXPECT_EQ(r.ends, 1);
    EXPECT_EQ(r.mover->previousLocation, 1);
    h.frames(10);
    EXPECT_EQ(r.ends, 1);
    EXPECT_EQ(r.begins, 1);

    // Without events the move still ends with its end event.
    r.mover->SetTargetLocation(3, false);
    h.runFor(1.2);
    EXPECT_EQ(r.begins, 1);
    EXPECT_EQ(r.ends, 2);
    EXPECT_EQ(at(r), r.spots[3]->transform().position());
}

TEST(CameraLocations, TheSameTargetIsNoMoveAndANewOneRestartsFromWhereTheRigStands) {
    SceneHarness h;
    Rig r;
    h.build([&](Runtime& rt) { buildRig(rt, r); });
    r.mover->SetTargetLocation(0);
    EXPECT_EQ(r.begins, 0) << "already there";

    r.mover->SetTargetLocation(2);
    h.frames(25);
    r.mover->SetTargetLocation(2);
    EXPECT_EQ(r.begins, 1);
    h.frames(25);
    EXPECT_EQ(at(r), r.spots[2]->transform().position()) << "the move was not restarted";
    h.frame();
    EXPECT_EQ(r.ends, 1);

    // Turned to location 3 halfway to location 1: a full second from the rig's place.
    r.mover->SetTargetLocation(1);
    h.frames(26);
    r.mover->SetTargetLocation(3);
    const Vec3 from = at(r);
    EXPECT_EQ(r.mover->currentLocation, from);
    h.frames(25);
    EXPECT_NEAR(at(r).x, (from.x + 30.0f) * 0.5f, 1e-3f);
    h.frames(26);
    EXPECT_EQ(at(r), r.spots[3]->transform().position());
    EXPECT_EQ(r.ends, 2) << "the turned-away move raised no end";

    // Turned back to where it set out from, the rig goes back there.
    r.mover->SetTargetLocation(0);
    h.frames(10);
    r.mover->SetTargetLocation(3);
    h.runFor(1.1);
    EXPECT_EQ(at(r), r.spots[3]->transform().position());
    EXPECT_EQ(r.ends, 3);
}

TEST(CameraLocations, AMovingLocationIsFollowed) {
    SceneHarness h;
    Rig r;
    h.build([&](Runtime& rt) { buildRig(rt, r); });
    r.mover->SetTargetLocation(1);
    h.frames(30);
    r.spots[1]->transform().setPosition({10.0f, 5.0f, 5.0f});
    h.frames(20);
    EXPECT_EQ(at(r), Vec3(10.0f, 5.0f, 5.0f));
}

TEST(CameraLocations, AnUnreferencedLocationWarnsEveryFrameAndMovesNothing) {
    struct Case {
        const char* what;
        int target;
        bool emptySlot;
    };
    for (const Case c : {Case{"an empty slot", 2, true}, Case{"past the end", 5, false},
                         Case{"below zero", -1, false}}) {
        SCOPED_TRACE(c.what);
        SceneHarness h;
        Rig r;
        h.build([&](Runtime& rt) { buildRig(rt, r); });
        if (c.emptySlot) r.mover->locations[2] = nullptr;
        r.mover->SetTargetLocation(c.target);
        h.log().clear();
        h.frames(3);
        const std::string warning =
            "The location " + std::to_string(c.target) + " is not refrenced!";
        EXPECT_EQ(h.log().texts(log::Level::Warning), std::vector<std::string>(3, warning));
        EXPECT_EQ(at(r), r.spots[0]->transform().position());
        EXPECT_EQ(r.ends, 0);
    }

    // The default rig has one empty slot: it warns from the first frame.
    SceneHarness h;
    h.build([](Runtime& rt) { rt.createObject("Locations").addComponent<CameraLocations>(); });
    h.frame();
    EXPECT_TRUE(h.log().contains("The location 0 is not refrenced!"));
}

struct Drift {
    SceneObject* camera = nullptr;
    SceneObject* pot = nullptr;
    AccelorometerCameraRotate* drift = nullptr;
};

void buildDrift(Runtime& rt, Drift& d) {
    auto& rig = rt.createObject("Rig");
    rig.transform().setPosition({0.0f, 2.0f, -10.0f});
    d.camera = &rig.createChild("Camera");
    d.camera->transform().setLocalPosition({0.5f, 0.0f, 0.0f});
    d.pot = &rt.createObject("Pot");
    d.pot->transform().setPosition({0.0f, 1.0f, 0.0f});
    d.drift = &d.camera->addComponent<AccelorometerCameraRotate>();
    d.drift->lookAtTarget = d.pot;
}

TEST(AccelorometerCameraRotate, DriftsTowardsTheTiltWhileLookingAtThePot) {
    ui::UiHarness h;
    Drift d;
    h.build([&](Runtime& rt) { buildDrift(rt, d); });
    EXPECT_EQ(d.drift->initPosition, Vec3(0.5f, 0.0f, 0.0f));

    h.frames(20);  // no sensor reads upright: the camera keeps its place
    EXPECT_EQ(d.camera->transform().localPosition(), Vec3(0.5f, 0.0f, 0.0f));
    const Vec3 toPot =
        glm::normalize(d.pot->transform().position() - d.camera->transform().position());
    EXPECT_NEAR(glm::dot(d.camera->transform().forward(), toPot), 1.0f, 1e-5f);

    // Tipped right and laid back: the goal is 2.5 right and 2.5 up, reached a
    // fiftieth of a tenth of the way in one 0.02 s frame.
    h.tilt({0.5f, 0.0f, -1.0f});
    h.frame();
    EXPECT_EQ(d.drift->target, Vec3(3.0f, 2.5f, 0.0f));
    const Vec3 p = d.camera->transform().localPosition();
    EXPECT_NEAR(p.x, 0.5f + 2.5f * 0.002f, 1e-6f);
    EXPECT_NEAR(p.y, 2.5f * 0.002f, 1e-6f);
    EXPECT_EQ(p.z, 0.0f);
    h.runFor(60.0);
    EXPECT_NEAR(d.camera->transform().localPosition().y, 2.5f, 0.01f);
}

TEST(AccelorometerCameraRotate, SwitchedOffItIsBackAtItsStartAtOnce) {
    for (const bool byObject : {false, true}) {
        SCOPED_TRACE(byObject ? "object hidden" : "component disabled");
        ui::UiHarness h;
        Drift d;
        h.build([&](Runtime& rt) { buildDrift(rt, d); });
        h.tilt({-1.0f, 0.0f, 0.0f});
        h.frames(50);
        ASSERT_NE(d.camera->transform().localPosition(), Vec3(0.5f, 0.0f, 0.0f));
        if (byObject)
            d.camera->setActive(false);
        else
            d.drift->setEnabled(false);
        EXPECT_EQ(d.camera->transform().localPosition(), Vec3(0.5f, 0.0f, 0.0f));
        EXPECT_EQ(d.camera->transform().localRotation(), Quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

}  // namespace
}  // namespace clay
