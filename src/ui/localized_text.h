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

class LocalizedText : public Component {
public:
    std::string key;        // scene-set
    std::string extraText;  // scene-set

    void LocalizeText();

protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;

private:
    ListenerHandle subscription_;
};

class LocalizedTextNumber : public Component {
public:
    std::int64_t value = 0;
    ui::Text* display = nullptr;  // the Text on this object, found when it wakes

    void SetNumber(std::int64_t cost);
    void LocalizeText();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;

private:
    ListenerHandle subscription_;
};

}  // namespace clay
