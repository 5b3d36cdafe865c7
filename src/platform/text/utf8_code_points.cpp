/*
 * Converts between UTF-8 bytes and code points, replacing what is ill-formed instead of failing.
 * decodeUtf8 asks leadInfo what a lead byte promises, then gathers continuation bytes until the
 * sequence is complete or a byte breaks it. In the other direction encodeUtf8 appends through
 * appendUtf8, which picks the shortest form.
 */
#include "platform/text/utf8_code_points.h"

namespace clay::text {
namespace {

bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// The allowed range of the second byte after a given lead byte; the bytes after
// it are plain continuation bytes. Narrow ranges rule out overlong forms,
// surrogates and values past U+10FFFF.
struct LeadInfo {
    int length = 0;  // 0: the byte cannot start a sequence
    unsigned char secondMin = 0x80;
    unsigned char secondMax = 0xBF;
    // Payload bits of the lead byte, the starting value that decodeUtf8 shifts the later bytes
    // into.
    char32_t bits = 0;
};

// 0xED must be tested before the 0xE1 to 0xEF range that contains it, or surrogates would pass.
// 0xC0, 0xC1 and 0xF5 upwards reach the default, length 0.
LeadInfo leadInfo(unsigned char b) {
    if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF, char32_t(b & 0x1F)};
    if (b == 0xE0) return {3, 0xA0, 0xBF, char32_t(b & 0x0F)};
    if (b == 0xED) return {3, 0x80, 0x9F, char32_t(b & 0x0F)};
    if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF, char32_t(b & 0x0F)};
    if (b == 0xF0) return {4, 0x90, 0xBF, char32_t(b & 0x07)};
    if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF, char32_t(b & 0x07)};
    if (b == 0xF4) return {4, 0x80, 0x8F, char32_t(b & 0x07)};
    return {};
}

}  // namespace

DecodedText decodeUtf8(std::string_view utf8) {
    DecodedText result;
    // Each turn of the loop consumes at least one byte and adds one code point, so the byte count
    // is an upper bound.
    result.codePoints.reserve(utf8.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t size = utf8.size();
    std::size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            result.codePoints.push_back(lead);
            ++i;
            continue;
        }
        const LeadInfo info = leadInfo(lead);
        if (info.length == 0) {
            result.codePoints.push_back(replacementCharacter);
            ++result.invalidSequences;
            ++i;
            continue;
        }
        char32_t cp = info.bits;
        std::size_t taken = 1;
        bool complete = true;
        for (int k = 1; k < info.length; ++k) {
            const std::size_t at = i + taken;
            const bool inRange =
                at < size && (k == 1 ? bytes[at] >= info.secondMin && bytes[at] <= info.secondMax
                                     : isContinuation(bytes[at]));
            if (!inRange) {
                complete = false;
                break;
            }
            // For E2 82 AC the value goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (bytes[at] & 0x3F);
            ++taken;
        }
        if (complete) {
            result.codePoints.push_back(cp);
        } else {
            result.codePoints.push_back(replacementCharacter);
            ++result.invalidSequences;
        }
        // The byte that broke the sequence is not in `taken`, so it is read again as a lead: E2 82
        // 41 gives U+FFFD and then 'A', while ED A0 80 gives three U+FFFD.
        i += taken;
    }
    return result;
}

void appendUtf8(std::string& out, char32_t cp) {
    // Replaced before the length is chosen, so the branches below see scalar values only.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = replacementCharacter;
    if (cp < 0x80) {
        out.push_back(char(cp));
    } else if (cp < 0x800) {
        out.push_back(char(0xC0 | (cp >> 6)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(char(0xE0 | (cp >> 12)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (cp >> 18)));
        out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    }
}

std::string encodeUtf8(std::u32string_view codePoints) {
    std::string out;
    // An estimate: a code point may need four bytes, and the string then grows.
    out.reserve(codePoints.size() * 2);
    for (char32_t cp : codePoints) appendUtf8(out, cp);
    return out;
}

}  // namespace clay::text
