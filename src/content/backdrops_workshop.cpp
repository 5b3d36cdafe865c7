// Workshop backdrops: the potter's studio, the kiln room and the shop window.
#include <cmath>
#include <vector>

#include "content/backdrop_drawing.h"
#include "content/backdrop_textures.h"

namespace clay::content::backdrops {
namespace {

// Paints three indoor scenes onto a given cairo context, from the back wall or the street outside
// forwards to a bench, floor or counter in the lower part. Each object is laid over finished ones,
// so moving a step changes what hides what, above all for light and shadow, which tint only what
// is already there. Boards with lit and shaded edges are shared by the studio and the shop through
// a small helper. Some objects are placed relative to a named corner and move with it, others at
// fixed coordinates that must be moved by hand.
constexpr double S = kBackdropSize;

const Color kWood = rgb(0x8A5A3A);
const Color kDarkWood = rgb(0x5C3A26);

void plank(cairo_t* cr, double x, double y, double w, double h, Color color) {
    setColor(cr, color);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    // The two edge strips, 2 units each, make the board look lit from above. They need a height
    // well over 4 to leave the board's own colour between them; the calls here pass 12, 18 and 22.
    setColor(cr, shade(color, 0.25f));
    cairo_rectangle(cr, x, y, w, 2);
    cairo_fill(cr);
    setColor(cr, shade(color, -0.35f));
    cairo_rectangle(cr, x, y + h - 2, w, 2);
    cairo_fill(cr);
}

// A bench or counter top from `top` to the bottom of the picture, planks running across.
void bench(cairo_t* cr, double top, Color color) {
    setColor(cr, shade(color, -0.2f));
    cairo_rectangle(cr, 0, top, S, S - top);
    cairo_fill(cr);
    plank(cr, 0, top, S, 18, shade(color, 0.1f));
    setColor(cr, shade(color, -0.4f), 0.5f);
    cairo_set_line_width(cr, 1.5);
    // The seams begin below the front plank: with a top of 392 they lie at y 438, 470 and 502.
    for (double y = top + 46; y < S; y += 32) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, S, y);
    }
    cairo_stroke(cr);
    // A shadow of the bench's edge on the wall above.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top - 14, 0, top);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.17, 0.18, 0.2, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.17, 0.18, 0.2, 0.25);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, top - 14, S, 14);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void studio(cairo_t* cr) {
    // Plaster wall in warm afternoon light.
    const Color wall[] = {rgb(0xEBDCC6), rgb(0xE2CDB0), rgb(0xD4B894)};
    const double at[] = {0, 0.55, 1};
    verticalGradient(cr, 0, S, wall, at, 3);
    cairo_paint(cr);

    // The window, upper left, with sky and a far hill.
    const double wx = 36, wy = 56, ww = 150, wh = 190;
    const Color sky[] = {rgb(0xA9CBE0), rgb(0xE3EEF0)};
    const double skyAt[] = {0, 1};
    verticalGradient(cr, wy, wy + wh, sky, skyAt, 2);
    cairo_rectangle(cr, wx, wy, ww, wh);
    cairo_fill(cr);
    setColor(cr, rgb(0x8FAE84));
    cairo_move_to(cr, wx, wy + wh * 0.72);
    cairo_curve_to(cr, wx + 40, wy + wh * 0.6, wx + 90, wy + wh * 0.66, wx + ww, wy + wh * 0.62);
    cairo_line_to(cr, wx + ww, wy + wh);
    cairo_line_to(cr, wx, wy + wh);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The frame comes after the view, and its line of width 10 lies half inside the opening, so it
    // hides the raw edges of sky and hill.
    setColor(cr, kDarkWood);
    cairo_set_line_width(cr, 10);
    cairo_rectangle(cr, wx, wy, ww, wh);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, wx + ww / 2, wy);
    cairo_line_to(cr, wx + ww / 2, wy + wh);
    cairo_move_to(cr, wx, wy + wh * 0.45);
    cairo_line_to(cr, wx + ww, wy + wh * 0.45);
    cairo_stroke(cr);
    plank(cr, wx - 14, wy + wh + 4, ww + 28, 12, kWood);
    // A little pot of herbs on the sill.
    Scatter leaves(7);
    // Leaves first, then the pot, which covers their lower part.
    bush(cr, wx + 38, wy + wh - 18, 18, rgb(0x6A9A55), leaves);
    shelfPot(cr, wx + 38, wy + wh + 4, 26, 1, palette::terracotta);

    // Sunlight through the window falls across the wall towards the right.
    cairo_move_to(cr, wx + ww + 6, wy);
    cairo_line_to(cr, wx + ww + 6, wy + wh);
    cairo_line_to(cr, wx + ww + 190, wy + wh + 150);
    cairo_line_to(cr, wx + ww + 190, wy + 120);
    cairo_close_path(cr);
    setColor(cr, rgb(0xFFF4DC), 0.28f);
    cairo_fill(cr);

    // Shelves of finished pots on the right.
    const Color glazes[] = {rgb(0x2E4C94), rgb(0x9DBFA4), rgb(0xC8902E), rgb(0x8A2630),
                            rgb(0xEFE6D6), rgb(0x3F9C9C), rgb(0x3B2A22), palette::terracotta};
    for (int shelf = 0; shelf < 2; ++shelf) {
        const double y = 150 + shelf * 112;
        const double x0 = 338;
        // The running number picks size, form and glaze together, so neighbours differ: sizes go
        // 44, 56, 68 and round again. Starting the second shelf at 3 keeps it from repeating the
        // first pot for pot.
        int k = shelf * 3;
        // Four pots fit on each shelf, at x 360, 404, 448 and 492.
        for (double x = x0 + 22; x < S - 10; x += 44, ++k)
            shelfPot(cr, x, y, 44 + (k % 3) * 12, k % 4, glazes[k % 8]);
        plank(cr, x0, y, S - x0, 12, kWood);
        setColor(cr, kDarkWood);
        cairo_rectangle(cr, x0 + 14, y + 12, 8, 16);
        cairo_rectangle(cr, S - 30, y + 12, 8, 16);
        cairo_fill(cr);
    }

    // A lamp hanging over the wheel, its light pooling on the wall.
    glow(cr, 268, 120, 150, rgb(0xFFE2A8), 0.45f);
    setColor(cr, palette::charcoal);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 268, 0);
    cairo_line_to(cr, 268, 70);
    cairo_stroke(cr);
    cairo_move_to(cr, 240, 104);
    cairo_curve_to(cr, 244, 80, 256, 70, 268, 70);
    cairo_curve_to(cr, 280, 70, 292, 80, 296, 104);
    cairo_close_path(cr);
    setColor(cr, rgb(0x3E4A44));
    cairo_fill(cr);
    setColor(cr, rgb(0xFFF0C8));
    cairo_save(cr);
    cairo_translate(cr, 268, 104);
    // The bright ellipse is 28 to either side of x 268, the exact width of the shade's opening
    // from 240 to 296.
    cairo_scale(cr, 28, 5);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_restore(cr);
    cairo_fill(cr);

    // A calendar of firing days pinned under the window.
    setColor(cr, rgb(0xFFF8EE));
    cairo_rectangle(cr, 62, 286, 70, 78);
    cairo_fill(cr);
    setColor(cr, palette::terracotta);
    cairo_rectangle(cr, 62, 286, 70, 16);
    cairo_fill(cr);
    setColor(cr, palette::mutedText, 0.6f);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) {
            // Five columns 12.5 apart and 8 wide end at x 126, which leaves the same margin of 6
            // on the right as on the left.
            cairo_rectangle(cr, 68 + c * 12.5, 310 + r * 13, 8, 8);
            cairo_fill(cr);
        }
    setColor(cr, palette::brick);
    cairo_set_line_width(cr, 2);
    // The ring circles the third day of the second week: that cell starts at 93, 323 and is 8
    // wide, so its middle is 97, 327. Shift the grid and the ring has to go with it.
    cairo_arc(cr, 97, 327, 7, 0, kTau);
    cairo_stroke(cr);

    bench(cr, 392, kWood);
    // A few bags of clay at the bench's far end.
    setColor(cr, rgb(0x8E9296));
    // Drawn after the bench, the lower bag reaches y 394 and so overlaps its edge by 2; the upper
    // one sinks 6 into the lower.
    roundedRectangle(cr, 410, 346, 80, 48, 10);
    cairo_fill(cr);
    setColor(cr, rgb(0xA7ABAE));
    roundedRectangle(cr, 424, 318, 64, 34, 9);
    cairo_fill(cr);
}

void kilnRoom(cairo_t* cr) {
    // Brick wall.
    setColor(cr, rgb(0xC9A98C));
    cairo_paint(cr);
    Scatter bricks(11);
    const double bw = 46, bh = 20;
    // Bricks in five shades of fired red, each shade filled at once.
    std::vector<int> shadeOf;
    for (int row = 0; row * bh < S; ++row)
        for (double x = -((row % 2) ? bw / 2 : 0); x < S; x += bw)
            shadeOf.push_back(static_cast<int>(bricks.range(0, 4.99)));
    for (int s = 0; s < 5; ++s) {
        size_t k = 0;
        // These loops must visit the bricks in exactly the order used to fill shadeOf, since k
        // simply counts along: 26 rows of 12, odd rows set back by half a brick. Changing one pair
        // of loops alone would mix up the shades or read past the end.
        for (int row = 0; row * bh < S; ++row)
            for (double x = -((row % 2) ? bw / 2 : 0); x < S; x += bw)
                if (shadeOf[k++] == s) cairo_rectangle(cr, x + 1.5, row * bh + 1.5, bw - 3, bh - 3);
        setColor(cr, shade(rgb(0x9C5236), -0.18f + 0.07f * s));
        cairo_fill(cr);
    }
    // Dim towards the ceiling; the kiln is the light of the room.
    cairo_pattern_t* dim = cairo_pattern_create_linear(0, 0, 0, S);
    // Darkest at the ceiling, lightest at about y 358, a little darker again at the floor. It is
    // painted before the kiln and the rack, so it dims the wall alone.
    cairo_pattern_add_color_stop_rgba(dim, 0, 0.1, 0.08, 0.08, 0.55);
    cairo_pattern_add_color_stop_rgba(dim, 0.7, 0.1, 0.08, 0.08, 0.15);
    cairo_pattern_add_color_stop_rgba(dim, 1, 0.1, 0.08, 0.08, 0.3);
    cairo_set_source(cr, dim);
    cairo_paint(cr);
    cairo_pattern_destroy(dim);

    // The kiln, left: an arched firebrick body with a glowing door and a chimney.
    const double kx = 24, ky = 180, kw = 190, kh = 240;
    glow(cr, kx + kw / 2, ky + 140, 260, rgb(0xFF9A3C), 0.45f);
    setColor(cr, rgb(0x4A4440));
    cairo_rectangle(cr, kx + kw / 2 - 18, 0, 36, ky);
    cairo_fill(cr);
    cairo_move_to(cr, kx, ky + kh);
    cairo_line_to(cr, kx, ky + 60);
    cairo_curve_to(cr, kx, ky - 10, kx + kw, ky - 10, kx + kw, ky + 60);
    cairo_line_to(cr, kx + kw, ky + kh);
    cairo_close_path(cr);
    setColor(cr, rgb(0xB8805A));
    cairo_fill_preserve(cr);
    setColor(cr, rgb(0x5A3524));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    setColor(cr, rgb(0x8E5C40), 0.6f);
    cairo_set_line_width(cr, 1.5);
    for (double y = ky + 40; y < ky + kh; y += 22) {
        cairo_move_to(cr, kx + 4, y);
        cairo_line_to(cr, kx + kw - 4, y);
    }
    cairo_stroke(cr);
    // The door's fire.
    const double dx = kx + 50, dy = ky + 90, dw = 90, dh = 120;
    cairo_move_to(cr, dx, dy + dh);
    cairo_line_to(cr, dx, dy + 40);
    cairo_curve_to(cr, dx, dy - 8, dx + dw, dy - 8, dx + dw, dy + 40);
    cairo_line_to(cr, dx + dw, dy + dh);
    cairo_close_path(cr);
    cairo_pattern_t* fire =
        cairo_pattern_create_radial(dx + dw / 2, dy + dh, 10, dx + dw / 2, dy + dh * 0.6, dh);
    cairo_pattern_add_color_stop_rgb(fire, 0, 1.0, 0.95, 0.7);
    cairo_pattern_add_color_stop_rgb(fire, 0.45, 1.0, 0.66, 0.2);
    cairo_pattern_add_color_stop_rgb(fire, 1, 0.72, 0.2, 0.08);
    cairo_set_source(cr, fire);
    // The path is kept so that the same arch can be outlined as the door's dark rim. Releasing the
    // pattern in between is fine, as the context holds its own reference.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fire);
    setColor(cr, rgb(0x3A2218));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // Pots glowing inside.
    shelfPot(cr, dx + 28, dy + dh - 4, 40, 0, rgb(0xFFB060));
    shelfPot(cr, dx + 64, dy + dh - 4, 30, 1, rgb(0xFFC070));

    // A rack of bisque ware on the right, waiting to be glazed.
    const Color bisque = rgb(0xE6BE98);
    setColor(cr, rgb(0x3C3F45));
    cairo_rectangle(cr, 340, 120, 6, 300);
    cairo_rectangle(cr, 500, 120, 6, 300);
    cairo_fill(cr);
    for (int shelf = 0; shelf < 3; ++shelf) {
        const double y = 170 + shelf * 100;
        // Starting at the shelf's number shifts the cycle of forms and sizes by one per shelf, so
        // equal pots do not stand in columns.
        int k = shelf;
        for (double x = 362; x < 500; x += 40, ++k)
            shelfPot(cr, x, y, 38 + (k % 2) * 12, k % 4, bisque);
        setColor(cr, rgb(0x50545B));
        cairo_rectangle(cr, 334, y, 178, 7);
        cairo_fill(cr);
    }

    // Stone floor.
    setColor(cr, rgb(0x6B5F57));
    cairo_rectangle(cr, 0, 420, S, S - 420);
    cairo_fill(cr);
    setColor(cr, rgb(0x4E453F));
    cairo_set_line_width(cr, 2);
    // The joints lean 40 to the left on their way down, so the loop goes on past the right edge:
    // the one starting at x 536 enters the picture and ends at 496.
    for (double x = -40; x < S + 80; x += 96) {
        cairo_move_to(cr, x, 420);
        cairo_line_to(cr, x - 40, S);
    }
    cairo_move_to(cr, 0, 462);
    cairo_line_to(cr, S, 462);
    cairo_stroke(cr);
    // Laid on last, this light warms the new floor as well as the lower part of the kiln.
    glow(cr, kx + kw / 2, 440, 200, rgb(0xFF9A3C), 0.3f);
}

void shopWindow(cairo_t* cr) {
    // Outside: a street of painted house fronts under a pale sky.
    const Color sky[] = {rgb(0x9CC4DE), rgb(0xDDEBF0)};
    const double skyAt[] = {0, 1};
    verticalGradient(cr, 0, 360, sky, skyAt, 2);
    cairo_paint(cr);
    const Color fronts[] = {rgb(0xE9C9A0), rgb(0xC9D8C5), rgb(0xE5B4A4), rgb(0xF0E2C0),
                            rgb(0xB9C7D6)};
    double x = 20;
    // The row ends when x leaves the picture, not after a fixed number. Widths of 90, 106, 122, 90
    // and 106 with gaps of 8 put the fifth front at x 460, cut off by the right edge.
    for (int i = 0; x < S; ++i) {
        const double w = 90 + (i % 3) * 16, top = 90 + (i % 2) * 36;
        setColor(cr, fronts[i % 5]);
        cairo_rectangle(cr, x, top, w, 300);
        cairo_fill(cr);
        setColor(cr, shade(fronts[i % 5], -0.3f));
        cairo_rectangle(cr, x - 4, top - 8, w + 8, 10);
        cairo_fill(cr);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c) {
                setColor(cr, rgb(0x5F7388));
                // Two columns, each half a front apart, with panes that scale with it: a front 90
                // wide gets panes of 15 at x + 16 and x + 61.
                cairo_rectangle(cr, x + 16 + c * (w / 2), top + 24 + r * 62, w / 2 - 30, 34);
                cairo_fill(cr);
                setColor(cr, rgb(0xFFFFFF), 0.25f);
                cairo_rectangle(cr, x + 16 + c * (w / 2), top + 24 + r * 62, 6, 34);
                cairo_fill(cr);
            }
        x += w + 8;
    }
    setColor(cr, rgb(0xA79A8E));
    // The street covers the fronts from y 320, so their differing lower ends do not show above it.
    cairo_rectangle(cr, 0, 320, S, 60);
    cairo_fill(cr);
    // A street tree.
    Scatter leaves(23);
    setColor(cr, rgb(0x6B4E38));
    cairo_rectangle(cr, 392, 230, 10, 100);
    cairo_fill(cr);
    bush(cr, 398, 210, 56, rgb(0x6E9A58), leaves);

    // Reflections on the glass.
    setColor(cr, rgb(0xFFFFFF), 0.16f);
    // The three streaks share one slant, 100 to the left over the height of the glass. They are
    // painted before the wall and the frame, which cover their upper ends.
    for (double rx : {60.0, 250.0, 300.0}) {
        cairo_move_to(cr, rx, 40);
        cairo_line_to(cr, rx + 40, 40);
        cairo_line_to(cr, rx - 60, 360);
        cairo_line_to(cr, rx - 100, 360);
        cairo_close_path(cr);
        cairo_fill(cr);
    }

    // The shop: a cream wall round the window, its painted frame and glazing bars.
    setColor(cr, palette::sand);
    // The strips overlap in the upper corners. Cairo's default winding rule still fills them
    // there; an even-odd rule would leave holes.
    cairo_rectangle(cr, 0, 0, S, 32);
    cairo_rectangle(cr, 0, 0, 28, S);
    cairo_rectangle(cr, S - 28, 0, 28, S);
    cairo_fill(cr);
    setColor(cr, rgb(0x3E5A52));
    cairo_set_line_width(cr, 14);
    // A line of width 14 reaches 7 to each side, so 35 and 39 put the frame's outer edge at 28 and
    // 32, flush with the wall on the left, right and top.
    cairo_rectangle(cr, 35, 39, S - 70, 330);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 7);
    for (double bx : {S / 3, 2 * S / 3}) {
        cairo_move_to(cr, bx, 39);
        cairo_line_to(cr, bx, 369);
    }
    cairo_move_to(cr, 35, 150);
    cairo_line_to(cr, S - 35, 150);
    cairo_stroke(cr);

    // A hanging plant and the display shelf with a linen cloth.
    setColor(cr, palette::charcoal);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, 440, 32);
    cairo_line_to(cr, 440, 84);
    cairo_stroke(cr);
    Scatter trailing(5);
    bush(cr, 440, 100, 26, rgb(0x5C8A48), trailing);
    shelfPot(cr, 440, 116, 26, 2, palette::terracotta);
    for (int i = 0; i < 5; ++i) {
        setColor(cr, rgb(0x5C8A48));
        cairo_set_line_width(cr, 2);
        // The stems start behind no rim: they are drawn after the pot and hang over its front,
        // each ending 6 lower than the last, from y 170 to 194.
        cairo_move_to(cr, 426 + i * 7, 112);
        cairo_curve_to(cr, 420 + i * 8, 140, 430 + i * 6, 160, 424 + i * 7, 170 + i * 6);
        cairo_stroke(cr);
    }
    // The board starts at y 369, the middle of the frame's lower bar, and hides the bar's lower
    // half.
    plank(cr, 0, 369, S, 22, kWood);
    setColor(cr, rgb(0xF3EBDD));
    cairo_rectangle(cr, 0, 391, S, S - 391);
    cairo_fill(cr);
    setColor(cr, rgb(0xDCCFBC));
    cairo_set_line_width(cr, 2);
    for (double fx = 24; fx < S; fx += 48) {
        cairo_move_to(cr, fx, 395);
        cairo_curve_to(cr, fx + 6, 440, fx - 6, 480, fx + 4, S);
    }
    cairo_stroke(cr);
    // Two pots for sale at the ends of the shelf.
    shelfPot(cr, 76, 372, 64, 0, rgb(0x2E4C94));
    shelfPot(cr, 446, 372, 52, 1, rgb(0x9DBFA4));
}

}  // namespace

CategoryRecipes workshop() {
    // As in the other categories, each name is paired with a function that runs only when a caller
    // supplies a context.
    return {"Workshop", {{"studio", studio}, {"kiln_room", kilnRoom}, {"shop_window", shopWindow}}};
}

}  // namespace clay::content::backdrops
