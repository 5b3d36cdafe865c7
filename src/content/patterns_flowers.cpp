// Flowers: daisies, a climbing vine, tulips and blue rosettes.
#include <cmath>

#include "content/pattern_drawing.h"

namespace clay::content::patterns {
namespace {

constexpr double kTau = 6.283185307179586;

// A pointed leaf from (x, y) along `angle` (radians, y down), `length` long.
void leafShape(cairo_t* cr, double x, double y, double angle, double length, double width) {
    // Only the transform is undone by the restore at the end: cairo keeps the path outside its
    // saved state, so the leaf's outline stays current for the caller to fill or stroke, with a
    // pen that is not rotated.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    // A curve with both control points at `width` bulges to three quarters of it, so a width of 6
    // gives a leaf 4.5 to each side of its midrib, 9 across.
    cairo_curve_to(cr, length * 0.3, -width, length * 0.7, -width, length, 0);
    cairo_curve_to(cr, length * 0.7, width, length * 0.3, width, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// Fills the outline, then strokes the same path, which the preserving fill keeps; the stroke
// clears it, so the midrib starts afresh. Colour and line width are left changed, so callers set
// their own before drawing on.
void leaf(cairo_t* cr, double x, double y, double angle, double length, double width, Color color) {
    leafShape(cr, x, y, angle, length, width);
    setColor(cr, color);
    cairo_fill_preserve(cr);
    setColor(cr, shade(color, -0.3f));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // The midrib.
    setColor(cr, shade(color, 0.35f), 0.8f);
    cairo_set_line_width(cr, 0.8);
    // The leaf's rotation is already undone here, so the rib's ends, at 15% and 80% of the length,
    // are worked out from the angle by hand.
    cairo_move_to(cr, x + std::cos(angle) * length * 0.15, y + std::sin(angle) * length * 0.15);
    cairo_line_to(cr, x + std::cos(angle) * length * 0.8, y + std::sin(angle) * length * 0.8);
    cairo_stroke(cr);
}

// A round flower of `petals` petals around a centre.
void flower(cairo_t* cr, double x, double y, double r, int petals, Color petal, Color centre,
            double turn = 0) {
    for (int i = 0; i < petals; ++i) {
        const double a = turn + kTau * i / petals;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        // The squash turns a circle into an ellipse lying along the petal's direction, from 0.05r
        // to 1.05r out from the centre. Restoring before the stroke keeps the outline 0.9 wide all
        // the way round instead of thinning it with the squash.
        cairo_scale(cr, 1.0, 0.45);
        cairo_arc(cr, r * 0.55, 0, r * 0.5, 0, kTau);
        cairo_restore(cr);
        setColor(cr, petal);
        cairo_fill_preserve(cr);
        setColor(cr, shade(petal, -0.2f));
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    setColor(cr, centre);
    cairo_arc(cr, x, y, r * 0.3, 0, kTau);
    cairo_fill(cr);
    setColor(cr, shade(centre, -0.3f), 0.7f);
    cairo_arc(cr, x + r * 0.06, y + r * 0.08, r * 0.14, 0, kTau);
    cairo_fill(cr);
}

void daisies(cairo_t* cr, int w, int h) {
    // Two daisies a tile, a leaf pair under each, a thin green ground line.
    setColor(cr, ink::leaf);
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, 0, h - 5);
    cairo_line_to(cr, w, h - 5);
    cairo_stroke(cr);
    for (int i = 0; i < 2; ++i) {
        const double x = 32 + i * 64.0;
        // With y growing downwards, negative angles point up: -2.5 leans left and -0.64 leans
        // right by the same amount, as pi - 2.5 is about 0.64.
        leaf(cr, x, h - 5, -2.5, 22, 6, ink::leaf);
        leaf(cr, x, h - 5, -0.64, 22, 6, ink::leaf);
        setColor(cr, ink::darkLeaf);
        cairo_set_line_width(cr, 2.2);
        cairo_move_to(cr, x, h - 5);
        cairo_line_to(cr, x, h * 0.45);
        cairo_stroke(cr);
        // Drawn last so the petals cover the stem's top end. The small turn keeps the second daisy
        // from being a copy of the first.
        flower(cr, x, h * 0.38, 19, 12, ink::cream, ink::saffron, i * 0.2);
    }
}

void vine(cairo_t* cr, int w, int h) {
    // One swing of a climbing stem across the tile, leaves on alternate sides, berries.
    const double mid = h / 2.0, swing = h * 0.22;
    // Two whole periods fit the width, so height and slope agree at x = 0 and x = w and the stem
    // runs on across the seam.
    auto stemY = [&](double x) { return mid + swing * std::sin(kTau * x / w * 2); };
    // The derivative of stemY; its arctangent is the stem's direction, from which each leaf turns
    // off by one radian.
    auto slope = [&](double x) { return swing * kTau * 2 / w * std::cos(kTau * x / w * 2); };
    setColor(cr, ink::darkLeaf);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 0, stemY(0));
    // Steps of 2 land on w only when w is even; an odd width would leave the stem short of the
    // edge.
    for (int x = 2; x <= w; x += 2) cairo_line_to(cr, x, stemY(x));
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        const double x = (i + 0.5) * w / 8.0;
        const double a = std::atan(slope(x));
        const double side = (i % 2 == 0) ? -1 : 1;
        leaf(cr, x, stemY(x), a + side * 1.0, 20, 6, i % 3 == 0 ? ink::darkLeaf : ink::leaf);
        // A curl of tendril on every other stop.
        if (i % 2 == 1) {
            setColor(cr, ink::darkLeaf);
            cairo_set_line_width(cr, 1.4);
            cairo_arc(cr, x + 6, stemY(x) - side * 10, 4, 0, kTau * 0.75);
            cairo_stroke(cr);
        }
    }
    for (int i = 0; i < 4; ++i) {
        // The same places as the odd-numbered leaves: 48, 112, 176 and 240 for a width of 256.
        const double x = (i * 2 + 1.0) * w / 8.0 + w / 16.0;
        const double y = stemY(x) + ((i % 2) ? 13 : -13);
        for (int b = 0; b < 3; ++b) {
            // The middle berry sits 5 higher than its neighbours, which puts the centres about 6.7
            // apart against a diameter of 6.4, so the three cluster without overlapping.
            const double bx = x + (b - 1) * 4.5, by = y + (b == 1 ? -3.5 : 1.5);
            setColor(cr, ink::oxblood);
            cairo_arc(cr, bx, by, 3.2, 0, kTau);
            cairo_fill(cr);
            setColor(cr, shade(ink::rose, 0.5f));
            cairo_arc(cr, bx - 1, by - 1, 1, 0, kTau);
            cairo_fill(cr);
        }
    }
}

void tulip(cairo_t* cr, double x, double base, double top, Color petal) {
    setColor(cr, ink::darkLeaf);
    cairo_set_line_width(cr, 2.6);
    cairo_move_to(cr, x, base);
    // The stem ends at top + 18, inside the cup, whose foot is at top + 22; the cup is painted
    // later and hides the end.
    cairo_curve_to(cr, x - 2, base - 20, x + 2, top + 30, x, top + 18);
    cairo_stroke(cr);
    leaf(cr, x, base - 4, -2.1, 30, 5.5, ink::leaf);
    leaf(cr, x, base - 10, -0.9, 26, 5, ink::leaf);
    // The cup: three petals, the middle one in front.
    const double cx = x, cy = top + 10;
    setColor(cr, shade(petal, -0.25f));
    cairo_move_to(cr, cx - 11, cy - 8);
    cairo_curve_to(cr, cx - 13, cy + 6, cx - 6, cy + 12, cx, cy + 12);
    cairo_curve_to(cr, cx + 6, cy + 12, cx + 13, cy + 6, cx + 11, cy - 8);
    cairo_line_to(cr, cx + 5, cy - 2);
    cairo_line_to(cr, cx, cy - 10);
    cairo_line_to(cr, cx - 5, cy - 2);
    cairo_close_path(cr);
    cairo_fill(cr);
    setColor(cr, petal);
    cairo_move_to(cr, cx - 6, cy - 6);
    cairo_curve_to(cr, cx - 9, cy + 6, cx - 3, cy + 11, cx, cy + 11);
    cairo_curve_to(cr, cx + 3, cy + 11, cx + 9, cy + 6, cx + 6, cy - 6);
    // This tip, at top - 2, is the flower's highest point and covers the middle point of the
    // darker shape behind.
    cairo_line_to(cr, cx, cy - 12);
    cairo_close_path(cr);
    cairo_fill(cr);
    setColor(cr, shade(petal, 0.4f), 0.7f);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, cx - 3, cy - 3);
    cairo_curve_to(cr, cx - 4, cy + 3, cx - 2, cy + 7, cx, cy + 8);
    cairo_stroke(cr);
}

void tulips(cairo_t* cr, int w, int h) {
    // A row of tulips, red and rose by turns, on a terracotta ground line.
    setColor(cr, palette::terracotta);
    cairo_rectangle(cr, 0, h - 8, w, 4);
    cairo_fill(cr);
    setColor(cr, palette::charcoal);
    cairo_rectangle(cr, 0, h - 3, w, 2);
    cairo_fill(cr);
    for (int i = 0; i < 2; ++i) {
        const double x = 32 + i * 64.0;
        // The second tulip stands 4 texels shorter; both grow from the upper edge of the ground
        // line.
        tulip(cr, x, h - 8, 12 + i * 4, i == 0 ? ink::oxblood : ink::rose);
    }
}

void rosettes(cairo_t* cr, int w, int h) {
    // A blue rosette in a ring of dots on a cream band; 100 texels a repeat.
    setColor(cr, ink::cream);
    cairo_rectangle(cr, 0, 4, w, h - 8);
    cairo_fill(cr);
    setColor(cr, ink::cobalt);
    cairo_rectangle(cr, 0, 0, w, 4);
    cairo_rectangle(cr, 0, h - 4, w, 4);
    cairo_fill(cr);
    const double x = w / 2.0, y = h / 2.0;
    setColor(cr, ink::cobalt);
    cairo_set_line_width(cr, 1.6);
    cairo_arc(cr, x, y, 24, 0, kTau);
    cairo_stroke(cr);
    flower(cr, x, y, 20, 8, ink::cobalt, ink::saffron);
    // Eight petals are kTau / 8 apart, so half of that sets the pale petals between the blue ones.
    flower(cr, x, y, 10, 8, shade(ink::cobalt, 0.45f), ink::saffron, kTau / 16);
    for (int i = 0; i < 4; ++i) {
        // Small leaves between rosettes, and dots at the band's corners.
        const double lx = (i < 2) ? 2 : w - 2;
        const double ly = (i % 2 == 0) ? y - 2 : y + 2;
        leaf(cr, lx, ly, (i < 2 ? 0.0 : kTau / 2) + (i % 2 == 0 ? -0.5 : 0.5), 16, 4.5, ink::leaf);
    }
    for (double dy : {-1.0, 1.0}) {
        setColor(cr, ink::cobalt);
        cairo_arc(cr, 0, y + dy * 20, 3, 0, kTau);
        // Each edge gets a disc of which half falls inside the tile, and the halves meet in the
        // next repeat. Cairo joins the two arcs with a straight line, but it encloses no area and
        // the fill does not show it; a stroke would.
        cairo_arc(cr, w, y + dy * 20, 3, 0, kTau);
        cairo_fill(cr);
    }
}

}  // namespace

CategoryRecipes flowers() {
    // Daisies and tulips are placed at fixed x of 32 and 96, so their width has to stay 128 for
    // the spacing of 64 to carry over the seam.
    return {"Flowers",
            {{"daisies", 128, 64, daisies},
             {"vine", 256, 80, vine},
             {"tulips", 128, 96, tulips},
             {"rosettes", 100, 64, rosettes}}};
}

}  // namespace clay::content::patterns
