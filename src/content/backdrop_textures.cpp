/*
 * Paints the backdrop pictures with cairo and groups them as named textures by category. The work
 * has two halves: drawBackgroundImages runs every recipe as a job and yields a flat list of
 * images, and makeBackgroundCategories walks the same recipes again and pairs images with names
 * purely by position. Both halves must therefore see the categories and recipes in the same order.
 * The drawing helpers keep no state of their own; they work on the caller's context and, for bush,
 * on a Scatter that advances with each number drawn.
 */
#include "content/backdrop_textures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "content/backdrop_drawing.h"
#include "content/drawn_ahead.h"
#include "content/parallel_draw.h"

namespace clay::content {

namespace backdrops {

// The state must not be zero, since shifts and xors would keep it there; the constructor turns
// seed 0 into 1. Seed 1 becomes 270369, whose remainder 70369 gives 0.70369. The largest result is
// 0.99999, so 1 is never returned.
double Scatter::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_ % 100000u) / 100000.0;
}

void shelfPot(cairo_t* cr, double x, double baseY, double height, int kind, Color glaze) {
    // Half-widths at heights 0, 0.25, 0.5, 0.75, 1 of the pot, as fractions of its height.
    static const double shapes[4][5] = {
        {0.16, 0.30, 0.26, 0.10, 0.14},  // vase
        {0.22, 0.34, 0.36, 0.28, 0.20},  // jar
        {0.26, 0.42, 0.52, 0.58, 0.60},  // bowl
        {0.18, 0.26, 0.22, 0.07, 0.07},  // bottle
    };
    const double* s = shapes[kind % 4];
    // A bowl is half as tall, but its widths still follow the full height: at height 100 it stands
    // 50 high with a rim 120 across.
    const double h = kind % 4 == 2 ? height * 0.5 : height;
    // `side` is -1 or 1 and mirrors the profile about x.
    auto px = [&](int i, double side) { return x + side * s[i] * height; };
    auto py = [&](int i) { return baseY - h * i / 4.0; };
    cairo_new_path(cr);
    cairo_move_to(cr, px(0, -1), py(0));
    // The outline climbs the left side and returns down the right. The width at level 1 only
    // steers the curve as a control point; the outline does not pass through it.
    cairo_curve_to(cr, px(1, -1), py(1) + h * 0.1, px(1, -1), py(2) + h * 0.1, px(2, -1), py(2));
    cairo_curve_to(cr, px(2, -1), py(2) - h * 0.12, px(3, -1), py(3) + h * 0.05, px(3, -1), py(3));
    cairo_line_to(cr, px(4, -1), py(4));
    cairo_line_to(cr, px(4, 1), py(4));
    cairo_line_to(cr, px(3, 1), py(3));
    cairo_curve_to(cr, px(3, 1), py(3) + h * 0.05, px(2, 1), py(2) - h * 0.12, px(2, 1), py(2));
    cairo_curve_to(cr, px(1, 1), py(2) + h * 0.1, px(1, 1), py(1) + h * 0.1, px(0, 1), py(0));
    cairo_close_path(cr);
    // The gradient spans the widest level, so its stops cover the whole body. With a half-width of
    // 30 the light stop falls at x - 12, left of the centre.
    const double wide = std::max({s[0], s[1], s[2], s[3], s[4]}) * height;
    cairo_pattern_t* g = cairo_pattern_create_linear(x - wide, 0, x + wide, 0);
    const Color light = shade(glaze, 0.3f), dark = shade(glaze, -0.35f);
    cairo_pattern_add_color_stop_rgba(g, 0.0, glaze.r, glaze.g, glaze.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.3, light.r, light.g, light.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1.0, dark.r, dark.g, dark.b, 1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the gradient, so this releases only ours.
    cairo_pattern_destroy(g);
    // The dark of the mouth.
    setColor(cr, shade(glaze, -0.45f));
    // The unit circle becomes an ellipse because its points are transformed as they are added.
    // Restoring brings back the matrix but keeps the path, so the fill still has the ellipse. A
    // vase of height 100 gets a mouth of half-width 14 and half-height 2.8.
    cairo_save(cr);
    cairo_translate(cr, x, py(4));
    cairo_scale(cr, s[4] * height, std::clamp(s[4] * height * 0.2, 1.5, 4.0));
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_restore(cr);
    cairo_fill(cr);
}

void glow(cairo_t* cr, double x, double y, double radius, Color color, float alpha) {
    // A radial gradient costs a lot per pixel over a big area: draw it small and let
    // bilinear scaling spread it, which is smooth enough for light.
    constexpr int kSize = 48;
    cairo_surface_t* small = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
    cairo_t* sc = cairo_create(small);
    const double c = kSize / 2.0;
    // The gradient ends one pixel inside the tile, so its edges are fully transparent and no
    // square outline shows once stretched.
    cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, c - 1);
    cairo_pattern_add_color_stop_rgba(g, 0, color.r, color.g, color.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, color.r, color.g, color.b, 0);
    cairo_set_source(sc, g);
    cairo_paint(sc);
    cairo_pattern_destroy(g);
    cairo_destroy(sc);
    cairo_save(cr);
    cairo_translate(cr, x - radius, y - radius);
    // A radius of 96 stretches the 48-pixel tile four times. The source must be set after this,
    // because a pattern is fixed to the matrix in force when it is set.
    cairo_scale(cr, 2 * radius / kSize, 2 * radius / kSize);
    cairo_set_source_surface(cr, small, 0, 0);
    // The filter belongs to the current source pattern, so it has to follow the call that sets the
    // surface.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_rectangle(cr, 0, 0, kSize, kSize);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(small);
}

void bush(cairo_t* cr, double x, double y, double radius, Color color, Scatter& scatter) {
    // Leaves in three shades; the circles of one shade are filled together.
    const float shades[3] = {-0.22f, -0.06f, 0.1f};
    struct Puff {
        double x, y, r;
        int shade;
    } puffs[10];
    // The first seven puffs draw four numbers each and the last three draw three, 37 in all.
    // Changing that count or order alters everything later drawn from the same scatter.
    for (int i = 0; i < 10; ++i) {
        const double a = scatter.range(0, kTau), d = scatter.range(0, radius * 0.6);
        const double r = scatter.range(radius * 0.35, radius * 0.6);
        // The last puffs sit higher and lighter: the top of the bush catches the light.
        const int shade = i > 6 ? 2 : static_cast<int>(scatter.range(0, 1.99));
        puffs[i] = {x + std::cos(a) * d, y + std::sin(a) * d * 0.7 - (i > 6 ? radius * 0.25 : 0), r,
                    shade};
    }
    // Shade 2 goes last so the light top puffs cover the darker ones.
    for (int s = 0; s < 3; ++s) {
        for (const Puff& p : puffs)
            if (p.shade == s) {
                // Without a new sub-path, cairo would join each circle to the previous one with a
                // straight line.
                cairo_new_sub_path(cr);
                cairo_arc(cr, p.x, p.y, p.r, 0, kTau);
            }
        setColor(cr, shade(color, shades[s]));
        cairo_fill(cr);
    }
}

void blossom(cairo_t* cr, double x, double y, double r, Color petal, Color centre) {
    setColor(cr, petal);
    for (int i = 0; i < 5; ++i) {
        const double a = kTau * i / 5;
        cairo_new_sub_path(cr);
        // Petals of radius 0.5 r sit 0.6 r out, so the flower reaches 1.1 r: 11 for r = 10.
        cairo_arc(cr, x + std::cos(a) * r * 0.6, y + std::sin(a) * r * 0.6, r * 0.5, 0, kTau);
    }
    cairo_fill(cr);
    setColor(cr, centre);
    cairo_arc(cr, x, y, r * 0.35, 0, kTau);
    cairo_fill(cr);
}

}  // namespace backdrops

std::vector<Image> drawBackgroundImages() {
    const backdrops::CategoryRecipes recipes[] = {backdrops::workshop(), backdrops::garden(),
                                                  backdrops::sky()};
    std::vector<std::function<Image()>> jobs;
    for (const auto& category : recipes)
        for (const auto& recipe : category.pictures)
            jobs.push_back([draw = recipe.draw] {
                // Each job has its own picture and captures only the function pointer by value, so
                // it does not depend on the local `recipes`.
                CairoPicture picture(kBackdropSize, kBackdropSize);
                draw(picture.cr());
                return picture.toImage();
            });
    return drawAll(jobs);
}

std::vector<TextureCategory> makeBackgroundCategories() {
    // Images drawn in advance are used if present; otherwise they are drawn here before this
    // returns.
    std::optional<std::vector<Image>> ahead = takeBackgroundImagesDrawnAhead();
    return makeBackgroundCategories(ahead ? std::move(*ahead) : drawBackgroundImages());
}

std::vector<TextureCategory> makeBackgroundCategories(std::vector<Image> images) {
    const backdrops::CategoryRecipes recipes[] = {backdrops::workshop(), backdrops::garden(),
                                                  backdrops::sky()};
    std::vector<TextureCategory> categories;
    // Runs on across categories: if the first has four pictures, the second starts at images[4].
    // `images` must hold at least one entry per recipe, in recipe order.
    size_t next = 0;
    for (const auto& category : recipes) {
        TextureCategory out{category.categoryName, {}};
        for (const auto& recipe : category.pictures)
            out.textures.push_back(toTexture(images[next++], recipe.name));
        categories.push_back(std::move(out));
    }
    return categories;
}

}  // namespace clay::content
