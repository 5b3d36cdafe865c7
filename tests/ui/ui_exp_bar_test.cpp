// The experience bar: shown at once at start, filled with the drawer's linear
// motion when experience is added, across a level by way of a full bar, and
// only while it is shown.
#include "ui/ui_exp_bar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_harness.h"
#include "support/temp_folder.h"
#include "ui/localization_manager.h"

namespace clay {
namespace {

// Derives the bar's share from the two amounts, so 15 of 75 gives 0.2. The target must not be
// zero.
ExpBarInfo at(int level, std::int64_t exp, std::int64_t target) {
    return {level, static_cast<float>(exp) / static_cast<float>(target), exp, target};
}

class ExpBarTest : public ::testing::Test {
protected:
    // The localization manager is created before the bar, whose texts need it, and the handles are
    // set before the bar's first frame.
    void SetUp() override {
        h.build([&](Runtime& rt) {
            rt.createObject("Localization").addComponent<LocalizationManager>();
            SceneObject& canvas = ui::createCanvas(rt, "Canvas").object();
            SceneObject& plate = ui::createElement(rt, "ExpBar", &canvas);
            fill = &ui::createElement(rt, "Fill", &plate).addComponent<ui::Image>();
            // fillAmount affects only an image of the filled type.
            fill->type = ui::Image::Type::Filled;
            level = &ui::createElement(rt, "Level", &plate).addComponent<ui::Text>();
            exp = &ui::createElement(rt, "Exp", &plate).addComponent<ui::Text>();
            bar = &plate.addComponent<UIExpBar>();
            bar->fill = Handle<ui::Image>(fill);
            bar->levelText = Handle<ui::Text>(level);
            bar->expText = Handle<ui::Text>(exp);
            bar->InitExp(at(1, 15, 75));  // the economy announces it before the bar starts
        });
        // One frame lets the bar start, so each test begins with the announced 0.2 already on
        // show.
        h.frame();
    }

    testing::ScopedDataFolder data;  // the language choice is stored
    ui::UiHarness h;
    UIExpBar* bar = nullptr;
    ui::Image* fill = nullptr;
    ui::Text* level = nullptr;
    ui::Text* exp = nullptr;
};

// A harness frame is 0.02 s, so a motion of 0.25 s needs 13 frames. After 6 of them 0.12 / 0.25 =
// 0.48 of the way from 0.2 to 0.6 is done.
TEST_F(ExpBarTest, AGainWithinTheLevelFillsLinearlyOverAQuarterSecond) {
    EXPECT_EQ(level->text, "Level 1");
    EXPECT_EQ(exp->text, "15 / 75");
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.2f);

    bar->AddExp(at(1, 45, 75));
    EXPECT_EQ(exp->text, "45 / 75") << "the numbers at once";
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.2f) << "the fill from where it stood";
    h.frames(6);  // 0.12 s of 0.25
    EXPECT_NEAR(fill->fillAmount, 0.2f + 0.4f * 0.48f, 1e-5f);
    h.frames(7);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.6f);
    EXPECT_FALSE(bar->moving());
}

TEST_F(ExpBarTest, ALevelUpRunsToAFullBarThenTheNewLevelFillsFromEmpty) {
    bar->AddExp(at(3, 113, 226));  // two levels in one gain: one turn
    // The run to a full bar also takes 0.25 s. At 0.24 s the fill is about 0.2 + 0.8 * 0.96 =
    // 0.968, so the old texts must still be there.
    h.frames(12);                  // 0.24 s
    EXPECT_EQ(level->text, "Level 1") << "the old level until its bar is full";
    EXPECT_GT(fill->fillAmount, 0.9f);
    // The thirteenth frame ends the first run at 0.26 s. Texts and fill change together, and the
    // spare 0.01 s is not carried over, so the new level starts at exactly 0.
    h.frame();
    EXPECT_EQ(level->text, "Level 3");
    EXPECT_EQ(exp->text, "113 / 226");
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.0f);
    h.frames(13);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.5f);
    EXPECT_FALSE(bar->moving());
}

TEST_F(ExpBarTest, AHiddenBarWaitsAndProgressPutBackOrOddSharesShowAtOnce) {
    bar->object().setActive(false);  // the main menu hidden behind the auction
    bar->AddExp(at(1, 60, 75));
    // These 0.6 s would be more than enough to finish the motion, yet the hidden bar keeps its 0.2
    // and loses none of the 0.25 s it has to run.
    h.frames(30);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.2f);
    bar->object().setActive(true);
    h.frames(13);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.8f) << "it moves once shown";

    bar->AddExp(at(0, 5, 10));  // a lower level: progress put back
    EXPECT_FALSE(bar->moving());
    EXPECT_EQ(level->text, "Level 0");
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.5f);
    // The two bounds also catch a NaN that gets through, because every ordered comparison with NaN
    // is false.
    for (float odd : {std::numeric_limits<float>::quiet_NaN(), -2.0f, 7.0f}) {
        bar->InitExp({2, odd, 1, 150});
        EXPECT_GE(fill->fillAmount, 0.0f) << odd;
        EXPECT_LE(fill->fillAmount, 1.0f) << odd;
    }
}

TEST_F(ExpBarTest, ArabicShowsItsWordAndDigitsWithTheNumberReadFirstAtTheRight) {
    LocalizationManager::instance->SetLanguage(1);
    // The texts are expected in the new language after one frame, with no new experience
    // announced.
    h.frame();
    EXPECT_EQ(LocalizationManager::instance->LanguageName, "Arabic");
    const std::string word = LocalizationManager::instance->GetLocalizedValue("Level");
    // Guards the next check: if the lookup just gave back its key, the level text could match
    // without any translation.
    EXPECT_NE(word, "Level");
    EXPECT_EQ(level->text, "\u0661 " + word);
    // The string holds the target first, 75 / 15, so that the amount reached, 15, stands at the
    // right, where reading begins.
    EXPECT_EQ(exp->text, "\u0667\u0665 / \u0661\u0665");
}

}  // namespace
}  // namespace clay
