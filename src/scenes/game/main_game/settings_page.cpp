// The settings page (the back button and the title along the top; the
// language and the sound in one panel below the pot) and the viewer (only its
// back button: the page is there to look at the pot).
#include "content/palette.h"
#include "platform/audio/sound_service.h"
#include "platform/runtime/runtime.h"
#include "platform/store/preference_store.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "scenes/game/main_game/main_menu_pages.h"
#include "scenes/kit/buttons.h"
#include "ui/localization_ui_input.h"
#include "ui/right_to_left_mirror.h"

namespace clay::scenes::pages {
namespace {

using namespace clay::ui;
using namespace kit;
using content::IconKind;
using ui::Image;  // not the pixel buffer
namespace palette = content::palette;

constexpr float kRowWidth = 888;

// A row of the settings panel: its caption at the start, its control at the end.
SceneObject& settingsRow(Runtime& rt, SceneObject& panel, const char* name, const char* key,
                         float y) {
    SceneObject& row = createElement(rt, name, &panel, {0, y}, {kRowWidth, kButtonHeight}, kTop);
    Text& caption = label(rt, row, "Text", key, {0, 0}, {520, kButtonHeight}, type::body, true,
                          palette::charcoal, {0.0f, 0.5f});
    caption.alignment = TextAnchor::MiddleLeft;
    row.addComponent<RightToLeftMirror>();
    return row;
}

// One look of the sound switch: a face and its icon, shown while the switch is in that state.
SceneObject& switchLook(Runtime& rt, SceneObject& parent, const char* name, Face face,
                        IconKind icon, kit::Pictures& pictures) {
    SceneObject& look = createStretched(rt, name, &parent);
    slicedChild(rt, look, "Face", pictures.button(face));
    picture(rt, look, "Icon", pictures.icon(icon, inkOn(face)), {0, 0}, {kIconSize, kIconSize});
    return look;
}

// The sound switch: terracotta with the speaker while the sound is on (its animator's
// "Pressed"), sand with the crossed speaker while muted ("Normal").
Toggle& soundSwitch(Runtime& rt, SceneObject& row, kit::Pictures& pictures) {
    SceneObject& o =
        createElement(rt, "SoundToggle", &row, {0, 0}, {kButtonHeight, kButtonHeight}, {1, 0.5f});
    o.addComponent<Image>().color = Color::clear();
    SceneObject& on = switchLook(rt, o, "On", Face::Primary, IconKind::SoundOn, pictures);
    SceneObject& off = switchLook(rt, o, "Off", Face::Secondary, IconKind::SoundOff, pictures);
    off.setActive(false);
    auto& toggle = o.addComponent<Toggle>();
    toggle.transition = Selectable::Transition::None;
    auto& animator = o.addComponent<Animator>();
    for (const auto& [trigger, soundOn] :
         {std::pair{"Pressed", true}, std::pair{"Normal", false}}) {
        AnimatorLook look;
        look.trigger = trigger;
        look.setActive = {{Handle<SceneObject>(&on), soundOn},
                          {Handle<SceneObject>(&off), !soundOn}};
        animator.looks.push_back(std::move(look));
    }
    giveFeedback(o);
    return toggle;
}

}  // namespace

void buildViewerPage(Runtime& rt, SceneObject& canvas, kit::Pictures& pictures,
                     MainMenuScreens& s) {
    SceneObject& page = createStretched(rt, "ViewerMenu", &canvas);
    s.viewerMenu = &page;
    s.viewerBackButton = &iconButton(rt, page, "ViewerBackButton", IconKind::Back,
                                     {kMargin, -kMargin}, pictures, Face::Secondary, kTopLeft);
    // The pot turns under the finger here: say so, below it.
    SceneObject& hint = createElement(rt, "Hint", &page, {0, kMargin}, {720, 96}, kBottom);
    slicedChild(rt, hint, "Face", pictures.button(Face::Plain));
    label(rt, hint, "Text", "Drag to turn your pot", {0, 0}, {680, 90}, type::body, false,
          palette::mutedText);
    page.addComponent<RightToLeftMirror>();
}

void buildSettingsPage(Runtime& rt, SceneObject& canvas, kit::Pictures& pictures,
                       MainMenuScreens& s) {
    SceneObject& page = createStretched(rt, "SettingPage", &canvas);
    s.settingPage = &page;
    pageHeader(rt, page, "SettingsBackButton", "Settings", pictures, s.settingsBackButton);

    const float rows = 2, pad = 48;
    SceneObject& body =
        panel(rt, page, "SettingsPanel", {0, kMargin},
              {1080 - 2 * kMargin, rows * kButtonHeight + (rows + 1) * pad}, pictures, kBottom);
    SceneObject& languageRow = settingsRow(rt, body, "LanguageRow", "Language", -pad);
    SceneObject& soundRow = settingsRow(rt, body, "SoundRow", "Sound", -pad * 2 - kButtonHeight);

    // The language button shows the language's first two letters after the globe.
    Button& language =
        textButton(rt, languageRow, "LanguageButton", "", {0, 0}, {260, kButtonHeight}, pictures,
                   Face::Secondary, IconKind::Language, {1, 0.5f});
    Text& code = label(rt, language.object(), "Code", "", {48, 0}, {120, 120}, type::button, true);
    auto& input = language.object().addComponent<LocalizationUIInput>();
    input.displayText = &code;
    input.soundToggle = &soundSwitch(rt, soundRow, pictures);
    language.onClick.add([&input] { input.NextLang(); });
    Toggle* sound = input.soundToggle;
    input.toggetEvents.add([sound](bool on) {
        auto& prefs = PreferenceStore::shared();
        prefs.setInt(LocalizationUIInput::kMuteKey, on ? 0 : 1);
        prefs.persist();
        audio::SoundService::instance().setMuted(!on);
        if (auto* animator = sound->object().getComponent<Animator>())
            animator->setTrigger(on ? "Pressed" : "Normal");
    });
    s.languageInput = &input;
    s.languageButton = &language;
    s.soundToggle = sound;
}

}  // namespace clay::scenes::pages
