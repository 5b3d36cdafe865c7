// The stage's three backdrops: the studio at the end of the afternoon behind
// the main menu, the workshop wall behind the wheel, and the auction room.
// Each is drawn for the part the camera sees (see the stage's layout): the
// pot stands in front of the middle, so the middle stays calm and bright
// behind it, with the detail to the sides.
#include <cmath>

#include "content/backdrop_drawing.h"
#include "content/stage_pictures.h"

namespace clay::content::stage_pictures {
namespace {

using backdrops::glow;
using backdrops::kTau;
using backdrops::Scatter;
using backdrops::shelfPot;

const Color kOak = rgb(0x9A6B47);
const Color kWalnut = rgb(0x5C3A26);
const Color kIron = rgb(0x3A3B40);

void fillRect(cairo_t* cr, double x, double y, double w, double h, Color c) {
    setColor(cr, c);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

// A plank seen from the front: lit top edge, shadowed bottom edge.
void plank(cairo_t* cr, double x, double y, double w, double h, Color c) {
    fillRect(cr, x, y, w, h, c);
    fillRect(cr, x, y, w, std::max(2.0, h * 0.16), shade(c, 0.22f));
    fillRect(cr, x, y + h - std::max(2.0, h * 0.14), w, std::max(2.0, h * 0.14), shade(c, -0.3f));
}

// A soft shadow band under an edge, fading downwards.
void shadowBelow(cairo_t* cr, double x, double y, double w, double h, float alpha) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.17, 0.18, 0.2, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.17, 0.18, 0.2, 0);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A beam of light: a quadrilateral from a window edge to where it lands, fading out.
void beam(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double x3,
          double y3, Color c, float alpha) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, (x2 + x3) / 2, (y2 + y3) / 2);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_line_to(cr, x3, y3);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Plaster: a gradient with faint mottling, so a wide wall does not read as a flat fill.
void plaster(cairo_t* cr, double w, double h, const Color* colors, const double* at, int n,
             std::uint32_t seed) {
    verticalGradient(cr, 0, h, colors, at, n);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    Scatter s(seed);
    for (int i = 0; i < 60; ++i) {
        const double x = s.range(0, w), y = s.range(0, h), r = s.range(w * 0.03, w * 0.09);
        const bool light = s.next() > 0.5;
        glow(cr, x, y, r, light ? rgb(0xFFF6E6) : rgb(0x8A6A50), light ? 0.10f : 0.06f);
    }
}

// A shelf of pots from x0 to x1 at y (the shelf's top), with brackets.
void potShelf(cairo_t* cr, double x0, double x1, double y, double potHeight, const Color* glazes,
              int glazeCount, int first, double thickness) {
    int k = first;
    for (double x = x0 + potHeight * 0.45; x < x1 - potHeight * 0.3; x += potHeight * 0.95, ++k)
        shelfPot(cr, x, y, potHeight * (0.8 + 0.2 * (k % 3)), k % 4, glazes[k % glazeCount]);
    plank(cr, x0, y, x1 - x0, thickness, kOak);
    shadowBelow(cr, x0, y + thickness, x1 - x0, thickness * 1.6, 0.22f);
    fillRect(cr, x0 + thickness, y + thickness, thickness * 0.5, thickness * 1.4, kWalnut);
    fillRect(cr, x1 - thickness * 1.5, y + thickness, thickness * 0.5, thickness * 1.4, kWalnut);
}

// Floor boards seen at a low angle: bands that get taller towards the viewer.
void floorBoards(cairo_t* cr, double w, double top, double bottom, Color c) {
    fillRect(cr, 0, top, w, bottom - top, c);
    double y = top, h = (bottom - top) * 0.06;
    for (int i = 0; y < bottom; ++i) {
        fillRect(cr, 0, y, w, h, shade(c, (i % 3 == 0) ? 0.06f : (i % 3 == 1 ? -0.04f : 0.0f)));
        fillRect(cr, 0, y + h - 2, w, 2, shade(c, -0.32f));
        y += h;
        h *= 1.35;
    }
    shadowBelow(cr, 0, top, w, (bottom - top) * 0.2, 0.3f);
}

// An arched window: sky, a far hill, the low sun, and a wooden frame with bars.
void archedWindow(cairo_t* cr, double x, double y, double w, double h, double sunX, double sunY) {
    const double r = w / 2;
    auto outline = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, x, y + h);
        cairo_line_to(cr, x, y + r);
        cairo_arc(cr, x + r, y + r, r, kTau / 2, kTau);
        cairo_line_to(cr, x + w, y + h);
        cairo_close_path(cr);
    };
    cairo_save(cr);
    outline();
    cairo_clip(cr);
    const Color sky[] = {rgb(0xA9B9D2), rgb(0xF1D3B0), rgb(0xFBE2B4)};
    const double skyAt[] = {0, 0.62, 1};
    verticalGradient(cr, y, y + h, sky, skyAt, 3);
    cairo_paint(cr);
    glow(cr, sunX, sunY, w * 0.55, rgb(0xFFE9B0), 0.9f);
    glow(cr, sunX, sunY, w * 0.14, rgb(0xFFFDF2), 1.0f);
    // Far hills, then a nearer line of trees.
    setColor(cr, rgb(0xB9A892));
    cairo_move_to(cr, x, y + h * 0.78);
    cairo_curve_to(cr, x + w * 0.3, y + h * 0.7, x + w * 0.55, y + h * 0.76, x + w, y + h * 0.72);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_fill(cr);
    setColor(cr, rgb(0x8E9A78));
    cairo_move_to(cr, x, y + h * 0.86);
    for (int i = 0; i <= 12; ++i) {
        const double px = x + w * i / 12.0;
        cairo_line_to(cr, px, y + h * (0.84 - 0.025 * ((i * 7) % 3)));
    }
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_fill(cr);
    cairo_restore(cr);

    // The frame and its bars.
    const double frame = w * 0.045;
    setColor(cr, kWalnut);
    cairo_set_line_width(cr, frame);
    outline();
    cairo_stroke(cr);
    cairo_set_line_width(cr, frame * 0.45);
    for (double bx : {x + w / 3, x + 2 * w / 3}) {
        cairo_move_to(cr, bx, y + r * 0.35);
        cairo_line_to(cr, bx, y + h);
    }
    cairo_move_to(cr, x, y + r);
    cairo_line_to(cr, x + w, y + r);
    cairo_stroke(cr);
    // The sill.
    plank(cr, x - frame * 1.6, y + h, w + frame * 3.2, frame * 1.3, kOak);
    shadowBelow(cr, x - frame * 1.6, y + h + frame * 1.3, w + frame * 3.2, frame * 2, 0.25f);
}

void hangingPlant(cairo_t* cr, double x, double ropeTop, double potY, double size, Color leaves,
                  std::uint32_t seed) {
    setColor(cr, palette::charcoal, 0.8f);
    cairo_set_line_width(cr, size * 0.04);
    cairo_move_to(cr, x, ropeTop);
    cairo_line_to(cr, x - size * 0.35, potY);
    cairo_move_to(cr, x, ropeTop);
    cairo_line_to(cr, x + size * 0.35, potY);
    cairo_stroke(cr);
    Scatter s(seed);
    backdrops::bush(cr, x, potY - size * 0.05, size * 0.55, leaves, s);
    for (int i = 0; i < 6; ++i) {
        setColor(cr, shade(leaves, -0.1f + 0.04f * i));
        cairo_set_line_width(cr, size * 0.05);
        const double sx = x - size * 0.4 + i * size * 0.16;
        cairo_move_to(cr, sx, potY);
        cairo_curve_to(cr, sx - size * 0.2, potY + size * 0.5, sx + size * 0.2, potY + size * 0.8,
                       sx - size * 0.05, potY + size * (0.9 + 0.12 * (i % 3)));
        cairo_stroke(cr);
    }
    shelfPot(cr, x, potY + size * 0.35, size * 0.7, 2, palette::terracotta);
}

}  // namespace

// The studio at the end of the afternoon: a tall arched window with the low
// sun behind the pot, shelves of glazed pots to both sides, a low display
// table the pot seems to stand on (its top at 56 % of the height), beams of
// light across the wall and the floor.
void mainMenu(cairo_t* cr, int width, int height) {
    const double W = width, H = height;
    const Color wall[] = {rgb(0xC99C72), rgb(0xE6C9A2), rgb(0xEAD3B1), rgb(0xD6B38D)};
    const double wallAt[] = {0, 0.3, 0.55, 1};
    plaster(cr, W, H, wall, wallAt, 4, 31);

    // Warmth round the window: the brightest place of the room, behind the pot.
    glow(cr, W * 0.5, H * 0.3, W * 0.62, rgb(0xFFE6B8), 0.75f);
    archedWindow(cr, W * 0.3, H * 0.055, W * 0.4, H * 0.4, W * 0.58, H * 0.33);

    // Beams from the window, across the wall to the lower left.
    const Color sun = rgb(0xFFEBC0);
    beam(cr, W * 0.3, H * 0.2, W * 0.3, H * 0.45, W * 0.02, H * 0.8, W * -0.1, H * 0.5, sun, 0.35f);
    beam(cr, W * 0.7, H * 0.2, W * 0.7, H * 0.45, W * 0.86, H * 0.8, W * 1.05, H * 0.55, sun,
         0.22f);

    // Shelves of finished pots on both sides.
    const Color glazes[] = {rgb(0x2E4C94), rgb(0x9DBFA4), rgb(0xC8902E), rgb(0x8A2630),
                            rgb(0xEFE6D6), rgb(0x3F9C9C), rgb(0x3B2A22), palette::terracotta};
    for (int shelf = 0; shelf < 3; ++shelf) {
        const double y = H * (0.2 + 0.145 * shelf);
        potShelf(cr, W * -0.02, W * 0.25, y, H * 0.06, glazes, 8, shelf * 3, H * 0.012);
        potShelf(cr, W * 0.75, W * 1.02, y, H * 0.06, glazes, 8, shelf * 3 + 5, H * 0.012);
    }
    hangingPlant(cr, W * 0.16, 0, H * 0.1, W * 0.11, rgb(0x6A9A55), 5);
    hangingPlant(cr, W * 0.86, 0, H * 0.085, W * 0.1, rgb(0x5C8A48), 9);

    // The floor, then the display table: a wide top the pot stands on, a
    // cloth over it, and turned legs.
    floorBoards(cr, W, H * 0.74, H, rgb(0x9C7354));
    beam(cr, W * 0.1, H * 0.74, W * 0.45, H * 0.74, W * 0.3, H, W * -0.2, H, sun, 0.25f);
    const double top = H * 0.56, left = W * 0.2, right = W * 0.8;
    shadowBelow(cr, left - W * 0.04, H * 0.9, right - left + W * 0.08, H * 0.05, 0.35f);
    for (double lx : {left + W * 0.05, right - W * 0.08}) {
        fillRect(cr, lx, top + H * 0.05, W * 0.03, H * 0.34, kWalnut);
        fillRect(cr, lx, top + H * 0.05, W * 0.008, H * 0.34, shade(kWalnut, 0.2f));
    }
    fillRect(cr, left + W * 0.06, top + H * 0.27, right - left - W * 0.12, H * 0.012,
             shade(kWalnut, -0.1f));
    plank(cr, left, top, right - left, H * 0.022, rgb(0x7A4B30));
    // The cloth: cream linen hanging over the front edge.
    setColor(cr, rgb(0xF3E9DA));
    cairo_move_to(cr, left + W * 0.02, top + H * 0.02);
    cairo_line_to(cr, right - W * 0.02, top + H * 0.02);
    cairo_curve_to(cr, right - W * 0.03, top + H * 0.06, right - W * 0.05, top + H * 0.08,
                   right - W * 0.06, top + H * 0.085);
    for (int i = 0; i <= 8; ++i) {
        const double px = right - W * 0.06 - (right - left - W * 0.12) * i / 8.0;
        cairo_line_to(cr, px, top + H * (0.085 + 0.006 * (i % 2)));
    }
    cairo_curve_to(cr, left + W * 0.05, top + H * 0.08, left + W * 0.03, top + H * 0.06,
                   left + W * 0.02, top + H * 0.02);
    cairo_close_path(cr);
    cairo_fill(cr);
    setColor(cr, rgb(0xDCCDB8));
    cairo_set_line_width(cr, W * 0.003);
    for (int i = 1; i < 8; ++i) {
        const double px = left + W * 0.06 + (right - left - W * 0.12) * i / 8.0;
        cairo_move_to(cr, px, top + H * 0.03);
        cairo_line_to(cr, px + W * 0.004 * (i % 2 ? 1 : -1), top + H * 0.082);
    }
    cairo_stroke(cr);

    // A tall potted plant on the floor to the right, a stack of bowls to the left.
    Scatter leaves(17);
    backdrops::bush(cr, W * 0.9, H * 0.64, W * 0.1, rgb(0x5E8C61), leaves);
    backdrops::bush(cr, W * 0.88, H * 0.7, W * 0.08, rgb(0x6A9A55), leaves);
    shelfPot(cr, W * 0.9, H * 0.86, H * 0.12, 1, palette::terracotta);
    for (int i = 0; i < 3; ++i)
        shelfPot(cr, W * 0.09, H * (0.86 - 0.028 * i), H * 0.07 - i * H * 0.006, 2,
                 i == 1 ? rgb(0x9DBFA4) : rgb(0xEFE6D6));
}

// The workshop wall behind the wheel: a shelf unit of raw pots drying on the
// left, a window and a board of tools on the right, a bench with buckets and
// bags of clay along the bottom (its top at 70 % of the height), the middle
// left as calm plaster in the window's light.
void workshop(cairo_t* cr, int width, int height) {
    const double W = width, H = height;
    const Color wall[] = {rgb(0xD3BFA5), rgb(0xE7D8C2), rgb(0xE4D2B8), rgb(0xCDB595)};
    const double wallAt[] = {0, 0.35, 0.6, 1};
    plaster(cr, W, H, wall, wallAt, 4, 47);
    glow(cr, W * 0.52, H * 0.45, W * 0.5, rgb(0xFFF1D8), 0.6f);

    // The window on the right with the sun's patch on the wall beside it.
    const double wx = W * 0.7, wy = H * 0.13, ww = W * 0.24, wh = H * 0.3;
    const Color sky[] = {rgb(0xB7CBDD), rgb(0xF4DDB8)};
    const double skyAt[] = {0, 1};
    verticalGradient(cr, wy, wy + wh, sky, skyAt, 2);
    cairo_rectangle(cr, wx, wy, ww, wh);
    cairo_fill(cr);
    setColor(cr, rgb(0x93A67F));
    cairo_move_to(cr, wx, wy + wh * 0.75);
    cairo_curve_to(cr, wx + ww * 0.4, wy + wh * 0.62, wx + ww * 0.7, wy + wh * 0.7, wx + ww,
                   wy + wh * 0.66);
    cairo_line_to(cr, wx + ww, wy + wh);
    cairo_line_to(cr, wx, wy + wh);
    cairo_fill(cr);
    setColor(cr, kWalnut);
    cairo_set_line_width(cr, W * 0.014);
    cairo_rectangle(cr, wx, wy, ww, wh);
    cairo_stroke(cr);
    cairo_set_line_width(cr, W * 0.007);
    cairo_move_to(cr, wx + ww / 2, wy);
    cairo_line_to(cr, wx + ww / 2, wy + wh);
    cairo_move_to(cr, wx, wy + wh / 2);
    cairo_line_to(cr, wx + ww, wy + wh / 2);
    cairo_stroke(cr);
    plank(cr, wx - W * 0.02, wy + wh, ww + W * 0.04, H * 0.016, kOak);
    beam(cr, wx, wy, wx, wy + wh, W * 0.42, H * 0.62, W * 0.45, H * 0.3, rgb(0xFFF3D6), 0.3f);

    // Tools hung on a board under the window: ribs, a wire, a sponge, needles.
    const double by = H * 0.5, bh = H * 0.13;
    fillRect(cr, wx - W * 0.01, by, ww + W * 0.02, bh, rgb(0xB08A66));
    setColor(cr, rgb(0x8C6A4E));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 8; ++c) {
            cairo_arc(cr, wx + ww * (c + 0.5) / 8, by + bh * (r + 0.5) / 4, W * 0.0025, 0, kTau);
            cairo_fill(cr);
        }
    setColor(cr, kIron);
    cairo_set_line_width(cr, W * 0.004);
    cairo_arc(cr, wx + ww * 0.16, by + bh * 0.45, W * 0.022, 0, kTau);  // the wire's loops
    cairo_stroke(cr);
    setColor(cr, rgb(0xC99466));
    roundedRectangle(cr, wx + ww * 0.32, by + bh * 0.2, W * 0.035, bh * 0.6, W * 0.012);
    cairo_fill(cr);
    setColor(cr, rgb(0xE3C46A));
    roundedRectangle(cr, wx + ww * 0.52, by + bh * 0.3, W * 0.05, bh * 0.35, W * 0.015);
    cairo_fill(cr);
    setColor(cr, kIron);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, wx + ww * (0.78 + 0.06 * i), by + bh * 0.15);
        cairo_line_to(cr, wx + ww * (0.78 + 0.06 * i), by + bh * 0.8);
    }
    cairo_stroke(cr);

    // Shelves of raw pots drying on the left.
    const Color raw[] = {rgb(0xA89C8E), rgb(0xB8AC9C), rgb(0x9E9081), rgb(0xC2B5A3)};
    fillRect(cr, W * 0.02, H * 0.08, W * 0.012, H * 0.62, kWalnut);
    fillRect(cr, W * 0.28, H * 0.08, W * 0.012, H * 0.62, kWalnut);
    for (int shelf = 0; shelf < 4; ++shelf)
        potShelf(cr, W * 0.0, W * 0.31, H * (0.2 + 0.13 * shelf), H * 0.075, raw, 4, shelf * 2,
                 H * 0.014);

    // The bench along the bottom: buckets, clay bags and a towel.
    const double bench = H * 0.7;
    fillRect(cr, 0, bench, W, H - bench, shade(kOak, -0.2f));
    for (double y = bench + H * 0.06; y < H; y += H * 0.045)
        fillRect(cr, 0, y, W, 2, shade(kOak, -0.42f));
    setColor(cr, rgb(0x8E9296));
    roundedRectangle(cr, W * 0.06, bench - H * 0.06, W * 0.16, H * 0.065, W * 0.02);
    cairo_fill(cr);
    setColor(cr, rgb(0xA7ABAE));
    roundedRectangle(cr, W * 0.09, bench - H * 0.1, W * 0.12, H * 0.05, W * 0.018);
    cairo_fill(cr);
    // A slip bucket on the right.
    setColor(cr, rgb(0x6C8E9A));
    cairo_move_to(cr, W * 0.74, bench - H * 0.09);
    cairo_line_to(cr, W * 0.86, bench - H * 0.09);
    cairo_line_to(cr, W * 0.845, bench);
    cairo_line_to(cr, W * 0.755, bench);
    cairo_close_path(cr);
    cairo_fill(cr);
    fillRect(cr, W * 0.735, bench - H * 0.095, W * 0.13, H * 0.01, shade(rgb(0x6C8E9A), 0.2f));
    plank(cr, 0, bench, W, H * 0.02, kOak);
    shadowBelow(cr, 0, bench + H * 0.02, W, H * 0.03, 0.3f);
    // A cream towel over the bench's edge.
    setColor(cr, rgb(0xF1E6D4));
    cairo_rectangle(cr, W * 0.6, bench - H * 0.004, W * 0.08, H * 0.07);
    cairo_fill(cr);
    setColor(cr, palette::terracotta);
    cairo_rectangle(cr, W * 0.6, bench + H * 0.055, W * 0.08, H * 0.006);
    cairo_fill(cr);
}

// The auction room: damask on a deep terracotta wall, gold-framed pictures,
// velvet curtains at the sides, dark panelling below, and a spotlight's pool
// on the wall behind the glass case in the middle.
void auction(cairo_t* cr, int width, int height) {
    const double W = width, H = height;
    const Color wall[] = {rgb(0x5E2A22), rgb(0x8A3E2C), rgb(0x7E3528)};
    const double wallAt[] = {0, 0.4, 1};
    verticalGradient(cr, 0, H, wall, wallAt, 3);
    cairo_paint(cr);
    // Damask: rows of soft diamonds a shade lighter.
    setColor(cr, rgb(0xA5523A), 0.22f);
    const double dw = W * 0.09, dh = H * 0.07;
    for (int r = 0; r * dh < H * 0.7; ++r)
        for (double x = (r % 2) * dw / 2; x < W + dw; x += dw) {
            const double cx = x, cy = r * dh + dh / 2;
            cairo_move_to(cr, cx, cy - dh * 0.32);
            cairo_curve_to(cr, cx + dw * 0.2, cy - dh * 0.1, cx + dw * 0.2, cy + dh * 0.1, cx,
                           cy + dh * 0.32);
            cairo_curve_to(cr, cx - dw * 0.2, cy + dh * 0.1, cx - dw * 0.2, cy - dh * 0.1, cx,
                           cy - dh * 0.32);
            cairo_fill(cr);
        }

    // The spotlight's pool behind the case.
    glow(cr, W * 0.5, H * 0.42, W * 0.55, rgb(0xFFC98A), 0.55f);
    glow(cr, W * 0.5, H * 0.38, W * 0.28, rgb(0xFFE2B0), 0.45f);

    // Two pictures in gold frames.
    const Color gold = rgb(0xC8994A);
    const Color paintings[2][3] = {{rgb(0x6F8F9A), rgb(0xD9B77A), rgb(0x3F5A4A)},
                                   {rgb(0xC7A77E), rgb(0x8A2630), rgb(0xEFE6D6)}};
    for (int i = 0; i < 2; ++i) {
        const double fx = i == 0 ? W * 0.2 : W * 0.66, fy = H * 0.22, fw = W * 0.14, fh = H * 0.13;
        fillRect(cr, fx - W * 0.015, fy - W * 0.015, fw + W * 0.03, fh + W * 0.03, gold);
        fillRect(cr, fx - W * 0.015, fy - W * 0.015, fw + W * 0.03, W * 0.006, shade(gold, 0.3f));
        const Color sky[] = {paintings[i][0], shade(paintings[i][0], 0.3f)};
        const double at[] = {0, 1};
        verticalGradient(cr, fy, fy + fh, sky, at, 2);
        cairo_rectangle(cr, fx, fy, fw, fh);
        cairo_fill(cr);
        if (i == 0) {  // a landscape
            setColor(cr, paintings[i][2]);
            cairo_move_to(cr, fx, fy + fh * 0.7);
            cairo_curve_to(cr, fx + fw * 0.3, fy + fh * 0.5, fx + fw * 0.6, fy + fh * 0.65, fx + fw,
                           fy + fh * 0.55);
            cairo_line_to(cr, fx + fw, fy + fh);
            cairo_line_to(cr, fx, fy + fh);
            cairo_fill(cr);
            glow(cr, fx + fw * 0.7, fy + fh * 0.3, fw * 0.15, paintings[i][1], 1.0f);
        } else {  // a still life of pots
            shelfPot(cr, fx + fw * 0.35, fy + fh * 0.85, fh * 0.6, 0, paintings[i][1]);
            shelfPot(cr, fx + fw * 0.65, fy + fh * 0.85, fh * 0.45, 1, paintings[i][2]);
        }
        shadowBelow(cr, fx - W * 0.015, fy + fh + W * 0.015, fw + W * 0.03, H * 0.015, 0.35f);
    }

    // Panelling below a gilded rail.
    const double rail = H * 0.66;
    fillRect(cr, 0, rail, W, H - rail, rgb(0x3E2519));
    for (double x = W * 0.04; x < W; x += W * 0.24) {
        fillRect(cr, x, rail + H * 0.05, W * 0.2, H * 0.2, rgb(0x4A2D1E));
        fillRect(cr, x, rail + H * 0.05, W * 0.2, H * 0.004, shade(rgb(0x4A2D1E), 0.25f));
        fillRect(cr, x, rail + H * 0.25, W * 0.2, H * 0.004, shade(rgb(0x4A2D1E), -0.4f));
    }
    plank(cr, 0, rail, W, H * 0.018, gold);
    shadowBelow(cr, 0, rail + H * 0.018, W, H * 0.03, 0.4f);
    glow(cr, W * 0.5, rail + H * 0.08, W * 0.4, rgb(0xFFC98A), 0.2f);

    // Velvet curtains at both sides, gathered by gold cords.
    for (int side = 0; side < 2; ++side) {
        const double edge = side == 0 ? 0 : W, inner = side == 0 ? W * 0.2 : W * 0.8;
        const double s = side == 0 ? 1 : -1;
        cairo_move_to(cr, edge, 0);
        cairo_line_to(cr, inner + s * W * 0.04, 0);
        cairo_curve_to(cr, inner, H * 0.25, inner - s * W * 0.06, H * 0.4, inner - s * W * 0.02,
                       H * 0.48);
        cairo_curve_to(cr, inner + s * W * 0.02, H * 0.6, inner, H * 0.85, inner + s * W * 0.03, H);
        cairo_line_to(cr, edge, H);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(edge, 0, inner + s * W * 0.04, 0);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.28, 0.05, 0.07);
        cairo_pattern_add_color_stop_rgb(g, 0.5, 0.5, 0.09, 0.12);
        cairo_pattern_add_color_stop_rgb(g, 0.8, 0.62, 0.14, 0.16);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.4, 0.07, 0.1);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        setColor(cr, rgb(0x2A0608), 0.45f);
        cairo_set_line_width(cr, W * 0.006);
        for (int f = 1; f < 4; ++f) {
            const double fx = edge + (inner - edge) * f / 4.0;
            cairo_move_to(cr, fx, 0);
            cairo_curve_to(cr, fx, H * 0.3, fx - s * W * 0.02, H * 0.45, fx, H * 0.48);
            cairo_curve_to(cr, fx + s * W * 0.01, H * 0.7, fx, H * 0.9, fx + s * W * 0.01, H);
        }
        cairo_stroke(cr);
        fillRect(cr, side == 0 ? 0 : inner - W * 0.02, H * 0.47, (inner - edge) * s + W * 0.02,
                 H * 0.012, gold);
        cairo_arc(cr, inner - s * W * 0.015, H * 0.476, W * 0.016, 0, kTau);
        setColor(cr, shade(gold, 0.15f));
        cairo_fill(cr);
    }
    // The valance along the top.
    fillRect(cr, 0, 0, W, H * 0.05, rgb(0x5A1016));
    setColor(cr, rgb(0x5A1016));
    for (double x = 0; x < W; x += W * 0.1) {
        cairo_arc(cr, x + W * 0.05, H * 0.05, W * 0.05, 0, kTau / 2);
        cairo_fill(cr);
    }
    fillRect(cr, 0, H * 0.045, W, H * 0.006, gold);
}

}  // namespace clay::content::stage_pictures
