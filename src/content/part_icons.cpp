/*
 * Paints a pot icon from back to front on one Cairo picture: handles first, then the body, then
 * the foot ring and the rim or mouth, and the throwing rings last. The part id chooses which
 * features are added and, for the foot ring, how low the body reaches. Later shapes hide the joins
 * of earlier ones, so the drawing order matters.
 */
#include "content/part_icons.h"

#include "content/cairo_picture.h"
#include "content/palette.h"

namespace clay::content {
namespace {

constexpr double kTau = 6.283185307179586;
constexpr double W = kPartIconWidth;
const Color kClay = rgb(0xD99A74);

// The shared body: a rounded pot standing on y = bottom, its rim at y = top.
void bodyPath(cairo_t* cr, double top, double bottom, double half) {
    // All widths are fractions of `half`, mirrored about the centre. With half = 46 the rim runs
    // from about x = 37 to 103, and a shorter body keeps its width.
    const double cx = W / 2, h = bottom - top;
    cairo_move_to(cr, cx - half * 0.62, bottom);
    cairo_curve_to(cr, cx - half * 1.12, bottom - h * 0.25, cx - half * 1.12, top + h * 0.35,
                   cx - half * 0.7, top + h * 0.08);
    cairo_line_to(cr, cx - half * 0.72, top);
    cairo_line_to(cr, cx + half * 0.72, top);
    cairo_line_to(cr, cx + half * 0.7, top + h * 0.08);
    cairo_curve_to(cr, cx + half * 1.12, top + h * 0.35, cx + half * 1.12, bottom - h * 0.25,
                   cx + half * 0.62, bottom);
    cairo_close_path(cr);
}

void fillStroke(cairo_t* cr, Color fill, double width = 7) {
    setColor(cr, fill);
    // Preserving the path lets the stroke follow the same outline; the stroke then clears it for
    // the next shape.
    cairo_fill_preserve(cr);
    setColor(cr, palette::charcoal);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

}  // namespace

std::string partIconName(int id) {
    // Listed in id order. Raising kPartCount needs a name here too, or the new entry would be a
    // null pointer.
    static const char* const names[kPartCount] = {"body_plain", "body_foot_ring", "body_rolled_lip",
                                                  "body_handles"};
    return id >= 0 && id < kPartCount ? names[id] : "";
}

Image makePartIcon(int id) {
    if (id < 0 || id >= kPartCount) return {};
    CairoPicture picture(kPartIconWidth, kPartIconHeight);
    cairo_t* cr = picture.cr();
    const double cx = W / 2;
    double top = 34, bottom = 140;
    const double half = 46;
    if (id == 1) bottom = 122;  // the body stands on its foot ring
    if (id == 3) {
        // Handles behind the body: loops from shoulder to belly, the accent.
        for (double side : {-1.0, 1.0}) {
            // Both ends lie under the body painted later. At its widest the loop reaches about 58
            // from the centre, 66.5 with the stroke, inside the 70 available.
            cairo_move_to(cr, cx + side * 34, top + 16);
            cairo_curve_to(cr, cx + side * 64, top + 12, cx + side * 64, top + 64, cx + side * 44,
                           top + 72);
            // The same path is stroked twice: 7 of terracotta over 17 of charcoal leaves a dark
            // rim of 5 on each side.
            setColor(cr, palette::charcoal);
            cairo_set_line_width(cr, 17);
            cairo_stroke_preserve(cr);
            setColor(cr, palette::terracotta);
            cairo_set_line_width(cr, 7);
            cairo_stroke(cr);
        }
    }
    bodyPath(cr, top, bottom, half);
    fillStroke(cr, kClay);
    if (id == 1) {
        // Starts 3 above the body's base to cover the seam: y runs from 119 to 137.
        roundedRectangle(cr, cx - 26, bottom - 3, 52, 18, 4);
        fillStroke(cr, palette::terracotta);
    }
    if (id == 2) {
        // A fat rolled rim sitting on the mouth.
        roundedRectangle(cr, cx - half * 0.72 - 10, top - 10, half * 1.44 + 20, 20, 10);
        fillStroke(cr, palette::terracotta);
    } else {
        // The mouth is a unit circle scaled to an ellipse 33 by 5 in radius. The path keeps its
        // shape after the restore, which stops the scale from reaching later drawing.
        cairo_save(cr);
        cairo_translate(cr, cx, top);
        cairo_scale(cr, half * 0.72, 5);
        cairo_arc(cr, 0, 0, 1, 0, kTau);
        cairo_restore(cr);
        setColor(cr, palette::charcoal);
        cairo_fill(cr);
    }
    // Throwing rings on the body.
    setColor(cr, shade(kClay, -0.18f), 0.8f);
    cairo_set_line_width(cr, 2);
    // The rings start at y = 68, 86 and 104, above even the raised base at 122, and share one
    // stroke.
    for (int i = 0; i < 3; ++i) {
        const double y = top + 34 + i * 18;
        cairo_move_to(cr, cx - half * 0.85, y);
        cairo_curve_to(cr, cx - half * 0.3, y + 4, cx + half * 0.3, y + 4, cx + half * 0.85, y);
    }
    cairo_stroke(cr);
    return picture.toImage();
}

}  // namespace clay::content
