/*
 * Keeps text components in step with the current language. LanguageFollower subscribes to the
 * manager's class-level hook while enabled, and each change calls the subclass's LocalizeText.
 * LocalizedText looks its key up in the table, while LocalizedTextNumber formats its stored value.
 * Both read the manager afresh at each call and leave the text alone when there is none.
 */
#include "ui/localized_text.h"

#include "platform/core/log.h"
#include "platform/store/preference_store.h"
#include "platform/ui/text.h"
#include "ui/localization_manager.h"

namespace clay {
namespace {
bool debugOn() {
    return PreferenceStore::shared().getInt("is_debug", 0) == 1;
}
}  // namespace

void LanguageFollower::onEnable() {
    subscription_ = LocalizationManager::OnLanguageChanged().add([this] { LocalizeText(); });
    // Refreshes at once, because a change raised while this was disabled never reached it.
    LocalizeText();
}

void LanguageFollower::onDisable() {
    // The listener captures this, so it must not outlive the enabled period.
    LocalizationManager::OnLanguageChanged().remove(subscription_);
    subscription_ = {};
}

// --- LocalizedText ------------------------------------------------------------

void LocalizedText::LocalizeText() {
    LocalizationManager* manager = LocalizationManager::instance;
    if (!manager) return;
    auto* text = object().getComponent<ui::Text>();
    if (!text) return;
    // An empty key blanks the text and skips extraText as well.
    if (key.empty()) {
        text->text.clear();
        return;
    }
    const std::string localized = manager->GetLocalizedValue(key);
    if (localized != manager->missingTextString) {
        text->text = localized;
        // Must match GetLocalizedValue, which returns Arabic lines last first; with spacing 1 a
        // text of several lines would read from the bottom up.
        text->lineSpacing = manager->LanguageName == "Arabic" ? -1.0f : 1.0f;
    } else if (debugOn()) {
        log::info(manager->missingTextString + " of key \"" + key + "\" (" + object().name() + ")");
    }
    // Added after the lookup, so extraText is neither translated nor shaped.
    text->text += extraText;
}

// --- LocalizedTextNumber --------------------------------------------------------

void LocalizedTextNumber::awake() {
    display = object().getComponent<ui::Text>();
    if (!display && debugOn()) log::info("missing text (" + object().name() + ")");
}

void LocalizedTextNumber::SetNumber(std::int64_t cost) {
    // Stored before drawing, so a number set while display is still null appears at a later
    // LocalizeText, and a language change can redraw it.
    value = cost;
    LocalizeText();
}

void LocalizedTextNumber::LocalizeText() {
    LocalizationManager* manager = LocalizationManager::instance;
    if (!display || !manager) return;
    display->text = manager->ConvertNumber(std::to_string(value));
}

// --- cloning ------------------------------------------------------------------------

Component* LocalizedText::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<LocalizedText>();
    made.key = key;
    made.extraText = extraText;
    return &made;
}

Component* LocalizedTextNumber::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<LocalizedTextNumber>();
    // Only the value is carried over; copying display would make the copy write into the source's
    // Text.
    made.value = value;
    return &made;
}

}  // namespace clay
