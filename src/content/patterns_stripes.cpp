// Stripes: bands and lines brushed round the pot while it turns.
#include <cmath>

#include "content/pattern_drawing.h"

namespace clay::content::patterns {
namespace {

constexpr double kTau = 6.283185307179586;

// A band whose edges waver a little, the way a brush held to a turning pot does;
// the waver repeats `waves` times across the width, so the band still joins itself.
void brushedBand(cairo_t* cr, int w, double top, double bottom, double waver, int waves,
                 double phase) {
    cairo_new_path(cr);
    for (int x = 0; x <= w; x += 2) {
        const double y = top + waver * std::sin(kTau * waves * x / w + phase);
        x == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    for (int x = w; x >= 0; x -= 2)
        cairo_line_to(cr, x, bottom + waver * std::sin(kTau * waves * x / w + phase + 1.7));
    cairo_close_path(cr);
}

void twinBands(cairo_t* cr, int w, int) {
    setColor(cr, ink::cobalt);
    brushedBand(cr, w, 11, 21, 0.6, 1, 0.0);
    cairo_fill(cr);
    setColor(cr, ink::deepBlue);
    brushedBand(cr, w, 3, 6, 0.4, 2, 1.0);
    cairo_fill(cr);
    brushedBand(cr, w, 26, 29, 0.4, 2, 2.0);
    cairo_fill(cr);
}

void honeyBand(cairo_t* cr, int w, int h) {
    // A wide band of honey glaze, darker where it pooled at its edges, with a cream line.
    const Color stops[] = {shade(ink::ochre, -0.35f), ink::ochre, shade(ink::ochre, 0.15f),
                           ink::ochre, shade(ink::ochre, -0.35f)};
    const double at[] = {0.0, 0.18, 0.5, 0.82, 1.0};
    verticalGradient(cr, 4, h - 4, stops, at, 5);
    brushedBand(cr, w, 4, h - 4, 0.7, 1, 0.3);
    cairo_fill(cr);
    setColor(cr, ink::cream);
    brushedBand(cr, w, h / 2.0 - 2, h / 2.0 + 2, 0.5, 2, 0.0);
    cairo_fill(cr);
    setColor(cr, ink::iron);
    brushedBand(cr, w, 0, 2, 0.3, 1, 0.5);
    cairo_fill(cr);
    brushedBand(cr, w, h - 2, h, 0.3, 1, 2.5);
    cairo_fill(cr);
}

void zigzag(cairo_t* cr, int w, int h) {
    // Two teeth per tile: terracotta triangles standing between charcoal lines.
    const double top = 9, bottom = h - 9;
    const int teeth = 2;
    const double step = static_cast<double>(w) / teeth;
    setColor(cr, palette::terracotta);
    for (int i = 0; i < teeth; ++i) {
        cairo_move_to(cr, i * step, bottom);
        cairo_line_to(cr, i * step + step / 2, top);
        cairo_line_to(cr, (i + 1) * step, bottom);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    setColor(cr, palette::charcoal);
    cairo_set_line_width(cr, 3.5);
    // The line runs on half a tooth past both edges, so the joins at the edges are the
    // same as everywhere else and copies meet without a seam.
    cairo_move_to(cr, -step / 2, top);
    for (int i = 0; i <= teeth; ++i) {
        cairo_line_to(cr, i * step, bottom);
        cairo_line_to(cr, i * step + step / 2, top);
    }
    cairo_stroke(cr);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 0, 3.5);
    cairo_line_to(cr, w, 3.5);
    cairo_move_to(cr, 0, h - 3.5);
    cairo_line_to(cr, w, h - 3.5);
    cairo_stroke(cr);
}

void meander(cairo_t* cr, int w, int h) {
    // A key border: cream ground, a terracotta line along the bottom with one hooked
    // key rising from it every 48 texels, charcoal rims.
    setColor(cr, ink::cream);
    cairo_rectangle(cr, 0, 4, w, h - 8);
    cairo_fill(cr);
    setColor(cr, palette::charcoal);
    cairo_rectangle(cr, 0, 0, w, 4);
    cairo_rectangle(cr, 0, h - 4, w, 4);
    cairo_fill(cr);

    const double u = 8, left = 8, top = 12;  // the key's grid: 8 texels a step
    setColor(cr, palette::terracotta);
    cairo_set_line_width(cr, 4.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    const double base = top + 5 * u;
    cairo_move_to(cr, 0, base);
    cairo_line_to(cr, w, base);
    for (int k = 0; k * 48 < w; ++k) {
        const double x0 = left + k * 48;
        cairo_move_to(cr, x0, base);
        cairo_line_to(cr, x0, top);
        cairo_line_to(cr, x0 + 4 * u, top);
        cairo_line_to(cr, x0 + 4 * u, top + 3.5 * u);
        cairo_line_to(cr, x0 + 1.75 * u, top + 3.5 * u);
        cairo_line_to(cr, x0 + 1.75 * u, top + 1.75 * u);
        cairo_line_to(cr, x0 + 2.5 * u, top + 1.75 * u);
    }
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

void pinstripes(cairo_t* cr, int w, int h) {
    // Fine lines in three glazes, as on banded tableware.
    const struct {
        double y, width;
        Color color;
    } lines[] = {{5, 2.5, palette::charcoal},  {12, 5, palette::terracotta},
                 {20, 2.5, palette::charcoal}, {28, 5, ink::ochre},
                 {36, 2.5, palette::charcoal}, {43, 5, palette::terracotta}};
    for (const auto& line : lines) {
        if (line.y > h) break;
        setColor(cr, line.color);
        brushedBand(cr, w, line.y - line.width / 2, line.y + line.width / 2, 0.3, 1, line.y);
        cairo_fill(cr);
    }
}

}  // namespace

CategoryRecipes stripes() {
    return {"Stripes",
            {{"twin_bands", 64, 32, twinBands},
             {"honey_band", 64, 48, honeyBand},
             {"pinstripes", 128, 48, pinstripes},
             {"zigzag", 64, 48, zigzag},
             {"meander", 96, 64, meander}}};
}

}  // namespace clay::content::patterns
