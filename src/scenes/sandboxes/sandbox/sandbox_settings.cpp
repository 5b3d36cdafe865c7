/*
 * Builds two rows of settings inside a panel and connects each control to what it changes. The
 * language button steps a LocalizationUIInput, which also holds the sound toggle; its listener
 * saves the mute setting, mutes or unmutes the sound service and triggers the toggle's look. The
 * volume slider passes its value to a percentage text, which is first filled when the scene
 * starts. The listeners keep references and pointers to components built here, so those objects
 * have to live as long as the controls.
 */
#include "scenes/sandboxes/sandbox/sandbox_settings.h"

#include "platform/audio/sound_service.h"
#include "platform/runtime/runtime.h"
#include "platform/store/preference_store.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "scenes/kit/widgets.h"
#include "scenes/sandboxes/sandbox/sandbox_motion.h"
#include "ui/localization_ui_input.h"
#include "ui/localized_text.h"

namespace clay::scenes {
namespace {

using namespace clay::ui;
using namespace kit;
namespace palette = content::palette;

// A plain text, not a localization key.
Text& words(Runtime& rt, SceneObject& parent, const std::string& name, const std::string& text,
            Vec2 at, Vec2 size, int fontSize) {
    // Creates the label without the words, which are then written directly into its text.
    Text& made = label(rt, parent, name, "", at, size, fontSize);
    made.text = text;
    return made;
}

// The sound switch: sage and full size while the sound is on ("Pressed"), muted when muted
// ("Normal").
Toggle& soundSwitch(Runtime& rt, SceneObject& parent, kit::Pictures& pictures, Vec2 at) {
    auto& o = createElement(rt, "SoundToggle", &parent, at, {300.0f, 110.0f}, {0.5f, 1.0f});
    ui::Image& face = plate(o, pictures, palette::sage);
    label(rt, o, "Text", "Sound", {0.0f, 0.0f}, {280.0f, 100.0f}, 40, false, palette::cream);
    auto& toggle = o.addComponent<Toggle>();
    // The animator below alone decides the plate's colour, so the toggle's own transition is
    // turned off to keep the two from competing.
    toggle.transition = Selectable::Transition::None;
    auto& animator = o.addComponent<Animator>();
    auto look = [&face](const char* trigger, float scale, Color color) {
        AnimatorLook l;
        l.trigger = trigger;
        l.localScale = Vec3(scale);
        l.graphic = Handle<Graphic>(&face);
        l.color = color;
        return l;
    };
    // The trigger names must match those sent by the listener in buildSandboxSettings. The
    // "Normal" look shrinks the 300 wide plate to 276.
    animator.looks.push_back(look("Pressed", 1.0f, palette::sage));
    animator.looks.push_back(look("Normal", 0.92f, palette::mutedText));
    return toggle;
}

}  // namespace

void buildSandboxSettings(Runtime& rt, SceneObject& panel, kit::Pictures& pictures, float top) {
    // Language button: shows "En" or "Ar" and steps to the other language.
    auto& languageObject =
        createElement(rt, "LanguageButton", &panel, {-330.0f, top}, {300.0f, 110.0f}, {0.5f, 1.0f});
    plate(languageObject, pictures, palette::charcoal);
    Text& code = words(rt, languageObject, "Code", "En", {-80.0f, 0.0f}, {110.0f, 100.0f}, 44);
    code.color = palette::cream;
    label(rt, languageObject, "Text", "Language", {55.0f, 0.0f}, {200.0f, 100.0f}, 32, false,
          palette::cream);
    auto& language = languageObject.addComponent<LocalizationUIInput>();
    auto& languageButton = languageObject.addComponent<Button>();
    language.displayText = &code;
    // The toggle sits in the middle of the row. Centres 330 apart and widths of 300 leave gaps of
    // 30 between language, sound and coins.
    language.soundToggle = &soundSwitch(rt, panel, pictures, {0.0f, top});
    languageButton.onClick.add([&language] { language.NextLang(); });
    Toggle* sound = language.soundToggle;
    language.toggetEvents.add([sound](bool on) {
        auto& prefs = PreferenceStore::shared();
        // The stored value is the opposite of the toggle, because the key records mute: on is
        // saved as 0, off as 1. It is persisted at once.
        prefs.setInt(LocalizationUIInput::kMuteKey, on ? 0 : 1);
        prefs.persist();
        audio::SoundService::instance().setMuted(!on);
        if (auto* animator = sound->object().getComponent<Animator>())
            animator->setTrigger(on ? "Pressed" : "Normal");
    });

    // Coins: the caption is a key, the number follows the language's digits.
    auto& coins = createElement(rt, "Coins", &panel, {330.0f, top}, {300.0f, 110.0f}, {0.5f, 1.0f});
    plate(coins, pictures, palette::gold);
    label(rt, coins, "Text", "Coins", {-60.0f, 0.0f}, {170.0f, 100.0f}, 34);
    Text& amount = words(rt, coins, "Amount", "0", {80.0f, 0.0f}, {120.0f, 100.0f}, 40);
    amount.object().addComponent<LocalizedTextNumber>().value = 250;

    // Volume: a slider from 10 to 20, shown as 0% to 100%.
    const float row = top - 140.0f;
    label(rt, panel, "VolumeLabel", "Sound", {-360.0f, row - 50.0f}, {220.0f, 90.0f}, 36);
    rectOf(*panel.findChild("VolumeLabel")).setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    auto& track = createElement(rt, "Volume", &panel, {20.0f, row}, {480.0f, 90.0f}, {0.5f, 1.0f});
    plate(track, pictures, palette::sand);
    auto& fillArea = createStretched(rt, "Fill Area", &track);
    auto& fill = createStretched(rt, "Fill", &fillArea);
    // The fill covers part of the track, so it lets presses through to the slider on the track.
    plate(fill, pictures, palette::terracotta).raycastTarget = false;
    auto& slider = track.addComponent<Slider>();
    slider.fillRect = Handle<RectTransform>(&rectOf(fill));
    // The range is set before the value, so that 17.5 is judged against 10 to 20. It lies at (17.5
    // - 10) / 10, or 75%.
    slider.minValue = 10.0f;
    slider.maxValue = 20.0f;
    Text& percent = words(rt, panel, "Percent", "", {370.0f, row - 45.0f}, {180.0f, 90.0f}, 40);
    rectOf(percent.object()).setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    auto& display = percent.object().addComponent<UITextSliderDisplay>();
    display.textDisplay = &percent;
    slider.onValueChanged.add([&display](float value) { display.SetText(value); });
    // Set silently, because the listener above would write the percentage too early; the start
    // listener below reads the value instead.
    slider.setValueWithoutNotify(17.5f);
    // The percentage needs the language, which is loaded when the scene wakes.
    track.addComponent<OnStart>().listeners.add(
        [&display, &slider] { display.SetText(slider.value()); });
}

}  // namespace clay::scenes
