/*
 * Steps a simulated scene frame by frame and checks how a pop-up grows and fades in on opening and
 * shrinks on closing. The fixture puts the shade picture and the animation on one object and the
 * scaled holder on its child, then hides the object, so a test starts from a closed pop-up.
 * Expected values come from a quarter sine over 0.4 s, at 0.02 s a frame unless a test gives
 * another length.
 */
#include "ui/pop_up_animation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/runtime/harness.h"
#include "platform/ui/image.h"

namespace clay {
namespace {

const Color kShade{0.17f, 0.18f, 0.2f, 0.55f};

class PopUpAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.build([this](Runtime& rt) {
            SceneObject& root = rt.createObject("Container");
            shade = &root.addComponent<ui::Image>();
            shade->color = kShade;
            holder = &root.createChild("Holder");
            animation = &root.addComponent<PopUpAnimation>();
            animation->background = Handle<ui::Image>(shade);
            animation->panelHolder = Handle<SceneObject>(holder);
        });
        animation->object().setActive(false);
    }
    float scale() const { return holder->transform().localScale().x; }

    SceneHarness h;
    ui::Image* shade = nullptr;
    SceneObject* holder = nullptr;
    PopUpAnimation* animation = nullptr;
};

TEST_F(PopUpAnimationTest, OpensOnAQuarterSineAfterWaitingAFrame) {
    EXPECT_EQ(animation->initColor, kShade) << "taken at creation";
    EXPECT_EQ(shade->color, (Color{0, 0, 0, 0}));
    animation->OpenPanel();
    EXPECT_TRUE(animation->object().activeSelf());
    EXPECT_EQ(scale(), 0.0f);
    // Halfway through, the sine's argument is pi/4, so the scale is about 0.707. The shade's
    // channels are multiplied by the same factor, which puts alpha at 0.55 * 0.707, about 0.389.
    h.frames(10);  // 0.2 s of 0.4
    const float half = std::sin(std::numbers::pi_v<float> / 4);
    EXPECT_NEAR(scale(), half, 1e-5f);
    EXPECT_NEAR(shade->color.a, kShade.a * half, 1e-5f);
    EXPECT_NEAR(shade->color.r, kShade.r * half, 1e-5f);

    // A last frame past the end leaves the sine's value there: no snap to 1.
    h.frames(6, 0.03f);  // 0.38 s
    // This step jumps over the 0.4 s mark. The sine of 1.1 * pi/2 is about 0.988, hence the bound
    // of 0.99 below.
    h.frame(0.06f);      // 0.44 s
    const float last = std::sin(0.44f / 0.4f * std::numbers::pi_v<float> / 2);
    EXPECT_NEAR(scale(), last, 1e-5f);
    EXPECT_LT(scale(), 0.99f);
    h.frames(3);
    EXPECT_NEAR(scale(), last, 1e-5f) << "and it stays";
}

TEST_F(PopUpAnimationTest, ClosingHidesAndTheNextOpeningStartsFromNothing) {
    animation->ClosePanel();  // hidden: nothing happens
    EXPECT_TRUE(h.log().lines().empty());
    animation->OpenPanel();
    h.frames(25);
    animation->ClosePanel();
    h.frames(10);
    // Closing follows 1 minus the sine: 0.2 s in, that is 1 - 0.707, about 0.293.
    EXPECT_NEAR(scale(), 1.0f - std::sin(std::numbers::pi_v<float> / 4), 1e-5f);
    h.frames(11);
    EXPECT_FALSE(animation->object().activeSelf());
    EXPECT_EQ(scale(), 0.0f);
    EXPECT_EQ(shade->color, (Color{0, 0, 0, 0}));
    animation->OpenPanel();
    EXPECT_EQ(scale(), 0.0f);
    h.frame();
    EXPECT_NEAR(scale(), std::sin(0.05f * std::numbers::pi_v<float> / 2), 1e-5f);
}

TEST_F(PopUpAnimationTest, AnOpeningDuringAClosingWritesLast) {
    animation->OpenPanel();
    h.frames(25);
    animation->ClosePanel();
    h.frames(5);
    animation->OpenPanel();  // runs beside the closing, started later, so it writes last
    h.frames(3);
    // The opening is 0.06 s in and gives about 0.233. The closing, 0.16 s in, would give about
    // 0.412, so the value tells which of the two wrote last.
    EXPECT_NEAR(scale(), std::sin(0.06f / 0.4f * std::numbers::pi_v<float> / 2), 1e-5f);
    h.frames(12);  // the closing ends and hides the object, which stops the opening too
    EXPECT_FALSE(animation->object().activeSelf());
}

}  // namespace
}  // namespace clay
