/*
 * Checks how records are turned into JSON, encrypted under a 16-byte key and kept as Base64 text,
 * and how they come back. Loading runs the steps in reverse: Base64, decryption, a filter that
 * drops control characters, then JSON, and a failure at any step is reported as an error, apart
 * from an absent record. The later tests cover how record keys are cut from their pieces and the
 * text helpers that build a key from the device identifier.
 */
#include "economy/stored_record.h"

#include <gtest/gtest.h>

#include <string>

#include "economy/profile.h"
#include "economy/record_labels.h"
#include "economy/vantrelsky_aes.h"
#include "platform/codec/base64.h"
#include "platform/services/device_identifier.h"
#include "platform/store/preference_store.h"
#include "support/temp_folder.h"

namespace clay {
namespace {

// A small record whose JSON length is easy to steer: a text and a number give {"a":"x","b":2}.
struct Pair {
    std::string a;
    int b = 0;
    CLAY_FIELDS(a, b)
};

// The key has exactly 16 bytes, the one length the cipher functions accept.
class StoredRecordTest : public ::testing::Test {
protected:
    testing::ScopedDataFolder data;
    const std::string key = "0123456789abcdef";
};

TEST_F(StoredRecordTest, AThirtyTwoByteRecordEncryptsToThreeBlocksAndReadsBack) {
    const Pair record{"fourteen chars", 12345};
    // The length is the point of the case: a JSON text that already fills two 16-byte blocks gets
    // a whole block of padding, 32 + 16 = 48 bytes.
    ASSERT_EQ(json::write(record)->size(), 32u);
    ASSERT_TRUE(stored::save(record, "pair", key));

    const std::string storedText = PreferenceStore::shared().getString("pair");
    auto cipher = base64::decode(storedText);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(cipher->size(), 48u);
    // The last block is all padding and the decryption keeps it.
    auto decrypted = VantrelskyAES::AesDecrypt(storedText, key);
    ASSERT_TRUE(decrypted);
    // Decryption hands back sixteen bytes of value 16 after the JSON; the control character filter
    // in the load is what removes them before parsing.
    EXPECT_EQ(*decrypted, *json::write(record) + std::string(16, '\x10'));

    auto back = stored::load<Pair>("pair", key);
    ASSERT_TRUE(back) << back.error();
    // The result has two layers: the outer one tells whether reading worked, the inner one whether
    // there was a record.
    ASSERT_TRUE(back->has_value());
    EXPECT_EQ((*back)->a, record.a);
    EXPECT_EQ((*back)->b, record.b);
}

TEST_F(StoredRecordTest, TextsSurviveTheControlCharacterFilter) {
    const std::string texts[] = {
        "line one\nline two",              // written as the two characters \ and n
        "tab\there, bell\a, escape\x1b!",  // every C0 control is escaped
        "\x7f and \xc2\x85 and \xc2\x9f",  // DEL and C1 controls too
        "\xd9\x81\xd8\xae\xd8\xa7\xd8\xb1 \xc3\xa9\xe2\x82\xac",  // multi-byte UTF-8 stays whole
    };
    // The filter cannot tell padding from content, so control characters survive only because the
    // JSON writer has already turned them into printable escapes.
    for (const auto& text : texts) {
        ASSERT_TRUE(stored::save(Pair{text, 1}, "pair", key));
        auto back = stored::load<Pair>("pair", key);
        ASSERT_TRUE(back && back->has_value()) << back.error();
        EXPECT_EQ((*back)->a, text);
    }
    EXPECT_EQ(stored::filterDecrypted("{\"a\":1}\x05\x05\x05\x05\x05"), "{\"a\":1}");
    // U+0080 is a C1 control and goes, both bytes of it; U+00A0 is the first character after that
    // range and stays.
    EXPECT_EQ(stored::filterDecrypted("\xc2\x80x\xc2\xa0"), "x\xc2\xa0");
}

TEST_F(StoredRecordTest, RecordKeysAreTheFirstSixteenCharactersOfTheirPieces) {
    const struct {
        std::initializer_list<std::string_view> pieces;
        std::string key;  // empty: refused
    } cases[] = {
        {{"Potter", "9", "Turners ", "abcdef"}, "Potter9Turners a"},
        {{"Potter", "10", "Turners ", "abcdef"}, "Potter10Turners "},
        {{"0123456789", "abcdef"}, "0123456789abcdef"},
        {{"0123456789", "abcde"}, ""},          // 15 characters cannot be cut to 16
        {{"\xc3\xa9", "123456789012345"}, ""},  // 16 characters, but 17 bytes
        {{"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", "12345678"},
         ""},  // 16 characters would be 24 bytes: AES-192, refused
    };
    // The pieces are joined, cut to 16 characters and must then be exactly 16 bytes. With "9" the
    // first three take 6 + 1 + 8 = 15, leaving room for one letter of the last; with "10" they
    // take all 16.
    for (const auto& c : cases) {
        auto made = stored::recordKey(c.pieces);
        if (c.key.empty()) {
            EXPECT_FALSE(made) << *made;
        } else {
            ASSERT_TRUE(made) << made.error();
            EXPECT_EQ(*made, c.key);
        }
    }
    // AES itself allows 24-byte keys, but this cipher refuses them, which is why recordKey turns
    // such keys down as well.
    EXPECT_FALSE(VantrelskyAES::AesEncrypt("{}", std::string(24, 'k')));
    EXPECT_FALSE(VantrelskyAES::AesDecrypt("AAAA", std::string(32, 'k')));
}

TEST_F(StoredRecordTest, UnreadableTextFailsTheLoadAndTheEmptyTextIsNoRecord) {
    auto& store = PreferenceStore::shared();
    auto none = stored::load<Pair>("missing", key);
    ASSERT_TRUE(none);
    // A missing key is a success without a value, so a first start is not mistaken for a damaged
    // record.
    EXPECT_FALSE(none->has_value());

    const auto goodCipher = *VantrelskyAES::AesEncrypt("{\"a\":\"x\",\"b\":2}", key);
    Bytes damaged = *base64::decode(goodCipher);
    // Flipping one bit keeps the length valid, so the damage shows only after decryption, as text
    // that is not JSON.
    damaged[3] ^= 0x40;
    const struct {
        std::string stored;
        std::string why;
    } cases[] = {
        {"not base64!", "Base64"},
        {"AAAA", "block"},                            // three bytes
        {base64::encode(ByteView(damaged)), "JSON"},  // garbage after decryption
        {*VantrelskyAES::AesEncrypt("{\"a\":5}", key), "a: expected a string"},
    };
    // Each row fails one step later than the one before: decoding, block length, parsing, and
    // finally the type of a field.
    for (const auto& c : cases) {
        store.setString("pair", c.stored);
        auto back = stored::load<Pair>("pair", key);
        ASSERT_FALSE(back) << c.stored;
        EXPECT_NE(back.error().find(c.why), std::string::npos) << back.error();
    }
    // The same text under another key does not read either.
    store.setString("pair", goodCipher);
    EXPECT_FALSE(stored::load<Pair>("pair", "fedcba9876543210"));
    EXPECT_TRUE(stored::load<Pair>("pair", key));
    // The empty text gets no padding block and stays empty in both directions.
    EXPECT_EQ(*VantrelskyAES::AesEncrypt("", key), "");
    EXPECT_EQ(*VantrelskyAES::AesDecrypt("", key), "");
}

TEST_F(StoredRecordTest, TheProfileKeyHoldsTheGroupCountSoNineToTenFails) {
    auto nine = Profile::recordKey(9);
    auto ten = Profile::recordKey(10);
    ASSERT_TRUE(nine && ten);
    const std::string device = DeviceIdentifier::get();
    // The two labels take 14 of the 16 characters. A one-digit count leaves room for one device
    // character; "10" uses up that room, so the key then no longer depends on the device.
    EXPECT_EQ(*nine, std::string(labels::kProfileHead) + "9" + std::string(labels::kProfileDevice) +
                         device.substr(0, 1));
    EXPECT_EQ(*ten, std::string(labels::kProfileHead) + "10" + std::string(labels::kProfileDevice));

    ASSERT_TRUE(stored::save(UserDataHolder::createNew(), Profile::kPreferenceKey, *nine));
    EXPECT_TRUE(stored::load<UserDataHolder>(Profile::kPreferenceKey, *nine));
    EXPECT_FALSE(stored::load<UserDataHolder>(Profile::kPreferenceKey, *ten));
}

TEST(VantrelskyAES, DigestsAndReversedEndings) {
    const struct {
        std::string text;
        std::string md5;
    } digests[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"\xc3\xa9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"},  // é, as its UTF-8 bytes
    };
    for (const auto& d : digests) EXPECT_EQ(VantrelskyAES::Md5Sum(d.text), d.md5) << d.text;

    const struct {
        std::string text;
        std::string reversed;
    } endings[] = {
        {"abcdef", "fedc"},
        {"abcd", "dcba"},
        {"xy\xc3\xa9\xe2\x82\xac!", "!\xe2\x82\xac\xc3\xa9y"},  // characters, not bytes
        {"ab", "ba"},                                           // short: all of it (warned)
    };
    // Takes the last four characters and reverses them, so "abcdef" gives "fedc"; counting bytes
    // instead would split the multi-byte characters in the third row.
    for (const auto& e : endings) EXPECT_EQ(VantrelskyAES::lastlettersR(e.text), e.reversed);
    EXPECT_EQ(VantrelskyAES::Base64Encode("abc"), "YWJj");
}

TEST_F(StoredRecordTest, GenerateKeyIsSixteenCharactersFromTheDeviceIdentifier) {
    const std::string device = DeviceIdentifier::get();
    const std::string generated = VantrelskyAES::GenerateKey();
    ASSERT_EQ(generated.size(), 16u);
    const std::string reversed = VantrelskyAES::lastlettersR(device);
    // The parts add up to 4 + 8 + 4 = 16: the reversed ending, the start of the digest, and the
    // start of the ending's Base64 form.
    EXPECT_EQ(generated, reversed + VantrelskyAES::Md5Sum(device).substr(0, 8) +
                             VantrelskyAES::Base64Encode(reversed).substr(0, 4));
}

}  // namespace
}  // namespace clay
