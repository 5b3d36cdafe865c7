#include "content/bidder_pictures.h"

#include <cairo.h>

#include <cmath>

#include "content/cairo_glyphs.h"
#include "content/cairo_picture.h"
#include "content/palette.h"

namespace clay::content {
namespace {

constexpr double kTau = 6.283185307179586;

struct Bidder {
    Color sleeve, skin;
    const char* number;
};

const Bidder& bidder(int k) {
    static const Bidder bidders[kBidderCount] = {
        {palette::terracotta, rgb(0xE8B796), "7"},
        {rgb(0x4F6E8C), rgb(0xB07A55), "12"},
        {palette::sage, rgb(0xF0C8A8), "3"},
    };
    return bidders[((k % kBidderCount) + kBidderCount) % kBidderCount];
}

// Fills the current path with `base`, lighter to the upper left and darker to the lower right.
void shaded(cairo_t* cr, Color base, double x0, double y0, double x1, double y1) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
    const Color light = shade(base, 0.18f), dark = shade(base, -0.22f);
    cairo_pattern_add_color_stop_rgba(g, 0, light.r, light.g, light.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.55, base.r, base.g, base.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, dark.r, dark.g, dark.b, 1);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    // A soft charcoal edge holds the shape on any backdrop.
    setColor(cr, palette::charcoal, 0.35f);
    cairo_set_line_width(cr, 4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A band from `a` to `b` of half-widths ra at a and rb at b, ends rounded.
void limb(cairo_t* cr, double ax, double ay, double ra, double bx, double by, double rb) {
    const double dx = bx - ax, dy = by - ay;
    const double len = std::sqrt(dx * dx + dy * dy);
    const double nx = -dy / len, ny = dx / len;
    const double angle = std::atan2(dy, dx);
    cairo_new_path(cr);
    cairo_move_to(cr, ax + nx * ra, ay + ny * ra);
    cairo_line_to(cr, bx + nx * rb, by + ny * rb);
    cairo_arc_negative(cr, bx, by, rb, angle + kTau / 4, angle - kTau / 4);
    cairo_line_to(cr, ax - nx * ra, ay - ny * ra);
    cairo_close_path(cr);
}

}  // namespace

Image drawBidder(int k, bool fromRight) {
    const Bidder& b = bidder(k);
    CairoPicture picture(kBidderPixelsWide, kBidderPixelsHigh);
    cairo_t* cr = picture.cr();
    if (fromRight) {
        cairo_translate(cr, kBidderPixelsWide, 0);
        cairo_scale(cr, -1, 1);
    }
    // The arm comes in through the left edge (the screen's) and rises to the wrist.
    const double wristX = 232, wristY = 330;
    limb(cr, -90, 520, 74, wristX - 14, wristY + 40, 50);
    shaded(cr, b.sleeve, 0, 300, 300, 600);
    // The cuff: a paler band round the wrist.
    limb(cr, wristX - 40, wristY + 96, 56, wristX - 14, wristY + 42, 52);
    shaded(cr, shade(b.sleeve, 0.35f), wristX - 80, wristY, wristX + 40, wristY + 120);

    // The paddle's handle, behind the fingers, and the paddle above.
    const double paddleX = kBidderPaddleX, paddleY = kBidderPaddleY, paddleR = 104;
    limb(cr, wristX + 6, wristY - 10, 13, paddleX, paddleY + paddleR - 8, 13);
    shaded(cr, rgb(0x9A6B47), wristX - 20, wristY, paddleX + 20, paddleY + paddleR);
    cairo_new_path(cr);
    cairo_arc(cr, paddleX, paddleY, paddleR, 0, kTau);
    shaded(cr, palette::creamRaised, paddleX - paddleR, paddleY - paddleR, paddleX + paddleR,
           paddleY + paddleR);
    cairo_new_path(cr);
    cairo_arc(cr, paddleX, paddleY, paddleR - 14, 0, kTau);
    setColor(cr, palette::terracotta);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    // The number reads the right way round on either side.
    cairo_save(cr);
    cairo_identity_matrix(cr);
    const double numberX = fromRight ? kBidderPixelsWide - paddleX : paddleX;
    if (appendTextPath(cr, boldFontFile(), b.number, 92, numberX, paddleY)) {
        setColor(cr, palette::charcoal);
        cairo_fill(cr);
    }
    cairo_restore(cr);

    // The hand round the handle: the palm, four curled fingers over the handle, the thumb.
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, wristX + 4, wristY - 18);
    cairo_rotate(cr, -0.35);
    cairo_scale(cr, 1.0, 1.22);
    cairo_arc(cr, 0, 0, 50, 0, kTau);
    cairo_restore(cr);
    shaded(cr, b.skin, wristX - 50, wristY - 80, wristX + 50, wristY + 40);
    for (int f = 0; f < 4; ++f) {
        const double fx = wristX + 20 + f * 3.0, fy = wristY - 58 + f * 22.0;
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, fx, fy);
        cairo_rotate(cr, -0.25);
        cairo_scale(cr, 1.6, 1.0);
        cairo_arc(cr, 0, 0, 13, 0, kTau);
        cairo_restore(cr);
        shaded(cr, b.skin, fx - 20, fy - 14, fx + 20, fy + 14);
    }
    limb(cr, wristX - 26, wristY - 30, 17, wristX - 2, wristY - 74, 14);
    shaded(cr, shade(b.skin, 0.05f), wristX - 40, wristY - 90, wristX, wristY - 20);
    return picture.toImage();
}

std::vector<Image> drawAuctionBidders() {
    std::vector<Image> bidders;
    for (int k = 0; k < kBidderCount; ++k)
        bidders.push_back(drawBidder(k, kAuctionBidderFromRight[static_cast<size_t>(k)]));
    return bidders;
}

}  // namespace clay::content
