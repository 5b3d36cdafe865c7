// Texts that follow the language: LocalizedText shows the text of a
// localization key (an English text) followed by extraText; LocalizedTextNumber
// shows a whole number in the current language's digits. Both listen to
// LocalizationManager::OnLanguageChanged only while enabled, so a hidden text
// catches up the moment it is shown. They write into the Text on their object.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/hook.h"
#include "platform/runtime/component.h"

namespace clay {

namespace ui {
class Text;
}

// What both have in common: while enabled, every language change (and the
// enabling itself, and the start) calls LocalizeText.
class LanguageFollower : public Component {
public:
    virtual void LocalizeText() = 0;

protected:
    void onEnable() override;
    void onDisable() override;
    void start() override { LocalizeText(); }

private:
    ListenerHandle subscription_;
};

class LocalizedText : public LanguageFollower {
public:
    std::string key;        // scene-set
    std::string extraText;  // scene-set

    void LocalizeText() override;
    Component* cloneInto(SceneObject& copy) const override;
};

class LocalizedTextNumber : public LanguageFollower {
public:
    std::int64_t value = 0;
    ui::Text* display = nullptr;  // the Text on this object, found when it wakes

    void SetNumber(std::int64_t cost);
    void LocalizeText() override;
    // The copy finds its own Text when it wakes.
    Component* cloneInto(SceneObject& copy) const override;

protected:
    void awake() override;
};

}  // namespace clay
