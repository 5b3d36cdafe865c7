/*
 * Checks what the application reports about itself and which language it takes the system to use.
 * Language names are tested twice, first as a plain mapping from locale codes and then through the
 * process environment, which a scoped helper changes and puts back. The override is shared state
 * as well, so the test that sets it also clears it.
 */
#include "platform/services/application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "build_info.h"

namespace clay {
namespace {

TEST(Application, KnowsItsVersionAndIdentifier) {
    EXPECT_EQ(Application::version(), build::kVersion);
    const std::string_view version = Application::version();
    // Two dots and otherwise only digits: the shape of three numbers, such as 1.2.3.
    EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 2) << version;
    EXPECT_EQ(version.find_first_not_of("0123456789."), std::string_view::npos) << version;
    EXPECT_EQ(Application::identifier(), "org.clayspin.game");
}

TEST(Application, NamesLanguagesInEnglishFromTheirCodes) {
    // Only the language part counts, in either case: "pt-BR" is cut to "pt" and "de_DE.UTF-8" to
    // "de". It must match a code as a whole, so "english" is not read as "en".
    const std::pair<const char*, const char*> cases[] = {
        {"en", "English"},      {"ar", "Arabic"},        {"fr", "French"},
        {"fr_CA", "French"},    {"pt-BR", "Portuguese"}, {"de_DE.UTF-8", "German"},
        {"ZH", "Chinese"},      {"nb", "Norwegian"},     {"he", "Hebrew"},
        {"iw", "Hebrew"},       {"fil", "Filipino"},     {"xx", "Unknown"},
        {"C", "Unknown"},       {"", "Unknown"},         {"e", "Unknown"},
        {"english", "Unknown"},
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(Application::languageName(code), name) << code;
}

// Restores an environment variable when the test ends.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // Copied into a string, because setenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) previous_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        // An empty optional means the variable was not set, which differs from set but empty, so
        // it is removed again.
        if (previous_) {
            ::setenv(name_, previous_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> previous_;
};

TEST(Application, SystemLanguageComesFromThePreferredLocaleUnlessOverridden) {
    {
        // Both variables are replaced for the block, so the language settings of the machine in
        // them cannot decide the result.
        ScopedEnvironment language("LANG", "ar_EG.UTF-8");
        ScopedEnvironment list("LANGUAGE", "");
        EXPECT_EQ(Application::systemLanguage(), "Arabic");
        Application::setSystemLanguageOverride("French");
        EXPECT_EQ(Application::systemLanguage(), "French");
        // Clearing the override brings the locale's answer back and keeps it from reaching later
        // tests.
        Application::setSystemLanguageOverride(std::nullopt);
        EXPECT_EQ(Application::systemLanguage(), "Arabic");
    }
    {
        ScopedEnvironment language("LANG", "C");
        ScopedEnvironment list("LANGUAGE", "");
        EXPECT_EQ(Application::systemLanguage(), "Unknown");
    }
}

}  // namespace
}  // namespace clay
