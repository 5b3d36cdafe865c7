// The shaping rules as tables: the tangent rule in both forms, the nearest key
// and the wall edit's neighbour window with its exact bounds.
#include <gtest/gtest.h>

#include "wheel/shape_tangent_rule.h"
#include "wheel/wall_edit.h"

namespace clay {
namespace {

std::vector<Keyframe> keysAt(std::vector<float> values, float outerTangent = 9.0f) {
    std::vector<Keyframe> keys;
    for (size_t i = 0; i < values.size(); ++i)
        keys.push_back({0.25f * static_cast<float>(i), values[i], outerTangent, outerTangent});
    return keys;
}

TEST(ShapeTangentRule, FullFormClampsAsItWalksAndFlattensKeysNearTheTop) {
    const Vec2 limits{0.25f, 1.25f};
    struct Case {
        const char* what;
        std::vector<float> values;
        std::vector<float> clamped;
        std::vector<float> slopes;  // in = out for every key
    };
    const Case cases[] = {
        {"a slope up", {0.5f, 0.75f, 1.0f}, {0.5f, 0.75f, 1.0f}, {1.0f, 1.0f, 1.0f}},
        // Key 1 reads key 2 before its clamping (2.0), key 2 its clamped neighbour.
        {"the next key is read unclamped",
         {0.5f, 0.75f, 2.0f},
         {0.5f, 0.75f, 1.25f},
         {1.0f, 3.0f, 2.0f}},
        // Within 0.1 of the upper limit, and at it, an inner key is flat.
        {"near the top",
         {1.0f, 1.15f, 1.0f, 1.3f},
         {1.0f, 1.15f, 1.0f, 1.25f},
         {0.6f, 0.0f, 0.3f, 1.0f}},
        {"just under the bound",
         {1.0f, 1.149f, 1.0f},
         {1.0f, 1.149f, 1.0f},
         {0.596f, 0.0f, -0.596f}},
        {"below the lower limit", {0.1f, 0.1f, 0.5f}, {0.25f, 0.25f, 0.5f}, {-0.6f, 0.5f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto keys = keysAt(c.values);
        applyFullTangentRule(keys, limits);
        for (size_t i = 0; i < keys.size(); ++i) {
            EXPECT_FLOAT_EQ(keys[i].value, c.clamped[i]) << i;
            EXPECT_NEAR(keys[i].inTangent, c.slopes[i], 1e-5f) << i;
            EXPECT_EQ(keys[i].inTangent, keys[i].outTangent) << i;
        }
    }
}

TEST(ShapeTangentRule, InnerFormNeitherClampsNorTouchesTheEnds) {
    auto keys = keysAt({0.5f, 1.2f, 0.8f, 1.15f, 2.0f});
    applyInnerTangentRule(keys, {0.25f, 1.25f});
    const float values[] = {0.5f, 1.2f, 0.8f, 1.15f, 2.0f};
    const float slopes[] = {9.0f, 0.0f, -0.1f, 0.0f, 9.0f};  // 1.15 and above: flat
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i].value, values[i]);
        EXPECT_NEAR(keys[i].outTangent, slopes[i], 1e-5f) << i;
    }
}

TEST(ShapeTangentRule, FewerThanTwoKeysAreLeftAlone) {
    std::vector<Keyframe> one{{0, 3.0f, 7, 7}};
    applyFullTangentRule(one, {0.25f, 1.25f});
    EXPECT_EQ(one[0], (Keyframe{0, 3.0f, 7, 7}));
}

TEST(NearestKey, TheLowerIndexWinsATie) {
    std::vector<Keyframe> keys;
    for (int i = 0; i < 15; ++i) keys.push_back({i / 15.0f, 0.75f, 0, 0});
    // A finger 1.0 above the deformer at height factor 0.4.
    EXPECT_EQ(nearestKeyIndex(keys, 1.0f / 2.775285f / 0.4f), 14);
    EXPECT_EQ(nearestKeyIndex(keys, 5.0f), 14);
    const std::vector<Keyframe> twins{
        {0.0f, 1, 0, 0}, {0.5f, 1, 0, 0}, {0.5f, 1, 0, 0}, {1.0f, 1, 0, 0}};
    EXPECT_EQ(nearestKeyIndex(twins, 0.5f), 1);
    EXPECT_EQ(nearestKeyIndex(twins, 0.25f), 0) << "0.25 from keys 0 and 1";
    EXPECT_EQ(nearestKeyIndex({}, 0.5f), -1);
}

TEST(WallEdit, TheKeyMovesOnlyStrictlyInsideItsNeighbourWindow) {
    const WallEditTuning tuning{{0.25f, 1.25f}, 0.25f, 1.0f};
    struct Case {
        float next, dx, frameTime, expected;
    };
    // The previous key at 0.5, the key itself at 0.5.
    const Case cases[] = {
        // Next at 0.6: the window is (0.35, 0.75).
        {0.6f, 0.2f, 0.02f, 0.5f + 0.2f * 0.02f},  // inside: moved by dx x frame time
        {0.6f, 0.249f, 1.0f, 0.749f},
        {0.6f, 0.251f, 1.0f, 0.5f},
        {0.6f, -0.149f, 1.0f, 0.351f},
        {0.6f, -0.151f, 1.0f, 0.5f},
        {0.6f, -0.1f, 2.0f, 0.4f},  // the frame time counts at most 1
        // Next at 0.625: the window (0.375, 0.75) has exact bounds, which are outside it.
        {0.625f, 0.25f, 1.0f, 0.5f},
        {0.625f, -0.125f, 1.0f, 0.5f},
        {0.625f, 0.125f, 1.0f, 0.625f},
    };
    for (const Case& c : cases) {
        const std::vector<Keyframe> keys{
            {0.0f, 0.5f, 0, 0}, {0.5f, 0.5f, 0, 0}, {1.0f, c.next, 0, 0}};
        EXPECT_FLOAT_EQ(movedKeyValue(keys, 1, c.dx, c.frameTime, tuning), c.expected)
            << "next " << c.next << ", dx " << c.dx << " in " << c.frameTime << " s";
    }
    const std::vector<Keyframe> keys{{0.0f, 0.5f, 0, 0}, {0.5f, 0.5f, 0, 0}, {1.0f, 0.6f, 0, 0}};

    // dx of 0.3 or more never moves a key, however wide the window.
    const std::vector<Keyframe> open{{0.0f, 0.75f, 0, 0}, {0.5f, 0.75f, 0, 0}, {1.0f, 0.75f, 0, 0}};
    const WallEditTuning wide{{-10.0f, 10.0f}, 100.0f, 1.0f};
    EXPECT_FLOAT_EQ(movedKeyValue(open, 1, 0.3f, 0.02f, wide), 0.75f);
    EXPECT_FLOAT_EQ(movedKeyValue(open, 1, 0.29f, 1.0f, wide), 1.04f);
    // The end keys have one neighbour; the limits bound them too.
    EXPECT_FLOAT_EQ(movedKeyValue(open, 0, 0.2f, 1.0f, tuning), 0.95f);
    EXPECT_FLOAT_EQ(movedKeyValue(open, 2, 0.0f, 1.0f, {{0.25f, 0.75f}, 0.25f, 1.0f}), 0.75f);
    // The multiplier scales the change, not the test.
    EXPECT_FLOAT_EQ(movedKeyValue(keys, 1, 0.2f, 0.02f, {{0.25f, 1.25f}, 0.25f, 20.0f}),
                    0.5f + 0.2f * 20.0f * 0.02f);
}

}  // namespace
}  // namespace clay
