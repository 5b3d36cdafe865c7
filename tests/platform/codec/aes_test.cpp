/*
 * Checks AES in ECB mode against published vectors and against its own padding rules. Encryption
 * always adds padding, and decryption hands it back with the text, so a round trip returns the
 * input plus 1 to 16 bytes. Both calls return either bytes or an error text, which the tests check
 * before using the result.
 */
#include "platform/codec/aes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/codec/hex.h"

namespace clay {
namespace {

using testing::fromHex;
using testing::toHex;

// All three are hex text; the length of the key text selects the key size, here 16, 24 or 32
// bytes.
struct EcbVector {
    const char* key;
    const char* plain;
    const char* cipher;
};

// NIST SP 800-38A, F.1.1, F.1.3 and F.1.5 (first two blocks each).
constexpr EcbVector kNistVectors[] = {
    {"2b7e151628aed2a6abf7158809cf4f3c",
     "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51",
     "3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"},
    {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
     "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51",
     "bd334f1d6e45f25ff712a214571fa5cc974104846d0ad3ad7734ecb3ecee4eef"},
    {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51",
     "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"},
};

TEST(Aes, MatchesTheStandardEcbVectorsForEveryKeyLength) {
    for (const auto& v : kNistVectors) {
        const Bytes key = fromHex(v.key);
        auto cipher = aes::encryptEcb(key, fromHex(v.plain));
        ASSERT_TRUE(cipher) << cipher.error();
        // Two whole blocks of plain text gain a whole block of padding.
        ASSERT_EQ(cipher->size(), 48u);
        // Only the first two blocks are compared, as the third holds padding that the vectors do
        // not cover.
        EXPECT_EQ(toHex(ByteView(*cipher).first(32)), v.cipher);
        auto plain = aes::decryptEcbKeepPadding(key, *cipher);
        ASSERT_TRUE(plain) << plain.error();
        EXPECT_EQ(toHex(ByteView(*plain).first(32)), v.plain);
    }
}

TEST(Aes, PadsWithPkcs7AndDecryptionKeepsThePadding) {
    const std::string_view keyText = "0123456789abcdef";
    const Bytes key(keyText.begin(), keyText.end());
    // Lengths on both sides of each block boundary, where a padding mistake would show.
    for (size_t length : {0, 1, 15, 16, 17, 31, 32, 33}) {
        const Bytes plain(length, 'x');
        auto cipher = aes::encryptEcb(key, plain);
        ASSERT_TRUE(cipher);
        // Between 1 and 16, never 0: 15 bytes gain 1, 16 gain a whole block and 33 gain 15.
        const size_t padding = 16 - length % 16;
        ASSERT_EQ(cipher->size(), length + padding) << length;
        auto back = aes::decryptEcbKeepPadding(key, *cipher);
        ASSERT_TRUE(back);
        ASSERT_EQ(back->size(), cipher->size());
        EXPECT_TRUE(std::equal(plain.begin(), plain.end(), back->begin()));
        // Every padding byte holds the padding's length, which is how a caller can tell how much
        // to cut off.
        for (size_t i = length; i < back->size(); ++i) EXPECT_EQ((*back)[i], padding) << length;
    }
}

TEST(Aes, EqualBlocksGiveEqualCipherBlocks) {
    const Bytes key(16, 7);
    const Bytes plain(32, 'a');
    const Bytes cipher = *aes::encryptEcb(key, plain);
    // ECB encrypts each block on its own, so bytes 0 to 15 equal bytes 16 to 31. A chained mode
    // would fail here.
    EXPECT_TRUE(std::equal(cipher.begin(), cipher.begin() + 16, cipher.begin() + 16));
}

TEST(Aes, RefusesBadKeysAndPartialBlocks) {
    for (size_t length : {0, 8, 15, 17, 31, 33}) {
        // The plain text is acceptable at any length, so only the key can cause the refusal. The
        // decryption below likewise gets one whole block.
        auto cipher = aes::encryptEcb(Bytes(length, 1), Bytes(4, 2));
        ASSERT_FALSE(cipher) << length;
        EXPECT_NE(cipher.error().find("key"), std::string::npos);
        EXPECT_FALSE(aes::decryptEcbKeepPadding(Bytes(length, 1), Bytes(16, 2))) << length;
    }
    for (size_t length : {1, 15, 17, 47}) {
        auto plain = aes::decryptEcbKeepPadding(Bytes(16, 1), Bytes(length, 2));
        ASSERT_FALSE(plain) << length;
        EXPECT_NE(plain.error().find("whole number of blocks"), std::string::npos);
    }
    // Zero bytes are a whole number of blocks and decrypt without error, although encryption never
    // yields fewer than 16.
    EXPECT_TRUE(aes::decryptEcbKeepPadding(Bytes(16, 1), Bytes{}));
}

}  // namespace
}  // namespace clay
