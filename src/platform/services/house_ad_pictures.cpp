/*
 * Draws the textures an advertisement is built from and hands out nine-slice sprites for two of
 * them. The constructor paints the pictures once: panel, disc, cross and hero go through Cairo and
 * then drawn(), which converts the pixels, while the shadow is computed pixel by pixel. Panel and
 * shadow have fixed corner sizes in texture pixels; panelSprite and shadowSprite reach the
 * requested radius through the sprite's pixels per unit, so one texture serves panels of different
 * roundness.
 */
#include "platform/services/house_ad_pictures.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace clay {
namespace {
constexpr double kPi = 3.14159265358979323846;

// A white picture drawn by `paint` on a transparent Cairo surface, as a texture.
std::unique_ptr<Texture> drawn(int width, int height, const std::function<void(cairo_t*)>& paint) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    paint(cr);
    cairo_destroy(cr);
    // Pending drawing must reach the pixel memory before it is read directly below.
    cairo_surface_flush(surface);

    Image image(width, height, 4);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by Cairo's stride, which may be longer than width * 4 bytes.
        const auto* source = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        std::uint8_t* out = image.row(y);
        for (int x = 0; x < width; ++x) {
            // Cairo keeps premultiplied ARGB in native words; textures want straight RGBA.
            const std::uint32_t p = source[x];
            const unsigned a = p >> 24;
            // Undoes the premultiplication with rounding: half-covered white has a = 128 and c =
            // 128, giving (128 * 255 + 64) / 128 = 255. A clear pixel gives 0 instead of dividing
            // by zero.
            auto straight = [a](unsigned c) {
                return static_cast<std::uint8_t>(a == 0 ? 0
                                                        : std::min(255u, (c * 255 + a / 2) / a));
            };
            out[4 * x + 0] = straight((p >> 16) & 0xff);
            out[4 * x + 1] = straight((p >> 8) & 0xff);
            out[4 * x + 2] = straight(p & 0xff);
            out[4 * x + 3] = static_cast<std::uint8_t>(a);
        }
    }
    cairo_surface_destroy(surface);
    auto texture = Texture::fromImage(image);
    texture->apply();
    return texture;
}

// The arcs run clockwise from the top right corner and Cairo joins each to the last with a
// straight edge. The new sub-path prevents a stray line from an earlier point; `r` may be at most
// half of `w` and `h`.
void roundedRectangle(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// A cross of two rounded strokes, 10 interface units wide at half the texture's size.
void paintCross(cairo_t* cr, double size) {
    const double inset = size * 0.3;
    cairo_set_line_width(cr, 20.0 * size / 128.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_move_to(cr, inset, inset);
    cairo_line_to(cr, size - inset, size - inset);
    cairo_move_to(cr, size - inset, inset);
    cairo_line_to(cr, inset, size - inset);
    cairo_stroke(cr);
}

// The panel's shadow: the shadow colour at a quarter, fading out across the
// blur around the rounded rectangle inset by the blur.
std::unique_ptr<Texture> shadowTexture(const Color& c) {
    constexpr int R = HouseAdPictures::kPanelRadius, B = HouseAdPictures::kShadowBlur;
    // 2 * (36 + 24) + 8 = 128 pixels: blur and corner on both sides, and 8 in the middle to
    // stretch.
    constexpr int kSize = 2 * (R + B) + 8;
    Image image(kSize, kSize, 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const float lo = static_cast<float>(B + R), hi = static_cast<float>(kSize - B - R);
            // The offset is zero along an axis between lo (60) and hi (68), so the corners measure
            // from their arc's centre and the sides straight across. The shape's edge lies 24
            // pixels inside the texture.
            const float dx = px - std::clamp(px, lo, hi), dy = py - std::clamp(py, lo, hi);
            const float d = std::hypot(dx, dy) - static_cast<float>(R);  // < 0 inside
            // The fade is centred on the edge, from d = -12 to d = 12. On the edge t is 0.5 and
            // alpha 0.125, stored as 32; well inside it is 0.25, stored as 64.
            const float t = std::clamp((d + B * 0.5f) / static_cast<float>(B), 0.0f, 1.0f);
            const float alpha = 0.25f * (1.0f - t * t * (3.0f - 2.0f * t));
            std::uint8_t* p = image.row(y) + 4 * x;
            // The colour is the same in every pixel, clear ones included, and only alpha varies;
            // the look's own shadow alpha is not used.
            p[0] = static_cast<std::uint8_t>(c.r * 255.0f + 0.5f);
            p[1] = static_cast<std::uint8_t>(c.g * 255.0f + 0.5f);
            p[2] = static_cast<std::uint8_t>(c.b * 255.0f + 0.5f);
            p[3] = static_cast<std::uint8_t>(alpha * 255.0f + 0.5f);
        }
    auto texture = Texture::fromImage(image);
    texture->apply();
    return texture;
}
}  // namespace

HouseAdPictures::HouseAdPictures(const HouseAdLook& look) {
    constexpr int kPanel = 2 * kPanelRadius + 8;
    panel = drawn(kPanel, kPanel, [](cairo_t* cr) {
        roundedRectangle(cr, 0, 0, kPanel, kPanel, kPanelRadius);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill(cr);
    });
    shadow = shadowTexture(look.shadow);
    disc = drawn(128, 128, [](cairo_t* cr) {
        // Radius 63 in a half-width of 64 leaves a pixel for the smoothed rim.
        cairo_arc(cr, 64, 64, 63, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill(cr);
    });
    // The reference is used only while drawn() runs, so the look need not outlive this
    // constructor.
    if (look.paintHero) hero = drawn(256, 256, [&look](cairo_t* cr) { look.paintHero(cr, 256); });
    cross = drawn(128, 128, [](cairo_t* cr) { paintCross(cr, 128); });
}

Sprite HouseAdPictures::panelSprite(float radius, float referencePixelsPerUnit) const {
    // For radius 28 at 100 this is 36 * 100 / 28, about 128.6 pixels per unit, which shows the
    // 36-pixel border 28 units wide. The radius must be above zero.
    Sprite sprite = Sprite::whole(*panel, kPanelRadius * referencePixelsPerUnit / radius);
    sprite.border = Vec4(static_cast<float>(kPanelRadius));
    return sprite;
}

Sprite HouseAdPictures::shadowSprite(float radius, float referencePixelsPerUnit) const {
    Sprite sprite = Sprite::whole(*shadow, kPanelRadius * referencePixelsPerUnit / radius);
    // The border takes in blur and corner, 60 pixels, so neither is stretched. The scale is the
    // panel's, which keeps the two corners matching.
    sprite.border = Vec4(static_cast<float>(kPanelRadius + kShadowBlur));
    return sprite;
}

float HouseAdPictures::shadowMargin(float radius) {
    return static_cast<float>(kShadowBlur) * radius / kPanelRadius;
}

}  // namespace clay
