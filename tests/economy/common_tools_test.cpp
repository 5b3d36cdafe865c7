/*
 * Checks that whole numbers become short texts with a suffix, such as 1500 to 1.5K, and that such
 * texts are read back. The tables hold the rounding rules, the ends of the 64-bit range and
 * malformed texts. The last test stores a language and then starts a LocalizationManager, since
 * the written digits depend on the manager that is alive at the time of the call.
 */
#include "economy/common_tools.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/core/log.h"
#include "platform/runtime/harness.h"
#include "platform/store/preference_store.h"
#include "support/temp_folder.h"
#include "ui/localization_manager.h"

namespace clay {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Trailing zeros are dropped, and above ten one decimal is kept: 15'678 is 15.678 thousands and
// shows as 15.7K. T is the last suffix, so the whole part simply grows for kMax.
TEST(CommonTools, AbbreviatesInSinglePrecisionWithHalvesToEven) {
    const struct {
        std::int64_t number;
        std::string text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {-999, "-999"},
        {1000, "1K"},
        {1125, "1.12K"},  // 12.5 rounds to 12
        {1375, "1.38K"},  // 37.5 rounds to 38
        {10'999, "11K"},  // up to and including 10: two decimals, and the rounding carries
        {15'678, "15.7K"},
        {999'999, "1000K"},  // the carry reaches the whole part; the suffix stays
        {2'500'000, "2.5M"},
        {1'230'000'000, "1.23B"},
        {1'233'456'789'012, "1.23T"},
        {-1500, "-1.5K"},
        {-1, "-1"},
        {kMax, "9223372T"},
        {kMin, "-9223372T"},  // compared as a float: no integer absolute value
    };
    for (const auto& c : cases) EXPECT_EQ(CommonTools::AbbreviateNumber(c.number), c.text);
}

// A text that is not a number reads as 0. Without a suffix all 19 digits of kMax must survive, and
// one more gives 0 instead of stopping at the limit.
TEST(CommonTools, ReadsAbbreviationsBack) {
    const struct {
        std::string text;
        std::int64_t number;
    } cases[] = {
        {"2.5M", 2'500'000},
        {"1.23K", 1230},
        {"999", 999},
        {"1K", 1000},
        {"15.7K", 15'700},
        {"1.23T", 1'230'000'000'000},
        {"-1.5K", -1500},
        {"", 0},
        {"K", 0},
        {"coins", 0},
        {"12 apples", 0},
        {" 42 ", 42},
        {"+7", 7},
        {"1.5MK", 1'500'000},  // the largest suffix first
        {"9223372036854775807", kMax},
        {"9223372036854775808", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommonTools::UnAbbreviateNumber(c.text), c.number) << c.text;
}

TEST(CommonTools, ReadBackBeyondTheRangeIsSettledWithAWarning) {
    const struct {
        std::string text;
        std::int64_t number;
    } cases[] = {
        {"1e30K", kMax},  {"-1e30K", kMin}, {"infM", kMax},
        {"nanK", 0},      {"9e15T", kMax},  // the product passes the range
        {"-9e15T", kMin},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case, so the count of one belongs to this text alone.
        log::LogCapture log;
        EXPECT_EQ(CommonTools::UnAbbreviateNumber(c.text), c.number) << c.text;
        EXPECT_EQ(log.texts(log::Level::Warning).size(), 1u) << c.text;
    }
}

TEST(CommonTools, NumberTextsGoThroughTheLanguagesNumberConversion) {
    testing::ScopedDataFolder data;
    // Stored before the scene is built, because the manager takes its language from here when it
    // starts.
    PreferenceStore::shared().setString(LocalizationManager::kLanguageKey, "Arabic");
    {
        SceneHarness h;
        h.build([](Runtime& rt) {
            rt.createObject("Localization").addComponent<LocalizationManager>();
        });
        ASSERT_EQ(LocalizationManager::instance->LanguageName, "Arabic");
        EXPECT_EQ(CommonTools::AbbreviateNumber(1500), "\xd9\xa1.\xd9\xa5K");  // Arabic-Indic
        EXPECT_EQ(CommonTools::AbbreviateNumber(250), "\xd9\xa2\xd9\xa5\xd9\xa0");
    }
    // Without a manager the texts show as they are.
    EXPECT_EQ(CommonTools::AbbreviateNumber(1500), "1.5K");
}

}  // namespace
}  // namespace clay
