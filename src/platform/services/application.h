// What the application knows about itself and its device: its version (the
// build's project version), its identifier, and the name of the system
// language in English ("English", "Arabic", "French", ..., or "Unknown"),
// taken from the first of the user's preferred locales as SDL reports them.
// Tests set the language with setSystemLanguageOverride.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace clay {

class Application {
public:
    static std::string_view version();
    static std::string_view identifier();

    static std::string systemLanguage();
    // Replaces what the device reports; nullopt restores the device's answer.
    static void setSystemLanguageOverride(std::optional<std::string> name);
    // The English name of an ISO 639-1 language code ("fr", or a locale such
    // as "fr_CA" or "fr-CA"); "Unknown" for codes without one.
    static std::string languageName(std::string_view code);
};

}  // namespace clay
