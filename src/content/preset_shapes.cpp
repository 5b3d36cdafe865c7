/*
 * Turns rows of wall radii into curves, and a curve back into a picture. Both the catalogue and
 * its icons depend on shapeCurve, so a change to the tangent rule moves the drawn outlines too. In
 * an icon the mouth is painted last, over the filled and stroked body.
 */
#include "content/preset_shapes.h"

#include <algorithm>
#include <cmath>

#include "content/cairo_picture.h"
#include "content/palette.h"

namespace clay::content {

KeyedCurve shapeCurve(const std::vector<float>& values) {
    const int n = static_cast<int>(values.size());
    std::vector<Keyframe> keys(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // The divisor is n, not n - 1, so 15 keys end at 14 / 15, about 0.933, and no key sits at
        // 1.
        keys[static_cast<size_t>(i)].time = static_cast<float>(i) * (1.0f / static_cast<float>(n));
        keys[static_cast<size_t>(i)].value =
            std::clamp(values[static_cast<size_t>(i)], kShapeValueMin, kShapeValueMax);
    }
    auto slope = [&](int a, int b) {
        return (keys[static_cast<size_t>(b)].value - keys[static_cast<size_t>(a)].value) /
               (keys[static_cast<size_t>(b)].time - keys[static_cast<size_t>(a)].time);
    };
    // Runs after all values are clamped, because a slope reads its neighbours. A lone key has no
    // neighbour, so it keeps its default tangents.
    for (int i = 0; i < n && n > 1; ++i) {
        float s = 0;
        const float v = keys[static_cast<size_t>(i)].value;
        // Inner values from about 1.15 up stay flat: in the bowl, key 5 (1.12) gets (1.16 - 1.06)
        // / (2 / 15) = 0.75, while key 6 (1.16) keeps 0.
        if (i == 0)
            s = slope(0, 1);
        else if (i == n - 1)
            s = slope(n - 2, n - 1);
        else if (v > kShapeValueMin - 0.1f && v < kShapeValueMax - 0.1f)
            s = slope(i - 1, i + 1);
        keys[static_cast<size_t>(i)].inTangent = keys[static_cast<size_t>(i)].outTangent = s;
    }
    return KeyedCurve(std::move(keys));
}

std::vector<PresetShape> makePresetShapes() {
    struct Authored {
        const char* name;
        std::vector<float> values;  // bottom to top
        float scale;
    };
    const Authored authored[] = {
        {"vase",
         {0.55f, 0.75f, 0.92f, 1.02f, 1.05f, 1.0f, 0.88f, 0.7f, 0.52f, 0.42f, 0.38f, 0.4f, 0.48f,
          0.6f, 0.72f},
         0.5f},
        {"bowl",
         {0.45f, 0.68f, 0.86f, 0.98f, 1.06f, 1.12f, 1.16f, 1.19f, 1.21f, 1.22f, 1.23f, 1.24f, 1.24f,
          1.25f, 1.25f},
         0.2f},
        {"jar",
         {0.7f, 0.85f, 0.97f, 1.05f, 1.1f, 1.12f, 1.12f, 1.1f, 1.05f, 0.97f, 0.86f, 0.74f, 0.66f,
          0.64f, 0.68f},
         0.42f},
        {"bottle",
         {0.6f, 0.85f, 1.0f, 1.06f, 1.04f, 0.92f, 0.7f, 0.45f, 0.32f, 0.28f, 0.27f, 0.27f, 0.28f,
          0.3f, 0.36f},
         0.5f},
        {"cup",
         {0.62f, 0.66f, 0.69f, 0.72f, 0.74f, 0.76f, 0.78f, 0.8f, 0.82f, 0.84f, 0.86f, 0.88f, 0.9f,
          0.92f, 0.94f},
         0.3f},
        {"amphora",
         {0.3f, 0.38f, 0.52f, 0.7f, 0.86f, 0.97f, 1.02f, 1.0f, 0.92f, 0.78f, 0.6f, 0.46f, 0.4f,
          0.42f, 0.5f},
         0.5f},
        {"planter",
         {0.7f, 0.73f, 0.76f, 0.79f, 0.82f, 0.85f, 0.88f, 0.91f, 0.94f, 0.97f, 1.0f, 1.03f, 1.1f,
          1.12f, 1.12f},
         0.32f},
        {"moon_jar",
         {0.45f, 0.7f, 0.88f, 1.0f, 1.08f, 1.12f, 1.14f, 1.14f, 1.12f, 1.06f, 0.96f, 0.8f, 0.6f,
          0.5f, 0.52f},
         0.45f},
    };
    std::vector<PresetShape> shapes;
    for (const auto& a : authored) shapes.push_back({a.name, shapeCurve(a.values), a.scale});
    return shapes;
}

Image makePresetIcon(const PresetShape& preset, int sizePx) {
    CairoPicture picture(sizePx, sizePx);
    cairo_t* cr = picture.cr();
    // One scale for every preset: a pot of height factor 0.55 and the widest wall fit.
    constexpr double kWorldExtent = 0.55 * kReferenceHeight * 1.04;
    // Pixels per mesh unit: about 138.7 for a 256 pixel icon, so the vase (0.5) stands about 192
    // pixels tall and the bowl (0.2) about 77.
    const double k = sizePx * 0.86 / kWorldExtent;
    const double height = preset.scale * kReferenceHeight * k;
    const double cx = sizePx / 2.0, bottom = sizePx * 0.5 + height / 2;
    constexpr int kSteps = 64;
    // Interpolation between keys may dip below their values; a negative radius would cross the
    // centre line, so it stops at 0.
    auto radiusAt = [&](double t) {
        return std::max(0.0, static_cast<double>(preset.shape.evaluate(static_cast<float>(t)))) *
               kIconBodyRadius * k;
    };
    cairo_move_to(cr, cx - radiusAt(0) * 0.92, bottom);
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        cairo_line_to(cr, cx - radiusAt(t), bottom - t * height);
    }
    for (int i = kSteps; i >= 0; --i) {
        const double t = static_cast<double>(i) / kSteps;
        cairo_line_to(cr, cx + radiusAt(t), bottom - t * height);
    }
    cairo_line_to(cr, cx + radiusAt(0) * 0.92, bottom);
    cairo_close_path(cr);
    const double wide = kIconBodyRadius * kShapeValueMax * k;
    // Spans the widest wall allowed, not this pot's own, so a narrow pot shows only the middle of
    // the ramp.
    cairo_pattern_t* g = cairo_pattern_create_linear(cx - wide, 0, cx + wide, 0);
    const Color light = shade(palette::terracotta, 0.25f),
                dark = shade(palette::terracotta, -0.25f);
    cairo_pattern_add_color_stop_rgb(g, 0.0, dark.r, dark.g, dark.b);
    cairo_pattern_add_color_stop_rgb(g, 0.35, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 1.0, dark.r, dark.g, dark.b);
    cairo_set_source(cr, g);
    // The path is kept for the stroke; cairo holds its own reference to the pattern, so ours can
    // go before that.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, palette::charcoal);
    cairo_set_line_width(cr, 10.0 * sizePx / 256.0);
    cairo_stroke(cr);
    // The mouth: a dark ellipse at the rim.
    const double rim = radiusAt(1.0);
    cairo_save(cr);
    cairo_translate(cr, cx, bottom - height);
    // Rims under about 14.3 pixels get the fixed half-height of 2, so the mouth's height never
    // falls to zero.
    cairo_scale(cr, rim * 0.92, std::max(2.0, rim * 0.14));
    cairo_arc(cr, 0, 0, 1, 0, 6.283185307179586);
    // Restoring undoes the scaling but not the path, which cairo keeps outside the saved state, so
    // the ellipse is still there to fill.
    cairo_restore(cr);
    setColor(cr, palette::charcoal);
    cairo_fill(cr);
    return picture.toImage();
}

}  // namespace clay::content
