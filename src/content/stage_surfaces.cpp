// The wheel head's four faces (top-down, the disc filling the square), the
// floor boards, the soft glow and the glass's streaks.
#include <cmath>

#include "content/backdrop_drawing.h"
#include "content/stage_pictures.h"

namespace clay::content::stage_pictures {
namespace {

using backdrops::glow;
using backdrops::kTau;
using backdrops::Scatter;

void ring(cairo_t* cr, double cx, double cy, double r, double width, Color c) {
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, kTau);
    cairo_stroke(cr);
}

// A soft light from the upper left on a round face, and a darker rim.
void roundLight(cairo_t* cr, double w, double h, float light, float rim) {
    const double c = w / 2;
    glow(cr, w * 0.36, h * 0.34, w * 0.55, rgb(0xFFFFFF), light);
    cairo_pattern_t* g = cairo_pattern_create_radial(c, c, c * 0.8, c, c, c);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.1, 0.08, 0.07, rim);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    (void)h;
}

}  // namespace

// Throwing: the iron head wet with slip, rings of grey-brown clay the turning
// leaves, the machined rings showing through near the edge.
void holderThrowing(cairo_t* cr, int width, int height) {
    const double w = width, h = height, c = w / 2;
    setColor(cr, rgb(0x77736F));
    cairo_paint(cr);
    for (double r = c * 0.2; r < c; r += c * 0.035)
        ring(cr, c, c, r, 1.5, (static_cast<int>(r) % 2) ? rgb(0x85817C) : rgb(0x6C6864));
    // Slip in rings, thicker towards the middle where the pot was thrown.
    Scatter s(71);
    for (int i = 0; i < 38; ++i) {
        const double r = c * std::pow(s.next(), 0.8) * 0.82;
        const double a0 = s.range(0, kTau), span = s.range(0.6, 4.5);
        setColor(cr, shade(rgb(0x8A7868), static_cast<float>(s.range(-0.2, 0.15))),
                 static_cast<float>(s.range(0.35, 0.85)));
        cairo_set_line_width(cr, s.range(3, 12));
        cairo_new_path(cr);
        cairo_arc(cr, c, c, r, a0, a0 + span);
        cairo_stroke(cr);
    }
    // Splashes of slip and a sheen of water.
    for (int i = 0; i < 26; ++i) {
        const double a = s.range(0, kTau), r = c * s.range(0.3, 0.95);
        setColor(cr, rgb(0x8E7D6D), 0.7f);
        cairo_new_path(cr);
        cairo_arc(cr, c + std::cos(a) * r, c + std::sin(a) * r, s.range(2, 6), 0, kTau);
        cairo_fill(cr);
    }
    roundLight(cr, w, h, 0.35f, 0.5f);
    setColor(cr, rgb(0xFFFFFF), 0.18f);
    cairo_set_line_width(cr, 6);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, c * 0.62, kTau * 0.55, kTau * 0.7);
    cairo_stroke(cr);
}

// Painting: a cream plaster bat on a banding wheel, faint pencil circles to
// centre a pot by, and a few drops of glaze from earlier work.
void holderPainting(cairo_t* cr, int width, int height) {
    const double w = width, h = height, c = w / 2;
    setColor(cr, rgb(0xEDE3D3));
    cairo_paint(cr);
    Scatter s(29);
    for (int i = 0; i < 120; ++i) {
        setColor(cr, rgb(0xD9CDBB), 0.5f);
        cairo_new_path(cr);
        cairo_arc(cr, s.range(0, w), s.range(0, h), s.range(1, 3), 0, kTau);
        cairo_fill(cr);
    }
    for (const double f : {0.25, 0.45, 0.65}) ring(cr, c, c, c * f, 1.5, rgb(0xA89A88));
    setColor(cr, rgb(0xA89A88));
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, c - c * 0.08, c);
    cairo_line_to(cr, c + c * 0.08, c);
    cairo_move_to(cr, c, c - c * 0.08);
    cairo_line_to(cr, c, c + c * 0.08);
    cairo_stroke(cr);
    const Color drops[] = {palette::terracotta, palette::sage, palette::gold, rgb(0x2E4C94),
                           palette::brick};
    for (int i = 0; i < 14; ++i) {
        const double a = s.range(0, kTau), r = c * s.range(0.7, 0.92);
        setColor(cr, drops[i % 5], 0.85f);
        cairo_new_path(cr);
        cairo_arc(cr, c + std::cos(a) * r, c + std::sin(a) * r, s.range(3, 8), 0, kTau);
        cairo_fill(cr);
    }
    ring(cr, c, c, c * 0.93, c * 0.02, rgb(0xD4C5B0));
    // The banding wheel's iron rim round the bat.
    ring(cr, c, c, c * 0.985, c * 0.06, rgb(0x55575C));
    ring(cr, c, c, c * 0.96, 2, rgb(0x8A8C90));
    roundLight(cr, w, h, 0.25f, 0.35f);
}

// Photographing: the head covered with cream linen, its weave and a soft fold.
void holderPhotographing(cairo_t* cr, int width, int height) {
    const double w = width, h = height, c = w / 2;
    setColor(cr, rgb(0xF3E9DA));
    cairo_paint(cr);
    setColor(cr, rgb(0xE3D6C2), 0.55f);
    cairo_set_line_width(cr, 1.2);
    for (double x = 0; x < w; x += 4) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, h);
    }
    cairo_stroke(cr);
    setColor(cr, rgb(0xFFFCF5), 0.45f);
    for (double y = 0; y < h; y += 4) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    cairo_stroke(cr);
    // Folds towards the edge.
    for (int i = 0; i < 8; ++i) {
        const double a = kTau * (i + 0.3) / 8;
        setColor(cr, rgb(0xC9B9A2), 0.35f);
        cairo_set_line_width(cr, 5);
        cairo_move_to(cr, c + std::cos(a) * c * 0.7, c + std::sin(a) * c * 0.7);
        cairo_line_to(cr, c + std::cos(a + 0.05) * c, c + std::sin(a + 0.05) * c);
        cairo_stroke(cr);
    }
    roundLight(cr, w, h, 0.3f, 0.3f);
}

// The library: a polished walnut turntable with a brass ring inlaid near its rim.
void holderLibrary(cairo_t* cr, int width, int height) {
    const double w = width, h = height, c = w / 2;
    setColor(cr, rgb(0x6E4430));
    cairo_paint(cr);
    Scatter s(13);
    for (int i = 0; i < 70; ++i) {
        const double y = s.range(0, h);
        setColor(cr, shade(rgb(0x6E4430), static_cast<float>(s.range(-0.3, 0.2))), 0.6f);
        cairo_set_line_width(cr, s.range(1, 4));
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, w * 0.3, y + s.range(-10, 10), w * 0.7, y + s.range(-10, 10), w,
                       y + s.range(-6, 6));
        cairo_stroke(cr);
    }
    ring(cr, c, c, c * 0.86, c * 0.03, rgb(0xC8994A));
    ring(cr, c, c, c * 0.86 - c * 0.02, 1.5, rgb(0xFFE1A0));
    roundLight(cr, w, h, 0.3f, 0.45f);
}

// Oak boards running away from the viewer, each with its grain, seams between
// them and butt joints at staggered places; repeats both ways.
void floorBoards(cairo_t* cr, int width, int height) {
    const double w = width, h = height;
    const int boards = 4;
    const double bw = w / boards;
    Scatter s(3);
    const Color oak = rgb(0xA27A58);
    for (int b = 0; b < boards; ++b) {
        const Color tone = shade(oak, static_cast<float>(s.range(-0.12, 0.08)));
        setColor(cr, tone);
        cairo_rectangle(cr, b * bw, 0, bw, h);
        cairo_fill(cr);
        for (int g = 0; g < 9; ++g) {
            const double x = b * bw + s.range(6, bw - 6);
            setColor(cr, shade(tone, static_cast<float>(s.range(-0.25, 0.1))), 0.5f);
            cairo_set_line_width(cr, s.range(1, 2.5));
            cairo_move_to(cr, x, 0);
            cairo_curve_to(cr, x + s.range(-6, 6), h * 0.33, x + s.range(-6, 6), h * 0.66, x, h);
            cairo_stroke(cr);
        }
        // A butt joint somewhere along the board.
        const double joint = h * ((b * 0.37 + 0.2) - std::floor(b * 0.37 + 0.2));
        setColor(cr, shade(tone, -0.4f));
        cairo_rectangle(cr, b * bw, joint, bw, 2);
        cairo_fill(cr);
        setColor(cr, shade(oak, -0.45f));
        cairo_rectangle(cr, b * bw, 0, 2.5, h);
        cairo_fill(cr);
    }
    // Clay dust.
    for (int i = 0; i < 90; ++i) {
        setColor(cr, rgb(0xC9B8A6), 0.35f);
        cairo_new_path(cr);
        cairo_arc(cr, s.range(0, w), s.range(0, h), s.range(0.8, 2.2), 0, kTau);
        cairo_fill(cr);
    }
}

void softGlow(cairo_t* cr, int width, int height) {
    const double cx = width / 2.0, cy = height / 2.0;
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, cx);
    cairo_pattern_add_color_stop_rgba(g, 0.0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.3, 1, 1, 1, 0.6);
    cairo_pattern_add_color_stop_rgba(g, 0.65, 1, 1, 1, 0.15);
    cairo_pattern_add_color_stop_rgba(g, 1.0, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

// A tongue of flame for the kiln's particles: white-hot at its foot, fading
// towards its tip, in a square (the particles are square billboards).
void flame(cairo_t* cr, int width, int height) {
    const double w = width, h = height;
    // Soft glows stacked up and narrowing: no hard edge anywhere.
    for (int i = 0; i < 9; ++i) {
        const double t = i / 8.0;
        glow(cr, w * 0.5, h * (0.74 - 0.6 * t), w * (0.26 - 0.17 * t), rgb(0xFFFFFF),
             static_cast<float>(0.75 - 0.45 * t));
    }
    (void)h;
}

// Glass: nearly clear, with the bright streaks of a window's reflection on
// the side towards the light and a faint one on the far side.
void glassStreaks(cairo_t* cr, int width, int height) {
    const double w = width, h = height;
    setColor(cr, rgb(0xFFFFFF), 0.05f);
    cairo_paint(cr);
    struct Streak {
        double u, halfWidth;
        float alpha;
    };
    for (const Streak st : {Streak{0.6, 0.03, 0.3f}, Streak{0.665, 0.008, 0.6f},
                            Streak{0.93, 0.012, 0.25f}, Streak{0.2, 0.04, 0.1f}}) {
        cairo_pattern_t* g =
            cairo_pattern_create_linear((st.u - st.halfWidth) * w, 0, (st.u + st.halfWidth) * w, 0);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, st.alpha);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
        cairo_set_source(cr, g);
        cairo_rectangle(cr, (st.u - st.halfWidth) * w, 0, 2 * st.halfWidth * w, h);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

}  // namespace clay::content::stage_pictures
