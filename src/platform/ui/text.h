// Text: a UTF-8 string drawn in its rectangle with a font from the font
// library (DejaVu Sans unless told). fontSize is in interface units; the text
// is rasterised at fontSize x the canvas scale, so it stays sharp on any
// screen, into a texture of white glyphs that the colour tints.
//
// It is rasterised again only when something that changes its pixels
// changes: the text, font, size, style, line spacing, the horizontal part of
// the alignment, the canvas scale, or, when wrapping or truncating, the
// rectangle's width or height. Colour, position and the vertical alignment
// never rasterise. rasterCount() counts the rasterisations of this text.
// A text that reads right to left (it holds an Arabic letter) is drawn
// kRightToLeftTextScale x fontSize: DejaVu's Arabic letters are small beside
// its Latin ones.
//
// Wrapping (horizontalOverflow Wrap) breaks lines at spaces to fit the
// rectangle's width; verticalOverflow Truncate drops the lines that do not
// fit its height. Right-to-left text must arrive shaped and in visual order.
// A missing font draws nothing (with one warning).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/texture.h"
#include "platform/text/text_renderer.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text_anchor.h"

namespace clay::ui {

inline constexpr float kRightToLeftTextScale = 1.15f;

enum class FontStyle { Normal, Bold };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
public:
    Text() { color = Color{0.196f, 0.196f, 0.196f, 1.0f}; }

    std::string text;
    std::string font = text::kDefaultFont;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    // With Truncate: the last line shown ends in "…" when lines are dropped.
    bool ellipsis = false;

    int rasterCount() const { return rasterCount_; }
    // The current rasterised texture (null before the first draw or when empty).
    Texture* texture() const { return texture_.get(); }
    // The laid-out block of the last rasterisation, in interface units.
    Vec2 renderedSize() const { return renderedSize_; }

    Component* cloneInto(SceneObject& copy) const override;
    void populate(const GraphicDraw& draw) override;
    float layoutMinSize(int axis) const override;
    float layoutPreferredSize(int axis) const override;

private:
    struct RasterKey {
        std::string text;
        text::TextStyle style;
        int wrapWidth = 0;
        int maxHeight = 0;
        bool operator==(const RasterKey&) const = default;
    };
    RasterKey keyFor(const Rect& rect, float scale) const;
    void rasterise(const RasterKey& key, float scale);

    std::unique_ptr<Texture> texture_;
    std::optional<RasterKey> rasterised_;
    Vec2 renderedSize_{0.0f};
    int rasterCount_ = 0;
};

}  // namespace clay::ui
