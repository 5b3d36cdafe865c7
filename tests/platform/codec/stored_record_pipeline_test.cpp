// The text pipeline of an encrypted stored record, end to end through the
// codecs: UTF-8 text, AES-128 ECB with PKCS#7, Base64; back through Base64,
// decryption that keeps the padding, and the control-character filter.
#include <gtest/gtest.h>

#include "platform/codec/aes.h"
#include "platform/codec/base64.h"
#include "platform/codec/utf8.h"

namespace clay {
namespace {

std::string seal(std::string_view text, std::string_view key) {
    return base64::encode(*aes::encryptEcb(bytesOf(key), bytesOf(text)));
}

Result<std::string> open(std::string_view stored, std::string_view key) {
    auto cipher = base64::decode(stored);
    if (!cipher) return Failure{cipher.error()};
    auto plain = aes::decryptEcbKeepPadding(bytesOf(key), *cipher);
    if (!plain) return Failure{plain.error()};
    return utf8::removeControlCharacters(textOf(*plain));
}

TEST(StoredRecordPipeline, TextsComeBackAfterThePaddingIsFiltered) {
    const std::string key = "Abcdef1Profile 7";
    const std::string texts[] = {
        R"({"coins":12,"name":"x"})",
        R"({"currentLevel":1,"bought":true})",    // exactly 32 bytes: a whole block of padding
        R"({"name":"two\nlines","tab":"a\tb"})",  // escapes are printable characters
        "{\"name\":\"\xd9\x81\xd8\xae\xd8\xa7\xd8\xb1\"}",  // Arabic
    };
    for (const auto& text : texts) {
        const std::string stored = seal(text, key);
        auto cipherSize = base64::decode(stored)->size();
        EXPECT_EQ(cipherSize, (text.size() / 16 + 1) * 16) << text;
        auto back = open(stored, key);
        ASSERT_TRUE(back) << back.error();
        EXPECT_EQ(*back, text);
    }
    EXPECT_EQ(base64::decode(seal(texts[1], key))->size(), 48u);
}

TEST(StoredRecordPipeline, AnotherKeyGivesTextThatIsNotTheRecord) {
    const std::string text = R"({"coins":12,"coinContainer":5})";
    auto back = open(seal(text, "Abcdef1Profile 7"), "Abcdef2Profile 7");
    ASSERT_TRUE(back);  // decryption itself cannot tell; the JSON reader refuses what comes out
    EXPECT_NE(*back, text);
}

}  // namespace
}  // namespace clay
