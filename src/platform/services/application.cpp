/*
 * Answers what build this is and which language the user's device is set to. A locale text is cut
 * to its bare language part, lower-cased and looked up in a fixed table, with "Unknown" as the
 * fallback. The device's locales come from SDL unless a process-wide override is set; the override
 * is checked first and returned word for word, without passing through the table.
 */
#include "platform/services/application.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "build_info.h"

namespace clay {
namespace {

struct LanguageCode {
    const char* code;
    const char* name;
};

// Sorted by code for the binary search below.
// clang-format off
constexpr std::array kLanguages = {
    LanguageCode{"af", "Afrikaans"},  LanguageCode{"am", "Amharic"},     LanguageCode{"ar", "Arabic"},
    LanguageCode{"az", "Azerbaijani"}, LanguageCode{"be", "Belarusian"}, LanguageCode{"bg", "Bulgarian"},
    LanguageCode{"bn", "Bengali"},    LanguageCode{"bs", "Bosnian"},     LanguageCode{"ca", "Catalan"},
    LanguageCode{"cs", "Czech"},      LanguageCode{"cy", "Welsh"},       LanguageCode{"da", "Danish"},
    LanguageCode{"de", "German"},     LanguageCode{"el", "Greek"},       LanguageCode{"en", "English"},
    LanguageCode{"es", "Spanish"},    LanguageCode{"et", "Estonian"},    LanguageCode{"eu", "Basque"},
    LanguageCode{"fa", "Persian"},    LanguageCode{"fi", "Finnish"},     LanguageCode{"fil", "Filipino"},
    LanguageCode{"fo", "Faroese"},    LanguageCode{"fr", "French"},      LanguageCode{"ga", "Irish"},
    LanguageCode{"gl", "Galician"},   LanguageCode{"gu", "Gujarati"},    LanguageCode{"ha", "Hausa"},
    LanguageCode{"he", "Hebrew"},     LanguageCode{"hi", "Hindi"},       LanguageCode{"hr", "Croatian"},
    LanguageCode{"hu", "Hungarian"},  LanguageCode{"hy", "Armenian"},    LanguageCode{"id", "Indonesian"},
    LanguageCode{"is", "Icelandic"},  LanguageCode{"it", "Italian"},     LanguageCode{"iw", "Hebrew"},
    LanguageCode{"ja", "Japanese"},   LanguageCode{"ka", "Georgian"},    LanguageCode{"kk", "Kazakh"},
    LanguageCode{"km", "Khmer"},      LanguageCode{"kn", "Kannada"},     LanguageCode{"ko", "Korean"},
    LanguageCode{"ky", "Kyrgyz"},     LanguageCode{"lo", "Lao"},         LanguageCode{"lt", "Lithuanian"},
    LanguageCode{"lv", "Latvian"},    LanguageCode{"mk", "Macedonian"},  LanguageCode{"ml", "Malayalam"},
    LanguageCode{"mn", "Mongolian"},  LanguageCode{"mr", "Marathi"},     LanguageCode{"ms", "Malay"},
    LanguageCode{"mt", "Maltese"},    LanguageCode{"my", "Burmese"},     LanguageCode{"nb", "Norwegian"},
    LanguageCode{"ne", "Nepali"},     LanguageCode{"nl", "Dutch"},       LanguageCode{"nn", "Norwegian"},
    LanguageCode{"no", "Norwegian"},  LanguageCode{"pa", "Punjabi"},     LanguageCode{"pl", "Polish"},
    LanguageCode{"ps", "Pashto"},     LanguageCode{"pt", "Portuguese"},  LanguageCode{"ro", "Romanian"},
    LanguageCode{"ru", "Russian"},    LanguageCode{"si", "Sinhala"},     LanguageCode{"sk", "Slovak"},
    LanguageCode{"sl", "Slovenian"},  LanguageCode{"so", "Somali"},      LanguageCode{"sq", "Albanian"},
    LanguageCode{"sr", "Serbian"},    LanguageCode{"sv", "Swedish"},     LanguageCode{"sw", "Swahili"},
    LanguageCode{"ta", "Tamil"},      LanguageCode{"te", "Telugu"},      LanguageCode{"th", "Thai"},
    LanguageCode{"tl", "Tagalog"},    LanguageCode{"tr", "Turkish"},     LanguageCode{"uk", "Ukrainian"},
    LanguageCode{"ur", "Urdu"},       LanguageCode{"uz", "Uzbek"},       LanguageCode{"vi", "Vietnamese"},
    LanguageCode{"xh", "Xhosa"},      LanguageCode{"yo", "Yoruba"},      LanguageCode{"zh", "Chinese"},
    LanguageCode{"zu", "Zulu"},
};
// clang-format on

constexpr bool isSorted() {
    // Strict less-than also rejects a code listed twice. A prefix sorts before longer codes, so
    // "fi" < "fil" < "fo".
    for (size_t i = 1; i < kLanguages.size(); ++i) {
        if (!(std::string_view(kLanguages[i - 1].code) < std::string_view(kLanguages[i].code)))
            return false;
    }
    return true;
}
// A misplaced row stops the build here; at run time it could make the binary search miss codes
// that are in the table.
static_assert(isSorted(), "keep the language table sorted by code");

// A function-local static, so it is built on first use; the reference lets the setter and the
// reader share one value.
std::optional<std::string>& languageOverride() {
    static std::optional<std::string> name;
    return name;
}

}  // namespace

std::string_view Application::version() {
    return build::kVersion;
}

std::string_view Application::identifier() {
    return build::kApplicationId;
}

std::string Application::languageName(std::string_view code) {
    std::string language;
    for (char c : code) {
        // Region, encoding and modifier are cut off at the first separator: "pt_BR.UTF-8" becomes
        // "pt". An empty text, or one that starts with a separator, leaves nothing and ends as
        // "Unknown".
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        // std::tolower is undefined for negative values other than EOF, which a plain char can
        // hold, hence the inner cast.
        language.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    const auto found = std::lower_bound(kLanguages.begin(), kLanguages.end(), language,
                                        [](const LanguageCode& entry, const std::string& wanted) {
                                            return std::string_view(entry.code) < wanted;
                                        });
    // The search gives the first code not less than the wanted one, which may be another code or
    // the end: "xx" lands on "yo" and is unknown. The end must be tested before the entry is read.
    if (found == kLanguages.end() || found->code != language) return "Unknown";
    return found->name;
}

std::string Application::systemLanguage() {
    if (languageOverride()) return *languageOverride();
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return "Unknown";
    // SDL ends the list with an entry whose language is null, so an empty list gives "Unknown".
    // The name is a string of its own, so it outlives the freeing of the list.
    const std::string name = locales[0].language ? languageName(locales[0].language) : "Unknown";
    SDL_free(locales);
    return name;
}

// Takes a finished name such as "French", not a code such as "fr"; it is not checked against the
// table.
void Application::setSystemLanguageOverride(std::optional<std::string> name) {
    languageOverride() = std::move(name);
}

}  // namespace clay
