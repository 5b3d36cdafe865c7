// Dots: slip dots, beads, fish scales and a scatter of coloured drops.
#include <cmath>
#include <cstdint>

#include "content/pattern_drawing.h"

namespace clay::content::patterns {
namespace {

constexpr double kTau = 6.283185307179586;

// A drop of glaze: a disc with a darker rim and a small light where the kiln's
// glaze gloss catches.
void drop(cairo_t* cr, double x, double y, double r, Color c) {
    setColor(cr, shade(c, -0.25f));
    cairo_arc(cr, x, y, r, 0, kTau);
    cairo_fill(cr);
    setColor(cr, c);
    cairo_arc(cr, x - r * 0.08, y - r * 0.08, r * 0.84, 0, kTau);
    cairo_fill(cr);
    setColor(cr, shade(c, 0.55f), 0.8f);
    cairo_arc(cr, x - r * 0.35, y - r * 0.35, r * 0.25, 0, kTau);
    cairo_fill(cr);
}

void polka(cairo_t* cr, int w, int h) {
    // Two staggered rows of cream slip dots on nothing: they sit on whatever colour
    // the pot already wears.
    for (int i = 0; i < 4; ++i) {
        drop(cr, 8 + i * 16.0, h * 0.28, 5.5, ink::cream);
        drop(cr, 16 + i * 16.0, h * 0.72, 5.5, ink::cream);
    }
    wrapped(w, [&](double dx) { drop(cr, dx + 0, h * 0.72, 5.5, ink::cream); });
}

void pearls(cairo_t* cr, int w, int h) {
    // A string of terracotta beads on a fine charcoal thread, small gold beads between.
    const double y = h / 2.0;
    setColor(cr, palette::charcoal);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        drop(cr, 8 + i * 16.0, y, 6.5, palette::terracotta);
        wrapped(w, [&](double dx) { drop(cr, dx + i * 16.0, y, 2.8, palette::gold); });
    }
}

void scales(cairo_t* cr, int w, int h) {
    // Overlapping fish scales in turquoise, each rimmed in cream; the rows are
    // drawn from the top down so each row laps over the one above.
    setColor(cr, ink::deepBlue);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    const double r = 8;
    for (int row = -1; row * r < h + r; ++row) {
        const double y = row * r;
        const double offset = (row % 2 == 0) ? 0 : r;
        for (int k = -1; k * 2 * r < w + 2 * r; ++k) {
            const double x = k * 2 * r + offset;
            cairo_new_path(cr);
            cairo_arc(cr, x, y, r, 0, kTau / 2);  // the lower half: y grows downwards
            cairo_close_path(cr);
            setColor(cr, ink::turquoise);
            cairo_fill_preserve(cr);
            setColor(cr, ink::cream);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
            setColor(cr, shade(ink::turquoise, 0.3f));
            cairo_arc(cr, x, y + r * 0.45, r * 0.22, 0, kTau);
            cairo_fill(cr);
        }
    }
    // Dark rims keep the band's edges crisp.
    setColor(cr, ink::deepBlue);
    cairo_rectangle(cr, 0, 0, w, 3);
    cairo_rectangle(cr, 0, h - 3, w, 3);
    cairo_fill(cr);
}

void confetti(cairo_t* cr, int w, int h) {
    // A fixed scatter of drops in five glazes, wrapped so the band has no seam.
    const Color colors[] = {palette::terracotta, ink::cobalt, ink::saffron, ink::leaf, ink::rose};
    std::uint32_t seed = 0x9E3779B9u;
    auto next = [&seed]() {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        return static_cast<double>(seed % 10000) / 10000.0;
    };
    // A jittered grid keeps the drops apart.
    const int columns = 8, rows = 3;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < columns; ++col) {
            const double x = (col + 0.2 + 0.6 * next()) * w / columns;
            const double y = 8 + (row + 0.5) * (h - 16) / rows + (next() - 0.5) * 8;
            const double r = 2.5 + 2.5 * next();
            const Color c = colors[(row * columns + col * 3) % 5];
            wrapped(w, [&](double dx) { drop(cr, x + dx, y, r, c); });
        }
}

}  // namespace

CategoryRecipes dots() {
    return {"Dots",
            {{"polka", 64, 48, polka},
             {"pearls", 64, 32, pearls},
             {"fish_scales", 64, 64, scales},
             {"confetti", 128, 64, confetti}}};
}

}  // namespace clay::content::patterns
