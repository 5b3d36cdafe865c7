/*
 * Draws the interface icons as vector shapes in one fixed set of design coordinates, centred near
 * (72, 72), which makeIcon scales to the wanted pixel size. makeIcon chooses two ink colours,
 * hands them to draw in a Pen, and reads the result back as an Image on a transparent ground. The
 * Cairo context carries the current path from call to call: the path helpers only add to it, and a
 * stroke or a plain fill uses it up. A shape must therefore be painted before the next one is
 * begun, and later shapes cover earlier ones.
 */
#include "content/interface_icons.h"

#include <array>
#include <cmath>

#include "content/cairo_picture.h"
#include "content/palette.h"

namespace clay::content {
namespace {

constexpr double kTau = 6.283185307179586;
// In design units, so lines thicken with the icon: at twice the design size this stroke is 20
// pixels wide.
constexpr double kStroke = 10;

// Borrows the context and does not own it; the picture behind it must outlive the pen.
struct Pen {
    cairo_t* cr;
    Color line;
    Color accent;

    // Clears the path, so the next shape starts with no current point and is not joined to this
    // one by a stray line.
    void stroke(double width = kStroke) const {
        setColor(cr, line);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    // Paints whatever colour it is given and keeps the path, so that a stroke can outline the same
    // shape. Fill first, then stroke: the other way round the fill would cover the inner half of
    // the line.
    void fillAccent(Color c) const {
        setColor(cr, c);
        cairo_fill_preserve(cr);
    }
    void fillLine() const {
        setColor(cr, line);
        cairo_fill(cr);
    }
};

// A plain vase outline from the foot (y = bottom) to the lip (y = top).
void vasePath(cairo_t* cr, double cx, double top, double bottom, double belly) {
    // Everything hangs on belly and h, so the vase keeps its shape at any size. With cx 62, top
    // 36, bottom 124 and belly 40, the foot runs from 40 to 84, the lip from 42 to 82, and the
    // neck sits at y = 53.6.
    const double h = bottom - top;
    cairo_move_to(cr, cx - belly * 0.55, bottom);
    // The control points lie outside the outline. Halfway along, the side is (0.55 + 3 * 1.15 + 3
    // * 1.05 + 0.42) / 8 = 0.95 of belly from the centre, so belly is close to the true
    // half-width.
    cairo_curve_to(cr, cx - belly * 1.15, bottom - h * 0.3, cx - belly * 1.05, top + h * 0.45,
                   cx - belly * 0.42, top + h * 0.2);
    cairo_line_to(cr, cx - belly * 0.5, top);
    cairo_line_to(cr, cx + belly * 0.5, top);
    cairo_line_to(cr, cx + belly * 0.42, top + h * 0.2);
    cairo_curve_to(cr, cx + belly * 1.05, top + h * 0.45, cx + belly * 1.15, bottom - h * 0.3,
                   cx + belly * 0.55, bottom);
    cairo_close_path(cr);
}

// Only adds to the path; the caller strokes it. The angle is the way the arrow points, with 0 to
// the right and kTau / 4 down, since y grows downwards.
void arrowHead(cairo_t* cr, double x, double y, double angle, double size) {
    // Two strokes from the tip back along angle ± 40 degrees.
    for (double side : {-1.0, 1.0}) {
        // Half a turn added to the angle points back from the tip, and 0.7 radians either side
        // opens the head. For the Back icon, tip (26, 72) and size 36 put the ends near (53.5,
        // 48.8) and (53.5, 95.2).
        const double a = angle + kTau / 2 + side * 0.7;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * size, y + std::sin(a) * size);
    }
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, outer and inner by turns, starting straight up. With
        // centre (72, 76), outer 60 and inner 26, the first is (72, 16) and the second about
        // (87.3, 55).
        const double a = -kTau / 4 + i * kTau / 10;
        const double r = i % 2 ? inner : outer;
        i == 0 ? cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a))
               : cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// The coin is gold whichever ink is chosen. The rim's stroke clears the path before the inner ring
// begins, so no line links the two circles.
void coin(const Pen& p, double cx, double cy, double r) {
    cairo_arc(p.cr, cx, cy, r, 0, kTau);
    p.fillAccent(palette::gold);
    p.stroke(kStroke * 0.8);
    cairo_arc(p.cr, cx, cy, r * 0.55, 0, kTau);
    p.stroke(kStroke * 0.5);
}

// Keeps to the left half, x from 22 to 72, leaving the right free for the sound waves or the
// cross.
void speaker(const Pen& p) {
    cairo_move_to(p.cr, 22, 56);
    cairo_line_to(p.cr, 44, 56);
    cairo_line_to(p.cr, 72, 30);
    cairo_line_to(p.cr, 72, 114);
    cairo_line_to(p.cr, 44, 88);
    cairo_line_to(p.cr, 22, 88);
    cairo_close_path(p.cr);
    p.fillAccent(p.accent);
    p.stroke();
}

// Leaves out the lens, because the two camera icons differ there. It ends with a fill that clears
// the path, so a caller can begin its lens arc at once.
void cameraBody(const Pen& p) {
    roundedRectangle(p.cr, 16, 44, 112, 76, 16);
    p.stroke();
    // An open path whose ends rest on the body's top edge at y = 44, so that edge is not stroked
    // twice.
    cairo_move_to(p.cr, 48, 44);
    cairo_line_to(p.cr, 56, 28);
    cairo_line_to(p.cr, 88, 28);
    cairo_line_to(p.cr, 96, 44);
    p.stroke();
    cairo_arc(p.cr, 110, 58, 5, 0, kTau);
    setColor(p.cr, p.accent);
    cairo_fill(p.cr);
}

// Each case starts and ends with an empty path. There is no default, so a value outside the list
// draws nothing and the icon stays fully transparent.
void draw(IconKind kind, const Pen& p) {
    cairo_t* cr = p.cr;
    switch (kind) {
        case IconKind::NewPot:
            vasePath(cr, 62, 36, 124, 40);
            p.stroke();
            cairo_arc(cr, 108, 36, 22, 0, kTau);
            setColor(cr, p.accent);
            cairo_fill(cr);
            // The plus is two strokes 24 long crossing at (108, 36), the centre of the disc, and
            // so stays inside its radius of 22.
            cairo_move_to(cr, 108, 24);
            cairo_line_to(cr, 108, 48);
            cairo_move_to(cr, 96, 36);
            cairo_line_to(cr, 120, 36);
            p.stroke(8);
            break;
        case IconKind::Continue:
            cairo_move_to(cr, 48, 30);
            cairo_line_to(cr, 114, 72);
            cairo_line_to(cr, 48, 114);
            cairo_close_path(cr);
            p.fillAccent(p.accent);
            p.stroke();
            break;
        case IconKind::Library:
            // Three pots on a shelf.
            vasePath(cr, 36, 50, 104, 22);
            p.stroke(8);
            cairo_move_to(cr, 60, 104);
            cairo_curve_to(cr, 58, 70, 86, 62, 92, 62);
            cairo_curve_to(cr, 98, 62, 126, 70, 124, 104);
            cairo_close_path(cr);
            p.fillAccent(p.accent);
            p.stroke(8);
            cairo_move_to(cr, 14, 118);
            cairo_line_to(cr, 130, 118);
            p.stroke();
            break;
        case IconKind::Settings: {
            const int teeth = 8;
            // Sixteen arcs of 22.5 degrees, by turns at radius 54 and 40. Cairo links each arc to
            // the end of the last with a straight line, and those links are the sides of the
            // teeth.
            for (int i = 0; i < teeth * 2; ++i) {
                const double a0 = kTau * i / (teeth * 2), a1 = kTau * (i + 1) / (teeth * 2);
                const double r = i % 2 ? 40 : 54;
                cairo_arc(cr, 72, 72, r, a0, a1);
            }
            cairo_close_path(cr);
            p.stroke();
            cairo_arc(cr, 72, 72, 16, 0, kTau);
            p.fillAccent(p.accent);
            p.stroke();
            break;
        }
        case IconKind::Quit:
            // Runs clockwise from 0.7 radians past the top to 0.7 short of it, leaving a gap of
            // about 80 degrees for the upright bar.
            cairo_arc(cr, 72, 78, 44, -kTau / 4 + 0.7, kTau * 0.75 - 0.7);
            p.stroke();
            cairo_move_to(cr, 72, 20);
            cairo_line_to(cr, 72, 74);
            p.stroke();
            break;
        case IconKind::Coin:
            coin(p, 72, 72, 52);
            break;
        case IconKind::Coins:
            // Built from the bottom up, with centres at y = 112, 92 and 72, so each coin covers
            // part of the one beneath.
            for (int i = 0; i < 3; ++i) {
                cairo_save(cr);
                cairo_translate(cr, 54, 112 - i * 20);
                // Squashes the circle into an ellipse 38 by about 16. The path keeps its shape
                // after the restore, and stroking at normal scale keeps the line evenly thick.
                cairo_scale(cr, 1, 0.42);
                cairo_arc(cr, 0, 0, 38, 0, kTau);
                cairo_restore(cr);
                p.fillAccent(palette::gold);
                p.stroke(8);
            }
            coin(p, 102, 58, 30);
            break;
        case IconKind::Container:
            // A jar with its lid, coins inside.
            cairo_move_to(cr, 40, 46);
            cairo_curve_to(cr, 18, 60, 18, 124, 40, 128);
            cairo_line_to(cr, 104, 128);
            cairo_curve_to(cr, 126, 124, 126, 60, 104, 46);
            cairo_close_path(cr);
            p.stroke();
            roundedRectangle(cr, 38, 20, 68, 20, 8);
            p.fillAccent(p.accent);
            p.stroke();
            // The coins come after the jar, two side by side and one above between them.
            for (const auto& c : {std::array<double, 2>{54, 108}, {88, 108}, {71, 84}}) {
                cairo_arc(cr, c[0], c[1], 14, 0, kTau);
                p.fillAccent(palette::gold);
                p.stroke(6);
            }
            break;
        case IconKind::Fire:
            cairo_move_to(cr, 72, 14);
            cairo_curve_to(cr, 90, 42, 118, 60, 114, 92);
            cairo_curve_to(cr, 110, 120, 90, 130, 72, 130);
            cairo_curve_to(cr, 50, 130, 28, 118, 28, 92);
            cairo_curve_to(cr, 28, 72, 44, 62, 48, 46);
            cairo_curve_to(cr, 58, 58, 58, 68, 60, 72);
            cairo_curve_to(cr, 70, 52, 70, 30, 72, 14);
            cairo_close_path(cr);
            p.fillAccent(p.accent);
            p.stroke();
            // The inner flame is painted over the finished outer one, so its fill must come
            // second.
            cairo_move_to(cr, 72, 82);
            cairo_curve_to(cr, 84, 96, 90, 104, 86, 114);
            cairo_curve_to(cr, 82, 122, 62, 122, 58, 114);
            cairo_curve_to(cr, 54, 104, 64, 96, 72, 82);
            cairo_close_path(cr);
            p.fillAccent(palette::gold);
            p.stroke(7);
            break;
        case IconKind::Reset:
            // Leaves a gap of 0.6 radians at the top of the ring, 0.35 after the topmost point and
            // 0.25 before it.
            cairo_arc(cr, 72, 76, 44, -kTau / 4 + 0.35, kTau * 0.75 - 0.25);
            p.stroke();
            arrowHead(cr, 56, 34, 0.25, 22);
            p.stroke();
            break;
        case IconKind::Back:
            cairo_move_to(cr, 120, 72);
            cairo_line_to(cr, 28, 72);
            arrowHead(cr, 26, 72, kTau / 2, 36);
            p.stroke();
            break;
        case IconKind::Undo:
            cairo_move_to(cr, 30, 56);
            cairo_line_to(cr, 88, 56);
            // A half circle from (88, 56), where the line above ends, to (88, 112), where the line
            // below begins, so the three form one unbroken hook.
            cairo_arc(cr, 88, 84, 28, -kTau / 4, kTau / 4);
            cairo_line_to(cr, 52, 112);
            p.stroke();
            arrowHead(cr, 28, 56, kTau / 2, 26);
            p.stroke();
            break;
        case IconKind::Eraser:
            // Fill and stroke may stay inside the rotation here, since turning does not change the
            // line's thickness as an uneven scale would.
            cairo_save(cr);
            cairo_translate(cr, 72, 70);
            cairo_rotate(cr, -kTau / 8);
            roundedRectangle(cr, -50, -22, 100, 44, 10);
            p.stroke();
            // Shares its left edge, height and corner radius with the full outline, so the
            // coloured tip lies exactly over that end.
            roundedRectangle(cr, -50, -22, 40, 44, 10);
            p.fillAccent(p.accent);
            p.stroke();
            cairo_restore(cr);
            cairo_move_to(cr, 56, 124);
            cairo_line_to(cr, 128, 124);
            p.stroke();
            break;
        case IconKind::Camera:
            cameraBody(p);
            cairo_arc(cr, 72, 82, 22, 0, kTau);
            p.fillAccent(p.accent);
            p.stroke();
            break;
        case IconKind::Save:
            cairo_move_to(cr, 72, 18);
            cairo_line_to(cr, 72, 86);
            // The tip is at y = 88, just below the shaft's end at 86; the two are stroked together
            // at one width.
            arrowHead(cr, 72, 88, kTau / 4, 30);
            p.stroke();
            cairo_move_to(cr, 20, 92);
            cairo_line_to(cr, 20, 124);
            cairo_line_to(cr, 124, 124);
            cairo_line_to(cr, 124, 92);
            p.stroke();
            break;
        case IconKind::Sell:
            // A price tag.
            cairo_move_to(cr, 20, 30);
            cairo_line_to(cr, 70, 22);
            cairo_line_to(cr, 124, 76);
            cairo_line_to(cr, 76, 124);
            cairo_line_to(cr, 22, 70);
            cairo_close_path(cr);
            p.fillAccent(p.accent);
            p.stroke();
            // The hole is stroked without a fill, so the tag's colour shows inside it.
            cairo_arc(cr, 48, 48, 9, 0, kTau);
            p.stroke(8);
            break;
        case IconKind::RetakePhoto:
            cameraBody(p);
            // Stops 0.4 radians short of a full circle. The gap lies just right of the top, where
            // the arrowhead has its tip at (82, 61).
            cairo_arc(cr, 72, 82, 22, -kTau / 4 + 0.6, kTau * 0.75 + 0.2);
            p.stroke(8);
            arrowHead(cr, 82, 61, 0.35, 14);
            p.stroke(8);
            break;
        // Both star cases use the same numbers, so swapping one for the other changes the fill and
        // not the outline.
        case IconKind::StarEmpty:
            starPath(cr, 72, 76, 60, 26);
            p.stroke();
            break;
        case IconKind::StarFull:
            starPath(cr, 72, 76, 60, 26);
            p.fillAccent(palette::gold);
            p.stroke();
            break;
        case IconKind::Close:
            cairo_move_to(cr, 34, 34);
            cairo_line_to(cr, 110, 110);
            cairo_move_to(cr, 110, 34);
            cairo_line_to(cr, 34, 110);
            p.stroke();
            break;
        case IconKind::SoundOn:
            speaker(p);
            // The waves share the centre (76, 72) and open 0.8 radians, about 46 degrees, above
            // and below the horizontal. Each is stroked on its own, or a line would join the first
            // to the second.
            cairo_arc(cr, 76, 72, 24, -0.8, 0.8);
            p.stroke();
            cairo_arc(cr, 76, 72, 46, -0.8, 0.8);
            p.stroke();
            break;
        case IconKind::SoundOff:
            speaker(p);
            cairo_move_to(cr, 94, 54);
            cairo_line_to(cr, 126, 90);
            cairo_move_to(cr, 126, 54);
            cairo_line_to(cr, 94, 90);
            p.stroke();
            break;
        case IconKind::Language:
            cairo_arc(cr, 72, 72, 54, 0, kTau);
            p.stroke();
            cairo_save(cr);
            cairo_translate(cr, 72, 72);
            // Narrows the circle to a meridian 24.3 units either side of the centre; the restore
            // comes before the stroke to keep the line even.
            cairo_scale(cr, 0.45, 1);
            cairo_arc(cr, 0, 0, 54, 0, kTau);
            cairo_restore(cr);
            p.stroke(8);
            cairo_move_to(cr, 18, 72);
            cairo_line_to(cr, 126, 72);
            // The globe is about 46 units wide either side at these heights, so lines reaching 44
            // stop just inside its rim.
            cairo_move_to(cr, 28, 44);
            cairo_line_to(cr, 116, 44);
            cairo_move_to(cr, 28, 100);
            cairo_line_to(cr, 116, 100);
            p.stroke(8);
            break;
        case IconKind::Parts:
            // A body with two handles: the handles are the accent.
            cairo_move_to(cr, 44, 36);
            cairo_curve_to(cr, 14, 40, 14, 84, 40, 92);
            cairo_move_to(cr, 100, 36);
            cairo_curve_to(cr, 130, 40, 130, 84, 104, 92);
            // The colour is set by hand because the pen's stroke would use the line colour. The
            // handles come first so that the vase is drawn over the ends that touch it.
            setColor(cr, p.accent);
            cairo_set_line_width(cr, kStroke);
            cairo_stroke(cr);
            vasePath(cr, 72, 26, 126, 44);
            p.stroke();
            break;
        case IconKind::Shapes:
            vasePath(cr, 44, 30, 122, 28);
            p.stroke(8);
            cairo_move_to(cr, 76, 84);
            cairo_line_to(cr, 134, 84);
            cairo_curve_to(cr, 132, 112, 118, 122, 105, 122);
            cairo_curve_to(cr, 92, 122, 78, 112, 76, 84);
            cairo_close_path(cr);
            p.fillAccent(p.accent);
            p.stroke(8);
            break;
        case IconKind::Colors: {
            // A painter's palette with four glaze dots.
            cairo_move_to(cr, 72, 18);
            cairo_curve_to(cr, 122, 18, 136, 56, 128, 80);
            cairo_curve_to(cr, 122, 98, 98, 86, 94, 104);
            cairo_curve_to(cr, 90, 122, 84, 128, 66, 126);
            cairo_curve_to(cr, 30, 122, 12, 96, 14, 68);
            cairo_curve_to(cr, 16, 40, 40, 18, 72, 18);
            cairo_close_path(cr);
            p.stroke();
            // Matched by index with the positions below, so both lists and the loop's count of 4
            // must change together.
            const Color dots[] = {palette::terracotta, palette::gold, palette::sage, rgb(0x2E4C94)};
            const double at[][2] = {{44, 56}, {72, 42}, {100, 52}, {42, 90}};
            for (int i = 0; i < 4; ++i) {
                cairo_arc(cr, at[i][0], at[i][1], 10, 0, kTau);
                p.fillAccent(dots[i]);
                p.stroke(5);
            }
            break;
        }
        case IconKind::Patterns:
            // A vase with a zigzag band painted round its belly.
            cairo_save(cr);
            vasePath(cr, 72, 22, 126, 46);
            // Clipping uses up the path, which is why the vase is built again for its outline. The
            // band is drawn wider than the vase, from x = 10 to 136, and the clip trims it to the
            // sides.
            cairo_clip(cr);
            cairo_move_to(cr, 10, 96);
            // Points step 16 units from x = 18 to 130, peaks at y = 72 for even i and dips at 96
            // for odd i.
            for (int i = 0; i < 8; ++i) cairo_line_to(cr, 18 + i * 16, i % 2 ? 96 : 72);
            cairo_line_to(cr, 136, 96);
            cairo_line_to(cr, 136, 106);
            cairo_line_to(cr, 10, 106);
            cairo_close_path(cr);
            setColor(cr, p.accent);
            cairo_fill(cr);
            cairo_restore(cr);
            // Drawn after the restore has lifted the clip, which would otherwise cut away the
            // outer half of the line.
            vasePath(cr, 72, 22, 126, 46);
            p.stroke();
            break;
        case IconKind::Backgrounds:
            roundedRectangle(cr, 16, 28, 112, 88, 12);
            p.stroke();
            cairo_move_to(cr, 24, 108);
            cairo_line_to(cr, 58, 68);
            cairo_line_to(cr, 80, 90);
            cairo_line_to(cr, 94, 76);
            cairo_line_to(cr, 120, 108);
            cairo_close_path(cr);
            p.fillAccent(p.accent);
            p.stroke(8);
            cairo_arc(cr, 98, 50, 9, 0, kTau);
            p.fillAccent(palette::gold);
            p.stroke(6);
            break;
        case IconKind::Hand: {
            // A raised open hand, palm towards us: four fingers a little apart, a thumb
            // reaching out to the side, a cuff.
            const double fingers[][2] = {{45, 36}, {65, 22}, {85, 26}, {104, 42}};
            setColor(cr, p.line);
            for (const auto& f : fingers) {
                // Each finger runs from its own top down to y = 90, past the palm's upper edge at
                // 76, so the solid shapes overlap without a seam. A radius of 9 on a width of 18
                // makes the ends round.
                roundedRectangle(cr, f[0] - 9, f[1], 18, 90 - f[1], 9);
                cairo_fill(cr);
            }
            cairo_move_to(cr, 36, 76);
            cairo_line_to(cr, 113, 76);
            cairo_curve_to(cr, 114, 100, 108, 116, 96, 124);
            cairo_line_to(cr, 50, 124);
            cairo_curve_to(cr, 40, 116, 36, 104, 36, 90);
            cairo_close_path(cr);
            cairo_fill(cr);
            cairo_save(cr);
            cairo_translate(cr, 42, 104);
            // Leans the thumb about 49 degrees to the left, turning about a point near its base.
            // That base lies within the palm, so the two merge.
            cairo_rotate(cr, -0.85);
            roundedRectangle(cr, -10, -50, 20, 56, 10);
            cairo_restore(cr);
            cairo_fill(cr);
            roundedRectangle(cr, 48, 122, 50, 16, 6);
            setColor(cr, p.accent);
            cairo_fill(cr);
            break;
        }
        case IconKind::Lock:
            // Angles from half a turn to a full turn are the upper half of the circle, because y
            // points down. The arc ends at (98, 58), and the line carries on down the right leg.
            cairo_arc(cr, 72, 58, 26, kTau / 2, kTau);
            cairo_line_to(cr, 98, 70);
            cairo_move_to(cr, 46, 70);
            cairo_line_to(cr, 46, 58);
            p.stroke();
            // Comes after the shackle, whose legs reach y = 70, so the filled body starting at 66
            // hides their ends.
            roundedRectangle(cr, 28, 66, 88, 62, 12);
            p.fillAccent(p.accent);
            p.stroke();
            break;
        case IconKind::Check:
            cairo_move_to(cr, 26, 76);
            cairo_line_to(cr, 58, 108);
            cairo_line_to(cr, 120, 40);
            p.stroke(kStroke * 1.2);
            break;
    }
}

}  // namespace

std::string_view iconName(IconKind kind) {
    // Indexed by the enumerator's number, so the names must stand in the order of IconKind; a kind
    // inserted in the middle needs its name at the same place.
    static constexpr std::string_view names[kIconKindCount] = {
        "new_pot",   "continue",  "library",  "settings",    "quit",         "coin",
        "coins",     "container", "fire",     "reset",       "back",         "undo",
        "eraser",    "camera",    "save",     "sell",        "retake_photo", "star_empty",
        "star_full", "close",     "sound_on", "sound_off",   "language",     "parts",
        "shapes",    "colors",    "patterns", "backgrounds", "hand",         "lock",
        "check"};
    const int i = static_cast<int>(kind);
    // The range is checked because a cast can give an enum any number; such a value is named
    // "unknown".
    return i >= 0 && i < kIconKindCount ? names[i] : std::string_view("unknown");
}

Image makeIcon(IconKind kind, int sizePx, IconInk ink) {
    CairoPicture picture(sizePx, sizePx);
    cairo_t* cr = picture.cr();
    // Must come before any drawing, since Cairo transforms points as they are added to a path.
    // From here on draw works in design units whatever sizePx is.
    cairo_scale(cr, static_cast<double>(sizePx) / kIconPixels,
                static_cast<double>(sizePx) / kIconPixels);
    // Dark lines with a terracotta accent for OnCream, cream lines with a gold accent for any
    // other ink. Shapes filled with a fixed palette colour look the same in both.
    const Pen pen{cr, ink == IconInk::OnCream ? palette::charcoal : palette::creamRaised,
                  ink == IconInk::OnCream ? palette::terracotta : palette::gold};
    draw(kind, pen);
    return picture.toImage();
}

std::unique_ptr<Texture> makeIconTexture(IconKind kind, int sizePx, IconInk ink) {
    // The name is copied into a string because iconName returns only a view. The wrap mode is left
    // at its default, Clamp.
    return toTexture(makeIcon(kind, sizePx, ink), std::string(iconName(kind)));
}

}  // namespace clay::content
