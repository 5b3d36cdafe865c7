/*
 * Turns logical-order UTF-8 into text that can be drawn glyph by glyph from left to right.
 * shapeArabic() decodes the input, cuts it at newlines, maps digits, and sends a line through
 * shapeLine() only when it holds right-to-left letters or Arabic marks. shapeLine() runs the
 * FriBidi steps over arrays parallel to the line, so their order matters and the line must keep
 * its length until the last one. The other entry points either reuse this path with different
 * options or do just its digit or letter test.
 */
#include "platform/text/arabic_shaper.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

#include "platform/core/log.h"
#include "platform/text/utf8_code_points.h"

namespace clay::text {
namespace {

using CodePoints = std::vector<FriBidiChar>;

// The gaps matter: U+06DD, U+06DE, U+06E5, U+06E6, U+06E9 and U+08E2 lie between the ranges but
// are signs or small letters, not combining marks, so they survive when marks are dropped.
bool isArabicMark(FriBidiChar c) {
    return (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
           (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) || c == 0x06E7 ||
           c == 0x06E8 || (c >= 0x06EA && c <= 0x06ED) || (c >= 0x08D3 && c <= 0x08E1) ||
           (c >= 0x08E3 && c <= 0x08FF);
}

// Characters that only steer joining or direction. They have done their work once
// the line is shaped and ordered, and a renderer without shaping would draw them
// as boxes. U+FEFF is also what FriBidi leaves where an alef went into a lam-alef.
bool isInvisibleControl(FriBidiChar c) {
    return c == 0x061C || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

// Presentation forms carry the Arabic letter type too, so text that is already shaped also counts.
bool isRightToLeftLetter(FriBidiChar c) {
    const FriBidiCharType type = fribidi_get_bidi_type(c);
    return type == FRIBIDI_TYPE_RTL || type == FRIBIDI_TYPE_AL;
}

// Marks have a bidi type of their own and fail the letter test; checking them separately lets a
// line with marks but no letters reach the step that drops them.
bool needsShaping(const CodePoints& line) {
    return std::any_of(line.begin(), line.end(),
                       [](FriBidiChar c) { return isRightToLeftLetter(c) || isArabicMark(c); });
}

void mapDigits(CodePoints& line) {
    for (auto& c : line) {
        if (c >= U'0' && c <= U'9') c = 0x0660 + (c - U'0');
    }
}

// Joins, shapes and orders one line in place. Digits are already Arabic-Indic, so
// the bidirectional algorithm sees them as the Arabic numbers they will show as.
bool shapeLine(CodePoints& line) {
    const auto length = FriBidiStrIndex(line.size());
    std::vector<FriBidiCharType> types(line.size());
    std::vector<FriBidiBracketType> brackets(line.size());
    std::vector<FriBidiLevel> levels(line.size());
    std::vector<FriBidiArabicProp> joining(line.size());

    fribidi_get_bidi_types(line.data(), length, types.data());
    fribidi_get_bracket_types(line.data(), length, types.data(), brackets.data());
    // Any right-to-left letter decides, not the first strong one: "abc" followed by an Arabic word
    // is still a right-to-left paragraph.
    const bool rightToLeft = std::any_of(line.begin(), line.end(), isRightToLeftLetter);
    FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    // The result is the highest level plus one, so 0 can only mean failure. FriBidi also writes
    // the resolved direction back, and the reordering below uses it.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                            levels.data()) == 0) {
        return false;
    }
    // Joining depends on neighbours in reading order, so the forms are chosen and substituted
    // before the line is reordered. fribidi_join_arabic refines the joining types in place for
    // fribidi_shape.
    fribidi_get_joining_types(line.data(), length, joining.data());
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, levels.data(), length,
                  joining.data(), line.data());
    // The default flags include the reordering of non-spacing marks, which keeps a mark after its
    // letter when a right-to-left run is reversed.
    if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), length, 0, direction,
                             levels.data(), line.data(), nullptr) == 0) {
        return false;
    }
    // Erasing shortens the line, so doing it earlier would put the types and levels out of step
    // with the characters.
    std::erase_if(line, isInvisibleControl);
    return true;
}

void appendLine(std::string& out, const CodePoints& line) {
    for (FriBidiChar c : line) appendUtf8(out, char32_t(c));
}

}  // namespace

std::string shapeArabic(std::string_view utf8, ArabicShapeOptions options) {
    if (utf8.size() > maxShapedTextBytes) {
        log::warning("Text of " + std::to_string(utf8.size()) +
                     " bytes is too long to shape; it is left out");
        return {};
    }
    const DecodedText decoded = decodeUtf8(utf8);
    if (decoded.invalidSequences > 0) {
        log::warning("Text to shape is not valid UTF-8: " +
                     std::to_string(decoded.invalidSequences) + " bad sequence(s) shown as U+FFFD");
    }

    std::vector<std::string> lines;
    CodePoints line;
    std::size_t start = 0;
    const std::u32string& text = decoded.codePoints;
    // The test is <= so that a trailing newline yields a last empty line: for "a\n" start becomes
    // 2, equal to the size, and the output is "a\n" again.
    while (start <= text.size()) {
        std::size_t end = text.find(U'\n', start);
        if (end == std::u32string::npos) end = text.size();
        line.assign(text.begin() + std::ptrdiff_t(start), text.begin() + std::ptrdiff_t(end));
        if (options.arabicIndicDigits) mapDigits(line);
        // An empty line fails this test and is passed on without calling FriBidi.
        if (needsShaping(line)) {
            if (!options.showDiacritics) std::erase_if(line, isArabicMark);
            if (!shapeLine(line))
                log::warning("FriBidi failed on a line of text; it is shown as far as it got");
        }
        appendLine(lines.emplace_back(), line);
        if (end == text.size()) break;
        start = end + 1;
    }
    if (options.linesBottomUp) std::reverse(lines.begin(), lines.end());
    std::string out;
    out.reserve(utf8.size() * 2);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out.push_back('\n');
        out += lines[i];
    }
    return out;
}

std::string toArabicIndicDigits(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() * 2);
    // Working by bytes cannot hit the middle of a character, since UTF-8 uses only bytes from 0x80
    // up in longer sequences. A digit grows from one byte to two, so the reserve above is enough.
    for (char c : utf8) {
        if (c >= '0' && c <= '9') {
            appendUtf8(out, char32_t(0x0660 + (c - '0')));
        } else {
            out.push_back(c);
        }
    }
    return out;
}

bool readsRightToLeft(std::string_view utf8) {
    const std::u32string codePoints = decodeUtf8(utf8).codePoints;
    return std::any_of(codePoints.begin(), codePoints.end(),
                       [](char32_t c) { return isRightToLeftLetter(FriBidiChar(c)); });
}

std::string shapeTypedText(std::string_view utf8) {
    ArabicShapeOptions options;
    // Only the digits differ from the defaults: showDiacritics stays false, so harakat in a typed
    // Arabic line are dropped.
    options.arabicIndicDigits = false;
    return shapeArabic(utf8, options);
}

std::string numberForLanguage(std::string_view number, std::string_view languageName) {
    // The name must match exactly. A number without right-to-left letters skips FriBidi, so "-3"
    // keeps its sign in front and only the digit changes.
    return languageName == "Arabic" ? shapeArabic(number) : std::string(number);
}

}  // namespace clay::text
