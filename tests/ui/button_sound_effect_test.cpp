// Button feedback: the press curve, and the input guard of the name field.
#include "ui/button_sound_effect.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/advertising_control.h"
#include "app/app_manager.h"
#include "economy/economy_scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_harness.h"
#include "support/temp_folder.h"

namespace clay {
namespace {

// A button with the feedback, and the flow controller's curve: 1 at 0, 0.8 at
// 0.1, 1.1 at 0.2, 1 at 0.3 (linear between keys).
class ButtonFeedbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::buildEconomyScene(h, [&](testing::EconomyScene& s) {
            auto& adverts = s.managers->addComponent<AdvertisingControl>();
            auto& app = s.managers->addComponent<AppManager>(adverts);
            app.buttonAnimationEffect =
                std::make_shared<KeyedCurve>(std::vector<Keyframe>{{0.0f, 1.0f, -2, -2},
                                                                   {0.1f, 0.8f, 1, 1},
                                                                   {0.2f, 1.1f, 1, 1},
                                                                   {0.3f, 1.0f, -1, -1}});
            // The tests take their expected scales from this same curve object, so changed keys
            // move both sides of a comparison together.
            curve = app.buttonAnimationEffect;
            Runtime& rt = s.managers->runtime();
            SceneObject& canvas = ui::createCanvas(rt, "Canvas").object();
            button = &ui::createElement(rt, "Button", &canvas, {0, 0}, {300, 132});
            button->addComponent<ui::Image>();
            button->addComponent<ui::Button>();
            feedback = &button->addComponent<ButtonSoundEffect>();
        });
    }
    float scale() const { return button->transform().localScale().x; }

    // Declared before the harness and so destroyed after it: the scene is gone before the data
    // folder is cleared and removed.
    testing::ScopedDataFolder data;
    ui::UiHarness h;
    SceneObject* button = nullptr;
    ButtonSoundEffect* feedback = nullptr;
    std::shared_ptr<KeyedCurve> curve;
};

// The curve is 0.3 s long and the 20 frames cover 0.8 s. The step at 0.28 is the last one written,
// since the next would fall at 0.32, so the remaining frames must leave the scale as it is.
TEST_F(ButtonFeedbackTest, APressFollowsTheCurveAndEndsJustBeforeItsLength) {
    h.tap(ui::rectOf(*button));  // the click arrives with the release, a frame later
    std::vector<float> seen{scale()};
    for (int k = 0; k < 20; ++k) {
        h.frame(0.04f);
        seen.push_back(scale());
    }
    // Frames of 0.04 s: the press wrote the curve at 0, then at 0.04, 0.08, ... 0.28.
    EXPECT_FLOAT_EQ(seen[0], curve->evaluate(0.0f));
    EXPECT_FLOAT_EQ(seen[1], curve->evaluate(0.04f));
    EXPECT_FLOAT_EQ(seen.back(), curve->evaluate(0.28f)) << "the last step before 0.3 s";
    // On the last stretch, from 1.1 down to 1, the value at 0.28 is 1.1 - 0.8 * 0.1 = 1.02: a
    // press that runs out does not settle at exactly 1.
    EXPECT_NE(seen.back(), 1.0f);

    // A hidden button clicked by code springs nothing.
    button->transform().setLocalScale(Vec3(1.0f));
    // The scale was put back to 1 because the press above left it at 1.02. The click comes while
    // the button is hidden, and the frame after showing it again would reveal a spring that had
    // started all the same.
    button->setActive(false);
    feedback->OnPointerClick({});
    button->setActive(true);
    h.frame();
    EXPECT_EQ(scale(), 1.0f);
}

TEST_F(ButtonFeedbackTest, ASpringCutShortByHidingTheButtonLeavesItAtRest) {
    // A tap that changes the screen hides its button mid-spring.
    feedback->OnPointerClick({});
    // One frame of 0.1 s brings the spring to its lowest key, 0.8, so a button left unrestored
    // would be plainly too small.
    h.frame(0.1f);
    EXPECT_NEAR(scale(), curve->evaluate(0.1f), 1e-6f);
    button->setActive(false);
    button->setActive(true);
    h.frames(3, 0.1f);
    // The curve's end value is 1. The three frames also give a spring that survived the hiding
    // time to write something else, such as 1.1 at 0.2.
    EXPECT_FLOAT_EQ(scale(), curve->evaluate(curve->length()));
}

TEST_F(ButtonFeedbackTest, TwoQuickPressesOverlapAndTheLaterWritesLast) {
    feedback->OnPointerClick({});
    // The first press now stands at 0.8, so the 1 expected after the second click can only come
    // from that click.
    h.frame(0.1f);
    feedback->OnPointerClick({});  // writes the curve at 0 now, the first press at 0.1
    EXPECT_FLOAT_EQ(scale(), curve->evaluate(0.0f));
    // Both presses move on in this frame: the first to 0.2, where the curve is 1.1, the second to
    // 0.1, where it is 0.8. Reading 0.8 shows that the second wrote after the first.
    h.frame(0.1f);
    EXPECT_FLOAT_EQ(scale(), curve->evaluate(0.1f)) << "the later press, at 0.1";
}

TEST(UIInputDisabler, BothButtonsAreInteractableExactlyWhileTheFieldHoldsText) {
    // Each start text gets a scene of its own, so the guard is tested from an empty field and from
    // a filled one.
    for (const char* start : {"", "My pot"}) {
        ui::UiHarness h;
        ui::InputField* field = nullptr;
        ui::Button *save = nullptr, *sell = nullptr;
        h.build([&](Runtime& rt) {
            SceneObject& canvas = ui::createCanvas(rt, "Canvas").object();
            save = &ui::createElement(rt, "Save", &canvas).addComponent<ui::Button>();
            sell = &ui::createElement(rt, "Sell", &canvas).addComponent<ui::Button>();
            SceneObject& name = ui::createElement(rt, "Name", &canvas, {0, 300}, {600, 132});
            name.addComponent<ui::Image>();
            SceneObject& text = ui::createElement(rt, "Text", &name);
            auto& shown = text.addComponent<ui::Text>();
            field = &name.addComponent<ui::InputField>();
            field->textComponent = Handle<ui::Text>(&shown);
            // The text is set without a notification and before the guard exists, so the guard has
            // to read the field itself to get the buttons right at the start.
            field->setTextWithoutNotify(start);
            auto& guard = name.addComponent<UIInputDisabler>();
            guard.toDeactivate = Handle<ui::Button>(save);
            guard.toDeactivate1 = Handle<ui::Button>(sell);
        });
        const bool filled = std::string(start).size() > 0;
        EXPECT_EQ(save->interactable(), filled) << start;
        EXPECT_EQ(sell->interactable(), filled) << start;
        // From here the guard must follow changes in both directions. When the start text was
        // already empty, this call changes nothing and the buttons stay off; "Jar" then turns both
        // on.
        field->setText("");
        EXPECT_FALSE(save->interactable());
        field->setText("Jar");
        EXPECT_TRUE(save->interactable());
        EXPECT_TRUE(sell->interactable());
    }
}

}  // namespace
}  // namespace clay
