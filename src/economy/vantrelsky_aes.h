// The cipher of the stored records: AES-128 in ECB mode with PKCS#7 padding,
// keyed by the UTF-8 bytes of a 16-character record key, written as Base64.
// Any key that is not exactly 16 bytes long is refused (a longer one would
// quietly pick AES-192 or AES-256). Decryption removes no padding: the record
// reader drops the padding bytes with the other control characters.
// The empty text stands for "no text" both ways: it encrypts and decrypts to
// the empty text.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace clay {

class VantrelskyAES {
public:
    static constexpr size_t kKeyBytes = 16;

    // The Base64 text of the AES cipher of str's UTF-8 bytes.
    static Result<std::string> AesEncrypt(std::string_view str, std::string_view key);
    // The decrypted bytes as UTF-8 text (ill-formed sequences become U+FFFD),
    // padding bytes still at the end. Fails for text that is not Base64 or
    // cipher bytes that are not whole blocks.
    static Result<std::string> AesDecrypt(std::string_view str, std::string_view key);
    // 32 lowercase hexadecimal digits of the MD5 digest of the text's UTF-8 bytes.
    static std::string Md5Sum(std::string_view strToEncrypt);
    static std::string Base64Encode(std::string_view plainText);
    // The last four characters in reverse order; a shorter text, all of it reversed.
    static std::string lastlettersR(std::string_view idstring);
    // lastlettersR(device id) + 8 digits of its Md5Sum + 4 characters of the
    // Base64 of that lastlettersR: 16 characters. No stored record uses it.
    static std::string GenerateKey();
};

}  // namespace clay
