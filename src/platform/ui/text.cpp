#include "platform/ui/text.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/text/arabic_shaper.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace clay::ui {
namespace {
text::LineAlign lineAlign(TextAnchor a) {
    // TextAnchor lists three columns per row, so the remainder is the column: LowerCenter is 7,
    // and 7 % 3 = 1 gives Center.
    switch (static_cast<int>(a) % 3) {
        case 1:
            return text::LineAlign::Center;
        case 2:
            return text::LineAlign::Right;
        default:
            return text::LineAlign::Left;
    }
}

// DejaVu's Arabic letters stand about a quarter lower than its Latin ones at one size (a
// word without tall letters, «نعم», looks far smaller than "Yes"): a text that reads right
// to left is drawn a fifth larger, so that its words stand as tall as the labels beside it.
int pixelSizeOf(const std::string& text, int fontSize, float scale) {
    const float script = text::readsRightToLeft(text) ? kRightToLeftTextScale : 1.0f;
    return std::max(1,
                    static_cast<int>(std::lround(static_cast<float>(fontSize) * scale * script)));
}

float canvasScale(const Graphic& g) {
    const Canvas* c = g.canvas();
    return c ? c->scaleFactor() : 1.0f;
}
}  // namespace

Text::RasterKey Text::keyFor(const Rect& rect, float scale) const {
    RasterKey key;
    key.text = text;
    key.style.font = font;
    key.style.pixelSize = pixelSizeOf(text, fontSize, scale);
    key.style.bold = fontStyle == FontStyle::Bold;
    key.style.lineSpacing = lineSpacing;
    key.style.align = lineAlign(alignment);
    key.style.ellipsis = ellipsis;
    if (horizontalOverflow == HorizontalWrapMode::Wrap)
        key.wrapWidth = std::max(1, static_cast<int>(std::floor(rect.width * scale + 0.001f)));
    if (verticalOverflow == VerticalWrapMode::Truncate)
        key.maxHeight = std::max(1, static_cast<int>(std::floor(rect.height * scale + 0.001f)));
    return key;
}

void Text::rasterise(const RasterKey& key, float scale) {
    ++rasterCount_;
    text::TextBlock block =
        text::TextRenderer::render(key.text, key.style, key.wrapWidth, key.maxHeight);
    // Back to interface units: a block 300 pixels wide at scale 1.5 is 200 units.
    renderedSize_ =
        Vec2{static_cast<float>(block.layout.width), static_cast<float>(block.layout.height)} /
        scale;
    // The old texture goes with its replacement; draw lists hold it by handle.
    if (block.image.empty()) {
        texture_.reset();
    } else {
        texture_ = Texture::fromImage(block.image);
        texture_->name = "text";
    }
    // Stored for an empty image too, so text that yields no pixels is not rendered again at each
    // draw.
    rasterised_ = key;
}

void Text::populate(const GraphicDraw& draw) {
    // rasterise divides by the scale, so zero or less is replaced by 1.
    const float scale = draw.scaleFactor > 0.0f ? draw.scaleFactor : 1.0f;
    const RasterKey key = keyFor(draw.rect, scale);
    if (!rasterised_ || !(*rasterised_ == key)) rasterise(key, scale);
    if (!texture_) return;

    const Vec2 size = renderedSize_;
    const Rect& r = draw.rect;
    const float x = r.x + (r.width - size.x) * horizontalFraction(alignment);
    // y is the block's lower edge and grows upwards. With a rectangle of height 100 at y = 0 and a
    // block of 20, the top row gives 80, the middle 40 and the bottom 0.
    const float y = r.y + r.height - size.y - (r.height - size.y) * fractionFromTop(alignment);
    UiMesh& mesh = draw.scratch;
    mesh.clear();
    mesh.addQuad({x, y, size.x, size.y}, {0.0f, 0.0f, 1.0f, 1.0f});
    if (mesh.empty()) return;
    // Snap the block to whole pixels so glyphs map one texel to one pixel.
    const Vec4 corner = draw.world * Vec4(x, y, 0.0f, 1.0f);
    const Vec2 snap = Vec2{std::round(corner.x), std::round(corner.y)} - Vec2{corner.x, corner.y};
    GraphicDraw snapped = draw;
    // The shift is multiplied on the left so that it applies after the world matrix, in game
    // pixels: a corner at 10.3 moves by -0.3.
    snapped.world = glm::translate(Mat4(1.0f), Vec3(snap, 0.0f)) * draw.world;
    snapped.emit(texture_.get(), mesh);
}

float Text::layoutMinSize(int axis) const {
    (void)axis;
    return 0.0f;
}

float Text::layoutPreferredSize(int axis) const {
    const float scale = canvasScale(*this);
    text::TextStyle style;
    style.font = font;
    style.pixelSize = pixelSizeOf(text, fontSize, scale);
    style.bold = fontStyle == FontStyle::Bold;
    style.lineSpacing = lineSpacing;
    int wrap = 0;
    if (axis == 1 && horizontalOverflow == HorizontalWrapMode::Wrap)
        if (const auto* r = rectTransform())
            wrap = std::max(1, static_cast<int>(std::floor(r->rect().width * scale)));
    const text::TextLayout l = text::TextRenderer::layout(text, style, wrap);
    return static_cast<float>(axis == 0 ? l.width : l.height) / scale;
}

// --- cloning ------------------------------------------------------------------------

// The copy rasterises its own texture at its first draw.
Component* Text::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<Text>();
    copyGraphicTo(made);
    made.text = text;
    made.font = font;
    made.fontSize = fontSize;
    made.fontStyle = fontStyle;
    made.alignment = alignment;
    made.lineSpacing = lineSpacing;
    made.horizontalOverflow = horizontalOverflow;
    made.verticalOverflow = verticalOverflow;
    made.ellipsis = ellipsis;
    return &made;
}

}  // namespace clay::ui
