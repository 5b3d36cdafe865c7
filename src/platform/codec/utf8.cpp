/*
 * Turns UTF-8 bytes into code points and back, replacing ill-formed input on the way. One reader,
 * next, serves decode, sanitize and removeControlCharacters, and one writer, append, serves encode
 * and those two cleaners. No state is shared: each loop owns its read index, and next moves it
 * forward by at least one byte per call, which is what ends the loops.
 */
#include "platform/codec/utf8.h"

namespace clay::utf8 {
namespace {

bool isContinuation(unsigned char byte, unsigned char lowest, unsigned char highest) {
    return byte >= lowest && byte <= highest;
}

// Reads one character at text[at]; advances at past what it used. An
// ill-formed sequence uses only the bytes up to the first that cannot follow,
// so a good character right after a cut one is not swallowed.
char32_t next(std::string_view text, size_t& at) {
    // The caller must ensure at < text.size(). The cast matters where char is signed: 0xe2 would
    // otherwise be negative and pass the ASCII test.
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    int more;
    char32_t value;
    // The allowed range of the second byte excludes overlong forms, surrogates
    // and values above U+10FFFF.
    unsigned char lowest = 0x80;
    unsigned char highest = 0xbf;
    // 0xc0 and 0xc1 could only start overlong forms, so they fall to the last branch together with
    // stray continuation bytes and 0xf5 upwards.
    if (lead >= 0xc2 && lead <= 0xdf) {
        more = 1;
        value = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        more = 2;
        value = lead & 0x0f;
        if (lead == 0xe0) lowest = 0xa0;
        if (lead == 0xed) highest = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        more = 3;
        value = lead & 0x07;
        if (lead == 0xf0) lowest = 0x90;
        if (lead == 0xf4) highest = 0x8f;
    } else {
        return kReplacement;
    }
    for (int i = 0; i < more; ++i) {
        if (at >= text.size()) return kReplacement;
        const auto byte = static_cast<unsigned char>(text[at]);
        // at stays on the offending byte, so the next call reads it as a lead: e2 82 41 gives one
        // U+FFFD, then 'A'.
        if (!isContinuation(byte, lowest, highest)) return kReplacement;
        // Only the second byte has a narrowed range; later ones take the full 0x80 to 0xbf.
        lowest = 0x80;
        highest = 0xbf;
        // For e2 82 ac the value goes 0x2, 0x82, 0x20ac.
        value = (value << 6) | (byte & 0x3f);
        ++at;
    }
    return value;
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) out.push_back(next(text, at));
    return out;
}

void append(std::string& out, char32_t c) {
    // Done before the length is chosen, so that a surrogate or too large value is written as the
    // three bytes of U+FFFD.
    if (c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) c = kReplacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xc0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xe0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
    } else {
        out.push_back(static_cast<char>(0xf0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3f)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
    }
}

std::string encode(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) append(out, c);
    return out;
}

std::string sanitize(std::string_view text) {
    std::string out;
    // Only a first guess: a single stray byte grows to three.
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) append(out, next(text, at));
    return out;
}

bool isControlCharacter(char32_t c) {
    return c <= 0x1f || (c >= 0x7f && c <= 0x9f);
}

std::string removeControlCharacters(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        const char32_t c = next(text, at);
        // Tested on whole characters, because bytes 0x80 to 0x9f also occur inside valid
        // sequences.
        if (!isControlCharacter(c)) append(out, c);
    }
    return out;
}

}  // namespace clay::utf8
