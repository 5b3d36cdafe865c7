/*
 * Evaluates curves made of keys, each with a time, a value, an incoming and an outgoing tangent,
 * and compares them with values worked out by hand. Between keys the curve is a cubic; outside
 * them it holds the nearest end value. Editing tests check that keys stay sorted by time without
 * duplicates, and the last tests cover infinite and NaN times.
 */
#include "platform/core/keyed_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/log.h"

namespace clay {
namespace {

TEST(KeyedCurve, HermiteBetweenKeysScalesTangentsByTheGap) {
    // Keys 2 apart: p0 = 1, m0 = out 0.5 * 2, p1 = 3, m1 = in -1 * 2.
    KeyedCurve curve({{1.0f, 1.0f, 0.0f, 0.5f}, {3.0f, 3.0f, -1.0f, 0.0f}});
    struct Case {
        float t, expected;
    };
    // h(s) = (2s^3-3s^2+1) 1 + (s^3-2s^2+s) 1 + (-2s^3+3s^2) 3 + (s^3-s^2) (-2)
    const Case cases[] = {
        {1.0f, 1.0f},
        {1.5f, 0.84375f * 1 + 0.140625f * 1 + 0.15625f * 3 + (-0.046875f) * -2},
        {2.0f, 0.5f + 0.125f + 1.5f + 0.25f},
        {2.5f, 0.15625f + 0.046875f + 0.84375f * 3 + (-0.140625f) * -2},
        {3.0f, 3.0f},
    };
    // At t = 1.5, s is 0.25 and the four terms add up to 0.84375 + 0.140625 + 0.46875 + 0.09375 =
    // 1.546875.
    for (const auto& c : cases)
        EXPECT_NEAR(curve.evaluate(c.t), c.expected, 1e-5f) << "t = " << c.t;
}

TEST(KeyedCurve, HoldsTheEndValuesOutsideTheKeys) {
    // The tangents are steep on purpose: continuing the first one to t = -10 would give 2 - 50 =
    // -48 instead of 2.
    KeyedCurve curve({{0.0f, 2.0f, 5.0f, 5.0f}, {1.0f, 4.0f, 5.0f, 5.0f}});
    EXPECT_EQ(curve.evaluate(-10.0f), 2.0f);
    EXPECT_EQ(curve.evaluate(7.0f), 4.0f);
    EXPECT_FLOAT_EQ(curve.length(), 1.0f);
}

TEST(KeyedCurve, EmptySingleAndFlatCurves) {
    EXPECT_EQ(KeyedCurve().evaluate(0.3f), 0.0f);
    EXPECT_EQ(KeyedCurve().length(), 0.0f);
    EXPECT_EQ(KeyedCurve({{0.5f, 7.0f, 1.0f, 1.0f}}).evaluate(0.1f), 7.0f);
    KeyedCurve flat({{0.0f, 1.0f, 0, 0}, {0.5f, 1.0f, 0, 0}, {1.0f, 1.0f, 0, 0}});
    for (float t = 0.0f; t <= 1.0f; t += 0.05f) EXPECT_FLOAT_EQ(flat.evaluate(t), 1.0f);
    // An infinite tangent makes a step.
    KeyedCurve stepped(
        {{0.0f, 1.0f, 0, std::numeric_limits<float>::infinity()}, {1.0f, 5.0f, 0, 0}});
    // Putting an infinite tangent into the cubic would give no finite value, so the segment holds
    // its left key's value instead.
    EXPECT_EQ(stepped.evaluate(0.99f), 1.0f);
}

TEST(KeyedCurve, KeysStayOrderedAndUnique) {
    KeyedCurve curve;
    EXPECT_EQ(curve.addKey(1.0f, 10.0f), 0);
    // addKey returns the index where the key landed. Time 0 goes in front of time 1, so the answer
    // is 0 again; a time already taken gives -1 and keeps the old value.
    EXPECT_EQ(curve.addKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.addKey(0.5f, 5.0f), 1);
    EXPECT_EQ(curve.addKey(0.5f, 6.0f), -1);
    ASSERT_EQ(curve.keyCount(), 3);
    EXPECT_EQ(curve[1].value, 5.0f);
    curve.removeKey(1);
    curve.removeKey(9);  // out of range: ignored
    EXPECT_EQ(curve.keyCount(), 2);
    auto keys = curve.keys();
    keys[1].value = 20.0f;
    EXPECT_EQ(curve[1].value, 10.0f) << "the returned keys are a copy until handed back";
    curve.setKeys(keys);
    // Time 2 lies past the last key, so this reads the changed end value.
    EXPECT_EQ(curve.evaluate(2.0f), 20.0f);
}

TEST(KeyedCurve, TimesThatAreNoNumberReadTheFirstValue) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        KeyedCurve curve;
        float first, last;
    } cases[] = {
        {KeyedCurve(), 0.0f, 0.0f},
        {KeyedCurve({{0.5f, 7.0f, 1.0f, 1.0f}}), 7.0f, 7.0f},
        {KeyedCurve({{0.0f, 2.0f, 5.0f, 5.0f}, {1.0f, 4.0f, 5.0f, 5.0f}}), 2.0f, 4.0f},
        {KeyedCurve({{0.0f, 1.0f, 0, inf}, {0.5f, 3.0f, 0, 0}, {1.0f, 5.0f, 0, 0}}), 1.0f, 5.0f},
    };
    for (const auto& c : cases) {
        // NaN compares false with any number, so a search by time cannot place it; the first value
        // is the defined answer. The infinities behave like other times outside the keys.
        EXPECT_EQ(c.curve.evaluate(std::nanf("")), c.first) << c.curve.keyCount() << " keys";
        EXPECT_EQ(c.curve.evaluate(-inf), c.first) << c.curve.keyCount() << " keys";
        EXPECT_EQ(c.curve.evaluate(inf), c.last) << c.curve.keyCount() << " keys";
    }
}

TEST(KeyedCurve, KeysAtTimesThatAreNoNumberAreLeftOut) {
    // The capture must exist before the curve is built, because the constructor logs the key it
    // drops.
    log::LogCapture log;
    const float nan = std::nanf("");
    KeyedCurve curve({{0.0f, 1.0f, 0, 0}, {nan, 9.0f, 0, 0}, {1.0f, 3.0f, 0, 0}});
    EXPECT_EQ(curve.keyCount(), 2);
    EXPECT_TRUE(log.contains("not a number"));
    KeyedCurve last({{0.0f, 1.0f, 0, 0}, {nan, 9.0f, 0, 0}});
    EXPECT_EQ(last.evaluate(0.5f), 1.0f) << "no key after the only one left";
    EXPECT_EQ(curve.addKey(nan, 5.0f), -1);
    // Index 1 exists, so the refusal is due to the time alone.
    EXPECT_EQ(curve.moveKey(1, {nan, 5.0f, 0, 0}), -1);
    EXPECT_EQ(curve.keys(), (std::vector<Keyframe>{{0.0f, 1.0f, 0, 0}, {1.0f, 3.0f, 0, 0}}))
        << "refused changes leave the curve as it was";
}

}  // namespace
}  // namespace clay
