// Waves: ripples, scallops, breaking crests and the running scroll.
#include <cmath>

#include "content/pattern_drawing.h"

namespace clay::content::patterns {
namespace {

constexpr double kTau = 6.283185307179586;

void sineLine(cairo_t* cr, int w, double y, double amplitude, int periods, double phase) {
    cairo_move_to(cr, 0, y + amplitude * std::sin(phase));
    for (int x = 1; x <= w; ++x)
        cairo_line_to(cr, x, y + amplitude * std::sin(kTau * periods * x / w + phase));
}

void ripples(cairo_t* cr, int w, int h) {
    // Three lines of water, each a little out of step with the one above.
    const Color colors[] = {ink::turquoise, ink::cobalt, ink::turquoise};
    for (int i = 0; i < 3; ++i) {
        setColor(cr, colors[i]);
        cairo_set_line_width(cr, i == 1 ? 4.5 : 3);
        sineLine(cr, w, 10 + i * (h - 20) / 2.0, 4.5, 2, i * 0.9);
        cairo_stroke(cr);
    }
}

void scallops(cairo_t* cr, int w, int h) {
    // A cobalt band with scallops hanging from it, each with a cream inner arc.
    const double band = 8, r = 8;
    setColor(cr, ink::cobalt);
    cairo_rectangle(cr, 0, 0, w, band);
    cairo_fill(cr);
    for (int k = 0; k < 4; ++k) {
        const double x = 8 + k * 16.0;
        cairo_arc(cr, x, band, r, 0, kTau / 2);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    setColor(cr, ink::cream);
    cairo_set_line_width(cr, 1.6);
    for (int k = 0; k < 4; ++k) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 8 + k * 16.0, band, r * 0.55, 0.15, kTau / 2 - 0.15);
    }
    cairo_stroke(cr);
    setColor(cr, ink::turquoise);
    wrapped(w, [&](double dx) {
        for (int k = 0; k < 4; ++k) {
            cairo_arc(cr, dx + 16 + k * 16.0, h - 6.0, 2.6, 0, kTau);
            cairo_fill(cr);
        }
    });
}

void crest(cairo_t* cr, double x, double base, double height, double width) {
    // One breaking wave: a body that rises and curls forward, foam along its lip.
    cairo_move_to(cr, x - width * 0.5, base);
    cairo_curve_to(cr, x - width * 0.2, base - height * 0.2, x - width * 0.05, base - height,
                   x + width * 0.25, base - height);
    cairo_curve_to(cr, x + width * 0.45, base - height, x + width * 0.5, base - height * 0.7,
                   x + width * 0.38, base - height * 0.55);
    cairo_curve_to(cr, x + width * 0.3, base - height * 0.72, x + width * 0.12, base - height * 0.6,
                   x + width * 0.15, base - height * 0.35);
    cairo_curve_to(cr, x + width * 0.2, base - height * 0.1, x + width * 0.4, base, x + width * 0.5,
                   base);
    cairo_close_path(cr);
}

void greatWave(cairo_t* cr, int w, int h) {
    // Two rows of breaking crests over deep water; the back row paler.
    const double base = h - 6;
    wrapped(w, [&](double dx) {
        for (int i = 0; i < 4; ++i) {
            crest(cr, dx + 32 + i * 64.0, base - 22, 34, 70);
            setColor(cr, mix(ink::cobalt, ink::cream, 0.35f));
            cairo_fill(cr);
        }
    });
    setColor(cr, ink::deepBlue);
    cairo_rectangle(cr, 0, base - 22, w, h);
    cairo_fill(cr);
    wrapped(w, [&](double dx) {
        for (int i = 0; i < 2; ++i) {
            const double x = dx + 64 + i * 128.0;
            crest(cr, x, base, 58, 120);
            setColor(cr, ink::cobalt);
            cairo_fill_preserve(cr);
            setColor(cr, ink::cream);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            // Foam fingers along the curl.
            for (int f = 0; f < 5; ++f) {
                const double fx = x - 10 + f * 9.0, fy = base - 58 + 4 + f * 1.5;
                cairo_arc(cr, fx, fy, 3.2 - f * 0.3, 0, kTau);
                cairo_fill(cr);
            }
            // Lines of water inside the wave.
            setColor(cr, shade(ink::cobalt, 0.35f));
            cairo_set_line_width(cr, 1.6);
            for (int l = 0; l < 3; ++l) {
                cairo_move_to(cr, x - 50 + l * 10, base - 2);
                cairo_curve_to(cr, x - 30 + l * 8, base - 14 - l * 6, x - 12 + l * 6,
                               base - 36 - l * 4, x + 8 + l * 4, base - 44 + l * 4);
                cairo_stroke(cr);
            }
        }
    });
    setColor(cr, ink::cream);
    cairo_rectangle(cr, 0, base, w, 2);
    cairo_fill(cr);
    setColor(cr, ink::deepBlue);
    cairo_rectangle(cr, 0, base + 2, w, h - base - 2);
    cairo_fill(cr);
}

void runningScroll(cairo_t* cr, int w, int h) {
    // The running wave: one line that rises from the base, rolls over into a spiral
    // and runs down into the next wave, every 64 texels, on a turquoise ground band.
    const double top = 6, bottom = h - 8;
    setColor(cr, mix(ink::turquoise, ink::cream, 0.55f));
    cairo_rectangle(cr, 0, top, w, bottom - top);
    cairo_fill(cr);
    const double radius = (bottom - top) * 0.36;
    const double cy = top + 4 + radius;
    // The spiral: clockwise on the picture (y grows downwards), from the top of the
    // circle inwards over one and a quarter turns.
    auto spiral = [&](double cx) {
        const int steps = 48;
        const double turns = 1.3 * 6.283185307179586;
        for (int i = 0; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            const double a = -kTau / 4 + t * turns;
            const double r = radius * (1.0 - 0.72 * t);
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
    };
    // The dark water under each wave, then the line over it.
    for (int pass = 0; pass < 2; ++pass) {
        wrapped(w, [&](double dx) {
            for (int k = 0; k < w / 64; ++k) {
                const double x0 = dx + k * 64.0, cx = x0 + 38;
                cairo_new_path(cr);
                cairo_move_to(cr, x0 - 2, bottom);
                cairo_curve_to(cr, x0 + 14, bottom, cx - radius * 1.5, cy - radius, cx,
                               cy - radius);
                if (pass == 0) {
                    // The body of the wave: up to the crest, round its front, down to a foot.
                    cairo_arc(cr, cx, cy, radius, -kTau / 4, kTau / 4);
                    cairo_curve_to(cr, cx + radius * 0.2, cy + radius, cx + radius * 0.6, bottom,
                                   cx + radius * 1.2, bottom);
                    cairo_close_path(cr);
                    setColor(cr, ink::cobalt);
                    cairo_fill(cr);
                } else {
                    spiral(cx);
                    setColor(cr, ink::deepBlue);
                    cairo_set_line_width(cr, 3.2);
                    cairo_stroke(cr);
                }
            }
        });
    }
    setColor(cr, ink::deepBlue);
    cairo_rectangle(cr, 0, 0, w, top);
    cairo_rectangle(cr, 0, bottom, w, h - bottom);
    cairo_fill(cr);
    setColor(cr, ink::cream);
    cairo_rectangle(cr, 0, bottom + 2, w, 1.5);
    cairo_fill(cr);
}

}  // namespace

CategoryRecipes waves() {
    return {"Waves",
            {{"ripples", 128, 48, ripples},
             {"scallops", 64, 32, scallops},
             {"running_scroll", 128, 64, runningScroll},
             {"breaking_waves", 256, 96, greatWave}}};
}

}  // namespace clay::content::patterns
