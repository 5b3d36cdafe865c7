// The stored-record pipeline of the economy's progress records (profile,
// element groups, cost elements, custom timers, achievements).
//
// Save: the record as compact JSON -> UTF-8 -> AES under its 16-character
// record key -> Base64 -> the preference store's string under the record's
// preference key -> persist. Load: the string under the preference key (the
// empty text: no record yet) -> Base64 -> AES without padding removal ->
// UTF-8 with replacement -> every control character dropped (this removes
// the padding; the JSON writer escapes every control character, so nothing
// else is lost) -> JSON into a new record.
//
// Record keys are the first 16 characters (code points) of their pieces
// joined; a joined text shorter than that is an error, and so is a key whose
// UTF-8 is not 16 bytes long. Every failure comes back as a Failure for the
// owner of the record to act on; nothing here throws or logs.
//
// The pieces of each record's key (numbers in decimal; the labels, with their
// lengths, come from record_labels.h):
//   profile         profile head (6), group count, profile device (8, ends in
//                   a space), device id, profile tail (3)
//   element group   group head (1), name, group middle (4), tag, group tail (22)
//   cost element    identifier, userLevelunlock, element level (7), cost,
//                   element cost (4), element tail (5)
//   custom timer    its preference key (ID + "Event" + hourInterval), timer (6)
//   achievement     achievement head (11), ID, achievement device (8, ends in
//                   a space), device id, the profile tail (3)
// A build with other labels cannot read a player's progress.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/result.h"
#include "platform/store/json_record.h"

namespace clay::stored {

inline constexpr size_t kRecordKeyCharacters = 16;

// The pieces joined, as the preference keys are made.
std::string join(std::initializer_list<std::string_view> pieces);
// The first 16 characters of the pieces joined.
Result<std::string> recordKey(std::initializer_list<std::string_view> pieces);

// Encrypts the text under prefKey and persists the store.
Status saveText(std::string_view prefKey, std::string_view recordKey, std::string_view text);
// The decrypted, filtered text under prefKey; no value when there is no record.
Result<std::optional<std::string>> loadText(std::string_view prefKey, std::string_view recordKey);
// What the reader does after decryption: UTF-8 with replacement, control characters dropped.
std::string filterDecrypted(std::string_view decrypted);

template <json::Record T>
Status save(const T& record, std::string_view prefKey, std::string_view recordKey) {
    auto text = json::write(record);
    if (!text) return Failure{"cannot store \"" + std::string(prefKey) + "\": " + text.error()};
    return saveText(prefKey, recordKey, *text);
}

// A new record from the stored text; no value when there is no record.
template <json::Record T>
Result<std::optional<T>> load(std::string_view prefKey, std::string_view recordKey) {
    auto text = loadText(prefKey, recordKey);
    if (!text) return Failure{text.error()};
    if (!text->has_value()) return std::optional<T>();
    auto record = json::read<T>(**text);
    if (!record)
        return Failure{"the record under \"" + std::string(prefKey) +
                       "\" cannot be read: " + record.error()};
    return std::optional<T>(std::move(*record));
}

// Copies the stored text under prefKey to a key of its own, prefKey +
// ".unreadable" (then ".unreadable2", ".unreadable3", ... when that one holds
// another text), so a record that cannot be read is not lost when a fresh one
// is saved over it. Memory only: the next persist writes it. Returns the key,
// or "" when there was nothing to keep.
std::string keepUnreadable(std::string_view prefKey);

// The debug switch: the preference "is_debug" holds the integer 1.
bool debugOn();

}  // namespace clay::stored
