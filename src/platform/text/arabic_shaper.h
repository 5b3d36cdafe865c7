// Right-to-left text made ready for a left-to-right glyph renderer that does no
// shaping of its own (SDL2_ttf as we use it).
//
// shapeArabic() takes UTF-8 and returns UTF-8 whose code points can be drawn one
// after another from left to right:
//   - Arabic letters are joined into their contextual presentation forms
//     (U+FE70..U+FEFC), lam followed by alef becomes one lam-alef ligature;
//   - each line is put into visual order by the Unicode bidirectional algorithm
//     (FriBidi), brackets inside right-to-left runs are mirrored;
//   - by default the Arabic diacritic marks (harakat, U+064B..U+065F, U+0670 and
//     the Quranic signs) are dropped, and Western digits 0-9 become Arabic-Indic
//     digits U+0660..U+0669.
//
// Numbers keep their reading order: inside Arabic text a number stays a left to
// right run ("السعر 250" is drawn as "٢٥٠ " followed by the reversed word), and a
// text without letters ("-1.5", "50%") keeps its order, only its digits change.
// Signs around a number follow the bidirectional algorithm: in a right-to-left
// line a leading minus sign ends up on the right of the digits.
//
// A line is a right-to-left paragraph when it holds any right-to-left letter,
// otherwise left-to-right. A line that holds no Arabic at all is returned as it
// came, except for the digits. Lines ("\n") are shaped one by one and keep their
// order. Shape a whole sentence at once: pieces shaped separately and then
// joined end up in left-to-right order of the pieces.
//
// Bad input: invalid UTF-8 is shaped with U+FFFD in place of each bad sequence,
// and a warning is logged. Texts longer than maxShapedTextBytes give a warning
// and an empty result. Stateless and thread-compatible; no allocation is kept.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace clay::text {

struct ArabicShapeOptions {
    bool showDiacritics = false;    // keep harakat (placed after their letters)
    bool arabicIndicDigits = true;  // 0-9 become U+0660..U+0669
    // Last line first, for texts drawn with a negative line spacing (which
    // stacks lines bottom up): the localized texts show Arabic that way.
    bool linesBottomUp = false;
};

inline constexpr std::size_t maxShapedTextBytes = 1 << 20;

std::string shapeArabic(std::string_view utf8, ArabicShapeOptions options = {});

// Only the digit map: every 0-9 becomes U+0660..U+0669, nothing else changes
// (invalid bytes pass through untouched).
std::string toArabicIndicDigits(std::string_view utf8);

// A text the player typed (a pot's name), made ready for drawing by the script
// of its own letters whatever language the interface shows: Arabic is joined and
// put in visual order, every other text comes back as it is. Digits stay as they
// were typed.
std::string shapeTypedText(std::string_view utf8);

// Whether the text holds a right-to-left letter, shaped or not: such a text, wrapped
// after shaping, is drawn with its lines bottom up (linesBottomUp above).
bool readsRightToLeft(std::string_view utf8);

// A number text ("250", "1.5K", "-3", "40%") as a language shows it: for "Arabic"
// shaped as above (Arabic-Indic digits, signs where a right-to-left line puts
// them), for any other language name exactly as it came.
std::string numberForLanguage(std::string_view number, std::string_view languageName);

}  // namespace clay::text
