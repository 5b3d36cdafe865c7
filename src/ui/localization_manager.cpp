#include "ui/localization_manager.h"

#include "economy/common_tools.h"
#include "platform/core/log.h"
#include "platform/runtime/runtime.h"
#include "platform/services/application.h"
#include "platform/store/json_record.h"
#include "platform/store/preference_store.h"
#include "platform/store/resources.h"
#include "platform/text/arabic_shaper.h"
#include "ui/localization_data.h"

namespace clay {
namespace {
constexpr const char* kEnglish = "English";
constexpr const char* kUnknownLanguage = "Unknown";

bool debugOn() {
    return PreferenceStore::shared().getInt("is_debug", 0) == 1;
}
}  // namespace

LocalizationManager* LocalizationManager::instance = nullptr;

Hook<>& LocalizationManager::OnLanguageChanged() {
    static Hook<> hook;
    return hook;
}

void LocalizationManager::CallChangeLanguage() {
    OnLanguageChanged().invoke();
}

void LocalizationManager::awake() {
    if (instance && instance != this) {
        duplicate_ = true;
        object().runtime().destroy(object());
        return;
    }
    instance = this;
    object().keepAcrossLoads();
    // The economy's number texts (coin amounts) follow the language from now on.
    CommonTools::numberConversion = [this](const std::string& number) {
        return ConvertNumber(number);
    };

    auto& prefs = PreferenceStore::shared();
    std::string language = prefs.getString(kLanguageKey, Application::systemLanguage());
    // A system language the platform has no name for (LANG=C) is English; so is such a
    // name stored by an earlier start.
    if (language == kUnknownLanguage || language.empty()) language = kEnglish;
    prefs.setString(kLanguageKey, language);
    prefs.persist();
    LoadLocalizedText(language);
}

void LocalizationManager::onDestroy() {
    if (instance != this) return;
    instance = nullptr;
    CommonTools::numberConversion = nullptr;
}

// A missing resource counts as success with an empty table, while an unreadable, malformed or
// duplicate-key table counts as failure and makes the caller fall back.
bool LocalizationManager::readTable(const std::string& fileName,
                                    std::map<std::string, std::string>& table) const {
    const std::string resource = "Localization/" + fileName;
    if (!resources::exists(resource)) return true;  // no table: every key shows as it stands
    auto text = resources::readText(resource);
    if (!text) {
        log::warning("The language table '" + fileName + "' cannot be read: " + text.error());
        return false;
    }
    auto data = json::read<LocalizationData>(*text);
    if (!data) {
        log::warning("The language table '" + fileName + "' is broken: " + data.error());
        return false;
    }
    for (const auto& item : data->items) {
        // emplace refuses a key already present. One repeated key rejects the whole table, and the
        // entries gathered so far are dropped.
        if (!table.emplace(item.key, item.value).second) {
            log::warning("The language table '" + fileName + "' holds the key \"" + item.key +
                         "\" twice");
            table.clear();
            return false;
        }
    }
    return true;
}

void LocalizationManager::LoadLocalizedText(const std::string& fileName) {
    isReady = false;
    LanguageName = fileName;
    // An empty table from here on means lookups return the key itself instead of kNotInitialized.
    localizedText.emplace();

    // Read into a local table first, so a failed read never leaves part of a language in
    // localizedText.
    std::map<std::string, std::string> table;
    if (readTable(fileName, table)) {
        localizedText = std::move(table);
    } else if (fileName != kEnglish) {
        // The nested load also sets LanguageName to English, so the English texts are not shaped
        // as Arabic. The name test above ends the recursion, since English never falls back on
        // itself.
        LoadLocalizedText(kEnglish);
        if (debugOn()) log::info("Cannot find file!");
    } else {
        // English itself is broken: there is nothing to fall back on, so every key shows as it
        // stands.
        if (debugOn()) log::info("Cannot find file!");
    }

    // Set before the hooks run, so listeners that ask during the call find a finished table and a
    // ready manager.
    isReady = true;
    auto& prefs = PreferenceStore::shared();
    prefs.setString(kLanguageKey, fileName);
    prefs.persist();
    OnLanguageChanged().invoke();
    OnChangeLanguage.invoke();
}

std::string LocalizationManager::SetLanguage(int i) {
    if (i == 0) {
        LoadLocalizedText(kEnglish);
        return kEnglish;
    }
    if (i == 1) {
        LoadLocalizedText("Arabic");
        return "Arabic";
    }
    return "";
}

std::string LocalizationManager::GetLocalizedValue(const std::string& key) const {
    // Nothing has been loaded yet; this differs from a missing key, which comes back unchanged.
    if (!localizedText) return kNotInitialized;
    const auto found = localizedText->find(key);
    if (found == localizedText->end()) return key;
    if (!isArabic()) return found->second;
    // Localized texts draw Arabic with a line spacing of -1, which stacks lines
    // bottom up, so the shaped lines come last first.
    text::ArabicShapeOptions options;
    options.linesBottomUp = true;
    return text::shapeArabic(found->second, options);
}

std::string LocalizationManager::ConvertNumber(const std::string& number) const {
    return text::numberForLanguage(number, LanguageName);
}

}  // namespace clay
