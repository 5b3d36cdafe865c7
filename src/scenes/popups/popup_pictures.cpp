/*
 * Draws the pop-ups' pictures once, when the component is constructed, and afterwards only hands
 * out sprites that describe them. Most pictures are painted with Cairo on a Canvas2D, which then
 * turns its premultiplied, top-down pixels into a texture; the shadow is computed straight into a
 * pixel array instead. The textures belong to the PopUpPictures component, and the getters wrap
 * them as whole or nine-sliced sprites. Sizes in the drawing code are pixels, two to each
 * interface unit, so radii, borders and reaches here are double those in the header.
 */
#include "scenes/popups/popup_pictures.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace clay::scenes {
namespace {

constexpr double kPi = std::numbers::pi;
// The look's colours.
constexpr Color kCream{0xF6 / 255.0f, 0xEE / 255.0f, 0xE3 / 255.0f, 1};
constexpr Color kCharcoal{0x2B / 255.0f, 0x2D / 255.0f, 0x33 / 255.0f, 1};
// Gold has no counterpart in the look namespace of popup_widgets.h; the other four repeat values
// from there, so a palette change has to be made in both places.
constexpr Color kGold{0xE8 / 255.0f, 0xB9 / 255.0f, 0x3C / 255.0f, 1};
constexpr Color kMuted{0x6E / 255.0f, 0x66 / 255.0f, 0x5E / 255.0f, 1};
constexpr Color kSand{0xE7 / 255.0f, 0xD5 / 255.0f, 0xBF / 255.0f, 1};

// A Cairo surface whose pixels become a texture (rows bottom to top, straight alpha).
class Canvas2D {
public:
    // The surface must stay declared before the context, because members are initialised in
    // declaration order and the context is created from the surface. A new image surface starts
    // fully transparent, so whatever is not painted stays clear.
    Canvas2D(int width, int height)
        : width_(width),
          height_(height),
          surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
          cr_(cairo_create(surface_)) {
        // Round caps and joins apply to every later stroke on this canvas: they soften the star's
        // points and the ends of the cross.
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    }
    ~Canvas2D() {
        // The context holds its own reference to the surface, so the pixels are released only once
        // both calls have run.
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    // A copy would destroy the same two Cairo handles a second time.
    Canvas2D(const Canvas2D&) = delete;
    Canvas2D& operator=(const Canvas2D&) = delete;
    cairo_t* cr() const { return cr_; }

    std::unique_ptr<Texture> texture(const std::string& name) const {
        // Cairo may still have drawing pending; the pixels may be read directly only after a
        // flush.
        cairo_surface_flush(surface_);
        const unsigned char* data = cairo_image_surface_get_data(surface_);
        // The stride counts bytes, so rows are stepped on the byte pointer before the cast to
        // 32-bit pixels.
        const int stride = cairo_image_surface_get_stride(surface_);
        std::vector<Color32> pixels(static_cast<size_t>(width_) * height_);
        for (int y = 0; y < height_; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
            for (int x = 0; x < width_; ++x) {
                const std::uint32_t p = row[x];  // premultiplied ARGB in native order
                const int a = static_cast<int>(p >> 24);
                // Undoes the premultiplication, rounding to nearest: with a = 128 and c = 64, (64
                // * 255 + 64) / 128 gives 128. A fully transparent pixel yields 0 instead of
                // dividing by zero.
                auto straight = [a](std::uint32_t c) {
                    return static_cast<std::uint8_t>(a ? std::min(255u, (c * 255 + a / 2) / a) : 0);
                };
                // Cairo's first row is the top one and the texture's is the bottom one, so row 0
                // lands in row height - 1.
                pixels[static_cast<size_t>(height_ - 1 - y) * width_ + x] = {
                    straight((p >> 16) & 0xFF), straight((p >> 8) & 0xFF), straight(p & 0xFF),
                    static_cast<std::uint8_t>(a)};
            }
        }
        auto t = std::make_unique<Texture>(width_, height_);
        t->name = name;
        t->setPixels(pixels);
        t->apply();
        return t;
    }

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

void setColor(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// Adds four quarter circles, clockwise from the top right; Cairo draws the straight sides itself
// by joining each arc to the last point. The new sub-path keeps a line from being drawn from an
// earlier point. The radius must not exceed half the shorter side, or the arcs overlap.
void roundedRectangle(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// A rounded face in one colour, size x size pixels, radius r pixels.
std::unique_ptr<Texture> face(int size, double r, Color fill, const char* name,
                              Color border = Color::clear(), double borderWidth = 0) {
    Canvas2D c(size, size);
    // A stroke is centred on its path, so the path is inset by half the border: for 192 pixels and
    // a border of 6 it runs from 3 to 189, and the stroke covers 0 to 6 at the left edge. Without
    // a border the shape fills the picture.
    roundedRectangle(c.cr(), borderWidth / 2, borderWidth / 2, size - borderWidth,
                     size - borderWidth, r);
    setColor(c.cr(), fill);
    if (borderWidth > 0) {
        cairo_fill_preserve(c.cr());
        setColor(c.cr(), border);
        cairo_set_line_width(c.cr(), borderWidth);
        cairo_stroke(c.cr());
    } else {
        cairo_fill(c.cr());
    }
    return c.texture(name);
}

// The signed distance from a point to a rounded rectangle (negative inside).
double roundedDistance(double px, double py, double x0, double y0, double x1, double y1, double r) {
    // Clamps the point to the rectangle spanned by the corner centres, then measures from there.
    // The rectangle must be at least 2 * r each way, since std::clamp needs ordered bounds. Within
    // the inner rectangle the result stays at -r.
    const double cx = std::clamp(px, x0 + r, x1 - r);
    const double cy = std::clamp(py, y0 + r, y1 - r);
    return std::hypot(px - cx, py - cy) - r;
}

// The panel's shadow: a rounded rectangle blurred by a Gaussian of `blur` pixels (half its
// reach), charcoal at 25 %. Worked out per pixel, so there is no blur pass to approximate it.
std::unique_ptr<Texture> shadowTexture(int size, double reach, double radius) {
    auto t = std::make_unique<Texture>(size, size);
    t->name = "popup-shadow";
    std::vector<Color32> pixels(static_cast<size_t>(size) * size);
    const double sigma = reach / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double d =
                roundedDistance(x + 0.5, y + 0.5, reach, reach, size - reach, size - reach, radius);
            // The Gaussian's falloff across a straight edge: k is 0.5 on the outline, about 0.999
            // at 72 pixels inside (three sigma of 24) and about 0.02 at the 48 pixel reach, so the
            // shadow has almost faded out where the picture ends.
            const double k = 0.5 * std::erfc(d / (sigma * std::numbers::sqrt2));
            pixels[static_cast<size_t>(y) * size + x] =
                Color{kCharcoal.r, kCharcoal.g, kCharcoal.b, static_cast<float>(0.25 * k)}.to32();
        }
    t->setPixels(pixels);
    t->apply();
    return t;
}

// Ten points 36 degrees apart, alternating between the outer and inner radius. The first is an
// outer tip at -90 degrees, which is straight up because y grows downwards.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
    for (int i = 0; i < 10; ++i) {
        const double angle = -kPi / 2 + i * kPi / 5;
        const double r = i % 2 ? inner : outer;
        const double x = cx + r * std::cos(angle), y = cy + r * std::sin(angle);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// 132 x 132 units drawn at 264 pixels; strokes 10 units wide.
constexpr int kIcon = 264;
constexpr double kStroke = 20;

std::unique_ptr<Texture> star(bool lit) {
    Canvas2D c(kIcon, kIcon);
    // A star's lower tips reach less far from its centre than its top one, so the centre is moved
    // down by 8: the points then span about 28 to 231 of 264 pixels. Both variants share this path
    // and stroke, so one can replace the other without a jump.
    starPath(c.cr(), kIcon / 2.0, kIcon / 2.0 + 8, 112, 48);
    if (lit) {
        setColor(c.cr(), kGold);
        cairo_fill_preserve(c.cr());
        setColor(c.cr(), Color{0.78f, 0.56f, 0.13f, 1});
    } else {
        setColor(c.cr(), Color{1, 0.98f, 0.94f, 1});
        cairo_fill_preserve(c.cr());
        setColor(c.cr(), kMuted);
    }
    cairo_set_line_width(c.cr(), kStroke);
    cairo_stroke(c.cr());
    return c.texture(lit ? "star-lit" : "star");
}

std::unique_ptr<Texture> closeIcon() {
    Canvas2D c(kIcon, kIcon);
    setColor(c.cr(), kCharcoal);
    cairo_set_line_width(c.cr(), kStroke);
    const double a = kIcon * 0.34, b = kIcon * 0.66;
    cairo_move_to(c.cr(), a, a);
    cairo_line_to(c.cr(), b, b);
    cairo_move_to(c.cr(), b, a);
    cairo_line_to(c.cr(), a, b);
    cairo_stroke(c.cr());
    return c.texture("icon-close");
}

// A globe: a circle, its equator and two meridians, cream for terracotta buttons.
std::unique_ptr<Texture> languageIcon() {
    Canvas2D c(kIcon, kIcon);
    cairo_t* cr = c.cr();
    setColor(cr, kCream);
    cairo_set_line_width(cr, kStroke);
    const double m = kIcon / 2.0, r = kIcon * 0.3;
    cairo_arc(cr, m, m, r, 0, 2 * kPi);
    cairo_stroke(cr);
    cairo_move_to(cr, m - r, m);
    cairo_line_to(cr, m + r, m);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, m, m);
    cairo_scale(cr, 0.45, 1.0);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    // The path survives the restore but the scale does not: the circle becomes an ellipse about 36
    // pixels in half-width, while the pen keeps an even width. Stroking before the restore would
    // thin the line at the sides.
    cairo_restore(cr);
    cairo_stroke(cr);
    return c.texture("icon-language");
}

// Three dots: the fold-out's opener.
std::unique_ptr<Texture> moreIcon() {
    Canvas2D c(kIcon, kIcon);
    setColor(c.cr(), kCream);
    for (int i = -1; i <= 1; ++i) {
        // The centres lie at 68, 132 and 196. Each fill clears the path, so the dots are not
        // joined.
        cairo_arc(c.cr(), kIcon / 2.0 + i * 64, kIcon / 2.0, 17, 0, 2 * kPi);
        cairo_fill(c.cr());
    }
    return c.texture("icon-more");
}

// A star outline, cream for terracotta buttons: the fold-out's way to the rate-us pop-up.
std::unique_ptr<Texture> rateIcon() {
    Canvas2D c(kIcon, kIcon);
    // The rating star's proportions at three quarters of its size (84 / 36 equals 112 / 48), with
    // the shift reduced from 8 to 6. It is not filled, so the button's face shows through.
    starPath(c.cr(), kIcon / 2.0, kIcon / 2.0 + 6, 84, 36);
    setColor(c.cr(), kCream);
    cairo_set_line_width(c.cr(), kStroke);
    cairo_stroke(c.cr());
    return c.texture("icon-rate");
}

std::unique_ptr<Texture> coinIcon() {
    Canvas2D c(kIcon, kIcon);
    cairo_t* cr = c.cr();
    const double m = kIcon / 2.0;
    cairo_arc(cr, m, m, 100, 0, 2 * kPi);
    setColor(cr, kGold);
    cairo_fill_preserve(cr);
    setColor(cr, Color{0.78f, 0.56f, 0.13f, 1});
    cairo_set_line_width(cr, kStroke);
    cairo_stroke(cr);
    // The rim's stroke has emptied the path, so this inner ring starts afresh; it keeps the rim's
    // darker gold.
    cairo_arc(cr, m, m, 62, 0, 2 * kPi);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    return c.texture("icon-coin");
}

// The border must cover the rounded corner, so that only straight edges and the plain middle are
// stretched, and twice the border must stay below the picture's size.
Sprite sliced(Texture& texture, float border) {
    Sprite s = Sprite::whole(texture, PopUpPictures::kPixelsPerUnit);
    s.border = Vec4(border);
    return s;
}

}  // namespace

// The icon functions are named in full because the getters of the same name would hide them inside
// the class. The shadow's 48 pixels must stay twice kShadowReach, and its radius of 72 equal to
// the panel's, for the two to line up. The button face is white so that a tint gives its exact
// colour.
PopUpPictures::PopUpPictures()
    : panel_(face(256, 72, kCream, "popup-panel")),
      shadow_(shadowTexture(352, 48, 72)),
      button_(face(192, 56, Color::white(), "popup-button")),
      field_(face(192, 56, Color{1, 0.99f, 0.97f, 1}, "popup-field", kSand, 6)),
      starOutline_(star(false)),
      starLit_(star(true)),
      close_(::clay::scenes::closeIcon()),
      language_(::clay::scenes::languageIcon()),
      more_(::clay::scenes::moreIcon()),
      rate_(::clay::scenes::rateIcon()),
      coin_(::clay::scenes::coinIcon()) {}

Sprite PopUpPictures::whole(Texture& texture) {
    return Sprite::whole(texture, kPixelsPerUnit);
}

Sprite PopUpPictures::panel() const {
    return sliced(*panel_, 80);
}
// The blur no longer varies along an edge beyond 48 + 72 = 120 pixels from the corner, so a border
// of 160 leaves 32 uniform pixels to stretch.
Sprite PopUpPictures::shadow() const {
    return sliced(*shadow_, 160);
}
Sprite PopUpPictures::button() const {
    return sliced(*button_, 64);
}
Sprite PopUpPictures::field() const {
    return sliced(*field_, 64);
}

}  // namespace clay::scenes
