// UTF-8 text and Unicode code points.
// decode never fails: every ill-formed sequence (stray continuation byte,
// overlong form, surrogate, value above U+10FFFF, sequence cut short) becomes
// one U+FFFD for each maximal ill-formed subpart, the way the Unicode standard
// and web browsers do it. encode writes U+FFFD for values that are not
// Unicode scalar values. removeControlCharacters drops every character of the
// category Cc (U+0000 to U+001F and U+007F to U+009F) and leaves the rest,
// ill-formed input coming out as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace clay::utf8 {

inline constexpr char32_t kReplacement = U'\uFFFD';

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view codePoints);
void append(std::string& out, char32_t codePoint);

// Well-formed UTF-8 of the same text: ill-formed sequences become U+FFFD.
std::string sanitize(std::string_view text);
bool isControlCharacter(char32_t codePoint);
std::string removeControlCharacters(std::string_view text);

}  // namespace clay::utf8
