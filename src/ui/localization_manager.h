// The one localization manager: holds the current language's table and
// answers every request for a displayed text. Keys are English texts; a key
// the table lacks shows as it stands. Arabic texts and numbers come out shaped
// for the left-to-right glyph renderer.
//
// The first manager to wake becomes `instance` and is kept across scene loads;
// a second one destroys its own object. On waking it reads the "Language"
// preference (the system language's name when there is none; English when the
// platform cannot name it), writes it back, persists and loads that table. Every load raises the
// class-level OnLanguageChanged, then OnChangeLanguage. While it is the
// instance, the economy's number texts go through its ConvertNumber
// (CommonTools::numberConversion). Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/core/hook.h"
#include "platform/runtime/component.h"

namespace clay {

class LocalizationManager : public Component {
public:
    static LocalizationManager* instance;
    // Created when first used; the text components listen to it.
    static Hook<>& OnLanguageChanged();
    static void CallChangeLanguage();

    static constexpr const char* kLanguageKey = "Language";
    static constexpr const char* kNotInitialized = "Not Initialized";

    Hook<> OnChangeLanguage;
    std::optional<std::map<std::string, std::string>> localizedText;
    bool isReady = false;
    std::string LanguageName;
    std::string missingTextString = "Localized text not found";

    void LoadLocalizedText(const std::string& fileName);
    // 0: English, 1: Arabic; returns the language loaded, or "" (and changes nothing).
    std::string SetLanguage(int i);
    std::string GetLocalizedValue(const std::string& key) const;
    std::string ConvertNumber(const std::string& number) const;
    bool GetIsReady() const { return isReady; }
    // Whether the current language reads right to left (its rows are mirrored).
    bool IsRightToLeft() const { return isArabic(); }

protected:
    void awake() override;
    void onDestroy() override;

private:
    // Fills `table` from the resource; false when the table is broken.
    bool readTable(const std::string& fileName, std::map<std::string, std::string>& table) const;
    bool isArabic() const { return LanguageName == "Arabic"; }
    bool duplicate_ = false;
};

}  // namespace clay
