/*
 * Draws the seven pictures of the tinted set at twice their shown size and returns them as
 * sprites. drawTintedSet is the way in: it calls a drawing function for each picture, gives the
 * texture to the caller's list and sets the slice border. Faces, stars and the cross are Cairo
 * paths on a Canvas2D, which converts its pixels into a texture at the end; the shadow is worked
 * out directly from a distance formula. The panel and its shadow share measures that must change
 * together.
 */
#include "scenes/kit/tinted_drawings.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "content/palette.h"

namespace clay::scenes::kit {
namespace {

namespace palette = content::palette;

constexpr double kPi = std::numbers::pi;

// A Cairo surface whose pixels become a texture (rows bottom to top, straight alpha).
class Canvas2D {
public:
    // Round caps and joins are set once here, so the cross gets round ends and the stars soft
    // points without asking for them.
    Canvas2D(int width, int height)
        : width_(width),
          height_(height),
          surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
          cr_(cairo_create(surface_)) {
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    }
    ~Canvas2D() {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    // Copying is ruled out because two canvases would then destroy the same surface and context.
    Canvas2D(const Canvas2D&) = delete;
    Canvas2D& operator=(const Canvas2D&) = delete;
    cairo_t* cr() const { return cr_; }

    std::unique_ptr<Texture> texture(const std::string& name) const {
        // Cairo may still hold drawing back, so the surface is flushed before its memory is read.
        cairo_surface_flush(surface_);
        const unsigned char* data = cairo_image_surface_get_data(surface_);
        const int stride = cairo_image_surface_get_stride(surface_);
        std::vector<Color32> pixels(static_cast<size_t>(width_) * height_);
        for (int y = 0; y < height_; ++y) {
            // Rows are stepped by the stride in bytes, since Cairo may pad them beyond the width.
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
            for (int x = 0; x < width_; ++x) {
                const std::uint32_t p = row[x];  // premultiplied ARGB in native order
                const int a = static_cast<int>(p >> 24);
                // Cairo stores colour already multiplied by alpha, so this divides it out, adding
                // a / 2 to round to nearest. For alpha 128 and a stored 64, (16320 + 64) / 128
                // gives 128. A clear pixel yields 0 and so avoids a division by zero.
                auto straight = [a](std::uint32_t c) {
                    return static_cast<std::uint8_t>(a ? std::min(255u, (c * 255 + a / 2) / a) : 0);
                };
                // Cairo's first row is the top one and the texture's is the bottom one, so row 0
                // goes to height_ - 1.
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
    // Members are initialised in the order they are declared, and the context is created from the
    // surface, so surface_ must stay ahead of cr_.
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

void setColor(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void roundedRectangle(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Starting a new sub-path keeps Cairo from drawing a line from an earlier point to the first
    // arc. The arcs then run clockwise from the top right corner, and Cairo joins each to the next
    // with a straight side. The radius should be at most half the shorter side.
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
    // The path moves in by half the border so the stroke stays on the canvas. The field, 192 with
    // a border of 6, has its path at 3 and its rim from 0 to 6; without a border the face fills
    // the canvas to its edges.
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
    // Clamping finds the nearest point of the inner rectangle that joins the corner centres; the
    // edge lies r away from it. Inside that inner rectangle the result stays at -r however deep
    // the point is. The box must be at least 2r in both directions, or the clamp limits would
    // cross.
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
            // Adding 0.5 measures from the pixel's centre. With size 352 and reach 48 the box runs
            // from 48 to 304, the panel's 256 pixels, with the panel's radius of 72.
            const double d =
                roundedDistance(x + 0.5, y + 0.5, reach, reach, size - reach, size - reach, radius);
            // Turns distance into coverage along a Gaussian edge. On the outline d is 0, so k is
            // 0.5 and the alpha 0.125; deep inside, d is -72, three sigmas of 24, and k is almost
            // 1. Halfway along a side of the canvas d is 47.5 and k about 0.02, so the shadow has
            // nearly faded out where the picture ends.
            const double k = 0.5 * std::erfc(d / (sigma * std::numbers::sqrt2));
            Color ink = palette::charcoal;
            ink.a = static_cast<float>(0.25 * k);
            // Rows are written without a flip, as the shadow is the same upside down.
            pixels[static_cast<size_t>(y) * size + x] = ink.to32();
        }
    t->setPixels(pixels);
    t->apply();
    return t;
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
    for (int i = 0; i < 10; ++i) {
        // Starts at the top, since y grows downwards, and turns 36 degrees a step. Even steps land
        // on the points and odd ones on the notches.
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
    // The star is moved down 8 because its top point reaches further from the centre than its
    // lower points. With the stroke, this leaves about 18 pixels clear above and 23 below, instead
    // of 10 and 31. Both states use this path, so lighting a star does not shift it.
    starPath(c.cr(), kIcon / 2.0, kIcon / 2.0 + 8, 112, 48);
    if (lit) {
        setColor(c.cr(), palette::gold);
        cairo_fill_preserve(c.cr());
        setColor(c.cr(), Color{0.78f, 0.56f, 0.13f, 1});
    } else {
        setColor(c.cr(), Color{1, 0.98f, 0.94f, 1});
        cairo_fill_preserve(c.cr());
        setColor(c.cr(), palette::mutedText);
    }
    cairo_set_line_width(c.cr(), kStroke);
    cairo_stroke(c.cr());
    return c.texture(lit ? "star-lit" : "star");
}

std::unique_ptr<Texture> closeIcon() {
    Canvas2D c(kIcon, kIcon);
    setColor(c.cr(), palette::charcoal);
    cairo_set_line_width(c.cr(), kStroke);
    // The cross spans the middle third or so, about 42 of the 132 units, leaving clear space
    // around it.
    const double a = kIcon * 0.34, b = kIcon * 0.66;
    cairo_move_to(c.cr(), a, a);
    cairo_line_to(c.cr(), b, b);
    // A second move starts a separate line, and the single stroke below draws both.
    cairo_move_to(c.cr(), b, a);
    cairo_line_to(c.cr(), a, b);
    cairo_stroke(c.cr());
    return c.texture("icon-close");
}

constexpr float kPixelsPerUnit = 200.0f;  // drawn at twice the shown size

}  // namespace

TintedSet drawTintedSet(std::vector<std::unique_ptr<Texture>>& owner) {
    auto keep = [&owner](std::unique_ptr<Texture> texture, float border) {
        // The texture joins the list before the sprite is made, so the sprite refers to one that
        // already has its lasting owner. It keeps its address when the list grows.
        owner.push_back(std::move(texture));
        Sprite sprite = Sprite::whole(*owner.back(), kPixelsPerUnit);
        sprite.border = Vec4(border);
        return sprite;
    };
    TintedSet set;
    set.panel = keep(face(256, 72, palette::cream, "popup-panel"), 80);
    // The curve ends at 48 + 72 = 120, so a border of 160 holds it and leaves 32 pixels to
    // stretch. The reach of 48 pixels is TintedSet's kShadowReach of 24 units; change them
    // together.
    set.shadow = keep(shadowTexture(352, 48, 72), 160);
    set.button = keep(face(192, 56, Color::white(), "popup-button"), 64);
    // The rim puts the end of the curve at 3 + 56 = 59, still inside the border of 64.
    set.field = keep(face(192, 56, Color{1, 0.99f, 0.97f, 1}, "popup-field", palette::sand, 6), 64);
    set.starOutline = keep(star(false), 0);
    set.starLit = keep(star(true), 0);
    set.close = keep(closeIcon(), 0);
    return set;
}

}  // namespace clay::scenes::kit
