/*
 * Draws the kit's small interface shapes from palette colours and fixed measures. A call makes a
 * fresh canvas, paints it from back to front and hands the result to the caller, so nothing is
 * cached or shared here. The two fields of the typed entry and the entry ring come back as images
 * with their slice border, through nineSlice; the rest are finished textures. Cairo centres a
 * stroke on its path, so stroked shapes are set in by at least half their line width to keep the
 * rim inside the canvas. The backdrop is computed pixel by pixel instead.
 */
#include "scenes/kit/drawings.h"

#include <cmath>

#include "content/cairo_picture.h"
#include "content/interface_icons.h"
#include "content/palette.h"

namespace clay::scenes::kit::drawings {
namespace {

namespace palette = content::palette;
using content::CairoPicture;

constexpr double kTau = 6.283185307179586;

// Copies the canvas into an image and gives it the same slice border on all four sides. The border
// must reach past the rounded corners, or a stretched picture would bend them.
content::NineSlicePicture nineSlice(const CairoPicture& picture, int edge) {
    content::NineSlicePicture out;
    out.image = picture.toImage();
    out.border = Vec4(static_cast<float>(edge));
    return out;
}

}  // namespace

content::NineSlicePicture fieldWell() {
    // The edge is 36 and the canvas 80, so two corners of 36 leave 8 pixels in the middle to
    // stretch. The curve ends at 2 + 28 = 30, well inside the corner slice.
    constexpr int radius = 28, rim = 4, edge = radius + 8;
    constexpr int size = 2 * edge + 8;
    CairoPicture picture(size, size);
    cairo_t* cr = picture.cr();
    content::roundedRectangle(cr, rim / 2.0, rim / 2.0, size - rim, size - rim, radius);
    content::setColor(cr, palette::creamRaised);
    // Preserving the path lets the rim follow the same outline. The stroke comes second because
    // its inner half covers the edge of the fill.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, rim);
    content::setColor(cr, content::shade(palette::sand, -0.08f));
    cairo_stroke(cr);
    return nineSlice(picture, edge);
}

namespace {
// A terracotta rounded ring of `width` on a clear ground, sliced at its corners.
content::NineSlicePicture terracottaRing(int radius, int width) {
    // The curve ends at width / 2 + radius, so the spare 8 holds it in the corner slice while
    // width is at most 16. Radius 40 and width 8 give a curve ending at 44, an edge of 48 and a
    // canvas of 104.
    const int edge = radius + 8;
    const int size = 2 * edge + 8;
    CairoPicture picture(size, size);
    cairo_t* cr = picture.cr();
    content::roundedRectangle(cr, width / 2.0, width / 2.0, size - width, size - width, radius);
    cairo_set_line_width(cr, width);
    content::setColor(cr, palette::terracotta);
    cairo_stroke(cr);
    return nineSlice(picture, edge);
}
}  // namespace

content::NineSlicePicture fieldFocus() {
    // Radius 28 gives the same 36 border and 80 canvas as fieldWell, so the two stretch alike when
    // one lies over the other. At 6 wide the ring covers the well's rim of 4.
    return terracottaRing(28, 6);
}

content::NineSlicePicture entryRing() {
    return terracottaRing(40, 8);
}

// A white tile with a glaze's pooled rim and a sheen: tinted, it reads as a
// glazed test tile of that colour. Radius 28.
std::unique_ptr<Texture> swatch() {
    constexpr int kSize = 96;
    CairoPicture picture(kSize, kSize);
    cairo_t* cr = picture.cr();
    content::roundedRectangle(cr, 1, 1, kSize - 2, kSize - 2, 28);
    content::setColor(cr, Color{0.78f, 0.78f, 0.78f, 1});
    cairo_fill(cr);
    // The inner tile is set in 5 further than the outer one and its radius is 5 less, so both
    // corners share a centre and the grey rim keeps an even width. Both curves end at 29, inside
    // the border of 34.
    content::roundedRectangle(cr, 6, 6, kSize - 12, kSize - 12, 23);
    const Color stops[] = {Color::white(), Color{0.94f, 0.94f, 0.94f, 1},
                           Color{0.86f, 0.86f, 0.86f, 1}};
    const double at[] = {0, 0.55, 1};
    content::verticalGradient(cr, 6, kSize - 6, stops, at, 3);
    cairo_fill(cr);
    return picture.toTexture("Glaze swatch");
}

// A terracotta ring 8 wide, empty inside.
std::unique_ptr<Texture> elementRing() {
    constexpr int kSize = 96;
    CairoPicture picture(kSize, kSize);
    cairo_t* cr = picture.cr();
    // Half of the 8 wide stroke falls outside this path, so the ring fills the canvas from 0 to 8.
    // Its curve ends at 30, inside the border of 34.
    content::roundedRectangle(cr, 4, 4, kSize - 8, kSize - 8, 26);
    content::setColor(cr, palette::terracotta);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    return picture.toTexture("Selection ring");
}

std::unique_ptr<Texture> outlinedField() {
    constexpr int kSize = 96;
    CairoPicture picture(kSize, kSize);
    cairo_t* cr = picture.cr();
    content::roundedRectangle(cr, 2, 2, kSize - 4, kSize - 4, 24);
    content::setColor(cr, palette::creamRaised);
    cairo_fill_preserve(cr);
    // The muted rim is see-through, so its inner half mixes with the cream below it and its outer
    // half with whatever lies behind the picture.
    content::setColor(cr, palette::mutedText, 0.45f);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    return picture.toTexture("Field");
}

std::unique_ptr<Texture> bar() {
    constexpr int kSize = 48;
    CairoPicture picture(kSize, kSize);
    content::roundedRectangle(picture.cr(), 0, 0, kSize, kSize, 20);
    content::setColor(picture.cr(), Color::white());
    cairo_fill(picture.cr());
    return picture.toTexture("Bar");
}

std::unique_ptr<Texture> bidDot() {
    constexpr int kSize = 64;
    CairoPicture picture(kSize, kSize);
    cairo_t* cr = picture.cr();
    // The radius is 29 and the stroke adds 2, which leaves one clear pixel around the dot for its
    // smoothed edge.
    cairo_arc(cr, kSize / 2.0, kSize / 2.0, kSize / 2.0 - 3, 0, kTau);
    content::setColor(cr, palette::gold);
    cairo_fill_preserve(cr);
    content::setColor(cr, content::shade(palette::gold, -0.25f));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    return picture.toTexture("Bid dot");
}

std::unique_ptr<Texture> progress() {
    CairoPicture picture(884, 32);
    // A radius of half the height makes both ends full half circles.
    content::roundedRectangle(picture.cr(), 0, 0, 884, 32, 16);
    content::setColor(picture.cr(), palette::terracotta);
    cairo_fill(picture.cr());
    return picture.toTexture("Progress");
}

std::unique_ptr<Texture> disc() {
    CairoPicture chip(96, 96);
    cairo_arc(chip.cr(), 48, 48, 46, 0, kTau);
    content::setColor(chip.cr(), Color::white());
    cairo_fill_preserve(chip.cr());
    content::setColor(chip.cr(), palette::charcoal, 0.35f);
    cairo_set_line_width(chip.cr(), 3);
    cairo_stroke(chip.cr());
    return chip.toTexture("Disc");
}

// A warm sand tile with a faint vase.
std::unique_ptr<Texture> noPhotograph() {
    constexpr int w = 300, h = 400;
    CairoPicture picture(w, h);
    cairo_t* cr = picture.cr();
    const Color stops[] = {content::mix(palette::sand, palette::creamRaised, 0.5f), palette::sand};
    const double at[] = {0, 1};
    content::verticalGradient(cr, 0, h, stops, at, 2);
    cairo_paint(cr);
    const Image vase = content::makeIcon(content::IconKind::Patterns, 200);
    // The vase is gathered in a group first, so the 0.3 below fades it as one picture. It sits at
    // 50, 100 on the 300 x 400 tile.
    cairo_push_group(cr);
    content::paintImage(cr, vase, (w - 200) / 2.0, (h - 200) / 2.0, 1.0);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.3);
    return picture.toTexture("No photograph");
}

// Small and smooth: the interface scales it over the whole screen.
std::unique_ptr<Texture> backdrop() {
    constexpr int kWidth = 90;
    constexpr int kHeight = 160;
    auto texture = std::make_unique<Texture>(kWidth, kHeight, TextureFormat::RGB8);
    texture->name = "Studio backdrop";
    const Color top = palette::creamRaised;
    const Color bottom = palette::sand;
    const Color glow = palette::terracotta;
    for (int y = 0; y < kHeight; ++y) {
        // Dividing by kHeight - 1 makes the top row exactly 1, so it starts from pure cream before
        // the glow is added.
        const float v = static_cast<float>(y) / (kHeight - 1);  // 0 at the bottom
        // The power below 1 brings the cream in sooner: halfway up, the mix is already about 0.57
        // cream.
        const Color base = Color::lerp(bottom, top, std::pow(v, 0.8f));
        for (int x = 0; x < kWidth; ++x) {
            const float dx = (static_cast<float>(x) - kWidth * 0.5f) / kWidth;
            const float dy = (v - 0.72f) * 1.6f;
            // The glow is strongest, 22 % terracotta, at 72 % of the height and in the middle. At
            // the left edge on that height dx is -0.5, which leaves about 2 %.
            const float light = 0.22f * std::exp(-(dx * dx + dy * dy) * 9.0f);
            texture->setPixel(x, y, Color::lerp(base, glow, light).to32());
        }
    }
    texture->apply();
    return texture;
}

}  // namespace clay::scenes::kit::drawings
