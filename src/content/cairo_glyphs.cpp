/*
 * Finds a bold font file and turns a string into one centred Cairo path. Each call to
 * appendTextPath opens its own FreeType library and face and closes both at the end, so calls
 * share no font state. FreeType walks a glyph's contours and reports them to the callbacks, which
 * write to the Cairo path through one Outliner that carries the pen and the last point along. The
 * whole string is then measured and laid down again around the wanted centre.
 */
#include "content/cairo_glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace clay::content {
namespace {

// One glyph's outline, in font units of 1/64 pixel, y up, from the pen's origin.
struct Outliner {
    cairo_t* cr;
    double penX = 0;
    double lastX = 0, lastY = 0;
    double x(const FT_Vector* v) const { return penX + v->x / 64.0; }
    static double y(const FT_Vector* v) { return -v->y / 64.0; }
};

int moveTo(const FT_Vector* to, void* user) {
    auto* o = static_cast<Outliner*>(user);
    // FreeType starts each contour with a move and never reports its end, so the previous contour
    // is closed here. With no current point yet, as at the first contour, the close does nothing.
    cairo_close_path(o->cr);
    o->lastX = o->x(to);
    o->lastY = Outliner::y(to);
    cairo_move_to(o->cr, o->lastX, o->lastY);
    return 0;
}

int lineTo(const FT_Vector* to, void* user) {
    auto* o = static_cast<Outliner*>(user);
    o->lastX = o->x(to);
    o->lastY = Outliner::y(to);
    cairo_line_to(o->cr, o->lastX, o->lastY);
    return 0;
}

// A quadratic arc as the cubic that traces it.
int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    auto* o = static_cast<Outliner*>(user);
    const double cx = o->x(control), cy = Outliner::y(control);
    const double tx = o->x(to), ty = Outliner::y(to);
    // Cairo has only cubic curves: each cubic control point lies two thirds of the way from an end
    // point to the quadratic's control. The start point is not passed in, which is why all
    // callbacks keep lastX and lastY up to date.
    cairo_curve_to(o->cr, o->lastX + 2.0 / 3.0 * (cx - o->lastX),
                   o->lastY + 2.0 / 3.0 * (cy - o->lastY), tx + 2.0 / 3.0 * (cx - tx),
                   ty + 2.0 / 3.0 * (cy - ty), tx, ty);
    o->lastX = tx;
    o->lastY = ty;
    return 0;
}

int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    auto* o = static_cast<Outliner*>(user);
    o->lastX = o->x(to);
    o->lastY = Outliner::y(to);
    cairo_curve_to(o->cr, o->x(c1), Outliner::y(c1), o->x(c2), Outliner::y(c2), o->lastX, o->lastY);
    return 0;
}

}  // namespace

std::string boldFontFile() {
    std::vector<std::filesystem::path> folders;
    if (const char* dir = std::getenv("CLAYSPIN_FONT_DIR"); dir && *dir) folders.emplace_back(dir);
    folders.emplace_back("/usr/share/fonts/truetype/dejavu");
    for (const auto& folder : folders) {
        std::error_code error;
        const auto file = folder / "DejaVuSans-Bold.ttf";
        if (std::filesystem::is_regular_file(file, error)) return file.string();
    }
    return {};
}

bool appendTextPath(cairo_t* cr, const std::string& fontFile, std::string_view text,
                    double pixelSize, double cx, double cy) {
    if (fontFile.empty() || pixelSize <= 0) return false;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return false;
    FT_Face face = nullptr;
    bool drawn = false;
    if (FT_New_Face(library, fontFile.c_str(), 0, &face) == 0 &&
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) == 0) {
        // The glyphs are laid down from the origin first, then measured and centred.
        cairo_new_path(cr);
        Outliner o{cr};
        const FT_Outline_Funcs funcs{moveTo, lineTo, conicTo, cubicTo, 0, 0};
        for (const char c : text) {
            if (static_cast<unsigned char>(c) >= 0x80) continue;
            if (FT_Load_Char(face, static_cast<FT_ULong>(c),
                             FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
                face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
                continue;
            FT_Outline_Decompose(&face->glyph->outline, &funcs, &o);
            cairo_close_path(cr);
            o.penX += face->glyph->advance.x / 64.0;
        }
        cairo_path_t* glyphs = cairo_copy_path(cr);
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
        cairo_new_path(cr);
        cairo_save(cr);
        // Path coordinates are read in the current user space, so the translation moves the copied
        // glyphs. Ink from y = -60 to 0 with cy = 128 is shifted by 128 + 30, putting the baseline
        // at 158. The later restore undoes the translation but keeps the path.
        cairo_translate(cr, cx - (x0 + x1) / 2, cy - (y0 + y1) / 2);
        cairo_append_path(cr, glyphs);
        cairo_restore(cr);
        cairo_path_destroy(glyphs);
        // Text without ink, such as a lone space, has zero extents and so reports false too.
        drawn = x1 > x0;
    }
    if (face) FT_Done_Face(face);
    FT_Done_FreeType(library);
    return drawn;
}

}  // namespace clay::content
