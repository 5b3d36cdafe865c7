/*
 * Connects the settings controls to the localization manager and the sound preference. Enabling
 * copies the manager's language and the mute state into the controls, and NextLang then switches
 * the language through the manager and shows the result. The slider display turns a raw slider
 * value into a percentage in the current language's digits. Without a manager they do nothing.
 */
#include "ui/localization_ui_input.h"

#include <cmath>

#include "platform/codec/utf8.h"
#include "platform/store/preference_store.h"
#include "platform/ui/animator.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui/localization_manager.h"

namespace clay {
namespace {
// The first two characters, counted in code points so a name in any script stays whole.
std::string firstTwoCharacters(const std::string& text) {
    const std::u32string points = utf8::decode(text);
    return utf8::encode(points.substr(0, 2));
}
}  // namespace

void LocalizationUIInput::onEnable() {
    LocalizationManager* manager = LocalizationManager::instance;
    if (!manager) return;
    language = manager->LanguageName;
    // Any other language leaves idLang as it was, initially -1, so the next step gives 0.
    if (language == "English") idLang = 0;
    if (language == "Arabic") idLang = 1;
    showLanguage();

    const bool muted = PreferenceStore::shared().getInt(kMuteKey, 0) == 1;
    if (soundToggle) {
        // Clearing first keeps repeated enabling from stacking listeners, which would pass one
        // change on several times.
        soundToggle->onValueChanged.removeAll();
        soundToggle->setIsOnWithoutNotify(!muted);
        soundToggle->onValueChanged.add([this](bool on) { toggetEvents.invoke(on); });
        if (auto* animator = soundToggle->object().getComponent<ui::Animator>())
            animator->setTrigger(muted ? "Normal" : "Pressed");
    }
}

void LocalizationUIInput::NextLang() {
    LocalizationManager* manager = LocalizationManager::instance;
    if (!manager) return;
    // Gives 0 to 1, 1 to 0 and -1 to 0; adding 2 before the second remainder keeps a negative
    // idLang in range.
    idLang = ((idLang + 1) % 2 + 2) % 2;
    language = manager->SetLanguage(idLang);
    showLanguage();
}

void LocalizationUIInput::showLanguage() {
    if (displayText) displayText->text = firstTwoCharacters(language);
}

void UITextSliderDisplay::SetText(float s) {
    LocalizationManager* manager = LocalizationManager::instance;
    if (!textDisplay || !manager) return;
    // 12.5 gives 25 and 11.25 gives 12, because the fraction is cut off, not rounded.
    const auto percent = static_cast<long long>(std::trunc((s - 10.0f) / 10.0f * 100.0f));
    textDisplay->text = manager->ConvertNumber(std::to_string(percent) + "%");
}

}  // namespace clay
