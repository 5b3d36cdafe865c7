// Sky backdrops: a summer sky, a sunset over hills and a starry night.
#include <cmath>

#include "content/backdrop_drawing.h"
#include "content/backdrop_textures.h"

namespace clay::content::backdrops {
namespace {

// Paints three skies onto a given cairo context, each starting with a full-canvas gradient and
// ending with low hills, so that the middle stays open. Light sources, clouds and stars come
// between the two, and the hills painted over them cut them off at the horizon. Two local helpers,
// one for clouds and one for hills, take all their variation from their arguments and keep no
// state. The night scene also changes the context's transform, clip and fill rule, and has to put
// each back before its next layer.
constexpr double S = kBackdropSize;

void cloud(cairo_t* cr, double x, double y, double size, float alpha) {
    // Offsets and radius of each puff, in units of `size`, so a cloud scales as a whole. At size
    // 52 the third puff sits 13 to the right, 15.6 up, with a radius of 36.4.
    const double puffs[][3] = {{-0.9, 0.1, 0.45},
                               {-0.4, -0.2, 0.6},
                               {0.25, -0.3, 0.7},
                               {0.85, 0.0, 0.5},
                               {0.0, 0.15, 0.55}};
    // All grey puffs come before the first white one. The grey set lies 0.12 of the size lower and
    // is slightly larger, so it shows only as a shaded underside; in a single loop a later grey
    // puff would cover an earlier white one.
    setColor(cr, rgb(0xD9E3EC), alpha);
    for (const auto& p : puffs) {
        cairo_arc(cr, x + p[0] * size, y + p[1] * size + size * 0.12, p[2] * size, 0, kTau);
        cairo_fill(cr);
    }
    setColor(cr, rgb(0xFFFFFF), alpha);
    for (const auto& p : puffs) {
        cairo_arc(cr, x + p[0] * size, y + p[1] * size, p[2] * size * 0.95, 0, kTau);
        cairo_fill(cr);
    }
}

// Rolling hills from `y` down to the bottom, `bumps` swells across.
void hills(cairo_t* cr, double y, double height, int bumps, double phase, Color color) {
    cairo_move_to(cr, 0, S);
    // The wave moves between y - height at the crests and y in the troughs: 468 with height 24
    // gives 444 to 468. The step of 4 divides 512, so the last point lands exactly on the right
    // edge.
    for (int x = 0; x <= S; x += 4)
        cairo_line_to(cr, x, y - height * (0.5 + 0.5 * std::sin(kTau * bumps * x / S + phase)));
    cairo_line_to(cr, S, S);
    cairo_close_path(cr);
    setColor(cr, color);
    cairo_fill(cr);
}

void blueSky(cairo_t* cr) {
    const Color sky[] = {rgb(0x5E9BD2), rgb(0x9CC7E6), rgb(0xE4F0F4)};
    const double at[] = {0, 0.55, 1};
    verticalGradient(cr, 0, S, sky, at, 3);
    cairo_paint(cr);
    glow(cr, 420, 70, 150, rgb(0xFFFBE8), 0.7f);
    // The first four clouds grow smaller and fainter as they sink, from size 52 at y 110 to 26 at
    // y 360, which gives the sky depth.
    cloud(cr, 110, 110, 52, 0.95f);
    cloud(cr, 400, 210, 40, 0.9f);
    cloud(cr, 60, 300, 30, 0.8f);
    cloud(cr, 470, 360, 26, 0.7f);
    cloud(cr, 250, 40, 24, 0.75f);
    setColor(cr, rgb(0x3C4654));
    cairo_set_line_width(cr, 2.2);
    const double birds[][3] = {{330, 110, 9}, {352, 126, 7}, {318, 136, 6}};
    for (const auto& b : birds) {
        // A bird is x, y and half its span. Two curves meet at the body and end at raised wing
        // tips, so 9 gives a bird 18 wide.
        cairo_move_to(cr, b[0] - b[2], b[1] - b[2] * 0.5);
        cairo_curve_to(cr, b[0] - b[2] * 0.5, b[1] - b[2] * 0.8, b[0] - 2, b[1] - 2, b[0], b[1]);
        cairo_curve_to(cr, b[0] + 2, b[1] - 2, b[0] + b[2] * 0.5, b[1] - b[2] * 0.8, b[0] + b[2],
                       b[1] - b[2] * 0.5);
        cairo_stroke(cr);
    }
    // The paler, farther range goes first. The nearer one peaks at y 476, below the first one's
    // lowest point at 468, so a strip of it stays visible all along.
    hills(cr, 468, 24, 2, 0.6, rgb(0xA9C7A0));
    hills(cr, 492, 16, 3, 2.0, rgb(0x8DB487));
}

void sunset(cairo_t* cr) {
    const Color sky[] = {rgb(0x5A4A7C), rgb(0xB0648A), rgb(0xEE8E62), rgb(0xF8C46C)};
    const double at[] = {0, 0.35, 0.62, 0.8};
    verticalGradient(cr, 0, S, sky, at, 4);
    cairo_paint(cr);
    glow(cr, 300, 360, 240, rgb(0xFFD88A), 0.7f);
    setColor(cr, rgb(0xFFE7A8));
    cairo_arc(cr, 300, 356, 46, 0, kTau);
    cairo_fill(cr);
    // Thin clouds lit from below.
    setColor(cr, rgb(0xF6A488), 0.7f);
    const double streaks[][3] = {{60, 150, 170}, {300, 210, 220}, {380, 120, 110}};
    for (const auto& c : streaks) {
        roundedRectangle(cr, c[0], c[1], c[2], 9, 4.5);
        cairo_fill(cr);
    }
    // With one swell and phase 1.0 the trough falls near x 302, at about y 372. The sun at x 300
    // reaches down to 402, so this dip hides its lowest 30 units; another phase would raise a hill
    // in front of it.
    hills(cr, 372, 40, 1, 1.0, rgb(0x9A5C78));
    hills(cr, 410, 34, 2, 2.4, rgb(0x6E4466));
    hills(cr, 452, 26, 3, 0.3, rgb(0x4A3250));
    // Cypresses on the nearest hill.
    const double trees[][3] = {{60, 440, 70}, {84, 446, 52}, {452, 436, 64}};
    for (const auto& t : trees) {
        setColor(cr, rgb(0x32223A));
        // Each entry is x, foot and height, so {60, 440, 70} has its tip at y 370. The outline
        // runs from the tip down the right side and back up the left.
        cairo_move_to(cr, t[0], t[1] - t[2]);
        cairo_curve_to(cr, t[0] + 14, t[1] - t[2] * 0.6, t[0] + 12, t[1] - 6, t[0], t[1]);
        cairo_curve_to(cr, t[0] - 12, t[1] - 6, t[0] - 14, t[1] - t[2] * 0.6, t[0], t[1] - t[2]);
        cairo_fill(cr);
    }
}

void starryNight(cairo_t* cr) {
    const Color sky[] = {rgb(0x0E1634), rgb(0x1F2C5A), rgb(0x3A4A7A)};
    const double at[] = {0, 0.6, 1};
    verticalGradient(cr, 0, S, sky, at, 3);
    cairo_paint(cr);
    // A faint band of far stars.
    cairo_save(cr);
    cairo_translate(cr, S / 2, S / 2);
    cairo_rotate(cr, -0.5);
    // The squeeze turns the round glow of radius 420 into a band about 92 to either side of its
    // axis, tilted upwards to the right. Inside it the offset of -200 amounts to only 44.
    cairo_scale(cr, 1, 0.22);
    glow(cr, 0, -200, 420, rgb(0x8FA0D8), 0.22f);
    cairo_restore(cr);
    // Far stars in three brightnesses, each brightness filled at once.
    for (int level = 0; level < 3; ++level) {
        // Every pass restarts the same seed, so star i has the same place and size in each of
        // them.
        Scatter stars(97);
        for (int i = 0; i < 140; ++i) {
            const double x = stars.range(0, S), y = stars.range(0, 420), r = stars.range(0.5, 1.6);
            // The skip must stay after the three draws. Placed before them, each pass would hand
            // the same first positions to its own stars and the three levels would lie on top of
            // each other.
            if (i % 3 != level) continue;
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, r, 0, kTau);
        }
        setColor(cr, rgb(0xFFF8E6), 0.45f + 0.27f * static_cast<float>(level));
        cairo_fill(cr);
    }
    Scatter s(98);
    for (int i = 0; i < 7; ++i) {
        const double x = s.range(20, S - 20), y = s.range(20, 300);
        glow(cr, x, y, 9, rgb(0xFFF4D0), 0.7f);
        setColor(cr, rgb(0xFFFBEF));
        cairo_set_line_width(cr, 1);
        cairo_move_to(cr, x - 6, y);
        cairo_line_to(cr, x + 6, y);
        cairo_move_to(cr, x, y - 6);
        cairo_line_to(cr, x, y + 6);
        cairo_stroke(cr);
    }
    // A crescent moon.
    glow(cr, 400, 96, 90, rgb(0xFFF1C8), 0.35f);
    // Under the even-odd rule the clip keeps what lies in exactly one of the two circles. Filling
    // the first circle then leaves only its part outside the second: a crescent 24 wide at its
    // thickest, open to the upper right.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, 400, 96, 34, 0, kTau);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 416, 84, 30, 0, kTau);
    cairo_clip(cr);
    cairo_arc(cr, 400, 96, 34, 0, kTau);
    setColor(cr, rgb(0xFFF1C8));
    cairo_fill(cr);
    // Clip and fill rule must both go back here, or the hills and houses would be painted only
    // inside the moon's outline.
    cairo_reset_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Dark hills with a village's lit windows.
    hills(cr, 420, 30, 1, 2.2, rgb(0x1A2240));
    hills(cr, 456, 22, 2, 0.8, rgb(0x121830));
    const double houses[][2] = {{60, 436}, {96, 440}, {420, 446}, {456, 442}};
    for (const auto& h : houses) {
        setColor(cr, rgb(0x0C1022));
        // A house is given by its middle and a ground level; the walls reach 4 below that level,
        // and the roof overhangs them by 3 on each side.
        cairo_rectangle(cr, h[0] - 14, h[1] - 18, 28, 22);
        cairo_fill(cr);
        cairo_move_to(cr, h[0] - 17, h[1] - 18);
        cairo_line_to(cr, h[0], h[1] - 30);
        cairo_line_to(cr, h[0] + 17, h[1] - 18);
        cairo_close_path(cr);
        cairo_fill(cr);
        setColor(cr, rgb(0xF6C76A));
        cairo_rectangle(cr, h[0] - 7, h[1] - 12, 6, 6);
        cairo_fill(cr);
    }
}

}  // namespace

CategoryRecipes sky() {
    // The strings are the names callers see, and they need not match the functions: blueSky is
    // handed out as "summer_sky".
    return {"Sky", {{"summer_sky", blueSky}, {"sunset", sunset}, {"starry_night", starryNight}}};
}

}  // namespace clay::content::backdrops
