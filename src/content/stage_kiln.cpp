// The kiln's two pictures: its brick front, dark in the room's shadow and lit
// orange round the mouth by the fire inside, and the chamber's back wall,
// firebricks glowing hottest low in the middle, under a dark vault. Both fade
// at their edges into the dark the camera clears to while firing, so no edge
// shows; the mouth itself is left unpainted (the front's mesh has a hole there).
#include <algorithm>
#include <cmath>

#include "content/backdrop_drawing.h"
#include "content/kiln_shape.h"
#include "content/stage_pictures.h"

namespace clay::content::stage_pictures {
namespace {

using backdrops::glow;
using backdrops::kTau;
using backdrops::Scatter;

const Color kDark = rgb(0x2A1F1B);  // the camera's clear colour while firing
const Color kFire = rgb(0xFF8A3C);

// Rows of bricks over a rectangle, each a little different, mortar between.
void bricks(cairo_t* cr, double x0, double y0, double w, double h, double brickW, double brickH,
            Color face, Color mortar, float vary, std::uint32_t seed) {
    setColor(cr, mortar);
    cairo_rectangle(cr, x0, y0, w, h);
    cairo_fill(cr);
    Scatter s(seed);
    const double gap = std::max(2.0, brickH * 0.12);
    int row = 0;
    for (double y = y0; y < y0 + h; y += brickH, ++row) {
        const double offset = (row % 2) ? -brickW * 0.5 : 0.0;
        for (double x = x0 + offset; x < x0 + w; x += brickW) {
            const float d = static_cast<float>(s.range(-vary, vary));
            setColor(cr, shade(face, d));
            roundedRectangle(cr, x + gap / 2, y + gap / 2, brickW - gap, brickH - gap, gap);
            cairo_fill(cr);
            // A lit top edge.
            setColor(cr, shade(face, d + 0.12f), 0.6f);
            cairo_rectangle(cr, x + gap, y + gap / 2, brickW - 2 * gap, gap * 0.8);
            cairo_fill(cr);
        }
    }
}

// Darkens towards the edges, ending in kDark.
void vignette(cairo_t* cr, double w, double h, double reach) {
    const double sides[4][4] = {
        {0, 0, reach, 0}, {w, 0, w - reach, 0}, {0, 0, 0, reach}, {0, h, 0, h - reach}};
    for (const auto& s : sides) {
        cairo_pattern_t* g = cairo_pattern_create_linear(s[0], s[1], s[2], s[3]);
        cairo_pattern_add_color_stop_rgba(g, 0, kDark.r, kDark.g, kDark.b, 1);
        cairo_pattern_add_color_stop_rgba(g, 1, kDark.r, kDark.g, kDark.b, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    }
}

// The mouth's outline in the front picture's pixels.
void mouthPath(cairo_t* cr, double width, double height, double grow) {
    using namespace kiln;
    const double sx = width / (kFrontRight - kFrontLeft);
    const double sy = height / (kFrontTop - kFrontBottom);
    const double cx = -kFrontLeft * sx;
    const double half = kMouthHalfWidth * sx + grow;
    const double sill = (kFrontTop - kMouthSill) * sy + grow;
    const double spring = (kFrontTop - kMouthSpring) * sy;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - half, sill);
    cairo_line_to(cr, cx - half, spring);
    cairo_save(cr);
    cairo_translate(cr, cx, spring);
    cairo_scale(cr, 1.0, kMouthHalfWidth * sy / (kMouthHalfWidth * sx));
    cairo_arc(cr, 0, 0, half, kTau / 2, kTau);
    cairo_restore(cr);
    cairo_line_to(cr, cx + half, sill);
    cairo_close_path(cr);
}

}  // namespace

void kilnFront(cairo_t* cr, int width, int height) {
    const double w = width, h = height;
    bricks(cr, 0, 0, w, h, w / 7.0, h / 30.0, rgb(0x6B3A2A), rgb(0x33241F), 0.08f, 211);
    // The fire inside lights the bricks round the mouth; the room round them is dark.
    const double sx = w / (kiln::kFrontRight - kiln::kFrontLeft);
    const double sy = h / (kiln::kFrontTop - kiln::kFrontBottom);
    vignette(cr, w, h, w * 0.22);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    const double cx = -kiln::kFrontLeft * sx;
    glow(cr, cx, (kiln::kFrontTop - (kiln::kMouthSill + kiln::kMouthSpring) / 2) * sy,
         kiln::kMouthHalfWidth * sx * 2.4, kFire, 0.32f);
    cairo_restore(cr);
    // The arch's voussoirs: a ring of lighter firebrick round the mouth.
    mouthPath(cr, w, h, w * 0.07);
    setColor(cr, rgb(0x8C4A30));
    cairo_fill(cr);
    mouthPath(cr, w, h, w * 0.07);
    setColor(cr, rgb(0x2E1E19));
    cairo_set_line_width(cr, std::max(2.0, w * 0.006));
    cairo_stroke(cr);
    // The reveal, lit hot from inside, then the mouth (not shown: the mesh is open there).
    mouthPath(cr, w, h, w * 0.025);
    cairo_pattern_t* hot = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(hot, 0.0, 0.75, 0.33, 0.15, 1);
    cairo_pattern_add_color_stop_rgba(hot, 0.6, 1.0, 0.58, 0.25, 1);
    cairo_set_source(cr, hot);
    cairo_fill(cr);
    cairo_pattern_destroy(hot);
    mouthPath(cr, w, h, 0);
    setColor(cr, rgb(0xFFB060));
    cairo_fill(cr);
    // The sill: a stone slab under the mouth, its top edge in the fire's light.
    const double sillY = (kiln::kFrontTop - kiln::kMouthSill) * sy;
    const double half = kiln::kMouthHalfWidth * sx + w * 0.1;
    setColor(cr, rgb(0x4A342B));
    roundedRectangle(cr, cx - half, sillY, 2 * half, h * 0.035, 6);
    cairo_fill(cr);
    setColor(cr, rgb(0xE08A4A));
    cairo_rectangle(cr, cx - half + 6, sillY, 2 * half - 12, std::max(2.0, h * 0.006));
    cairo_fill(cr);
}

void kilnChamber(cairo_t* cr, int width, int height) {
    const double w = width, h = height;
    bricks(cr, 0, 0, w, h, w / 6.0, h / 22.0, rgb(0x8A4028), rgb(0x4A2216), 0.1f, 223);
    // Hottest low in the middle, where the fire is; the vault above goes dark.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    glow(cr, w * 0.5, h * 0.72, w * 0.55, rgb(0xFF9A40), 0.55f);
    glow(cr, w * 0.5, h * 0.8, w * 0.3, rgb(0xFFD080), 0.35f);
    cairo_restore(cr);
    cairo_pattern_t* vault = cairo_pattern_create_linear(0, 0, 0, h * 0.6);
    cairo_pattern_add_color_stop_rgba(vault, 0, kDark.r, kDark.g, kDark.b, 0.9);
    cairo_pattern_add_color_stop_rgba(vault, 1, kDark.r, kDark.g, kDark.b, 0);
    cairo_set_source(cr, vault);
    cairo_paint(cr);
    cairo_pattern_destroy(vault);
    vignette(cr, w, h, w * 0.12);
}

}  // namespace clay::content::stage_pictures
