/*
 * Checks how records are turned into JSON text and back, where a record lists its members through
 * the field macros or a visitor of its own. The sample records go through json::write and return
 * through json::read or json::readInto, while json::parse and json::dump are tried directly for
 * the limits on depth, length and number of values. Results are compared as exact text, as float
 * bit patterns or as error messages that carry the path of the member. Failure cases also check
 * that a record being read into keeps its old contents.
 */
#include "platform/store/json_record.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <limits>

namespace clay {
namespace {

// Serves as the base of PartInfo and, on its own, as a small record for the string tests.
struct Info {
    std::string identifier;
    std::string icon;
    CLAY_FIELDS(identifier, icon)
};

// The inherited members are visited before the added one, so a default value is written as
// {"identifier":"","icon":"","id":0}.
struct PartInfo : Info {
    int id = 0;
    CLAY_FIELDS_EXTENDING(Info, id)
};

// Enumerators travel as their numbers, so Dark is written as 7 and their order in the list does
// not matter.
enum class Shade { Light = 1, Dark = 7 };

// Mixes the kinds of member the tests need: text, numbers of several widths, an enumeration, a
// nested record, growing lists and a fixed array. The order of the field list below decides the
// order in the written text.
struct Pot {
    std::string name;
    std::string id;
    std::vector<float> points;
    float scaling = 1.0f;
    PartInfo partShape;
    std::int64_t coins = 0;
    // The default is not empty, which separates two cases: a missing member keeps {true}, while a
    // list in the text replaces it instead of being added to it.
    std::vector<bool> levelUpCollected{true};
    std::vector<PartInfo> parts;
    Shade shade = Shade::Light;
    double precise = 0.0;
    std::uint64_t big = 0;
    // The size is fixed, so a list in the text with more than three elements is an error.
    std::array<int, 3> triple{};
    CLAY_FIELDS(name, id, points, scaling, partShape, coins, levelUpCollected, parts, shade,
                precise, big, triple)
};

struct Empty {
    CLAY_FIELDS()
};

// A record whose stored names are not its member names.
struct Renamed {
    int value = 0;
    // Self is a template parameter so that one function can serve a constant record when writing
    // and a changeable one when reading.
    template <class Self, class Visitor>
    static void visitFields(Self& self, Visitor&& visit) {
        visit("Value", self.value);
    }
};

TEST(JsonRecord, WritesMembersInDeclarationOrderWithoutWhiteSpace) {
    Pot pot;
    pot.name = "my-pot";
    pot.id = "3";
    // 0.85f widened to a double would print as 0.8500000238418579. The expected text 0.85 shows
    // that floats are formatted as floats.
    pot.points = {1.0f, 0.85f, 1.2f};
    pot.scaling = 1.5f;
    pot.partShape.identifier = "body_2";
    pot.partShape.id = 2;
    pot.coins = -40;
    pot.levelUpCollected = {true, false};
    pot.parts = {PartInfo{}};
    pot.shade = Shade::Dark;
    pot.precise = 0.1;
    // This is 2^64 - 1, which no signed 64-bit integer can hold, so the member has to be written
    // as unsigned.
    pot.big = 18446744073709551615u;
    pot.triple = {1, 2, 3};
    EXPECT_EQ(*json::write(pot),
              R"({"name":"my-pot","id":"3","points":[1,0.85,1.2],"scaling":1.5,)"
              R"("partShape":{"identifier":"body_2","icon":"","id":2},"coins":-40,)"
              R"("levelUpCollected":[true,false],"parts":[{"identifier":"","icon":"","id":0}],)"
              R"("shade":7,"precise":0.1,"big":18446744073709551615,"triple":[1,2,3]})");
    EXPECT_EQ(*json::write(Empty{}), "{}");
    EXPECT_EQ(*json::write(Renamed{5}), R"({"Value":5})");
}

TEST(JsonRecord, ReadsBackWhatItWrote) {
    Pot pot;
    // The name mixes characters that need escaping (quotes, a line break, a backslash) with a
    // two-byte UTF-8 letter.
    pot.name = "A \"quoted\" name\nwith a break and \xd9\x81 and \\";
    // The last two are the largest finite float and the smallest one above zero, where a loss of
    // digits would give infinity or zero.
    pot.points = {0.1f, -2.5f, 3.4028235e38f, 1e-45f};
    pot.partShape = PartInfo{{"id", "ic"}, 9};
    // The smallest 64-bit integer has no positive counterpart, so a reader that parsed the digits
    // first and negated them later would overflow.
    pot.coins = std::numeric_limits<std::int64_t>::min();
    pot.levelUpCollected = {false, true, true};
    pot.parts = {PartInfo{{"a", "b"}, 1}, PartInfo{{"c", "d"}, -2}};
    pot.shade = Shade::Dark;
    pot.precise = 1.0 / 3.0;
    pot.big = std::numeric_limits<std::uint64_t>::max();
    pot.triple = {7, 8, 9};
    const std::string text = *json::write(pot);
    auto back = json::read<Pot>(text);
    ASSERT_TRUE(back) << back.error();
    // Comparing the texts also covers the members that are not checked one by one below.
    EXPECT_EQ(*json::write(*back), text);
    EXPECT_EQ(back->name, pot.name);
    EXPECT_EQ(back->points, pot.points);
    EXPECT_EQ(back->coins, pot.coins);
    EXPECT_EQ(back->big, pot.big);
    EXPECT_EQ(back->precise, pot.precise);
    EXPECT_EQ(back->parts[1].icon, "d");
    EXPECT_EQ(back->parts[1].id, -2);
    EXPECT_EQ(back->shade, Shade::Dark);
    EXPECT_EQ(back->levelUpCollected, pot.levelUpCollected);
}

struct Floats {
    float value = 0.0f;
    CLAY_FIELDS(value)
};

TEST(JsonRecord, FloatsAreTheShortestTextThatReadsBackToTheSameFloat) {
    // The text has just enough digits to find the same float again. Negative zero keeps its
    // decimal point because an integer zero has no sign.
    const std::pair<float, const char*> cases[] = {
        {0.1f, "0.1"},
        {1.0f, "1"},
        {2.775285f, "2.775285"},
        {-0.0f, "-0.0"},
        {1e10f, "1e+10"},
        {0.3333333f, "0.3333333"},
        {16777216.0f, "16777216"},
        {1.17549435e-38f, "1.1754944e-38"},
        {3.4028235e38f, "3.4028235e+38"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(*json::write(Floats{value}), std::string(R"({"value":)") + text + "}") << value;
    }
    // A sweep over bit patterns of every exponent, and the two floats whose
    // shortest text reads through a double to a neighbour.
    std::vector<float> values = {7.038531e-26f, -7.038531e-26f, 0.0f, -0.0f};
    // The upper bound is the bit pattern of infinity, so only finite values are made. The step of
    // 16159 gives about 519 samples for each exponent, which spans 2^23 patterns, and being odd it
    // also varies the lowest bits.
    for (std::uint32_t bits = 1; bits < 0x7f800000u; bits += 0x3f1fu) {
        values.push_back(std::bit_cast<float>(bits));
        values.push_back(-std::bit_cast<float>(bits));
    }
    for (float value : values) {
        auto back = json::read<Floats>(*json::write(Floats{value}));
        ASSERT_TRUE(back);
        // Bits are compared because == holds 0.0 and -0.0 to be equal and would miss a lost sign.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back->value), std::bit_cast<std::uint32_t>(value))
            << *json::write(Floats{value});
    }
    // JSON has no infinity, so null is written. Null reads back as NaN, which means an infinite
    // value does not survive the round trip.
    EXPECT_EQ(*json::write(Floats{std::numeric_limits<float>::infinity()}), R"({"value":null})");
    EXPECT_TRUE(std::isnan(json::read<Floats>(R"({"value":null})")->value));
    EXPECT_EQ(json::read<Floats>(R"({"value":3})")->value, 3.0f);

    // Doubles need the sign of zero kept as well, and they are a separate member type.
    Pot pot;
    pot.precise = -0.0;
    auto back = json::read<Pot>(*json::write(pot));
    ASSERT_TRUE(back);
    EXPECT_TRUE(std::signbit(back->precise));
}

TEST(JsonRecord, MissingMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    // The nested object holds only "id", and its other members keep their defaults just as at the
    // top level. The unknown member is passed over even though it has content of its own.
    auto pot =
        json::read<Pot>(R"({"id":"4","partShape":{"id":3},"extra":{"deep":[1,2]},"scaling":2})");
    ASSERT_TRUE(pot) << pot.error();
    EXPECT_EQ(pot->id, "4");
    EXPECT_EQ(pot->name, "");
    EXPECT_EQ(pot->scaling, 2.0f);
    EXPECT_EQ(pot->partShape.id, 3);
    EXPECT_EQ(pot->partShape.identifier, "");
    EXPECT_EQ(pot->levelUpCollected, std::vector<bool>{true});
    EXPECT_EQ(pot->shade, Shade::Light);

    // Reading into an existing record changes only what the text holds.
    Pot existing;
    existing.name = "kept";
    existing.coins = 5;
    ASSERT_TRUE(json::readInto(*json::parse(R"({"coins":6})"), existing));
    EXPECT_EQ(existing.name, "kept");
    EXPECT_EQ(existing.coins, 6);
}

TEST(JsonRecord, WrongTypesFailWithTheMemberNamedAndTheRecordUntouched) {
    // Messages give the path to the bad value, with dots between members and indexes from zero, so
    // the "x" in [1,"x",3] is points[1]. The out-of-range integers lie just past a limit:
    // 9223372036854775808 is one above the 64-bit maximum and 2147483648 one above the 32-bit
    // maximum.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"id":5})", "id: expected a string, found an integer"},
        {R"({"scaling":"1.5"})", "scaling: expected a number, found a string"},
        {R"({"coins":1.5})", "coins: expected an integer, found a fractional number"},
        {R"({"coins":9223372036854775808})", "coins: integer 9223372036854775808 is out of range"},
        {R"({"partShape":{"id":2147483648}})", "partShape.id: integer 2147483648 is out of range"},
        {R"({"partShape":{"id":"2"}})", "partShape.id: expected an integer, found a string"},
        {R"({"partShape":[1]})", "partShape: expected an object, found an array"},
        {R"({"points":[1,"x",3]})", "points[1]: expected a number, found a string"},
        {R"({"points":{"a":1}})", "points: expected an array, found an object"},
        {R"({"parts":[{},{"identifier":7}]})",
         "parts[1].identifier: expected a string, found an integer"},
        {R"({"levelUpCollected":[true,1]})",
         "levelUpCollected[1]: expected a boolean, found an integer"},
        {R"({"big":-1})", "big: integer -1 is out of range"},
        {R"({"scaling":1e39})", "scaling: number 1e+39 is out of range for a float"},
        {R"({"triple":[1,2,3,4]})", "triple: array of 4 elements, at most 3 fit"},
        {R"({"name":null})", "name: expected a string, found null"},
        {R"([1,2])", "record: expected an object, found an array"},
        {R"({"name":"unterminated)", "not valid JSON"},
        {"", "not valid JSON"},
        {R"({"name":"a"} trailing)", "not valid JSON"},
    };
    for (const auto& [text, message] : cases) {
        auto pot = json::read<Pot>(text);
        ASSERT_FALSE(pot) << text;
        EXPECT_NE(pot.error().find(message), std::string::npos) << text << " -> " << pot.error();

        Pot existing;
        existing.name = "kept";
        existing.points = {4.0f};
        // Texts that are not JSON have no document to read from and skip this part. For the others
        // nothing may be half applied: [1,"x",3] fails only at its second element, yet the old
        // list {4} must remain.
        if (auto parsed = json::parse(text)) {
            EXPECT_FALSE(json::readInto(*parsed, existing));
            EXPECT_EQ(existing.name, "kept");
            EXPECT_EQ(existing.points, std::vector<float>{4.0f});
        }
    }
}

// Nested arrays n deep, built without recursion.
json::Json nested(int n) {
    json::Json value = json::Json::array();
    // The first array already counts as one level, so the loop starts at 1 and nested(3) gives
    // [[[]]]. Moving the inner value avoids copying an ever deeper document in each round.
    for (int i = 1; i < n; ++i) {
        json::Json outer = json::Json::array();
        outer.push_back(std::move(value));
        value = std::move(outer);
    }
    return value;
}

// brackets(2) is "[[]]", a text that is n levels deep and 2n bytes long.
std::string brackets(size_t n) {
    return std::string(n, '[') + std::string(n, ']');
}

TEST(JsonRecord, DepthSizeAndValueCountAreLimitedBothWays) {
    const std::string deepest = brackets(json::kMaxDepth);
    // These brackets are only text inside a string. The escaped quote before the brace would fool
    // a depth count that took it for the end of the string.
    const std::string quoted = "[\"" + std::string(1000, '[') + "\\\"{\"]";
    std::string zeros = "[0";
    // This gives kMaxValues zeros, and the array around them counts as a value too, so the text is
    // exactly one value over the limit.
    for (size_t i = 1; i < json::kMaxValues; ++i) zeros += ",0";
    zeros += ']';
    // The text of opening brackets alone has an allowed length, so the depth limit has to be what
    // stops it, well before the end.
    const struct {
        const char* what;
        std::string text;
        const char* failure;  // null: reads
    } cases[] = {
        {"deepest allowed", deepest, nullptr},
        {"one level deeper", brackets(json::kMaxDepth + 1), "nested deeper than 64"},
        {"16 MiB of brackets", std::string(json::kMaxTextBytes, '['), "nested deeper than 64"},
        {"brackets inside a string", quoted, nullptr},
        {"longer than the limit", std::string(json::kMaxTextBytes + 1, ' ') + "1",
         "longer than the limit"},
        {"too many values", zeros, "more than 1048576 values"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto parsed = json::parse(c.text);
        if (!c.failure) {
            ASSERT_TRUE(parsed) << parsed.error();
            // The accepted texts hold no white space, so writing them out again must give the same
            // bytes.
            EXPECT_EQ(*json::dump(*parsed), c.text);
        } else {
            ASSERT_FALSE(parsed);
            EXPECT_NE(parsed.error().find(c.failure), std::string::npos) << parsed.error();
        }
    }

    // The limits hold exactly where a document reaches them.
    json::Json wide = json::Json::array();
    // One zero fewer than kMaxValues, plus the array itself, makes exactly the allowed number. One
    // more element below tips it over.
    for (size_t i = 1; i < json::kMaxValues; ++i) wide.push_back(0);
    auto widest = json::dump(wide);
    ASSERT_TRUE(widest) << widest.error();
    EXPECT_TRUE(json::parse(*widest));
    wide.push_back(0);
    EXPECT_FALSE(json::dump(wide));

    // Writing refuses what reading would refuse, and does not walk a
    // document far deeper than that to its bottom.
    EXPECT_TRUE(json::dump(nested(json::kMaxDepth)));
    // The last string is as long as the whole text may be, and its two quotes push the written
    // form two bytes over the limit.
    const struct {
        const char* what;
        json::Json document;
        const char* failure;
    } unwritable[] = {
        {"one level deeper", nested(json::kMaxDepth + 1), "nested deeper than 64"},
        {"100 000 deep", nested(100000), "nested deeper than 64"},
        {"longer than the limit", json::Json(std::string(json::kMaxTextBytes, 'x')),
         "longer than 16777216 bytes"},
    };
    for (const auto& c : unwritable) {
        SCOPED_TRACE(c.what);
        auto text = json::dump(c.document);
        ASSERT_FALSE(text);
        EXPECT_NE(text.error().find(c.failure), std::string::npos) << text.error();
    }
    Info large;
    // The same length limit has to reach records through json::write, which reports it as a failed
    // result.
    large.identifier.assign(json::kMaxTextBytes, 'i');
    EXPECT_FALSE(json::write(large));
}

TEST(JsonRecord, IllFormedUtf8InAStringIsWrittenReplacedAndNotThrownOn) {
    Info info;
    // The byte 0xff never occurs in UTF-8. Writing puts the replacement character U+FFFD (ef bf
    // bd) in its place, while reading the raw byte is refused.
    info.identifier = "ok\xff";
    const std::string text = *json::write(info);
    EXPECT_EQ(text, "{\"identifier\":\"ok\xef\xbf\xbd\",\"icon\":\"\"}");
    EXPECT_FALSE(json::read<Info>("{\"identifier\":\"ok\xff\"}"));
}

// Every control character is written escaped, so a reader that drops raw
// control characters (the stored-record reader does) loses none of them.
TEST(JsonRecord, ControlCharactersAreWrittenAsEscapesAndReadBackWhole) {
    // The two-byte rows from \xc2\x80 to \xc2\x9f are the control characters U+0080 to U+009F, so
    // the escape holds the code point and not the two bytes. U+00A0 is the first character past
    // that range. The zero byte is given with a length because a plain literal would end before
    // it.
    const struct {
        std::string text;
        std::string written;
    } cases[] = {
        {"a\nb", "\"a\\nb\""},
        {std::string("\x00", 1), "\"\\u0000\""},
        {"\x7f", "\"\\u007f\""},
        {"\xc2\x80", "\"\\u0080\""},
        {"\xc2\x85", "\"\\u0085\""},
        {"\xc2\x9f", "\"\\u009f\""},
        {"\xc2\xa0\xc3\xa9", "\"\xc2\xa0\xc3\xa9\""},  // U+00A0 and é stay as they are
    };
    for (const auto& c : cases) {
        Info info;
        info.identifier = c.text;
        const auto written = json::write(info);
        ASSERT_TRUE(written) << written.error();
        const std::string& text = *written;
        EXPECT_EQ(text, "{\"identifier\":" + c.written + ",\"icon\":\"\"}");
        auto back = json::read<Info>(text);
        ASSERT_TRUE(back) << back.error();
        EXPECT_EQ(back->identifier, c.text);
    }
}

}  // namespace
}  // namespace clay
