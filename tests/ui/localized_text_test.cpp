/*
 * Places localized texts, a number, a language button and a slider display beside a live manager
 * and reads back what they show. The manager is started in English; switching it raises an event,
 * and the enabled texts rewrite themselves within that call, so no frame is run before the checks.
 * Fields changed by hand show only once LocalizeText, SetNumber or SetText is called. Language
 * index 0 is English and 1 is Arabic.
 */
#include "ui/localized_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/harness.h"
#include "platform/services/application.h"
#include "platform/store/preference_store.h"
#include "platform/ui/animator.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "support/temp_folder.h"
#include "ui/localization_manager.h"
#include "ui/localization_ui_input.h"

namespace clay {
namespace {

// The digits 2, 5 and 0 as Arabic-Indic characters, in reading order.
const std::string kArabic250 = "\u0662\u0665\u0660";

// A manager started in English and a few localized texts on one canvas-less scene.
class LocalizedTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::setSystemLanguageOverride("English");
        // The event is static, so listeners left by earlier tests are dropped before the new scene
        // adds its own.
        LocalizationManager::OnLanguageChanged().removeAll();
        h.build([this](Runtime& rt) {
            rt.createObject("Localization").addComponent<LocalizationManager>();
            auto& title = rt.createObject("Title");
            title.addComponent<ui::Text>();
            titleText = &title.addComponent<LocalizedText>();
            // Key, extra text and value are set within the build, in time for the first showing:
            // the tests read the finished strings without asking for them.
            titleText->key = "Library";
            titleText->extraText = ":";
            auto& price = rt.createObject("Price");
            price.addComponent<ui::Text>();
            number = &price.addComponent<LocalizedTextNumber>();
            number->value = 250;
        });
    }
    void TearDown() override { Application::setSystemLanguageOverride(std::nullopt); }

    // Expects a ui::Text on the component's own object; the pointer is not checked.
    static std::string shown(Component& c) { return c.object().getComponent<ui::Text>()->text; }
    LocalizationManager& manager() { return *LocalizationManager::instance; }

    testing::ScopedDataFolder data;
    SceneHarness h;
    LocalizedText* titleText = nullptr;
    LocalizedTextNumber* number = nullptr;
};

TEST_F(LocalizedTextTest, KeysShowTheirTextFollowedByTheExtraText) {
    EXPECT_EQ(shown(*titleText), "Library:");
    // An unknown key is shown as it stands, and the extra text still follows it.
    titleText->key = "a key no table has";
    titleText->LocalizeText();
    EXPECT_EQ(shown(*titleText), "a key no table has:");
    titleText->key.clear();
    titleText->LocalizeText();
    EXPECT_EQ(shown(*titleText), "") << "an empty key shows nothing, not even the extra text";
}

TEST_F(LocalizedTextTest, TextsFollowTheLanguageWhileEnabled) {
    EXPECT_EQ(shown(*number), "250");
    manager().SetLanguage(1);
    EXPECT_EQ(shown(*number), kArabic250);
    EXPECT_NE(shown(*titleText), "Library:");
    // Arabic also changes the line spacing, to -1; going back to English has to restore 1, or the
    // text would keep the Arabic layout.
    EXPECT_EQ(titleText->object().getComponent<ui::Text>()->lineSpacing, -1.0f);
    manager().SetLanguage(0);
    EXPECT_EQ(shown(*number), "250") << "back to Western digits at once";
    EXPECT_EQ(titleText->object().getComponent<ui::Text>()->lineSpacing, 1.0f);

    // A hidden text misses the event, so it has to localize itself anew when it is enabled.
    number->object().setActive(false);
    manager().SetLanguage(1);
    EXPECT_EQ(shown(*number), "250") << "a hidden text does not follow";
    number->object().setActive(true);
    EXPECT_EQ(shown(*number), kArabic250) << "and catches up when shown";
    number->SetNumber(-7);
    // Only the digit is exchanged; the minus sign stays as it is, in front.
    EXPECT_EQ(shown(*number), "-\u0667");
}

TEST_F(LocalizedTextTest, TheLanguageButtonStepsBetweenTheTwoLanguages) {
    LocalizationUIInput* button = nullptr;
    ui::Toggle* toggle = nullptr;
    std::vector<bool> heard;
    // Stored before the build, because the button reads it while waking.
    PreferenceStore::shared().setInt(LocalizationUIInput::kMuteKey, 1);
    h.build([&](Runtime& rt) {
        auto& o = rt.createObject("Language");
        auto& display = o.createChild("Display").addComponent<ui::Text>();
        auto& sound = o.createChild("Sound");
        toggle = &sound.addComponent<ui::Toggle>();
        // Starts on, so finding it off afterwards shows that the stored Mute was applied.
        toggle->setIsOnWithoutNotify(true);
        // Records false whatever the toggle says, so the single true expected later proves that
        // this listener is gone and the button's own event is heard.
        toggle->onValueChanged.add(
            [&](bool) { heard.push_back(false); });  // dropped when the button wakes
        sound.addComponent<ui::Animator>();
        button = &o.addComponent<LocalizationUIInput>();
        button->displayText = &display;
        button->soundToggle = toggle;
        button->toggetEvents.add([&](bool on) { heard.push_back(on); });
    });
    EXPECT_EQ(button->idLang, 0);
    EXPECT_EQ(button->displayText->text, "En");
    EXPECT_FALSE(toggle->isOn()) << "Mute holds 1: the sound toggle is off";
    EXPECT_EQ(toggle->object().getComponent<ui::Animator>()->state(), "Normal");
    // Applying the stored value raised no event; the user's own change below does.
    EXPECT_TRUE(heard.empty());
    toggle->setIsOn(true);
    EXPECT_EQ(heard, (std::vector<bool>{true}));

    int changes = 0;
    // Added after the build, so it counts only the two steps of the button.
    LocalizationManager::OnLanguageChanged().add([&] { ++changes; });
    button->NextLang();
    EXPECT_EQ(button->language, "Arabic");
    EXPECT_EQ(button->displayText->text, "Ar");
    // From the last language the button goes round to the first: 0, 1, 0.
    button->NextLang();
    EXPECT_EQ(button->language, "English");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(PreferenceStore::shared().getString("Language"), "English");
}

// The cases fit (value - 10) * 10 for a slider running from 10 to 20: 15 gives 50 and 9 gives -10.
// At 10.55 the result is 5.5 and "5%" is shown, so the fraction is cut off and not rounded.
TEST_F(LocalizedTextTest, SliderPercentages) {
    auto& o = h.runtime().createObject("Volume");
    auto& display = o.addComponent<ui::Text>();
    auto& slider = o.addComponent<UITextSliderDisplay>();
    slider.textDisplay = &display;
    const struct {
        float value;
        const char* shown;
    } cases[] = {{15.0f, "50%"}, {9.0f, "-10%"}, {10.55f, "5%"}, {10.0f, "0%"}, {20.0f, "100%"}};
    for (const auto& c : cases) {
        slider.SetText(c.value);
        EXPECT_EQ(display.text, c.shown) << c.value;
    }
    manager().SetLanguage(1);
    slider.SetText(15.0f);
    // Looks only for the digits 5 and 0 side by side, leaving open how the percent sign is written
    // in Arabic.
    EXPECT_NE(display.text.find("\u0665\u0660"), std::string::npos) << display.text;
}

}  // namespace
}  // namespace clay
