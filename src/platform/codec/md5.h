// MD5 digest through OpenSSL's EVP interface, as 32 lowercase hexadecimal
// digits. Used for key derivation only, never for security.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/bytes.h"

namespace clay::md5 {

std::string hex(ByteView bytes);
inline std::string hex(std::string_view text) {
    return hex(bytesOf(text));
}

}  // namespace clay::md5
