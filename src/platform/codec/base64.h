// Base64 text of bytes: the standard RFC 4648 alphabet with '=' padding and no
// line breaks. Decoding is strict: anything but canonical Base64 (a character
// outside the alphabet, white space, a length that is not a multiple of four,
// misplaced padding, stray bits in the last character) is a failure, never
// garbage bytes. The empty text stands for no bytes.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/bytes.h"
#include "platform/core/result.h"

namespace clay::base64 {

std::string encode(ByteView bytes);
inline std::string encode(std::string_view text) {
    return encode(bytesOf(text));
}

Result<Bytes> decode(std::string_view text);

}  // namespace clay::base64
