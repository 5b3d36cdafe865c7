// The fixed labels inside the record keys of the stored records. They are
// build settings (CMake cache variables CLAYSPIN_LABEL_*, through the
// generated economy/record_label_settings.h); this header checks at compile
// time that each has its length and kind of characters, and that labels of
// different kinds differ (the achievements reuse the profile's 3-letter label
// on purpose).
#pragma once

#include <array>
#include <string_view>

#include "economy/record_label_settings.h"

namespace clay::labels {

namespace detail {
constexpr bool letters(std::string_view text, size_t length) {
    if (text.size() != length) return false;
    for (char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}
// Printable ASCII: one byte per character, and nothing a C string needs to escape.
constexpr bool printable(std::string_view text, size_t length) {
    if (text.size() != length) return false;
    for (char c : text)
        if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') return false;
    return true;
}
constexpr bool endsInSpace(std::string_view text, size_t length) {
    return printable(text, length) && text.back() == ' ';
}
}  // namespace detail

inline constexpr std::string_view kProfileHead = settings::kProfileHead;
inline constexpr std::string_view kProfileDevice = settings::kProfileDevice;
inline constexpr std::string_view kProfileTail = settings::kProfileTail;
inline constexpr std::string_view kGroupHead = settings::kGroupHead;
inline constexpr std::string_view kGroupMiddle = settings::kGroupMiddle;
inline constexpr std::string_view kGroupTail = settings::kGroupTail;
inline constexpr std::string_view kElementLevel = settings::kElementLevel;
inline constexpr std::string_view kElementCost = settings::kElementCost;
inline constexpr std::string_view kElementTail = settings::kElementTail;
inline constexpr std::string_view kTimer = settings::kTimer;
inline constexpr std::string_view kAchievementHead = settings::kAchievementHead;
inline constexpr std::string_view kAchievementDevice = settings::kAchievementDevice;
inline constexpr std::string_view kAchievementTail = kProfileTail;

static_assert(detail::letters(kProfileHead, 6), "CLAYSPIN_LABEL_PROFILE_HEAD: 6 letters");
static_assert(detail::endsInSpace(kProfileDevice, 8),
              "CLAYSPIN_LABEL_PROFILE_DEVICE: 8 characters, the last a space");
static_assert(detail::letters(kProfileTail, 3), "CLAYSPIN_LABEL_PROFILE_TAIL: 3 letters");
static_assert(detail::letters(kGroupHead, 1), "CLAYSPIN_LABEL_GROUP_HEAD: 1 letter");
static_assert(detail::letters(kGroupMiddle, 4), "CLAYSPIN_LABEL_GROUP_MIDDLE: 4 letters");
static_assert(detail::printable(kGroupTail, 22), "CLAYSPIN_LABEL_GROUP_TAIL: 22 characters");
static_assert(detail::letters(kElementLevel, 7), "CLAYSPIN_LABEL_ELEMENT_LEVEL: 7 letters");
static_assert(detail::letters(kElementCost, 4), "CLAYSPIN_LABEL_ELEMENT_COST: 4 letters");
static_assert(detail::letters(kElementTail, 5), "CLAYSPIN_LABEL_ELEMENT_TAIL: 5 letters");
static_assert(detail::letters(kTimer, 6), "CLAYSPIN_LABEL_TIMER: 6 letters");
static_assert(detail::letters(kAchievementHead, 11), "CLAYSPIN_LABEL_ACHIEVEMENT_HEAD: 11 letters");
static_assert(detail::endsInSpace(kAchievementDevice, 8),
              "CLAYSPIN_LABEL_ACHIEVEMENT_DEVICE: 8 characters, the last a space");

namespace detail {
inline constexpr std::array<std::string_view, 12> kAll = {
    kProfileHead,  kProfileDevice, kProfileTail, kGroupHead, kGroupMiddle,     kGroupTail,
    kElementLevel, kElementCost,   kElementTail, kTimer,     kAchievementHead, kAchievementDevice};
constexpr bool allDiffer() {
    for (size_t i = 0; i < kAll.size(); ++i)
        for (size_t j = i + 1; j < kAll.size(); ++j)
            if (kAll[i] == kAll[j]) return false;
    return true;
}
}  // namespace detail
static_assert(detail::allDiffer(), "the CLAYSPIN_LABEL_* labels must all differ");

}  // namespace clay::labels
