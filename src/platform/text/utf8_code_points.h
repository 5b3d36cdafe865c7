// UTF-8 to and from code points, for the text module's own use (the shaper).
// Decoding never fails: each ill-formed sequence (stray continuation byte,
// overlong form, surrogate, value past U+10FFFF, truncated sequence) becomes one
// U+FFFD for its maximal valid prefix, as Unicode recommends, and is counted.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace clay::text {

inline constexpr char32_t replacementCharacter = U'\uFFFD';

struct DecodedText {
    std::u32string codePoints;
    std::size_t invalidSequences = 0;
};

DecodedText decodeUtf8(std::string_view utf8);

// Appends the UTF-8 form of cp; a value that is not a scalar value (surrogate,
// past U+10FFFF) is written as U+FFFD.
void appendUtf8(std::string& out, char32_t cp);
std::string encodeUtf8(std::u32string_view codePoints);

}  // namespace clay::text
