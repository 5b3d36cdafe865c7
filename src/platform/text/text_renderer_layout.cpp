/*
 * Breaks text into lines using a width callback and steps through UTF-8 without a font. breakLines
 * cuts at newlines and hands each paragraph to breakParagraph, which fills lines greedily word by
 * word and splits a word between code points when it is too wide alone. Truncating, popping and
 * splitting all step with utf8Next, so they agree on where a code point ends. No state is kept
 * between calls.
 */
#include "platform/text/text_renderer_layout.h"

namespace clay::text {
namespace {
// Takes the length from the lead byte's high bits: 0xE2 >> 4 is 0xE, so 3. A stray continuation
// byte gives 1, which keeps callers moving.
size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Appends at least one line even for an empty paragraph, so blank lines survive.
void breakParagraph(std::string_view paragraph, int maxWidth, const MeasureWidth& measure,
                    std::vector<std::string>& out) {
    if (maxWidth <= 0 || measure(paragraph) <= maxWidth) {
        out.emplace_back(paragraph);
        return;
    }
    std::string line;
    // Full pieces go to `out`, but the last piece stays in `line` so that the following words can
    // still join it.
    auto splitLongWord = [&](std::string_view word) {
        // Code point by code point; the remainder starts the next line.
        size_t start = 0;
        while (start < word.size()) {
            // The first code point is taken unmeasured; otherwise a glyph wider than maxWidth
            // would leave the loop stuck on an empty piece.
            size_t end = utf8Next(word, start);
            while (end < word.size()) {
                const size_t next = utf8Next(word, end);
                if (measure(word.substr(start, next - start)) > maxWidth) break;
                end = next;
            }
            if (end >= word.size()) {
                line = std::string(word.substr(start));
                return;
            }
            out.emplace_back(word.substr(start, end - start));
            start = end;
        }
    };
    bool first = true;
    size_t pos = 0;
    // With `<=`, a trailing space yields one last empty word, so "ab " keeps its space if that
    // fits.
    while (pos <= paragraph.size()) {
        size_t space = paragraph.find(' ', pos);
        if (space == std::string_view::npos) space = paragraph.size();
        const std::string_view word = paragraph.substr(pos, space - pos);
        std::string candidate = first ? std::string(word) : line + " " + std::string(word);
        if (measure(candidate) <= maxWidth) {
            line = std::move(candidate);
        } else {
            // The space at the break is dropped. `first` is tested rather than line.empty(), since
            // a leading space makes a valid empty first word.
            if (!first) out.push_back(line);
            line.clear();
            if (measure(word) <= maxWidth)
                line = std::string(word);
            else
                splitLongWord(word);
        }
        first = false;
        pos = space + 1;
    }
    out.push_back(line);
}
}  // namespace

size_t utf8Next(std::string_view text, size_t offset) {
    if (offset >= text.size()) return text.size();
    const size_t length = sequenceLength(static_cast<unsigned char>(text[offset]));
    size_t end = offset + 1;
    // Stops early at a byte that is not a continuation, so a cut-off sequence does not swallow the
    // next character: E2 41 steps one byte.
    while (end < offset + length && end < text.size() &&
           isContinuation(static_cast<unsigned char>(text[end])))
        ++end;
    return end;
}

size_t utf8CodePointCount(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); i = utf8Next(text, i)) ++count;
    return count;
}

std::string utf8Truncate(std::string_view text, size_t maxCodePoints) {
    size_t offset = 0;
    for (size_t n = 0; n < maxCodePoints && offset < text.size(); ++n)
        offset = utf8Next(text, offset);
    return std::string(text.substr(0, offset));
}

void utf8PopBack(std::string& text) {
    if (text.empty()) return;
    size_t last = 0;
    // Walks from the start so that the cut falls on a utf8Next boundary; the cost grows with the
    // length.
    for (size_t i = 0; i < text.size(); i = utf8Next(text, i)) last = i;
    text.erase(last);
}

std::vector<std::string> breakLines(std::string_view text, int maxWidth,
                                    const MeasureWidth& measure) {
    std::vector<std::string> lines;
    // Empty text has no lines, while "a\n" has two, the second empty.
    if (text.empty()) return lines;
    size_t start = 0;
    while (true) {
        const size_t newline = text.find('\n', start);
        std::string_view paragraph =
            text.substr(start, newline == std::string_view::npos ? text.npos : newline - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        breakParagraph(paragraph, maxWidth, measure, lines);
        if (newline == std::string_view::npos) break;
        start = newline + 1;
    }
    return lines;
}

std::string withEllipsis(std::string_view text, int maxWidth, const MeasureWidth& measure) {
    static constexpr std::string_view kEllipsis = "\xe2\x80\xa6";
    std::string kept(text);
    auto trimSpaces = [&] {
        while (!kept.empty() && (kept.back() == ' ' || kept.back() == '\t')) kept.pop_back();
    };
    trimSpaces();
    // Text and ellipsis are measured as one string. Trimming after each pop makes "ab cd" shrink
    // to "ab…" and not "ab …".
    while (!kept.empty() && maxWidth > 0 && measure(kept + std::string(kEllipsis)) > maxWidth) {
        utf8PopBack(kept);
        trimSpaces();
    }
    return kept + std::string(kEllipsis);
}

}  // namespace clay::text
