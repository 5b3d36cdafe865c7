/*
 * Checks text layout from the plain line-breaking functions up to rasterised pixels. The TextLines
 * tests pass in a fake measuring function, so they need no font and can expect exact lines. The
 * later tests use real fonts, so they mostly compare one measurement with another instead of
 * fixing pixel values.
 */
#include "platform/text/text_renderer.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/text/font_library.h"
#include "platform/text/text_renderer_layout.h"

namespace clay::text {
namespace {

// Every code point is 10 pixels wide, so widths read as character counts.
int tenPerCodePoint(std::string_view s) {
    return static_cast<int>(utf8CodePointCount(s)) * 10;
}

// A maxWidth of 0 means no limit, so the text breaks at newlines alone.
struct BreakCase {
    const char* text;
    int maxWidth;
    std::vector<std::string> lines;
};

TEST(TextLines, BreakAtSpacesNewlinesAndInsideOverlongWords) {
    // "one line" measures 80: it fits a width of 80 exactly and breaks at 70, losing the space at
    // the break. Empty text gives no lines, yet a final newline gives an empty last line. At width
    // 5 no letter fits, and each still gets its own line, so breaking always moves forward.
    const BreakCase cases[] = {
        {"", 100, {}},
        {"one line", 0, {"one line"}},
        {"one line", 80, {"one line"}},
        {"one line", 70, {"one", "line"}},
        {"a b c d", 30, {"a b", "c d"}},
        {"first\nsecond", 0, {"first", "second"}},
        {"ends with\n", 0, {"ends with", ""}},
        {"windows\r\nline", 0, {"windows", "line"}},
        {"abcdefgh", 30, {"abc", "def", "gh"}},
        {"xy abcdefgh", 30, {"xy", "abc", "def", "gh"}},
        {"éèêë ü", 20, {"éè", "êë", "ü"}},
        {"wide", 5, {"w", "i", "d", "e"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(breakLines(c.text, c.maxWidth, tenPerCodePoint), c.lines)
            << '"' << c.text << "\" in " << c.maxWidth;
}

TEST(TextLines, CodePointsCountTruncateAndPopWhole) {
    EXPECT_EQ(utf8CodePointCount("aé日🏺"), 4u);
    // The limit counts code points, not bytes: the three kept here take 1 + 2 + 3 bytes.
    EXPECT_EQ(utf8Truncate("aé日🏺", 3), "aé日");
    EXPECT_EQ(utf8Truncate("ab", 5), "ab");
    std::string s = "pot🏺";
    utf8PopBack(s);
    EXPECT_EQ(s, "pot");
    // Popping from an empty string has to be a no-op here, since std::string::pop_back on one is
    // undefined.
    std::string empty;
    utf8PopBack(empty);
    EXPECT_EQ(empty, "");
    EXPECT_EQ(utf8CodePointCount("\xff\xfe"), 2u);  // malformed bytes step one at a time
}

TEST(TextLines, AnEllipsisTakesWhatFitsAndDropsTrailingSpaces) {
    // At width 60 the ellipsis takes 10 and leaves 50 for "Blue ", whose space is then dropped.
    // The ellipsis is added even when the text would fit, as in the 200 case, so the caller
    // decides whether a line was cut.
    const struct {
        const char* text;
        int maxWidth;
        const char* shown;
    } cases[] = {
        {"Blue amphora", 95, "Blue amp…"},  // 8 code points and the ellipsis in 95
        {"Blue amphora", 60, "Blue…"},      // the space before the cut goes too
        {"Blue   ", 200, "Blue…"},
        {"日本の壺", 30, "日本…"},
        {"abc", 5, "…"},  // nothing fits: the ellipsis alone
        {"abc", 0, "abc…"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withEllipsis(c.text, c.maxWidth, tenPerCodePoint), c.shown)
            << '"' << c.text << "\" in " << c.maxWidth;
}

TEST(FontLibrary, FindsDejaVuRegularAndBold) {
    const auto regular = FontLibrary::resolve(kDefaultFont, false);
    const auto bold = FontLibrary::resolve(kDefaultFont, true);
    ASSERT_TRUE(regular.has_value());
    ASSERT_TRUE(bold.has_value());
    EXPECT_NE(regular->find("DejaVuSans.ttf"), std::string::npos);
    EXPECT_NE(bold->find("DejaVuSans-Bold.ttf"), std::string::npos);
    // A resolved path does not show that the font loads; asking for a face does.
    EXPECT_NE(FontLibrary::face(kDefaultFont, true, 20), nullptr);
}

TEST(FontLibrary, MissingFontWarnsOnceAndDrawsNothing) {
    log::LogCapture capture;
    TextStyle style;
    style.font = "NoSuchFace";
    const TextBlock first = TextRenderer::render("hello", style);
    const TextBlock second = TextRenderer::render("hello", style);
    EXPECT_TRUE(first.image.empty());
    EXPECT_TRUE(second.layout.lines.empty());
    // Both renders miss the same font, but only one warning may be logged.
    EXPECT_EQ(capture.texts(log::Level::Warning).size(), 1u);
    EXPECT_TRUE(capture.contains("NoSuchFace"));
    FontLibrary::clear();
}

TEST(TextRenderer, LinesStackByTheLineAdvanceAndWrapToTheWidth) {
    TextStyle style;
    style.pixelSize = 32;
    const TextLayout one = TextRenderer::layout("Clay", style);
    const TextLayout two = TextRenderer::layout("Clay\nKiln", style);
    ASSERT_EQ(one.lines.size(), 1u);
    EXPECT_GT(one.width, 40);
    EXPECT_EQ(one.height, one.lineHeight);
    // The last line counts with its full height, so two lines span one advance plus one line
    // height, not two advances.
    EXPECT_EQ(two.height, two.lineAdvance + two.lineHeight);

    style.lineSpacing = 2.0f;
    EXPECT_EQ(TextRenderer::layout("Clay\nKiln", style).lineAdvance, 2 * two.lineAdvance);

    const TextLayout wrapped = TextRenderer::layout("throw a pot on the wheel", TextStyle{}, 60);
    EXPECT_GT(wrapped.lines.size(), 2u);
    EXPECT_LE(wrapped.width, 60);

    // Room for one line plus 32 pixels: some lines must be dropped, but at least one stays.
    const TextLayout cut =
        TextRenderer::layout("a\nb\nc\nd", style, 0, one.lineHeight + style.pixelSize);
    EXPECT_LT(cut.lines.size(), 4u);
    EXPECT_GE(cut.lines.size(), 1u);

    // A name cut to one line at its width keeps what fits of the next word, then "…".
    TextStyle named;
    named.ellipsis = true;
    // "Blue amph" fits with two pixels to spare, but the ellipsis must share that width. The check
    // therefore asks only for "Blue am" and leaves open which later letters give way.
    const int width = TextRenderer::layout("Blue amph", named).width + 2;
    const int lineHeight = TextRenderer::layout("Blue", named).lineHeight;
    const TextLayout one_line = TextRenderer::layout("Blue amphora", named, width, lineHeight);
    ASSERT_EQ(one_line.lines.size(), 1u);
    EXPECT_EQ(one_line.lines[0].rfind("Blue am", 0), 0u) << one_line.lines[0];
    // The ellipsis is one code point but three bytes in UTF-8, hence the last three bytes.
    EXPECT_EQ(one_line.lines[0].substr(one_line.lines[0].size() - 3), "\xe2\x80\xa6");
    EXPECT_LE(one_line.width, width);
    // Without the ellipsis the line breaks at the space, and the height limit drops the second
    // line.
    named.ellipsis = false;
    EXPECT_EQ(TextRenderer::layout("Blue amphora", named, width, lineHeight).lines,
              std::vector<std::string>{"Blue"});
}

// Coverage in the upper half minus the lower half of the image.
long topHeaviness(const Image& image) {
    // Sums byte 3 of each four-byte pixel, the alpha. With an odd height the middle row counts as
    // bottom: of 5 rows, 0 and 1 are top.
    long top = 0, bottom = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            (y < image.height / 2 ? top : bottom) += image.row(y)[x * 4 + 3];
    return top - bottom;
}

TEST(TextRenderer, RasterisesWhiteGlyphsAndNegativeSpacingStacksUpwards) {
    TextStyle style;
    style.pixelSize = 40;
    // "M" covers far more pixels than ".", so the sign of the difference tells which line is on
    // top.
    const TextBlock block = TextRenderer::render("M\n.", style);
    ASSERT_FALSE(block.image.empty());
    EXPECT_EQ(block.image.width, block.layout.width);
    EXPECT_EQ(block.image.height, block.layout.height);
    EXPECT_EQ(block.image.row(0)[0], 255);  // colour is white everywhere; alpha carries the glyphs
    EXPECT_GT(topHeaviness(block.image), 0);  // the tall "M" on top

    // A negative advance places the second line above the first, and the image still has to hold
    // both.
    style.lineSpacing = -1.0f;
    EXPECT_LT(topHeaviness(TextRenderer::render("M\n.", style).image), 0);  // the "M" at the bottom

    // Compared with an earlier reading because previous renders have already raised the counter.
    const auto before = TextRenderer::renderCount();
    const TextBlock arabic = TextRenderer::render("ﺔﻴﺑﺮﻌﻟﺍ", style);  // shaped, visual order
    EXPECT_EQ(TextRenderer::renderCount(), before + 1);
    ASSERT_FALSE(arabic.image.empty());
    // An image can have a size and still be blank, so the alpha bytes are summed as well.
    long coverage = 0;
    for (size_t i = 3; i < arabic.image.pixels.size(); i += 4) coverage += arabic.image.pixels[i];
    EXPECT_GT(coverage, 0);
}

}  // namespace
}  // namespace clay::text
