#include "content/pattern_swatches.h"

#include <algorithm>

#include "content/cairo_picture.h"
#include "content/palette.h"

namespace clay::content {

Image makePatternSwatch(const Texture& pattern, int sizePx) {
    CairoPicture picture(sizePx, sizePx);
    cairo_t* cr = picture.cr();
    const double s = sizePx;
    const double radius = s * 0.18;
    // The tile: fired clay, darker towards its sides as a pot's wall turns away.
    roundedRectangle(cr, 0, 0, s, s, radius);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, s, 0);
    const Color clay = rgb(0xC4754C), edge = shade(clay, -0.22f), lit = shade(clay, 0.12f);
    cairo_pattern_add_color_stop_rgb(g, 0, edge.r, edge.g, edge.b);
    cairo_pattern_add_color_stop_rgb(g, 0.38, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(g, 1, edge.r, edge.g, edge.b);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // The band: about one and a half repeats across, never more than half the tile high.
    const Image stamp = pattern.toImage();
    double scale = s / (pattern.width() * 1.6);
    scale = std::min({scale, 2.5, s * 0.55 / pattern.height()});
    const double bandHeight = pattern.height() * scale;
    paintImage(cr, stamp, 0, (s - bandHeight) / 2, scale, s);
    // A soft light across the top, as on a glazed surface.
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, 0, 0, s);
    cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0.18);
    cairo_pattern_add_color_stop_rgba(sheen, 0.4, 1, 1, 1, 0);
    cairo_set_source(cr, sheen);
    cairo_paint(cr);
    cairo_pattern_destroy(sheen);
    return picture.toImage();
}

}  // namespace clay::content
