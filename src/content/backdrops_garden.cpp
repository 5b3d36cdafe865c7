// Garden backdrops: a herb garden, a terrace at golden hour and a market stall.
#include <cmath>

#include "content/backdrop_drawing.h"
#include "content/backdrop_textures.h"

namespace clay::content::backdrops {
namespace {

// Paints three outdoor scenes onto the cairo context it is handed. Each scene function first
// covers the whole canvas, then works from the far distance to the near foreground, so later
// shapes hide the rough edges of earlier ones and the order of the steps is part of the picture.
// The functions share only the canvas size, while the context carries colour, line width and
// unfinished path from one step to the next. Scattered detail comes from a Scatter with a fixed
// seed made inside each scene. garden() hands the three functions out under their names.
constexpr double S = kBackdropSize;

void herbGarden(cairo_t* cr) {
    const Color sky[] = {rgb(0x8DBEDD), rgb(0xD6E9EE), rgb(0xF2EBD6)};
    const double at[] = {0, 0.45, 0.62};
    verticalGradient(cr, 0, S, sky, at, 3);
    cairo_paint(cr);
    // One sequence feeds trees, hedge, beds, blossoms and lavender in turn, so adding or removing
    // a single draw shifts everything scattered after it.
    Scatter s(31);
    // Trees far away, then a hedge.
    for (int i = 0; i < 9; ++i)
        bush(cr, i * 64.0 + s.range(-10, 10), 200, s.range(40, 60), rgb(0x7FA37A), s);
    // The band from y 200 to 260 covers what the trees show below y 200 and gives the hedge a
    // solid body; the bushes along y 226 then break up its straight top.
    setColor(cr, rgb(0x5F8A58));
    cairo_rectangle(cr, 0, 200, S, 60);
    cairo_fill(cr);
    for (int i = 0; i < 12; ++i) bush(cr, i * 46.0, 226, 34, rgb(0x4E7A48), s);
    // A white picket fence.
    for (double x = 8; x < S; x += 30) {
        // Each picket is 18 wide with its tip at x + 9, and the step of 30 leaves a gap of 12. The
        // last one starts at 488 and ends at 506, inside the picture.
        cairo_move_to(cr, x, 348);
        cairo_line_to(cr, x, 262);
        cairo_line_to(cr, x + 9, 250);
        cairo_line_to(cr, x + 18, 262);
        cairo_line_to(cr, x + 18, 348);
        cairo_close_path(cr);
        setColor(cr, rgb(0xF6F1E6));
        cairo_fill_preserve(cr);
        setColor(cr, rgb(0xC9C2B2));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // The rails are painted after the pickets and so run across their fronts.
    setColor(cr, rgb(0xE8E1D2));
    cairo_rectangle(cr, 0, 276, S, 10);
    cairo_rectangle(cr, 0, 322, S, 10);
    cairo_fill(cr);
    // Flower beds in front of the fence, thicker at the sides.
    const Color flowers[] = {rgb(0xD0707A), rgb(0xE8BC48), rgb(0xF4ECDC), rgb(0x8C86C4),
                             rgb(0xE07A4A)};
    for (int i = 0; i < 14; ++i) {
        const double x = i * 38.0 + s.range(-8, 8);
        bush(cr, x, 352, s.range(22, 34), rgb(0x5E8F4E), s);
    }
    for (int i = 0; i < 70; ++i) {
        const double x = s.range(0, S);
        // Distance from the middle as a share of half the width: 0 at x 256, 1 at either edge.
        const double side = std::fabs(x - S / 2) / (S / 2);
        // The limit is 0.35 in the middle and reaches 1 at about x 90 and x 422, so blossoms thin
        // out gradually towards the centre. A skipped blossom still uses up its i, and with it a
        // turn in the colour cycle.
        if (s.next() > 0.35 + side) continue;  // fewer flowers behind the pot
        blossom(cr, x, s.range(325, 372), s.range(4, 7), flowers[i % 5], rgb(0xF6D36A));
    }
    // Lavender spikes at the far left and right.
    for (int i = 0; i < 16; ++i) {
        // The first eight stand at x 14 to 77, the other eight mirror them from 498 down to 435.
        const double x = (i < 8) ? 14 + i * 9.0 : S - 14 - (i - 8) * 9.0;
        setColor(cr, rgb(0x5E8F4E));
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, x, 385);
        cairo_line_to(cr, x + s.range(-6, 6), 300);
        cairo_stroke(cr);
        for (int b = 0; b < 6; ++b) {
            // Without a new sub-path cairo would join each arc to the one before it with a
            // straight line, and the single fill below would take in the slivers between them.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + s.range(-3, 3), 300 + b * 6.0 + s.range(-2, 2), 3, 0, kTau);
        }
        setColor(cr, rgb(0x8A7CC0));
        cairo_fill(cr);
    }
    // A weathered garden table.
    setColor(cr, rgb(0xB49C82));
    cairo_rectangle(cr, 0, 390, S, S - 390);
    cairo_fill(cr);
    setColor(cr, rgb(0xCDB79E));
    cairo_rectangle(cr, 0, 390, S, 6);
    cairo_fill(cr);
    setColor(cr, rgb(0x8C765F));
    cairo_set_line_width(cr, 2);
    for (double y = 430; y < S; y += 36) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, S, y);
    }
    cairo_stroke(cr);
    // A watering can on the table's left.
    setColor(cr, rgb(0x7E9DA8));
    // The body ends at y 390, exactly where the table top begins, so the can stands on its back
    // edge.
    roundedRectangle(cr, 40, 340, 54, 50, 10);
    cairo_fill(cr);
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, 92, 370);
    cairo_line_to(cr, 124, 342);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 4);
    // Angles grow clockwise on cairo's downward y axis, so half a turn to a full turn is the upper
    // half circle: the handle, centred over the body at 40 + 27.
    cairo_arc(cr, 67, 340, 18, kTau / 2, kTau);
    cairo_stroke(cr);
}

void terrace(cairo_t* cr) {
    // Golden hour over the sea.
    const Color sky[] = {rgb(0xF3C9A0), rgb(0xF8DDB6), rgb(0xFBEBCB)};
    const double at[] = {0, 0.4, 0.56};
    // The gradient spans only the top 300 units; the paint still fills the canvas, because cairo
    // extends the last colour beyond the end of a gradient.
    verticalGradient(cr, 0, 300, sky, at, 3);
    cairo_paint(cr);
    glow(cr, 330, 250, 170, rgb(0xFFF3D0), 0.8f);
    setColor(cr, rgb(0xB9A1B0));
    cairo_move_to(cr, 0, 262);
    cairo_curve_to(cr, 80, 230, 160, 236, 230, 262);
    cairo_line_to(cr, 0, 262);
    cairo_fill(cr);
    const Color sea[] = {rgb(0x8FA7BE), rgb(0xB8C6CE)};
    const double seaAt[] = {0, 1};
    verticalGradient(cr, 262, 330, sea, seaAt, 2);
    cairo_rectangle(cr, 0, 262, S, 70);
    cairo_fill(cr);
    setColor(cr, rgb(0xFFF3D0), 0.6f);
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 6; ++i) {
        // The glints widen towards the viewer around x 330, the centre of the glow: from 300 to
        // 360 at y 270, from 270 to 390 at y 310.
        cairo_move_to(cr, 300 - i * 6.0, 270 + i * 8.0);
        cairo_line_to(cr, 360 + i * 6.0, 270 + i * 8.0);
    }
    cairo_stroke(cr);

    // The balustrade.
    const Color stone = rgb(0xEADCC8);
    for (double x = 10; x < S; x += 36) {
        // The outline climbs the left side and comes down the right as its mirror image about x +
        // 12. Each pair of opposite points adds up to 2x + 24, as x - 4 and x + 28 do, so change
        // both sides together.
        cairo_move_to(cr, x + 6, 392);
        cairo_curve_to(cr, x - 4, 372, x + 2, 352, x + 8, 346);
        cairo_curve_to(cr, x + 2, 338, x + 4, 330, x + 8, 326);
        cairo_line_to(cr, x + 16, 326);
        cairo_curve_to(cr, x + 20, 330, x + 22, 338, x + 16, 346);
        cairo_curve_to(cr, x + 22, 352, x + 28, 372, x + 18, 392);
        cairo_close_path(cr);
        setColor(cr, stone);
        cairo_fill_preserve(cr);
        setColor(cr, rgb(0xBFA98E));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // The rail reaches down to y 328 and hides the flat tops of the balusters at 326; the base
    // from 392 covers the lower half of their foot line.
    setColor(cr, stone);
    cairo_rectangle(cr, 0, 310, S, 18);
    cairo_fill(cr);
    setColor(cr, rgb(0xFFF6E8));
    cairo_rectangle(cr, 0, 310, S, 4);
    cairo_fill(cr);
    setColor(cr, rgb(0xCDB89C));
    cairo_rectangle(cr, 0, 392, S, 12);
    cairo_fill(cr);

    // Terracotta floor tiles.
    setColor(cr, rgb(0xC27A52));
    cairo_rectangle(cr, 0, 404, S, S - 404);
    cairo_fill(cr);
    setColor(cr, rgb(0xA05E3E));
    cairo_set_line_width(cr, 2);
    // The rows grow deeper towards the viewer, 26, 32 and then 38 units, which makes the floor
    // recede.
    for (double y : {430.0, 462.0, 500.0}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, S, y);
    }
    for (double x = -200; x < S + 200; x += 64) {
        // The joints are drawn in to 0.6 of their distance from the middle at the far edge. The
        // loop has to start outside the picture for that reason: x -200 gives -17.6 at the top,
        // and the last x, 696, gives 520, so both far corners are covered.
        cairo_move_to(cr, S / 2 + (x - S / 2) * 0.6, 404);
        cairo_line_to(cr, x, S);
    }
    cairo_stroke(cr);

    // A lemon tree in a big pot on the right, a vine from the pergola on the left.
    Scatter s(41);
    setColor(cr, rgb(0x6B4E38));
    cairo_set_line_width(cr, 8);
    cairo_move_to(cr, 450, 420);
    cairo_curve_to(cr, 446, 330, 456, 280, 450, 220);
    cairo_stroke(cr);
    bush(cr, 452, 190, 70, rgb(0x5C8A48), s);
    for (int i = 0; i < 12; ++i) {
        setColor(cr, rgb(0xF2C93A));
        cairo_save(cr);
        // The circle is turned into an ellipse by the transform in force when the arc is added.
        // The path survives the restore, which keeps the shifts and scales from piling up over the
        // loop.
        cairo_translate(cr, 452 + s.range(-55, 55), 190 + s.range(-50, 45));
        cairo_scale(cr, 7, 5.5);
        cairo_arc(cr, 0, 0, 1, 0, kTau);
        cairo_restore(cr);
        cairo_fill(cr);
    }
    shelfPot(cr, 450, 440, 66, 1, palette::terracotta);
    setColor(cr, rgb(0x7A5A42));
    cairo_rectangle(cr, 0, 0, S, 16);
    cairo_fill(cr);
    for (int i = 0; i < 26; ++i) {
        // The lower limit of the vine rises with x, from 120 at the left edge to 52 at x 170, so
        // it hangs deepest in the corner.
        const double x = s.range(0, 170), y = s.range(8, 120 - x * 0.4);
        setColor(cr, shade(rgb(0x6A9A55), static_cast<float>(s.range(-0.2, 0.15))));
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, s.range(0, kTau));
        cairo_scale(cr, 11, 6);
        cairo_arc(cr, 0, 0, 1, 0, kTau);
        cairo_restore(cr);
        cairo_fill(cr);
    }
    for (int i = 0; i < 5; ++i)
        blossom(cr, s.range(10, 150), s.range(20, 90), 6, rgb(0xD27AA0), rgb(0xF6D36A));
}

void marketStall(cairo_t* cr) {
    // Wooden boards behind the stall.
    for (double x = 0; x < S; x += 32) {
        // The tone cycles through -0.06, 0 and +0.06 from board to board; x 64 gives 2 % 3 - 1,
        // which is +0.06.
        setColor(cr, shade(rgb(0xA77A52), (static_cast<int>(x) / 32 % 3 - 1) * 0.06f));
        cairo_rectangle(cr, x, 0, 32, S);
        cairo_fill(cr);
        setColor(cr, rgb(0x7A5638));
        cairo_rectangle(cr, x, 0, 2, S);
        cairo_fill(cr);
    }
    // The shade under the awning.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 100, 0, 260);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.17, 0.18, 0.2, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.17, 0.18, 0.2, 0);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, 100, S, 160);
    cairo_fill(cr);
    cairo_pattern_destroy(g);

    // A striped awning with a scalloped edge.
    const double stripe = 42.6667;
    for (int i = 0; i * stripe < S; ++i) {
        setColor(cr, i % 2 ? palette::cream : palette::terracotta);
        cairo_rectangle(cr, i * stripe, 0, stripe, 96);
        cairo_fill(cr);
        cairo_arc(cr, i * stripe + stripe / 2, 96, stripe / 2, 0, kTau / 2);
        cairo_fill(cr);
    }
    setColor(cr, palette::charcoal, 0.15f);
    cairo_rectangle(cr, 0, 0, S, 20);
    cairo_fill(cr);

    // Bunting across under the awning.
    const Color flags[] = {palette::gold, palette::sage, palette::cream, palette::brick};
    setColor(cr, palette::charcoal);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, 0, 150);
    cairo_curve_to(cr, S * 0.3, 180, S * 0.7, 180, S, 150);
    cairo_stroke(cr);
    for (int i = 0; i < 12; ++i) {
        const double t = (i + 0.5) / 12, x = t * S;
        // This is the height of the cord's curve at t, 150 + 90t(1 - t), so the flags hang from
        // it. The first has t = 0.042 and y of about 153.6; the middle of the cord lies at 172.5.
        // Change the curve's 150 or 180 and this line must follow.
        const double y = 150 + 30 * 4 * t * (1 - t) * 0.75;
        setColor(cr, flags[i % 4]);
        cairo_move_to(cr, x - 13, y);
        cairo_line_to(cr, x + 13, y);
        cairo_line_to(cr, x, y + 26);
        cairo_close_path(cr);
        cairo_fill(cr);
    }

    // Shelves of pots and crates of fruit on both sides.
    const Color glazes[] = {rgb(0x3F9C9C), rgb(0xEFE6D6), rgb(0xC8902E),
                            rgb(0x2E4C94), rgb(0x8A2630), rgb(0x9DBFA4)};
    for (int side = 0; side < 2; ++side) {
        const double x0 = side == 0 ? 0 : S - 150;
        for (int shelf = 0; shelf < 2; ++shelf) {
            const double y = 250 + shelf * 82;
            for (int k = 0; k < 3; ++k)
                shelfPot(cr, x0 + 26 + k * 48, y, 40 + ((k + shelf) % 2) * 14,
                         (k + shelf + side) % 4, glazes[(k + shelf * 3 + side) % 6]);
            setColor(cr, rgb(0x5C3A26));
            cairo_rectangle(cr, x0, y, 150, 9);
            cairo_fill(cr);
        }
    }
    // The counter, with a crate of oranges at each end.
    setColor(cr, rgb(0x7A5638));
    cairo_rectangle(cr, 0, 396, S, S - 396);
    cairo_fill(cr);
    setColor(cr, rgb(0x9A7150));
    cairo_rectangle(cr, 0, 396, S, 12);
    cairo_fill(cr);
    setColor(cr, rgb(0xF1E6D0));
    cairo_move_to(cr, 120, 408);
    cairo_line_to(cr, S - 120, 408);
    cairo_line_to(cr, S - 100, S);
    cairo_line_to(cr, 100, S);
    cairo_close_path(cr);
    cairo_fill(cr);
    setColor(cr, palette::terracotta, 0.5f);
    cairo_rectangle(cr, 110, 440, S - 220, 6);
    cairo_rectangle(cr, 106, 470, S - 212, 6);
    cairo_fill(cr);
    Scatter s(53);
    for (int side = 0; side < 2; ++side) {
        const double cx = side == 0 ? 50 : S - 50;
        for (int i = 0; i < 9; ++i) {
            // Remainder gives the column and whole-number division the row, so the nine fruits lie
            // in rows at y 376, 384 and 392. The crate is painted afterwards from y 386 and hides
            // the lower ones.
            const double fx = cx + (i % 3 - 1) * 15 + s.range(-2, 2), fy = 376 + (i / 3) * 8.0;
            setColor(cr, side == 0 ? rgb(0xE8892E) : rgb(0xF2C93A));
            cairo_arc(cr, fx, fy, 9, 0, kTau);
            cairo_fill(cr);
        }
        setColor(cr, rgb(0xC49A6C));
        cairo_rectangle(cr, cx - 34, 386, 68, 24);
        cairo_fill(cr);
        setColor(cr, rgb(0x8E6A48));
        cairo_set_line_width(cr, 2);
        cairo_rectangle(cr, cx - 34, 386, 68, 24);
        cairo_stroke(cr);
    }
}

}  // namespace

CategoryRecipes garden() {
    // The functions are only named here, not called: nothing is drawn until a caller runs one with
    // a context.
    return {"Garden",
            {{"herb_garden", herbGarden}, {"terrace", terrace}, {"market_stall", marketStall}}};
}

}  // namespace clay::content::backdrops
