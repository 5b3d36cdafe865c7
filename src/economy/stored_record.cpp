/*
 * Turns text into encrypted entries of the preference store and back, and builds the 16-byte keys
 * this needs. Failures are returned with the preference key in the message where one is known, and
 * the caller decides what to do.
 */
#include "economy/stored_record.h"

#include "economy/vantrelsky_aes.h"
#include "platform/codec/utf8.h"
#include "platform/store/preference_store.h"

namespace clay::stored {

std::string join(std::initializer_list<std::string_view> pieces) {
    std::string joined;
    for (auto piece : pieces) joined += piece;
    return joined;
}

Result<std::string> recordKey(std::initializer_list<std::string_view> pieces) {
    const std::string joined = join(pieces);
    const std::u32string characters = utf8::decode(joined);
    // Length is counted in characters here and in bytes below: 15 ASCII characters and one
    // two-byte letter pass this check but make 17 bytes, which is refused.
    if (characters.size() < kRecordKeyCharacters) {
        return Failure{"the record key text \"" + joined + "\" is shorter than 16 characters"};
    }
    std::string key = utf8::encode(std::u32string_view(characters).substr(0, kRecordKeyCharacters));
    if (key.size() != VantrelskyAES::kKeyBytes) {
        return Failure{"the record key \"" + key + "\" is " + std::to_string(key.size()) +
                       " bytes long; it must have 16"};
    }
    return key;
}

Status saveText(std::string_view prefKey, std::string_view recordKey, std::string_view text) {
    auto cipher = VantrelskyAES::AesEncrypt(text, recordKey);
    // Leaving before the store is touched keeps the earlier record intact.
    if (!cipher) return Failure{"cannot store \"" + std::string(prefKey) + "\": " + cipher.error()};
    auto& store = PreferenceStore::shared();
    store.setString(prefKey, std::move(*cipher));
    store.persist();
    return {};
}

std::string filterDecrypted(std::string_view decrypted) {
    return utf8::removeControlCharacters(decrypted);
}

Result<std::optional<std::string>> loadText(std::string_view prefKey, std::string_view recordKey) {
    const std::string stored = PreferenceStore::shared().getString(prefKey, "");
    if (stored.empty()) return std::optional<std::string>();
    // AES itself cannot tell a wrong key; that usually shows only when the caller parses the
    // resulting text.
    auto plain = VantrelskyAES::AesDecrypt(stored, recordKey);
    if (!plain) {
        return Failure{"the record under \"" + std::string(prefKey) +
                       "\" cannot be decrypted: " + plain.error()};
    }
    return std::optional<std::string>(filterDecrypted(*plain));
}

std::string keepUnreadable(std::string_view prefKey) {
    auto& store = PreferenceStore::shared();
    std::string text = store.getString(prefKey, "");
    if (text.empty()) return {};
    const std::string base = std::string(prefKey) + ".unreadable";
    for (int n = 1;; ++n) {
        const std::string key = n == 1 ? base : base + std::to_string(n);
        if (!store.hasKey(key)) {
            store.setString(key, std::move(text));
            return key;
        }
        // The same text is kept once, so repeated failed loads of one record do not pile up
        // copies.
        if (store.getString(key, "") == text) return key;
    }
}

bool debugOn() {
    return PreferenceStore::shared().getInt("is_debug", 0) == 1;
}

}  // namespace clay::stored
