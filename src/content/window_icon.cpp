#include "content/window_icon.h"

#include <algorithm>

#include "content/cairo_picture.h"
#include "content/palette.h"

namespace clay::content {
namespace {
// The picture on a 256-unit square; the surface scales it to the icon's size.
constexpr double kUnits = 256.0;

void tile(cairo_t* cr) {
    roundedRectangle(cr, 8, 8, kUnits - 16, kUnits - 16, 56);
    setColor(cr, palette::cream);
    cairo_fill_preserve(cr);
    setColor(cr, palette::sand);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
}

// The wheel head seen from a little above: a thick charcoal disc on its stand.
void wheel(cairo_t* cr) {
    setColor(cr, palette::charcoal);
    cairo_rectangle(cr, 100, 200, 56, 34);
    cairo_fill(cr);
    ellipse(cr, 128, 206, 100, 0.26);
    cairo_rectangle(cr, 28, 186, 200, 20);
    ellipse(cr, 128, 186, 100, 0.26);
    cairo_fill(cr);
    setColor(cr, palette::mutedText);
    ellipse(cr, 128, 184, 86, 0.22);
    cairo_fill(cr);
}

// A round-bellied pot with a flared lip, its left side lit.
void pot(cairo_t* cr) {
    cairo_move_to(cr, 96, 184);
    cairo_curve_to(cr, 50, 166, 52, 110, 100, 92);  // belly, left
    cairo_curve_to(cr, 110, 86, 108, 70, 94, 60);   // neck up to the lip
    cairo_line_to(cr, 162, 60);
    cairo_curve_to(cr, 148, 70, 146, 86, 156, 92);     // neck down, right
    cairo_curve_to(cr, 204, 110, 206, 166, 160, 184);  // belly, right
    cairo_close_path(cr);
    cairo_pattern_t* light = cairo_pattern_create_linear(60, 0, 200, 0);
    const Color lit = shade(palette::terracotta, 0.18f);
    const Color dark = palette::terracottaPressed;
    cairo_pattern_add_color_stop_rgb(light, 0.0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(light, 0.45, palette::terracotta.r, palette::terracotta.g,
                                     palette::terracotta.b);
    cairo_pattern_add_color_stop_rgb(light, 1.0, dark.r, dark.g, dark.b);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
    // The opening of the lip.
    ellipse(cr, 128, 60, 34, 0.22);
    setColor(cr, dark);
    cairo_fill(cr);
    // A glaze ring round the belly.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 10);
    cairo_move_to(cr, 70, 140);
    cairo_curve_to(cr, 100, 156, 156, 156, 186, 140);
    setColor(cr, palette::gold);
    cairo_stroke(cr);
}
}  // namespace

Image drawWindowIcon(int size) {
    size = std::max(size, 16);
    // Twice the size, then halved: smoother edges than drawing small.
    CairoPicture big(size * 2, size * 2);
    cairo_t* cr = big.cr();
    cairo_save(cr);
    cairo_scale(cr, size * 2 / kUnits, size * 2 / kUnits);
    tile(cr);
    wheel(cr);
    pot(cr);
    cairo_restore(cr);

    CairoPicture shown(size, size);
    cairo_t* out = shown.cr();
    cairo_scale(out, 0.5, 0.5);
    cairo_set_source_surface(out, big.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(out), CAIRO_FILTER_GOOD);
    cairo_paint(out);
    return shown.toImage();
}

}  // namespace clay::content
