/*
 * Wraps a Cairo image surface and converts between its premultiplied 32-bit pixels and the
 * straight channel bytes of Image. Drawing goes through the context; toImage and blur then flush
 * the surface before reading its memory, and code that writes to that memory marks it dirty
 * afterwards so Cairo sees the change. toTexture goes through toImage, while paintImage runs the
 * opposite way, premultiplying an Image into a temporary surface. The remaining functions set
 * sources or add shapes to whatever context they are given.
 */
#include "content/cairo_picture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace clay::content {

// Sizes below 1 become 1, so the surface has at least one pixel. The initialisers depend on the
// members' declaration order: the surface is made from the clamped sizes, and the context from the
// surface.
CairoPicture::CairoPicture(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)),
      cr_(cairo_create(surface_)) {
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
}

CairoPicture::~CairoPicture() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

namespace {

// 255 * 65536 / a, so that c * 255 / a is (c * table[a] + half) >> 16.
struct Unpremultiply {
    std::uint32_t factor[256];
    Unpremultiply() {
        factor[0] = 0;
        for (std::uint32_t a = 1; a < 256; ++a) factor[a] = (255u * 65536u + a / 2) / a;
    }
};

}  // namespace

Image CairoPicture::toImage() const {
    // Built once, on the first call; C++ makes this initialisation thread-safe, so pictures can be
    // converted on several threads.
    static const Unpremultiply table;
    cairo_surface_flush(surface_);
    Image image(width_, height_, 4);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        const auto* src =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        std::uint8_t* dst = image.row(y);
        for (int x = 0; x < width_; ++x, dst += 4) {
            const std::uint32_t p = src[x];
            const std::uint32_t a = p >> 24;
            // Opaque pixels are the same premultiplied or straight, so their bytes are copied
            // without scaling.
            if (a == 255) {
                dst[0] = static_cast<std::uint8_t>(p >> 16);
                dst[1] = static_cast<std::uint8_t>(p >> 8);
                dst[2] = static_cast<std::uint8_t>(p);
                dst[3] = 255;
                continue;
            }
            // Fresh images are zeroed, so fully transparent pixels need no write.
            if (a == 0) continue;
            const std::uint32_t f = table.factor[a];
            auto straight = [f](std::uint32_t c) {
                return static_cast<std::uint8_t>(
                    std::min<std::uint32_t>(255, (c * f + 32768) >> 16));
            };
            dst[0] = straight((p >> 16) & 0xFF);
            dst[1] = straight((p >> 8) & 0xFF);
            dst[2] = straight(p & 0xFF);
            dst[3] = static_cast<std::uint8_t>(a);
        }
    }
    return image;
}

std::unique_ptr<Texture> CairoPicture::toTexture(std::string name, WrapMode wrap) const {
    return content::toTexture(toImage(), std::move(name), wrap);
}

namespace {

// One box pass along rows (step 1) or columns (step = row length), on four channels.
void boxPass(std::vector<std::uint32_t>& px, int count, int lines, int along, int across,
             int radius) {
    // The results overwrite px in place, so the originals are kept here: the running sum must
    // later subtract the same values it added.
    std::vector<std::uint32_t> line(static_cast<size_t>(count));
    const int window = 2 * radius + 1;
    for (int l = 0; l < lines; ++l) {
        const size_t base = static_cast<size_t>(l) * across;
        for (int i = 0; i < count; ++i)
            line[static_cast<size_t>(i)] = px[base + static_cast<size_t>(i) * along];
        std::uint32_t sum[4] = {0, 0, 0, 0};
        auto add = [&](int i, int sign) {
            // Positions beyond the ends count as transparent black while the divisor stays the
            // full window, so ink fades towards the picture's edge.
            if (i < 0 || i >= count) return;
            const std::uint32_t p = line[static_cast<size_t>(i)];
            for (int c = 0; c < 4; ++c)
                sum[c] += static_cast<std::uint32_t>(sign) * ((p >> (8 * c)) & 0xFF);
        };
        // The sum starts one pixel short of the first window; the loop adds the entering pixel,
        // writes the rounded mean, then drops the leaving one. With radius 1, the values 0, 255, 0
        // become 85, 85, 85. A sign of -1 wraps as unsigned, but modulo arithmetic still gives the
        // exact difference.
        for (int i = -radius; i < radius; ++i) add(i, 1);
        for (int i = 0; i < count; ++i) {
            add(i + radius, 1);
            std::uint32_t out = 0;
            for (int c = 0; c < 4; ++c) out |= ((sum[c] + window / 2) / window) << (8 * c);
            px[base + static_cast<size_t>(i) * along] = out;
            add(i - radius, -1);
        }
    }
}

}  // namespace

void CairoPicture::blur(int radius) {
    if (radius <= 0) return;
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    std::vector<std::uint32_t> px(static_cast<size_t>(width_) * height_);
    // Rows are copied one at a time because the surface's stride may be longer than width_ * 4.
    // The pixels stay premultiplied, so transparent neighbours don't tint the averages.
    for (int y = 0; y < height_; ++y)
        std::memcpy(px.data() + static_cast<size_t>(y) * width_,
                    data + static_cast<size_t>(y) * stride, static_cast<size_t>(width_) * 4);
    // Each pass uses half the radius, at least 1: a radius of 10 gives boxes of 11 pixels, and
    // three passes spread ink by at most 15 pixels each way.
    const int r = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        // Rows: each row is a line of width_ pixels, one apart; lines are width_ apart.
        boxPass(px, width_, height_, 1, width_, r);
        // Columns: each column is a line of height_ pixels, width_ apart; lines are 1 apart.
        boxPass(px, height_, width_, width_, 1, r);
    }
    for (int y = 0; y < height_; ++y)
        std::memcpy(data + static_cast<size_t>(y) * stride,
                    px.data() + static_cast<size_t>(y) * width_, static_cast<size_t>(width_) * 4);
    cairo_surface_mark_dirty(surface_);
}

void paintImage(cairo_t* cr, const Image& image, double x, double y, double scale,
                double repeatWidth) {
    if (image.empty()) return;
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int row = 0; row < image.height; ++row) {
        const std::uint8_t* src = image.row(row);
        auto* dst = reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(row) * stride);
        for (int col = 0; col < image.width; ++col, src += image.channels) {
            const std::uint32_t a = image.channels == 4 ? src[3] : 255;
            // Rounds to nearest: a channel of 200 at alpha 128 gives (25600 + 127) / 255 = 100.
            // RGB images take alpha 255, which leaves the channel unchanged.
            auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            dst[col] = (a << 24) | (pre(src[0]) << 16) | (pre(src[1]) << 8) | pre(src[2]);
        }
    }
    cairo_surface_mark_dirty(surface);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    if (repeatWidth > 0) {
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
        // The rectangle is in image pixels, after scaling, hence the division: a width of 1000 at
        // scale 2 covers 500 image pixels. The image repeats only sideways because the rectangle
        // is exactly one image high.
        cairo_rectangle(cr, 0, 0, repeatWidth / scale, image.height);
        cairo_fill(cr);
    } else {
        cairo_paint(cr);
    }
    cairo_restore(cr);
    cairo_surface_destroy(surface);
}

std::unique_ptr<Texture> toTexture(const Image& image, std::string name, WrapMode wrap) {
    auto texture = Texture::fromImage(image);
    texture->name = std::move(name);
    texture->wrapMode = wrap;
    return texture;
}

void setColor(cairo_t* cr, Color color) {
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
}

void setColor(cairo_t* cr, Color color, float alpha) {
    cairo_set_source_rgba(cr, color.r, color.g, color.b, alpha);
}

Color mix(Color a, Color b, float t) {
    return Color::lerp(a, b, t);
}

Color shade(Color c, float t) {
    // The target takes the colour's own alpha, so the blend changes only lightness: t = -0.22 goes
    // 22% of the way to black.
    const Color target = t >= 0 ? Color{1, 1, 1, c.a} : Color{0, 0, 0, c.a};
    return Color::lerp(c, target, t >= 0 ? t : -t);
}

void roundedRectangle(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Limits the radius so that corners cannot overlap: a 40 x 20 box asked for radius 15 gets 10.
    radius = std::min({radius, w / 2, h / 2});
    constexpr double kQuarter = 1.5707963267948966;
    // Starts a separate subpath; otherwise the first arc would be joined by a line to the current
    // point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -kQuarter, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, kQuarter);
    cairo_arc(cr, x + radius, y + h - radius, radius, kQuarter, 2 * kQuarter);
    cairo_arc(cr, x + radius, y + radius, radius, 2 * kQuarter, 3 * kQuarter);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double x, double y, double radius, double squash) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1.0, squash);
    cairo_arc(cr, 0, 0, radius, 0, 2 * 3.14159265358979);
    // Restoring before the caller strokes keeps the squash out of the pen, so the outline has an
    // even width.
    cairo_restore(cr);
}

void verticalGradient(cairo_t* cr, double top, double bottom, const Color* colors,
                      const double* stops, int count) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
    for (int i = 0; i < count; ++i)
        cairo_pattern_add_color_stop_rgba(g, stops[i], colors[i].r, colors[i].g, colors[i].b,
                                          colors[i].a);
    cairo_set_source(cr, g);
    // The context holds its own reference to the gradient, so this one can be released at once.
    cairo_pattern_destroy(g);
}

}  // namespace clay::content
