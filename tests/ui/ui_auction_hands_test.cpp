// A bidder's hand: its random place on showing, and its slides in and out.
#include "ui/ui_auction_hands.h"

#include <gtest/gtest.h>

#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_harness.h"

namespace clay {
namespace {

// Owns a scene of its own, so a test can build a hand for each combination of flags.
struct HandScene {
    ui::UiHarness h;
    UIAuctionHands* hand = nullptr;

    // A hand at (100, -500), hidden at load.
    explicit HandScene(bool onX, bool flipMove, Vec2 range = {-100, 100}) {
        h.build([&](Runtime& rt) {
            SceneObject& canvas = ui::createCanvas(rt, "Canvas").object();
            SceneObject& o = ui::createElement(rt, "Hand", &canvas, {100, -500}, {200, 300});
            hand = &o.addComponent<UIAuctionHands>();
            // The settings are in place before the hand is first shown, since showing already uses
            // range to pick a position.
            hand->onX = onX;
            hand->flipMove = flipMove;
            hand->range = range;
            o.setActive(false);
        });
        h.frame();
    }
    Vec2 at() const { return ui::rectOf(hand->object()).anchoredPosition(); }
};

// With onX false the hand slides along x, and with onX true along y. flipMove moves the hidden
// point to the opposite side of the resting place.
TEST(UIAuctionHands, ShowSlidesInFromTheHiddenPointAlongTheRiseAxis) {
    const struct {
        bool onX, flipMove;
        Vec2 hidden;
    } cases[] = {
        {false, false, {-300, -500}},  // 400 to the left
        {false, true, {500, -500}},    // 400 to the right
        {true, false, {100, -900}},    // 400 below
        {true, true, {100, -100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.onX << c.flipMove);
        HandScene s(c.onX, c.flipMove);
        // The first show wakes the hand, which then learns its place.
        s.hand->object().setActive(true);
        s.hand->object().setActive(false);
        // The default range scatters a hand by up to 100 when it is shown, but the slide is
        // expected to run between the exact hidden and resting points.
        s.hand->ShowHand();
        s.h.frame();  // 0.02 of 0.5 s
        // One frame covers 0.02 / 0.5 = 0.04 of the way. In the first case x is -300 + 400 * 0.04
        // = -284.
        EXPECT_NEAR(s.at().x, c.hidden.x + (100 - c.hidden.x) * 0.04f, 1e-3f);
        EXPECT_NEAR(s.at().y, c.hidden.y + (-500 - c.hidden.y) * 0.04f, 1e-3f);
        s.h.frames(24);
        EXPECT_EQ(s.at(), (Vec2{100, -500})) << "at rest after 0.5 s, exactly";

        s.hand->HideHand();
        // At 0.48 s the hand must still be active; the 25th frame completes the 0.5 s and hides
        // it.
        s.h.frames(24);
        EXPECT_TRUE(s.hand->object().activeSelf());
        s.h.frame();
        EXPECT_EQ(s.at(), c.hidden);
        EXPECT_FALSE(s.hand->object().activeSelf()) << "hidden at the end of the slide";

        s.hand->HideHand();  // on a hidden hand: nothing
        s.h.frames(30);
        EXPECT_FALSE(s.hand->object().activeSelf());
        EXPECT_EQ(s.at(), c.hidden);
    }
}

TEST(UIAuctionHands, ShowingTakesARandomPlaceAlongTheSpreadAxis) {
    HandScene spread(false, false, {-100, 100});
    // The spread runs along y here, so -500 plus an offset from -100 to 100 gives -600 to -400.
    // Repeated showings would also reveal offsets added to the last position, which could drift
    // out of that band.
    for (int k = 0; k < 20; ++k) {
        spread.hand->object().setActive(true);
        EXPECT_FLOAT_EQ(spread.at().x, 100.0f);
        EXPECT_GE(spread.at().y, -600.0f);
        EXPECT_LE(spread.at().y, -400.0f);
        spread.hand->object().setActive(false);
    }
    // An empty range leaves the hand exactly at its authored place.
    HandScene fixed(true, false, {0, 0});
    fixed.hand->object().setActive(true);
    EXPECT_EQ(fixed.at(), (Vec2{100, -500}));
}

}  // namespace
}  // namespace clay
