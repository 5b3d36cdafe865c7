// A language table through the localization manager's own load: the input is
// the Arabic table of a resources folder that also holds the game's English
// table (the fallback), the manager wakes in a scene with Arabic chosen, and
// every text of what it loaded is asked for, shaped the way the screens draw it.
#include <fstream>
#include <system_error>

#include "fuzz_targets.h"
#include "platform/codec/utf8.h"
#include "platform/core/log.h"
#include "platform/runtime/harness.h"
#include "platform/store/preference_store.h"
#include "platform/store/resources.h"
#include "ui/localization_manager.h"

namespace clay::fuzz {
namespace {
namespace fs = std::filesystem;

// <scratch>/resources with the game's English table; made once.
const fs::path& resourcesFolder() {
    static const fs::path folder = [] {
        const fs::path made = scratchFolder() / "resources";
        std::error_code error;
        fs::create_directories(made / "Localization", error);
        const auto english = resources::readText("Localization/English");
        check(english.ok(), "the game's English table cannot be read: " + english.error());
        std::ofstream(made / "Localization" / "English.json", std::ios::binary)
            << english.valueOr("");
        return made;
    }();
    return folder;
}

bool wellFormed(const std::string& text) {
    return utf8::sanitize(text) == text;
}

}  // namespace

void languageTable(std::span<const std::uint8_t> input) {
    const fs::path folder = resourcesFolder();
    log::LogCapture quiet;
    FuzzDataFolder data;
    std::ofstream(folder / "Localization" / "Arabic.json", std::ios::binary | std::ios::trunc)
        << textOf(input);
    resources::setFolderOverride(folder);
    PreferenceStore::shared().setString(LocalizationManager::kLanguageKey, "Arabic");
    {
        SceneHarness harness;
        harness.build([](Runtime& rt) {
            rt.createObject("Localization").addComponent<LocalizationManager>();
        });
        const LocalizationManager* manager = LocalizationManager::instance;
        check(manager && manager->GetIsReady(), "the localization manager is not ready");
        check(manager->localizedText.has_value(), "the localization manager holds no table");
        check(manager->LanguageName == "Arabic" || manager->LanguageName == "English",
              "the manager took another language: " + manager->LanguageName);
        // A broken table falls back to English but keeps the choice, so the next start tries
        // it again.
        check(PreferenceStore::shared().getString(LocalizationManager::kLanguageKey) == "Arabic",
              "the language preference lost the player's choice");
        for (const auto& [key, value] : *manager->localizedText) {
            const std::string shown = manager->GetLocalizedValue(key);
            check(wellFormed(shown), "the text shown for \"" + key + "\" is not well-formed UTF-8");
            (void)manager->ConvertNumber(value);
        }
        check(manager->GetLocalizedValue("no such key in any table") == "no such key in any table",
              "a missing key does not show as it stands");
    }
    check(LocalizationManager::instance == nullptr, "the manager outlived its scene");
    resources::setFolderOverride({});
}

}  // namespace clay::fuzz
