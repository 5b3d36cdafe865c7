// The shipped language tables: the file format the localization manager reads,
// one entry per key of keys.txt in both languages, and Arabic that shapes fully.
#include <fribidi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/text/arabic_shaper.h"
#include "platform/text/utf8_code_points.h"

namespace clay::text {
namespace {

using Json = nlohmann::ordered_json;

std::string readFile(const std::string& relative) {
    std::ifstream in(std::string(CLAYSPIN_SOURCE_DIR) + "/resources/Localization/" + relative,
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> keyList() {
    std::vector<std::string> keys;
    std::istringstream lines(readFile("keys.txt"));
    for (std::string line; std::getline(lines, line);) keys.push_back(line);
    return keys;
}

struct Item {
    std::string key, value;
};

// Checks the table's shape and returns its items in file order.
std::vector<Item> readTable(const std::string& language) {
    const std::string text = readFile(language + ".json");
    EXPECT_EQ(decodeUtf8(text).invalidSequences, 0u) << language;
    const Json table = Json::parse(text, nullptr, false);
    std::vector<Item> items;
    if (!table.is_object()) {
        ADD_FAILURE() << language << ".json does not parse to an object";
        return items;
    }
    EXPECT_EQ(table.dump(4) + "\n", text)
        << language << ".json is laid out as the serializer writes it";
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(table.value("Language", ""), language);
    const Json& entries = table["items"];
    EXPECT_TRUE(entries.is_array());
    for (const Json& entry : entries) {
        const bool wellFormed = entry.is_object() && entry.size() == 2 && entry.contains("key") &&
                                entry["key"].is_string() && entry.contains("value") &&
                                entry["value"].is_string();
        EXPECT_TRUE(wellFormed) << entry.dump();
        if (wellFormed) items.push_back({entry["key"], entry["value"]});
    }
    return items;
}

std::vector<std::string> keysOf(const std::vector<Item>& items) {
    std::vector<std::string> keys;
    for (const auto& item : items) keys.push_back(item.key);
    return keys;
}

TEST(LanguageTables, BothTablesHoldEveryKeyOnceInTheOrderOfTheKeyList) {
    const std::vector<std::string> keys = keyList();
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size())
        << "a key given twice makes the manager fall back to English";
    for (const auto& key : keys) EXPECT_FALSE(key.empty());
    EXPECT_EQ(keysOf(readTable("English")), keys);
    EXPECT_EQ(keysOf(readTable("Arabic")), keys);
    // The one key the code itself asks for keeps its trailing space.
    EXPECT_NE(std::find(keys.begin(), keys.end(), "Buy for "), keys.end());
}

TEST(LanguageTables, EnglishMapsEveryKeyToItself) {
    for (const auto& item : readTable("English")) EXPECT_EQ(item.value, item.key);
}

TEST(LanguageTables, EveryArabicTextShapesIntoJoinedPresentationForms) {
    for (const auto& item : readTable("Arabic")) {
        const std::u32string text = decodeUtf8(item.value).codePoints;
        const bool hasArabicLetter = std::any_of(
            text.begin(), text.end(), [](char32_t c) { return c >= U'\u0621' && c <= U'\u064A'; });
        EXPECT_TRUE(hasArabicLetter) << item.key;
        log::LogCapture capture;
        const std::u32string shaped = decodeUtf8(shapeArabic(item.value)).codePoints;
        EXPECT_TRUE(capture.lines().empty()) << item.key;
        // No joining letter is left in its base form (a letter FriBidi has no
        // presentation forms for would show unjoined); non-joining ones such as
        // the lone hamza have a single form and stay. The trailing space of
        // "Buy for " survives (on the left, as the line reads right to left).
        for (char32_t c : shaped) {
            const FriBidiJoiningType joining = fribidi_get_joining_type(c);
            const bool joins =
                FRIBIDI_IS_JOINING_TYPE_D(joining) || FRIBIDI_IS_JOINING_TYPE_R(joining);
            EXPECT_FALSE(c < 0xFB50 && joins)
                << item.key << ": U+" << std::hex << unsigned(c) << " left unshaped";
        }
        EXPECT_EQ(std::count(shaped.begin(), shaped.end(), U' '),
                  std::count(text.begin(), text.end(), U' '))
            << item.key;
    }
}

}  // namespace
}  // namespace clay::text
