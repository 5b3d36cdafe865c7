#include "platform/codec/md5.h"

#include <openssl/evp.h>

#include "platform/codec/openssl_error.h"
#include "platform/core/log.h"

namespace clay::md5 {

std::string hex(ByteView bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1 ||
        length != 16) {
        // Only a libcrypto built without MD5 gets here; keep the contract of 32 digits.
        log::error("MD5: " + detail::takeOpenSslError());
        return std::string(32, '0');
    }
    static const char* digits = "0123456789abcdef";
    std::string text(32, '0');
    for (unsigned int i = 0; i < 16; ++i) {
        text[2 * i] = digits[digest[i] >> 4];
        text[2 * i + 1] = digits[digest[i] & 15];
    }
    return text;
}

}  // namespace clay::md5
