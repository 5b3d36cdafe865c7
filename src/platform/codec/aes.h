// AES in ECB mode through OpenSSL's EVP interface; the key length picks the
// variant (16 bytes: AES-128, 24: AES-192, 32: AES-256). Encryption adds
// PKCS#7 padding, so the result is always one to sixteen bytes longer than the
// plain bytes. Decryption keeps the padding bytes: the stored-record reader
// drops them with the other control characters. Each block is enciphered on
// its own (that is what ECB means): equal plain blocks give equal cipher blocks.
#pragma once

#include "platform/core/bytes.h"
#include "platform/core/result.h"

namespace clay::aes {

inline constexpr size_t kBlockBytes = 16;

Result<Bytes> encryptEcb(ByteView key, ByteView plain);
// Fails for a cipher text that is not a whole number of blocks.
Result<Bytes> decryptEcbKeepPadding(ByteView key, ByteView cipher);

}  // namespace clay::aes
