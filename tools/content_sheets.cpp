// Contact sheets of the authored content, for looking at it as a player would:
//   build/content_sheets shots/
// writes patterns.png, colors.png and the other sheets into the folder.
#include <cairo.h>

#include <cstdio>
#include <string>
#include <vector>

#include "content/backdrop_textures.h"
#include "content/cairo_picture.h"
#include "content/glaze_colors.h"
#include "content/palette.h"
#include "content/pattern_textures.h"
#include "platform/codec/png.h"
#include "platform/store/files.h"

using namespace clay;
using namespace clay::content;

namespace {

void paintTexture(cairo_t* cr, const Texture& t, double x, double y, double scale) {
    const Image image = t.toImage();
    CairoPicture pic(image.width, image.height);
    unsigned char* data = cairo_image_surface_get_data(pic.surface());
    const int stride = cairo_image_surface_get_stride(pic.surface());
    for (int row = 0; row < image.height; ++row)
        for (int col = 0; col < image.width; ++col) {
            const std::uint8_t* p = image.row(row) + col * image.channels;
            const unsigned a = image.channels == 4 ? p[3] : 255;
            auto* d = reinterpret_cast<std::uint32_t*>(data + row * stride) + col;
            *d = (a << 24) | ((p[0] * a / 255) << 16) | ((p[1] * a / 255) << 8) | (p[2] * a / 255);
        }
    cairo_surface_mark_dirty(pic.surface());
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, pic.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
    cairo_restore(cr);
}

void label(cairo_t* cr, double x, double y, const std::string& text, double size = 18) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    setColor(cr, palette::charcoal);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

void save(const CairoPicture& pic, const std::string& path) {
    auto bytes = png::encode(pic.toImage());
    if (!bytes) {
        std::fprintf(stderr, "cannot encode %s\n", path.c_str());
        return;
    }
    if (!files::writeAtomic(path, *bytes)) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::printf("%s\n", path.c_str());
}

void patternsSheet(const std::string& dir) {
    auto categories = makePatternCategories();
    const double scale = 2;
    for (auto& c : categories) {
        const int rows = static_cast<int>(c.textures.size());
        CairoPicture pic(1100, 20 + rows * 330);
        setColor(pic.cr(), palette::cream);
        cairo_paint(pic.cr());
        double y = 30;
        for (auto& t : c.textures) {
            label(pic.cr(), 20, y,
                  c.categoryName + " / " + t->name + "  " + std::to_string(t->width()) + " x " +
                      std::to_string(t->height()));
            // The stamp alone at twice its size, then laid across a 512 layer on fired
            // clay and on a celadon ring.
            paintTexture(pic.cr(), *t, 20, y + 10, scale);
            const double ly = y + 20 + t->height() * scale;
            for (int ground = 0; ground < 2; ++ground) {
                const double gx = 20 + ground * 540;
                setColor(pic.cr(), ground == 0 ? rgb(0xB76E4C) : rgb(0x9DBFA4));
                cairo_rectangle(pic.cr(), gx, ly, 512, t->height());
                cairo_fill(pic.cr());
                for (int k = 0; k < 512 / t->width(); ++k)
                    paintTexture(pic.cr(), *t, gx + k * t->width(), ly, 1);
            }
            y += 330;
        }
        save(pic, dir + "/patterns_" + c.categoryName + ".png");
    }
}

void colorsSheet(const std::string& dir) {
    auto colors = makeColors();
    CairoPicture pic(1000, 140 * ((static_cast<int>(colors.size()) + 3) / 4) + 40);
    setColor(pic.cr(), palette::cream);
    cairo_paint(pic.cr());
    for (size_t i = 0; i < colors.size(); ++i) {
        const double x = 20 + (i % 4) * 245.0, y = 20 + (i / 4) * 140.0;
        setColor(pic.cr(), colors[i].color);
        roundedRectangle(pic.cr(), x, y, 225, 90, 20);
        cairo_fill(pic.cr());
        label(pic.cr(), x, y + 115, std::to_string(i) + " " + colors[i].name, 16);
    }
    save(pic, dir + "/colors.png");
}

void backdropsSheet(const std::string& dir) {
    auto categories = makeBackgroundCategories();
    for (auto& c : categories) {
        const int n = static_cast<int>(c.textures.size());
        CairoPicture pic(40 + n * 540, 600);
        setColor(pic.cr(), palette::cream);
        cairo_paint(pic.cr());
        for (int i = 0; i < n; ++i) {
            const Texture& t = *c.textures[static_cast<size_t>(i)];
            label(pic.cr(), 20 + i * 540, 30,
                  c.categoryName + " / " + t.name + "  " + std::to_string(t.width()) + " x " +
                      std::to_string(t.height()));
            paintTexture(pic.cr(), t, 20 + i * 540, 50, 512.0 / t.width());
            // Where a portrait photograph with the pot in the middle would look.
            setColor(pic.cr(), palette::charcoal, 0.6f);
            cairo_set_line_width(pic.cr(), 2);
            cairo_rectangle(pic.cr(), 20 + i * 540 + 112, 50 + 40, 288, 432);
            cairo_stroke(pic.cr());
        }
        save(pic, dir + "/backdrops_" + c.categoryName + ".png");
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : "shots";
    patternsSheet(dir);
    colorsSheet(dir);
    backdropsSheet(dir);
    return 0;
}
