#include "platform/text/arabic_shaper.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/text/utf8_code_points.h"

namespace clay::text {
namespace {

std::u32string codePointsOf(std::string_view utf8) {
    return decodeUtf8(utf8).codePoints;
}

struct ShapeCase {
    const char* name;
    const char* input;
    std::u32string expected;  // visual order, left to right
};

// Expected forms worked out from the Arabic Presentation Forms-B table: seen
// isolated/final/initial/medial FEB1..FEB4, meem FEE1..FEE4, lam FEDD..FEE0,
// lam-alef isolated FEFB and final FEFC, reh FEAD/FEAE, hah FEA1..FEA4,
// beh FE8F..FE92, alef FE8D/FE8E, ain FEC9..FECC, noon FEE5..FEE8, teh marbuta
// FE93/FE94, heh FEE9..FEEC, thal FEAB/FEAC.
TEST(ArabicShaper, JoinsLettersAndPutsEachLineInVisualOrder) {
    const ShapeCase cases[] = {
        // seen initial, lam-alef final, meem isolated after the non-joining alef
        {"salam", "سلام", U"\uFEE1\uFEFC\uFEB3"},
        {"marhaba", "مرحبا", U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
        {"lam-alef alone", "لا", U"\uFEFB"},
        // fatha, sukun, fatha and fathatan are dropped before joining
        {"marhaba with harakat", "مَرْحَبًا", U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
        {"superscript alef dropped", "هٰذا", U"\uFE8D\uFEAC\uFEEB"},
        // the number stays a left-to-right run at the visual start of the line
        {"word and number", "السعر 250", U"\u0662\u0665\u0660 \uFEAE\uFECC\uFEB4\uFEDF\uFE8D"},
        // in a right-to-left line the percent sign reads after the number
        {"percentage in a sentence", "نسبة 50%", U"%\u0665\u0660 \uFE94\uFE92\uFEB4\uFEE7"},
        // brackets are mirrored with the run they enclose
        {"brackets", "(مرحبا)", U"(\uFE8E\uFE92\uFEA3\uFEAE\uFEE3)"},
        {"two lines keep their order", "سلام\nمرحبا",
         U"\uFEE1\uFEFC\uFEB3\n\uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
        {"empty line kept", "لا\n\nلا", U"\uFEFB\n\n\uFEFB"},
        // a joiner has done its work and is not left for the renderer to draw
        {"zero width joiner", "ب\u200D", U"\uFE91"},
    };
    for (const auto& c : cases) {
        log::LogCapture capture;
        EXPECT_EQ(codePointsOf(shapeArabic(c.input)), c.expected) << c.name;
        EXPECT_TRUE(capture.lines().empty()) << c.name;
    }
}

TEST(ArabicShaper, TextWithoutArabicKeepsItsOrderAndChangesOnlyDigits) {
    const ShapeCase cases[] = {
        {"digits", "0123456789", U"\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669"},
        {"negative decimal", "-1.5", U"-\u0661.\u0665"},
        {"percentage", "50%", U"\u0665\u0660%"},
        {"latin", "Hello, World!", U"Hello, World!"},
        {"latin with digits and brackets", "Level (3)", U"Level (\u0663)"},
        {"accented latin", "Céramique é", U"Céramique é"},
        {"arabic-indic digits stay", "\u0661\u0662", U"\u0661\u0662"},
        {"empty", "", U""},
        {"only newlines", "\n\n", U"\n\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(codePointsOf(shapeArabic(c.input)), c.expected) << c.name;
    }
}

TEST(ArabicShaper, OptionsKeepDiacriticsOrWesternDigits) {
    const std::u32string withMarks = codePointsOf(shapeArabic("مَرْحَبًا", {.showDiacritics = true}));
    EXPECT_NE(withMarks.find(U'\u064E'), std::u32string::npos);
    EXPECT_NE(withMarks.find(U'\u064B'), std::u32string::npos);
    // marks follow their letter in the visual string, letters still joined
    EXPECT_EQ(withMarks.front(), U'\uFE8E');

    EXPECT_EQ(codePointsOf(shapeArabic("السعر 250", {.arabicIndicDigits = false})),
              U"250 \uFEAE\uFECC\uFEB4\uFEDF\uFE8D");
    EXPECT_EQ(shapeArabic("-1.5", {.arabicIndicDigits = false}), "-1.5");
}

TEST(ArabicShaper, InvalidUtf8IsShapedWithReplacementsAndAWarning) {
    const char* inputs[] = {"\xFF",     "\xD8",     "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                            "سلام\xFF", "\xE0\xA0", "م\x80ر"};
    for (const char* input : inputs) {
        log::LogCapture capture;
        const std::string shaped = shapeArabic(input);
        EXPECT_EQ(decodeUtf8(shaped).invalidSequences, 0u) << "output stays valid";
        EXPECT_NE(codePointsOf(shaped).find(replacementCharacter), std::u32string::npos);
        EXPECT_TRUE(capture.contains("not valid UTF-8"));
    }
    log::LogCapture capture;
    EXPECT_NE(codePointsOf(shapeArabic("سلام\xFF")).find(U"\uFEE1\uFEFC\uFEB3"),
              std::u32string::npos);
}

TEST(ArabicShaper, OverlongTextIsRefusedWithAWarning) {
    log::LogCapture capture;
    EXPECT_EQ(shapeArabic(std::string(maxShapedTextBytes + 1, 'a')), "");
    EXPECT_TRUE(capture.contains("too long"));
}

TEST(ArabicShaper, DigitMapAloneLeavesEverythingElse) {
    EXPECT_EQ(toArabicIndicDigits("x9-0\xFF"), "x\u0669-\u0660\xFF");
    EXPECT_EQ(toArabicIndicDigits(""), "");
}

// A typed name goes by its own letters: Arabic joined and right to left, its digits as typed;
// anything else as it came. Whether a text reads right to left holds shaped or not.
TEST(ArabicShaper, TypedTextIsShapedByItsOwnScript) {
    struct Case {
        const char* typed;
        const char* shown;
        bool rightToLeft;
    };
    const Case cases[] = {
        {"جرة", "ﺓﺮﺟ", true},
        {"جرة 2", "2 ﺓﺮﺟ", true},
        {"Blue Vase 2", "Blue Vase 2", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        const std::string shown = shapeTypedText(c.typed);
        EXPECT_EQ(shown, c.shown) << c.typed;
        EXPECT_EQ(readsRightToLeft(c.typed), c.rightToLeft) << c.typed;
        EXPECT_EQ(readsRightToLeft(shown), c.rightToLeft) << c.typed;
    }
}

TEST(ArabicShaper, NumbersTakeArabicIndicDigitsOnlyInArabic) {
    struct Case {
        const char* number;
        const char* language;
        const char* shown;
    };
    const Case cases[] = {
        {"250", "Arabic", "\u0662\u0665\u0660"},
        {"1.5K", "Arabic", "\u0661.\u0665K"},
        {"-3", "Arabic", "-\u0663"},
        {"40%", "Arabic", "\u0664\u0660%"},
        {"250", "English", "250"},
        {"250", "arabic", "250"},  // language names are exact
        {"1.5K", "", "1.5K"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numberForLanguage(c.number, c.language), c.shown)
            << c.number << " " << c.language;
}

TEST(Utf8CodePoints, DecodesEachBadSequenceAsOneReplacement) {
    struct Case {
        const char* input;
        std::u32string expected;
    };
    const Case cases[] = {
        {"a\u00E9\u0634\U0001F600", U"a\u00E9\u0634\U0001F600"},
        {"\x80\x80", U"\uFFFD\uFFFD"},  // stray continuation bytes
        {"\xC0\x80", U"\uFFFD\uFFFD"},  // overlong NUL
        {"\xE2\x82", U"\uFFFD"},        // truncated, one maximal prefix
        {"\xE2\x82"
         "a",
         U"\uFFFDa"},
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
        {"\xF5\x80", U"\uFFFD\uFFFD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodeUtf8(c.input).codePoints, c.expected) << c.input;
    }
    EXPECT_EQ(encodeUtf8(U"a\u00E9\u0634\U0001F600"), "a\u00E9\u0634\U0001F600");
    EXPECT_EQ(encodeUtf8(std::u32string{char32_t(0xD800), char32_t(0x110000)}), "\uFFFD\uFFFD");
}

}  // namespace
}  // namespace clay::text
