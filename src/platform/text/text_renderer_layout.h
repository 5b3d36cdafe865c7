// The font-independent half of text rendering: stepping through UTF-8 by
// code points and breaking a text into lines that fit a width. The width of a
// piece of text comes from a callback, so the rules are testable without a
// font. Malformed UTF-8 steps one byte at a time; nothing here throws.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace clay::text {

// Byte offset of the code point after the one starting at `offset`.
size_t utf8Next(std::string_view text, size_t offset);
size_t utf8CodePointCount(std::string_view text);
// The first `maxCodePoints` code points of `text`.
std::string utf8Truncate(std::string_view text, size_t maxCodePoints);
// Removes the last code point; nothing when empty.
void utf8PopBack(std::string& text);

using MeasureWidth = std::function<int(std::string_view)>;

// Lines of `text`: a line ends at every '\n' and, when maxWidth > 0, before
// the word that would make it wider than maxWidth. A word wider than
// maxWidth on its own is split between code points (at least one a line).
std::vector<std::string> breakLines(std::string_view text, int maxWidth,
                                    const MeasureWidth& measure);

// `text` followed by "…" and cut, a code point at a time and then its trailing
// spaces, until the two fit maxWidth; "…" alone when nothing of it does, and
// no limit when maxWidth <= 0.
std::string withEllipsis(std::string_view text, int maxWidth, const MeasureWidth& measure);

}  // namespace clay::text
