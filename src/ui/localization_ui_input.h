// The settings screen's language button, with the sound toggle next to it.
// When enabled it shows the current language's first two letters and sets the
// toggle from the "Mute" preference (on means sound on) without anyone
// hearing it, then passes the toggle's later changes to toggetEvents.
// NextLang() steps English -> Arabic -> English (from any other language the
// first press chooses English).
#pragma once

#include <string>

#include "platform/core/hook.h"
#include "platform/runtime/component.h"

namespace clay {

namespace ui {
class Text;
class Toggle;
}  // namespace ui

class LocalizationUIInput : public Component {
public:
    static constexpr const char* kMuteKey = "Mute";

    ui::Text* displayText = nullptr;    // scene-set
    ui::Toggle* soundToggle = nullptr;  // scene-set; its Animator gets "Normal" or "Pressed"
    Hook<bool> toggetEvents;            // scene-set listeners
    std::string language;
    int idLang = -1;

    void NextLang();

protected:
    void onEnable() override;

private:
    void showLanguage();
};

// Shows a slider's value as a percentage: a slider from 10 to 20 shows 0% to 100%.
class UITextSliderDisplay : public Component {
public:
    ui::Text* textDisplay = nullptr;  // scene-set

    void SetText(float s);
};

}  // namespace clay
