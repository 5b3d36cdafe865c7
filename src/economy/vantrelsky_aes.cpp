/*
 * Encrypts and decrypts the text of stored records, with Base64 around the AES bytes, and derives
 * a key from the device identifier. Both directions return empty text unchanged, before the key is
 * even checked.
 */
#include "economy/vantrelsky_aes.h"

#include "platform/codec/aes.h"
#include "platform/codec/base64.h"
#include "platform/codec/md5.h"
#include "platform/codec/utf8.h"
#include "platform/core/log.h"
#include "platform/services/device_identifier.h"

namespace clay {
namespace {

Status checkKey(std::string_view key) {
    if (key.size() == VantrelskyAES::kKeyBytes) return {};
    return Failure{"a record key of " + std::to_string(key.size()) + " bytes; it must have 16"};
}

}  // namespace

Result<std::string> VantrelskyAES::AesEncrypt(std::string_view str, std::string_view key) {
    if (str.empty()) return std::string();
    if (auto status = checkKey(key); !status) return Failure{status.error()};
    auto cipher = aes::encryptEcb(bytesOf(key), bytesOf(str));
    if (!cipher) return Failure{cipher.error()};
    return base64::encode(ByteView(*cipher));
}

Result<std::string> VantrelskyAES::AesDecrypt(std::string_view str, std::string_view key) {
    if (str.empty()) return std::string();
    if (auto status = checkKey(key); !status) return Failure{status.error()};
    auto cipher = base64::decode(str);
    if (!cipher) return Failure{"the stored text is not Base64: " + cipher.error()};
    auto plain = aes::decryptEcbKeepPadding(bytesOf(key), *cipher);
    if (!plain) return Failure{plain.error()};
    // Bytes that are not valid UTF-8 are cleaned up here, while the padding is still in the text
    // for the caller to remove.
    return utf8::sanitize(textOf(*plain));
}

std::string VantrelskyAES::Md5Sum(std::string_view strToEncrypt) {
    return md5::hex(strToEncrypt);
}

std::string VantrelskyAES::Base64Encode(std::string_view plainText) {
    return base64::encode(plainText);
}

// Works on code points, so a multi-byte character is never split: "wxyz" gives "zyxw". Shorter
// input is reversed whole, with a warning.
std::string VantrelskyAES::lastlettersR(std::string_view idstring) {
    const std::u32string characters = utf8::decode(idstring);
    if (characters.size() < 4) {
        log::warning("lastlettersR of \"" + std::string(idstring) +
                     "\": fewer than four characters");
    }
    std::u32string reversed;
    for (size_t n = 0; n < 4 && n < characters.size(); ++n)
        reversed += characters[characters.size() - 1 - n];
    return utf8::encode(reversed);
}

std::string VantrelskyAES::GenerateKey() {
    const std::string device = DeviceIdentifier::get();
    const std::string reversed = lastlettersR(device);
    // The parts are 4 + 8 + 4 characters, the 16 bytes checkKey asks for when the identifier ends
    // in four ASCII characters. An ending of "12ab" gives "ba21", eight MD5 digits, then "YmEy".
    // An identifier of three characters yields only 15 bytes.
    return reversed + Md5Sum(device).substr(0, 8) + Base64Encode(reversed).substr(0, 4);
}

}  // namespace clay
