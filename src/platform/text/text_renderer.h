// Text into pixels: lays a UTF-8 text out in lines (wrapping at a width when
// asked) and rasterises it with SDL2_ttf into one image of white glyphs whose
// alpha is the coverage, so a tint colour can be applied when drawing.
// Right-to-left text must arrive shaped and in visual order; it is drawn as
// it stands. Line spacing multiplies the font's line height; a negative
// spacing stacks the lines upwards (the first line at the bottom), the way
// pre-shaped right-to-left paragraphs are laid out. A missing font gives an
// empty result (the font library warns once).
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/image.h"
#include "platform/text/font_library.h"

namespace clay::text {

enum class LineAlign { Left, Center, Right };

struct TextStyle {
    std::string font = kDefaultFont;
    int pixelSize = 14;
    bool bold = false;
    float lineSpacing = 1.0f;
    LineAlign align = LineAlign::Left;  // of each line within the block
    // When lines are dropped for the height, the last one shown goes on with
    // as much of the next as fits and ends in "…".
    bool ellipsis = false;
    bool operator==(const TextStyle&) const = default;
};

struct TextLayout {
    std::vector<std::string> lines;
    std::vector<int> lineWidths;
    int width = 0;        // the widest line, pixels
    int height = 0;       // from the top of the first line to the bottom of the last
    int lineAdvance = 0;  // pixels between the tops of neighbouring lines
    int lineHeight = 0;   // the height of one line
};

// The rasterised block: rows top to bottom, RGBA, white with coverage in alpha.
struct TextBlock {
    Image image;
    TextLayout layout;
};

class TextRenderer {
public:
    // wrapWidth <= 0: lines end only at '\n'. maxHeight > 0: lines that would
    // reach below maxHeight are dropped.
    static TextLayout layout(std::string_view text, const TextStyle& style, int wrapWidth = 0,
                             int maxHeight = 0);
    static TextBlock render(std::string_view text, const TextStyle& style, int wrapWidth = 0,
                            int maxHeight = 0);
    // How many blocks render() has rasterised since the process started.
    static std::uint64_t renderCount();
};

}  // namespace clay::text
