// The wheel controller on the wheel the sandbox builds: start-up, touch
// shaping driven by injected fingers, part meshes, loading a saved pot, the
// reset and morph sequences, decorating, the clay surfaces and the turntable.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "content/pot_bodies.h"
#include "platform/codec/base64.h"
#include "platform/codec/png.h"
#include "platform/core/time.h"
#include "platform/runtime/transform.h"
#include "wheel/wall_edit.h"
#include "wheel_fixture.h"

namespace clay {
namespace {

using testing::WheelFixture;

// Reads the object's own active flag, which says nothing of the mesh: the start-up test below
// finds a deformingMesh on the hidden parts as well.
bool shown(FlareDeformer* part) {
    return part->object().activeSelf();
}

TEST(TouchControlStart, PreparesTheDefaultPot) {
    WheelFixture w;
    TouchControl& t = w.touch();
    EXPECT_EQ(Time::targetFrameRate(), 60);
    // The offset (3, 2, 0) has no z, so a distance of 0 together with the kForward normal says the
    // plane passes through the controller and faces along z. Fingers can then move in x and y
    // without leaving it.
    EXPECT_NEAR(t.plane.getDistanceToPoint(t.transform().position() + Vec3{3, 2, 0}), 0.0f, 1e-6f);
    EXPECT_EQ(t.plane.normal, kForward);
    EXPECT_EQ(w.rig.baseBody->GetBlendShapeWeight(0), 100.0f);
    for (FlareDeformer* part : w.rig.parts) EXPECT_NE(part->deformingMesh, nullptr);
    EXPECT_TRUE(shown(w.rig.parts[0]));
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(shown(w.rig.parts[i]));
    EXPECT_EQ(t.partID, 0);
    ASSERT_NE(w.painter().create, nullptr);
    EXPECT_EQ(w.painter().create->width(), 512);
    EXPECT_TRUE(w.painter().undoSteps.empty()) << "start-up shows part 0 without an undo step";
    const Material& m = *w.rig.baseBody->material;
    EXPECT_EQ(m.GetTexture("_MainTex"), t.unFiredTexture);
    EXPECT_EQ(m.GetTextureScale("_BumpMap"), Vec2(1, 2));

    // No frame has been run in this test, so the second phase must already be over when the
    // fixture's constructor returns.
    ASSERT_NE(t.eraser, nullptr) << "made in the second phase";
    EXPECT_EQ(t.eraser->width(), 32);
    EXPECT_EQ(t.eraser->height(), 32);
    // ASSERT rather than EXPECT: a wrong fill would otherwise report up to 32 x 32 = 1024
    // failures.
    for (const Color32& c : t.eraser->getPixels()) ASSERT_EQ(c, (Color32{0, 0, 0, 0}));
}

TEST(TouchShaping, AFingerSelectsTheKeyNearestItsHeightOnThePot) {
    WheelFixture w;
    w.setHeightFactor(0.4f);
    // 1.0 above the deformer: r = 1 / 2.775285 / 0.4 = 0.901, nearer 14/15 than 13/15.
    w.press({0.3f, w.rig.parts[0]->transform().position().y + 1.0f, 0.0f});
    // An injected press or release is seen by the controller only when a frame runs, hence the
    // frame after each input step before a field is read.
    w.h.frame();
    EXPECT_EQ(w.touch().selectedIndex, 14);
    w.release();
    w.h.frame();
    EXPECT_EQ(w.touch().selectedIndex, -1);

    // A stroke that begins above the pot selects nothing and moves no key, while the
    // lump still wears and the estimate still grows.
    const auto before = w.values();
    // 1.4 is a share of the pot's height, so the finger is well past the top key at 14/15.
    // nearestKeyIndex alone would still answer 14 here, as it does for 5.0, so the refusal has to
    // come from the controller.
    const float y = w.heightOf(1.4f);
    w.press({0.3f, y, 0.0f});
    w.h.frame();
    for (int i = 1; i <= 10; ++i) {
        // Ten sideways steps of 0.03 make a 0.3 stroke. On the pot a stroke like this would edit
        // the wall; with no key selected only the wear and the price may react.
        w.move({0.3f + 0.03f * i, y, 0.0f});
        w.h.frame();
    }
    EXPECT_EQ(w.touch().selectedIndex, -1);
    EXPECT_EQ(w.values(), before);
    EXPECT_LT(w.touch().currentDeformed, 100.0f);
    EXPECT_GT(w.touch().estimatedPrice, 0.0f);
}

TEST(TouchShaping, TheFirstMovesDecideBetweenHeightAndWall) {
    struct Case {
        float degreesFromUp;
        bool height;
    };
    // Angles are measured from straight up, and the pairs bracket the border: 25 degrees is still
    // a height edit and 35 already a wall edit, mirrored below at 155 and 145. The last case, -90,
    // shows that the left side counts like the right.
    const Case cases[] = {{0, true},   {180, true}, {25, true},   {155, true},
                          {35, false}, {90, false}, {145, false}, {-90, false}};
    for (const Case& c : cases) {
        // A fresh wheel for each angle, because scalingMode outlives a stroke and would carry one
        // case's answer into the next.
        WheelFixture w;
        const Vec3 from{0.3f, w.heightOf(0.4f), 0.0f};
        const float a = glm::radians(c.degreesFromUp);
        w.press(from);
        w.h.frame();
        // Sine goes to x and cosine to y because 0 degrees is up: 25 degrees gives a step of about
        // (0.042, 0.091). The length of 0.1 is short enough to stay in the deciding phase.
        w.move(from + 0.1f * Vec3{std::sin(a), std::cos(a), 0.0f});
        w.h.frame();
        EXPECT_EQ(w.touch().scalingMode, c.height) << c.degreesFromUp << " degrees from up";
        EXPECT_NEAR(glm::distance(w.touch().previousPosition, from), 0.0f, 1e-4f)
            << "the deciding phase keeps the stroke's first point";
    }
}

TEST(TouchShaping, AHeightEditCountsTheMovementOfTheDecidingPhaseToo) {
    WheelFixture w;
    w.setHeightFactor(0.3f);
    const Vec3 from{0.0f, w.heightOf(0.5f), 0.0f};
    w.press(from);
    w.h.frame();
    for (int i = 1; i <= 6; ++i) {  // 0.12 s of moves, 0.04 up each
        w.move(from + Vec3{0.0f, 0.04f * i, 0.0f});
        w.h.frame();
    }
    EXPECT_TRUE(w.touch().scalingMode);
    // The six moves add up to 0.24 and a unit of movement is worth 1/25 of height factor, so 0.3
    // becomes 0.3096. If the deciding frames' movement were dropped, the result would fall short
    // by more than the tolerance.
    EXPECT_NEAR(w.touch().heightFactor(), 0.3f + 0.24f / 25.0f, 2e-4f);
    // 2 coins a second of editing; the deciding frames earn nothing.
    EXPECT_GT(w.touch().estimatedPrice, 0.0f);
    // The ceiling is two frames of 0.02 s at 2 coins a second, 0.08 in all, so at most two of the
    // six moves may earn.
    EXPECT_LE(w.touch().estimatedPrice, 2.0f * 0.02f * 2 + 1e-6f);
    // Wear follows the distance moved and not the time spent editing, so the full 0.24 is charged,
    // the deciding frames included.
    EXPECT_NEAR(w.touch().currentDeformed, 100.0f - kLumpWearPerUnit * 0.24f, 0.1f);

    // Height edits stay within the limits.
    for (const float start : {0.49f, 0.11f}) {
        // The finger is still down and the mode is still height; only the factor is replaced, to
        // start just inside a limit.
        w.setHeightFactor(start);
        // Continuing from where the finger is now avoids a jump that would count as movement of
        // its own.
        const Vec3 at = w.touch().currentPosition;
        const float way = start > 0.3f ? 1.0f : -1.0f;
        for (int i = 1; i <= 10; ++i) {
            // Ten steps of 0.04 are worth 0.4 / 25 = 0.016, more than the 0.01 left to the limit.
            // Unclamped, 0.49 would end at 0.506 and 0.11 at 0.094.
            w.move(at + Vec3{0.0f, 0.04f * way * i, 0.0f});
            w.h.frame();
        }
        EXPECT_FLOAT_EQ(w.touch().heightFactor(), start > 0.3f ? 0.5f : 0.1f);
    }
}

// A finger far off any screen, or at no number at all (a float holds a
// script's 1e300 as infinity, and a drag between two infinities passes
// through NaN), leaves every value a save keeps a number within its range,
// so the loader never refuses the game's own record.
TEST(TouchShaping, AFingerOffEveryScreenLeavesWhatASaveKeepsInRange) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The last pair is finite but close to the largest float: going from 3e38 to -3e38 is a
    // difference of 6e38, which overflows to infinity. It reaches the bad arithmetic from ordinary
    // numbers.
    const Vec2 far[] = {{inf, inf}, {-inf, -inf}, {nan, nan}, {3e38f, -3e38f}};
    for (const bool height : {true, false}) {
        for (const Vec2 p : far) {
            SCOPED_TRACE(std::to_string(p.x) + (height ? ", shaping the height" : ", the wall"));
            WheelFixture w;
            w.setHeightFactor(0.3f);
            const Vec3 from{0.3f, w.heightOf(0.4f), 0.0f};
            w.press(from);
            w.h.frame();
            // A normal step of 0.1 settles the mode first, so that the extreme points meet the
            // height path in one round and the wall path in the other.
            w.move(from + (height ? Vec3{0.0f, 0.1f, 0.0f} : Vec3{0.1f, 0.0f, 0.0f}));
            w.h.frame();
            ASSERT_EQ(w.touch().scalingMode, height);
            // Going to the far point, to its opposite and back makes the differences between
            // frames extreme too, not just the positions.
            for (const Vec2 at : {p, -p, p}) {
                // h.move takes a screen position as it is, while the fixture's own move takes a
                // point in the world; the extreme values have to enter as raw input.
                w.h.move(at);
                w.h.frame();
            }
            w.release();
            w.h.frame();
            const TouchControl& touch = w.touch();
            EXPECT_TRUE(std::isfinite(touch.currentDeformed));
            // What a save keeps as the lump.
            const float lump = touch.potteryMesh->GetBlendShapeWeight(0);
            // A comparison with NaN is false, so these range checks also fail when the weight or
            // the height is not a number.
            EXPECT_GE(lump, 0.0f);
            EXPECT_LE(lump, 100.0f);
            EXPECT_GE(touch.heightFactor(), touch.scalingLimits.x);
            EXPECT_LE(touch.heightFactor(), touch.scalingLimits.y);
            for (const float value : w.values()) EXPECT_TRUE(std::isfinite(value)) << value;
        }
    }
}

TEST(TouchShaping, AStrokeThatStartsFarKeepsThePreviousStrokesMode) {
    WheelFixture w;
    w.setHeightFactor(0.4f);
    const Vec3 from{0.3f, w.heightOf(0.5f), 0.0f};
    w.press(from);
    w.h.frame();
    w.move(from + Vec3{0.0f, 0.1f, 0.0f});  // decided: height
    w.h.frame();
    w.release();
    w.h.frame();
    ASSERT_TRUE(w.touch().scalingMode);

    // Taken after the height stroke, so any later difference comes from the second stroke alone.
    const auto before = w.values();
    w.press(from);
    w.h.frame();
    EXPECT_TRUE(w.touch().scalingMode) << "a new touch does not reset the mode";
    // The sideways step of 0.6 would be a clear wall edit if the direction were judged. Being past
    // the deciding reach in its first move, it is never judged and the mode left by the earlier
    // stroke applies.
    w.move(from + Vec3{0.6f, 0.0f, 0.0f});  // sideways, beyond the deciding reach at once
    w.h.frame();
    EXPECT_TRUE(w.touch().scalingMode);
    EXPECT_EQ(w.values(), before) << "a height edit, not a wall edit";
}

TEST(TouchShaping, CrossingTheMiddleMovesTheAnchorAndThisFrameKeepsTheOldReach) {
    WheelFixture w;
    w.setHeightFactor(0.4f);
    const float y = w.heightOf(0.5f);
    w.press({-0.3f, y, 0.0f});
    w.h.frame();
    EXPECT_FALSE(w.touch().oppositeDeforming);
    // Read after the press and before the crossing, so the comparison below covers exactly the
    // frame in which the side changes.
    const float price = w.touch().estimatedPrice;
    w.move({0.3f, y, 0.0f});  // 0.6 across: no deciding, a wall stroke
    w.h.frame();
    EXPECT_TRUE(w.touch().oppositeDeforming);
    // The anchor jumps to the finger's new place in the crossing frame, so from here on reach is
    // measured on the new side.
    EXPECT_EQ(w.touch().initTouchPosition, w.touch().currentPosition);
    EXPECT_EQ(w.touch().estimatedPrice, price) << "the total before the switch is out of reach";
    // previousPosition still holds the press point after this frame, unlike the anchor. The wear
    // checked next is that of the whole way from -0.3 to 0.3.
    EXPECT_NEAR(w.touch().previousPosition.x, -0.3f, 1e-3f);
    EXPECT_NEAR(w.touch().currentDeformed, 100.0f - kLumpWearPerUnit * 0.6f, 0.2f);
}

TEST(TouchShaping, OutwardIsTowardTheEdgeOfTheScreenOnEachSide) {
    // The side multiplies both the starting x and each step, so the same outward stroke is played
    // to the right and mirrored to the left and must give equal results.
    for (const float side : {1.0f, -1.0f}) {
        WheelFixture w;
        w.setHeightFactor(0.4f);
        w.setShape(WheelFixture::evenKeys(15, 0.75f));
        // 0.47 of the height lies next to key 7 at 7/15 = 0.467. A key in the middle is needed
        // because the checks reach two keys to either side of it.
        const Vec3 from{0.25f * side, w.heightOf(0.47f), 0.0f};
        w.press(from);
        w.h.frame();
        for (int i = 1; i <= 10; ++i) {  // outward, 0.02 a frame
            w.move(from + Vec3{0.02f * side * i, 0.0f, 0.0f});
            w.h.frame();
        }
        const int k = w.touch().selectedIndex;
        // An ASSERT, because k is used below as an index with offsets from -2 to 2; a selection of
        // -1 would read outside the curve.
        ASSERT_EQ(k, 7);
        // The whole 0.2 counts (the deciding frames' movement comes with the first
        // edit), at 50 x 0.02 per unit; the keys beside it follow with their shares.
        const float moved = 0.2f * 50 * 0.02f;
        EXPECT_NEAR(w.shape()[k].value, 0.75f + moved, 1e-3f) << "side " << side;
        for (const int away : {-2, -1, 1, 2})
            EXPECT_NEAR(
                w.shape()[k + away].value,
                0.75f + moved * (std::abs(away) == 1 ? kNeighbourShare : kSecondNeighbourShare),
                1e-3f)
                << "side " << side << ", " << away << " from the key shaped";
        // Exact equality is meant here: keys more than two away must not be written at all, not
        // merely end up close to 0.75.
        for (int other = 0; other < 15; ++other)
            if (std::abs(other - k) > 2) {
                EXPECT_EQ(w.shape()[other].value, 0.75f);
            }
        // The slope of an inner key comes from its two neighbours. Keys 6 and 8 received the same
        // share, so their difference is 0, while key 6 lies between a lower key 5 and a higher key
        // 7 and must rise.
        EXPECT_EQ(w.shape()[k].inTangent, 0.0f) << "a peak between equal neighbours is flat";
        EXPECT_GT(w.shape()[k - 1].outTangent, 0.0f) << "the tangent rule ran";
    }
}

TEST(TouchControlParts, SetMeshRecordsThePartShownBefore) {
    WheelFixture w;
    TouchControl& t = w.touch();
    t.estimatedPrice = 12.0f;
    const auto part = [](int id) {
        PotteryPartInfo p;
        p.id = id;
        return p;
    };
    // Called without the second argument, SetMesh records an undo step like the calls that pass
    // true: this call yields steps[0], holding part 0 that was shown until then.
    t.SetMesh(part(3));
    t.SetMesh(part(1), true);
    // Hiding the parts by hand makes the state in which there is no earlier part to name, which is
    // recorded as -1.
    for (auto* p : w.rig.parts) p->object().setActive(false);
    t.SetMesh(part(2), true);
    // Passing false changes the part without a step, which is why four calls leave three steps.
    t.SetMesh(part(0), false);
    // A reference to the painter's live list, so the size check after the refused parts sees the
    // current number of steps.
    const auto& steps = w.painter().undoSteps;
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].meshId, 0);
    EXPECT_EQ(steps[1].meshId, 3);
    EXPECT_EQ(steps[2].meshId, -1) << "nothing was shown";
    for (const auto& s : steps) EXPECT_EQ(s.type, CustomizationQueue::kPartChange);
    EXPECT_EQ(t.estimatedPrice, 12.0f);
    EXPECT_EQ(t.partID, 0);

    // A part that is not on the wheel is refused before anything changes.
    for (int bad : {-1, 4}) {
        t.SetMesh(part(bad));
        EXPECT_EQ(t.partID, 0);
        EXPECT_TRUE(shown(w.rig.parts[0]));
        EXPECT_EQ(steps.size(), 3u);
    }
    EXPECT_TRUE(w.h.log().contains("Part 4 is not one of the wheel's 4 part meshes"));
}

TEST(TouchControlShape, EvenlySpacedKeysAndTooFewRefused) {
    WheelFixture w;
    w.touch().FixCurveAnimationPoints();
    ASSERT_EQ(w.shape().keyCount(), 15);
    // The expected time is written as i * (1/15) because the keys are compared exactly; i / 15 can
    // round differently in the last bit, so the check on key 14 allows for rounding.
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(w.shape()[i], (Keyframe{i * (1.0f / 15.0f), 0.75f, 0, 0}));
    EXPECT_FLOAT_EQ(w.shape()[14].time, 14.0f / 15.0f);
    // Fewer than two points leave the earlier curve in place, so the count stays 15 instead of
    // following n.
    for (int n : {1, 0, -3}) {
        w.touch().numberOfControlPoints = n;
        w.touch().FixCurveAnimationPoints();
        EXPECT_EQ(w.shape().keyCount(), 15) << n;
    }
    EXPECT_TRUE(w.h.log().contains("at least 2 keys"));
}

// A saved pot: its layers as the library writes them (PNG in Base64), of the
// rows its height gives them.
PotteryPoints savedPot(WheelFixture& w, size_t points) {
    PotteryPoints record;
    record.name = "Jar";
    record.id = "3";
    // The values climb from 0.5 to 0.85 in steps of 0.05 and start again every eight points, so
    // neighbouring keys differ and a shifted index would show. The caller must ask for at least 7
    // points, since index 6 is overwritten below.
    for (size_t i = 0; i < points; ++i)
        record.points.push_back(0.5f + 0.05f * static_cast<float>(i % 8));
    record.points[6] = 1.2f;  // at or within 0.1 of the upper limit: flat
    // Its layers have the rows the painter gives a pot of its height (0.35).
    Transform& scaling = w.rig.scaling->transform();
    // The painter's layer height depends on the wheel's scale, so the pot's height is set just
    // long enough to ask for it. Putting the old scale back keeps the wheel untouched until
    // LoadPottery runs; otherwise the tests could not tell whether the load set the height.
    const Vec3 was = scaling.localScale();
    scaling.setLocalScale({was.x, 0.35f, was.z});
    Texture layer(512, w.painter().layerHeight());
    scaling.setLocalScale(was);
    layer.fill(Color32{0, 0, 0, 0});
    // One marked pixel on a transparent layer, red for the pattern and blue for the colouring. The
    // same texture serves for both, and the two colours would expose swapped layers.
    layer.setPixel(3, 7, Color32{200, 10, 10, 255});
    record.patternImage = base64::encode(png::encode(layer.toImage()).value());
    layer.setPixel(3, 7, Color32{10, 10, 200, 255});
    record.coloringImage = base64::encode(png::encode(layer.toImage()).value());
    record.scaling = 0.35f;
    record.partShape.id = 2;
    record.deformedPertancage = 40.0f;
    return record;
}

TEST(TouchControlLoad, PutsTheSavedPotOnTheWheelFiredAndKeepsCurvesShared) {
    WheelFixture w;
    TouchControl& t = w.touch();
    t.StartEditing(true);  // the part meshes now share the shape curve
    w.h.frame();
    // The bare address is kept to compare identity: loading must change the keys inside this
    // curve, not replace it, or the parts would go on reading an old one.
    const KeyedCurve* shared = t.shapeCurve().get();
    ASSERT_EQ(w.rig.parts[2]->Refinecurve.get(), shared);
    auto keys = w.shape().keys();
    // A slope the tangent rule would hardly produce, so finding it after the load proves that the
    // end keys were skipped.
    keys[0].outTangent = keys[0].inTangent = 0.7f;
    w.setShape(keys);
    // Width and height differ from the record and from each other: after the load only y may
    // become 0.35, with x and z still 1.1.
    w.rig.scaling->transform().setLocalScale({1.1f, 0.9f, 1.1f});
    t.currentDeformed = 55.0f;

    t.LoadPottery(savedPot(w, 16));  // one point more than keys: ignored

    EXPECT_TRUE(t.IsLoadedFromLibrary());
    EXPECT_EQ(w.rig.rotate->rotationSpeed, 5.0f);
    EXPECT_EQ(w.painter().create->getPixel(3, 7), (Color32{200, 10, 10, 255}));
    EXPECT_EQ(w.painter().coloring->getPixel(3, 7), (Color32{10, 10, 200, 255}));
    EXPECT_FALSE(w.h.log().contains("resized")) << "layers of the painter's own size";
    EXPECT_EQ(w.rig.scaling->transform().localScale(), Vec3(1.1f, 0.35f, 1.1f));
    const PotteryPoints record = savedPot(w, 16);
    for (int k = 0; k < 15; ++k) EXPECT_EQ(w.shape()[k].value, record.points[k]) << k;
    EXPECT_EQ(w.shape()[6].inTangent, 0.0f) << "1.2 is within 0.1 of the upper limit";
    // Worked through: points 4 and 2 are 0.7 and 0.6, two key spacings apart, so the slope is 0.1
    // / (2/15) = 0.75.
    EXPECT_FLOAT_EQ(w.shape()[3].inTangent, (record.points[4] - record.points[2]) / (2.0f / 15.0f));
    EXPECT_EQ(w.shape()[0].outTangent, 0.7f) << "the end keys keep their tangents";
    for (FlareDeformer* part : w.rig.parts) EXPECT_EQ(part->Refinecurve.get(), shared);
    EXPECT_TRUE(shown(w.rig.parts[2]));
    EXPECT_TRUE(w.painter().undoSteps.empty()) << "a loaded pot starts with nothing to undo";
    // The record's 40 goes to the mesh weight only; the controller's own count keeps the 55 set
    // above.
    EXPECT_EQ(w.rig.baseBody->GetBlendShapeWeight(0), 40.0f);
    EXPECT_EQ(t.currentDeformed, 55.0f);
    EXPECT_EQ(w.rig.baseBody->material->GetTexture("_MainTex"), t.firedTexture);
}

TEST(TouchControlLoad, ARecordThatCannotBeAppliedIsRefusedBeforeAnythingChanges) {
    struct Case {
        const char* what;
        size_t points;
        int part;
        float scaling;
        const char* warning;
    };
    // Each record is wrong in one respect only, so the warning can be tied to that check.
    const Case cases[] = {
        {"too few points", 14, 2, 0.35f, "has 14 shape points for the shape curve's 15 keys"},
        {"a part beyond the wheel's", 15, 7, 0.35f, "names part 7 of 4"},
        {"a part below 0", 15, -1, 0.35f, "names part -1 of 4"},
        {"no height", 15, 2, 0.0f, "not a usable number"},
        {"a height that is not a number", 15, 2, std::nanf(""), "not a usable number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WheelFixture w;
        const auto values = w.values();
        const float height = w.touch().heightFactor();
        PotteryPoints record = savedPot(w, c.points);
        record.partShape.id = c.part;
        record.scaling = c.scaling;
        w.touch().LoadPottery(record);
        EXPECT_TRUE(w.h.log().contains(c.warning));
        EXPECT_FALSE(w.touch().IsLoadedFromLibrary());
        EXPECT_EQ(w.values(), values);
        EXPECT_EQ(w.touch().heightFactor(), height);
        EXPECT_EQ(w.touch().partID, 0);
        // 5 is the speed a successful load gives the wheel, so any other value shows that the load
        // stopped before that step.
        EXPECT_NE(w.rig.rotate->rotationSpeed, 5.0f);
    }
}

// The reset leads from the pot as it was to the fresh pot the scene began with
// (height factor 0.27, the authored opening curve) while the lump grows from
// the weight it had. (It used to go to height 1 and every value to the upper
// limit, with the lump growing from none: a tall bare cylinder on the way.)
TEST(TouchControlReset, FramesComputeThenWaitThenApplyAndEndWithoutSnapping) {
    WheelFixture w;
    TouchControl& t = w.touch();
    const std::vector<float> fresh = content::freshShapeValues();
    // Height, wall, lump and speed all start away from where the reset leads, so that progress is
    // visible in each of them.
    w.setHeightFactor(0.5f);
    w.setShape(WheelFixture::evenKeys(15, 0.75f));
    w.rig.baseBody->SetBlendShapeWeight(0, 20.0f);
    w.rig.rotate->rotationSpeed = 100.0f;
    t.estimatedPrice = 30.0f;
    t.currentDeformed = 10.0f;
    t.loadedPottery = true;
    int calls = 0;
    Hook<> done;
    done.add([&] { ++calls; });
    t.ResetPottery(done);
    EXPECT_FALSE(t.loadedPottery);
    EXPECT_FALSE(w.painter().object().activeSelf());
    EXPECT_NE(w.rig.parts[1]->Refinecurve, t.shapeCurve()) << "parts get flat curves of their own";

    const float h0 = 0.5f, freshHeight = content::kFreshHeightFactor;
    // Plain linear blending: d = 0 gives the starting value and d = 1 the target.
    auto towards = [](float from, float to, float d) { return from + (to - from) * d; };
    // Frame by frame (0.1 s): the height and lump of the next d, the keys and the
    // speed of the d before the wait.
    struct Step {
        float next, before, speed;
    };
    // A frame of 0.1 s adds 0.2 to d. In frame 2 the height is 0.5 + (0.27 - 0.5) x 0.4 = 0.408
    // and the lump 52, while the keys still use d = 0.2. The speed gains 233 at twice the pace of
    // d, so it is full from d = 0.5 on. The last row repeats 0.8: the final frame applies the
    // waiting keys and no step to 1 follows.
    const Step steps[] = {{0.2f, 0.0f, 100.0f},
                          {0.4f, 0.2f, 100 + 233 * 0.4f},
                          {0.6f, 0.4f, 100 + 233 * 0.8f},
                          {0.8f, 0.6f, 333},
                          {0.8f, 0.8f, 333}};
    EXPECT_EQ(t.heightFactor(), 0.5f);
    EXPECT_EQ(w.rig.baseBody->GetBlendShapeWeight(0), 20.0f) << "the lump grows from its weight";
    EXPECT_EQ(w.shape()[3].value, 0.75f) << "the keys wait for the next frame";
    for (size_t f = 0; f < std::size(steps); ++f) {
        w.h.frame(0.1f);
        SCOPED_TRACE("frame " + std::to_string(f + 1));
        EXPECT_NEAR(t.heightFactor(), towards(h0, freshHeight, steps[f].next), 1e-5f);
        EXPECT_NEAR(w.rig.baseBody->GetBlendShapeWeight(0), towards(20, 100, steps[f].next), 1e-3f);
        // Both end keys and one inner key, since the targets differ from key to key.
        for (const int k : {0, 3, 14})
            EXPECT_NEAR(w.shape()[k].value, towards(0.75f, fresh[k], steps[f].before), 1e-5f) << k;
        EXPECT_NEAR(w.rig.rotate->rotationSpeed, steps[f].speed, 1e-3f);
        // The callback belongs to the fifth frame, the one in which the keys catch up; earlier it
        // must not have run.
        EXPECT_EQ(calls, f + 1 == std::size(steps) ? 1 : 0);
    }
    EXPECT_EQ(t.estimatedPrice, 0.0f);
    // The count is set to 100 outright, although the mesh weight stopped at 20 + 80 x 0.8 = 84.
    EXPECT_EQ(t.currentDeformed, 100.0f);
    EXPECT_EQ(w.rig.scaling->transform().localScale().x, 1.0f);
    // Further frames show that the finished sequence does not call back a second time.
    w.h.frames(3, 0.1f);
    EXPECT_EQ(calls, 1);

    // Without a callback it completes all the same; a fresh lump stays as it is.
    w.setHeightFactor(freshHeight);
    w.setShape(WheelFixture::evenKeys(15, 0.75f));
    auto keys = w.shape().keys();
    for (size_t k = 0; k < keys.size(); ++k) keys[k].value = fresh[k];
    w.setShape(keys);
    w.rig.baseBody->SetBlendShapeWeight(0, 100.0f);
    t.ResetPottery();
    for (int f = 0; f < 6; ++f) {
        w.h.frame(0.1f);
        EXPECT_FLOAT_EQ(t.heightFactor(), freshHeight);
        EXPECT_FLOAT_EQ(w.rig.baseBody->GetBlendShapeWeight(0), 100.0f);
        for (size_t k = 0; k < keys.size(); ++k)
            ASSERT_NEAR(w.shape()[static_cast<int>(k)].value, fresh[k], 1e-6f);
    }
    EXPECT_EQ(t.currentDeformed, 100.0f);
}

TEST(TouchControlMorph, TakesThePresetsValuesKeyByKeyAndRefusesFewerKeys) {
    WheelFixture w;
    TouchControl& t = w.touch();
    w.setHeightFactor(0.5f);
    w.setShape(WheelFixture::evenKeys(15, 0.75f));
    w.rig.baseBody->SetBlendShapeWeight(0, 60.0f);
    std::vector<Keyframe> preset;
    // The key times are deliberately odd, 0.3, 1.3 and so on: only the values may be taken over.
    // The sixteenth key has no counterpart on the wheel and is left out.
    for (int i = 0; i < 16; ++i) preset.push_back({0.3f + i, 0.5f + 0.02f * i, 5, 5});  // 16 keys
    const SequenceHandle morph = t.ResetPotteryToInit(KeyedCurve(preset), 0.3f);
    ASSERT_TRUE(t.isRunning(morph));
    w.h.frames(5, 0.1f);
    EXPECT_FALSE(t.isRunning(morph));
    // The count drops to 0 at the end while the mesh still shows a weight of 12; the two meet
    // again when shaping next writes the weight.
    EXPECT_EQ(t.currentDeformed, 0.0f);
    EXPECT_NEAR(w.rig.baseBody->GetBlendShapeWeight(0), 60.0f * 0.2f, 1e-3f) << "no snap to 0";
    EXPECT_NEAR(t.heightFactor(), 0.5f + (0.3f - 0.5f) * 0.8f, 1e-5f);
    for (int k = 0; k < 15; ++k) {
        // Key 0, for example, goes from 0.75 towards 0.5 and stops at 0.8 of the way, at 0.55.
        EXPECT_NEAR(w.shape()[k].value, 0.75f + (preset[k].value - 0.75f) * 0.8f, 1e-5f) << k;
        EXPECT_FLOAT_EQ(w.shape()[k].time, k / 15.0f) << "times stay";
    }

    // The next shaping frame shows no lump at all.
    const Vec3 from{0.3f, w.heightOf(0.5f), 0.0f};
    w.press(from);
    w.h.frame();
    w.move(from + Vec3{0.0f, 0.7f, 0.0f});
    w.h.frame();
    EXPECT_EQ(w.rig.baseBody->GetBlendShapeWeight(0), 0.0f);
    w.release();
    w.h.frame();

    const auto before = w.values();
    // Fourteen keys cannot supply the wheel's fifteen. acceptsPreset gives the answer in advance;
    // ResetPotteryToInit refuses by itself too and returns an empty handle.
    EXPECT_FALSE(
        t.acceptsPreset(KeyedCurve(std::vector<Keyframe>(preset.begin(), preset.begin() + 14))));
    const SequenceHandle refused = t.ResetPotteryToInit(
        KeyedCurve(std::vector<Keyframe>(preset.begin(), preset.begin() + 14)), 0.3f);
    EXPECT_FALSE(refused);
    // One frame more than a morph of this length needs, so a sequence started in spite of the
    // refusal would show in the values.
    w.h.frames(6, 0.1f);
    EXPECT_EQ(w.values(), before);
    EXPECT_TRUE(w.h.log().contains("A preset shape of 14 keys cannot be morphed"));
}

TEST(TouchControlDecorating, PartsShareTheThrownShapeWhileDecorated) {
    WheelFixture w;
    TouchControl& t = w.touch();
    // An even wall at 0.5 makes the expected radius simple: half of the modelled one wherever the
    // curve is even.
    w.setShape(WheelFixture::evenKeys(15, 0.5f));
    t.StartEditing(false);
    EXPECT_FALSE(t.enabled());
    EXPECT_TRUE(w.painter().object().activeSelf());
    for (int i = 1; i < 4; ++i) EXPECT_EQ(w.rig.parts[i]->Refinecurve, t.shapeCurve());
    // Deformed once though hidden: a vertex halfway up the wall is at half the radius.
    const auto& body = *w.rig.parts[2]->deformingMesh;
    // The undeformed vertices stay available beside the deforming mesh, so the two can be compared
    // at the same index.
    const auto& modelled = w.rig.parts[2]->originalVertices;
    const size_t v = modelled.size() / 3;
    EXPECT_NEAR(body.vertices()[v].x, 0.5f * modelled[v].x, 1e-4f);
    EXPECT_FALSE(w.painter().enabled());
    w.h.frame();
    EXPECT_TRUE(w.painter().enabled()) << "the painter starts a frame later";

    t.StopEditing();
    EXPECT_FALSE(t.enabled());
    EXPECT_FALSE(w.painter().object().activeSelf());
}

TEST(TouchControlSurfaces, RawAndFiredClay) {
    WheelFixture w;
    TouchControl& t = w.touch();
    // One reference serves both cases, so the surface must be changed on this material, not by
    // swapping in another.
    const Material& m = *w.rig.baseBody->material;
    struct Case {
        bool fired;
        Texture *main, *bump;
        float gloss, metal;
        Vec2 scale;
    };
    // Fired comes first because start-up already shows raw clay: the first case has to change
    // something, and the second has to undo every property of it, the texture scale included.
    const Case cases[] = {{true, t.firedTexture, t.normalMapFired, 0.2f, 0.4f, {1, 1}},
                          {false, t.unFiredTexture, t.unFiredN, 0.5f, 0.0f, {1, 2}}};
    for (const Case& c : cases) {
        if (c.fired)
            t.SetFiredtexture();
        else
            t.SetunFiredtexture();
        EXPECT_EQ(m.GetTexture("_MainTex"), c.main);
        EXPECT_EQ(m.GetTexture("_BumpMap"), c.bump);
        EXPECT_EQ(m.GetFloat("_Glossiness"), c.gloss);
        EXPECT_EQ(m.GetFloat("_Metallic"), c.metal);
        EXPECT_EQ(m.GetTextureScale("_MainTex"), c.scale);
        EXPECT_EQ(m.GetTextureScale("_BumpMap"), c.scale);
    }
}

TEST(TouchControlChoices, ColourPatternAndEraserReachThePainter) {
    WheelFixture w;
    TouchControl& t = w.touch();
    w.h.frame();
    PotteryColorInfo colour;
    colour.color = Color{0.2f, 0.4f, 0.6f, 1.0f};
    colour.identifier = "blue";
    t.SetColor(colour);
    EXPECT_TRUE(w.painter().isColoring);
    EXPECT_EQ(w.painter().tintingColor, colour.color);
    t.SetEraser();
    EXPECT_TRUE(w.painter().isColoring) << "the eraser keeps the mode";
    EXPECT_EQ(w.painter().selectedId, "blue");
    // Erasing is painting with the eraser's texture and a tint of zero, which is why the mode and
    // the chosen id can remain those of the colour.
    EXPECT_EQ(w.painter().tintingColor, (Color{0, 0, 0, 0}));
    EXPECT_EQ(w.painter().toMultiple.get(), t.eraser.get());
    PotteryPatternInfo pattern;
    // The texture lives on the stack and the handle is made from its address, so the check below
    // can compare addresses. It has to stay alive as long as the painter may use it.
    Texture stripes(64, 16);
    pattern.pattern = Handle<Texture>(&stripes);
    pattern.identifier = "stripes~A~0";
    t.SetPattern(pattern);
    EXPECT_FALSE(w.painter().isColoring);
    EXPECT_EQ(w.painter().toMultiple.get(), &stripes);
    EXPECT_EQ(w.painter().selectedId, "stripes~A~0");
}

TEST(TouchControlQuit, EveryPartIsLeftAsModelled) {
    WheelFixture w;
    w.setShape(WheelFixture::evenKeys(15, 0.5f));
    // The frame gives the new shape a chance to reach the mesh before quitting, so there is a
    // deformation to take back.
    w.h.frame();
    w.h.runtime().quit();
    const FlareDeformer& base = *w.rig.parts[0];
    EXPECT_NEAR(base.deformingMesh->vertices()[500].x, base.originalVertices[500].x, 1e-4f);
}

TEST(Turntable, DraggingThePotTurnsItOnlyWhenAllowed) {
    WheelFixture w;
    // The controller would otherwise read the same finger and shape the pot while it is being
    // turned.
    w.touch().setEnabled(false);
    Rotate& wheel = *w.rig.rotate;
    const Vec2 pot = w.screenOf({0.0f, w.heightOf(0.2f), -0.3f});
    struct Case {
        bool userInput;
        float speed, turned;
    };
    // 50 pixels to the right in a frame of 0.02 s: 50 x -10 x 0.02 degrees.
    const Case cases[] = {{true, 0.0f, -10.0f}, {false, 0.0f, 0.0f}, {false, 100.0f, 2.0f * 3}};
    for (const Case& c : cases) {
        wheel.UserInput = c.userInput;
        wheel.rotationSpeed = c.speed;
        // Back to no rotation, as the three cases share one wheel and the turn is read as an
        // absolute angle.
        w.rig.pottery->transform().setLocalRotation(Quat{1, 0, 0, 0});
        w.h.press(pot);
        w.h.frame();
        w.h.move(pot + Vec2{50.0f, 0.0f});
        w.h.frame();
        w.h.release();
        w.h.frame();
        const Quat q = w.rig.pottery->transform().localRotation();
        // The turn about +y, in degrees (0 speed: only the drag).
        const float degrees = glm::degrees(2.0f * std::atan2(q.y, q.w));
        EXPECT_NEAR(degrees, c.turned, 1e-3f)
            << "user input " << c.userInput << ", speed " << c.speed;
    }
}

}  // namespace
}  // namespace clay
