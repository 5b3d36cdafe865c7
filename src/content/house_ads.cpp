/*
 * Fills in the look of the house advertisements and draws their hero picture with Cairo.
 * houseAdLook() sets fixed copy and colours, and stores paintHousePot and three lambdas to be
 * called later. The lambdas read LocalizationManager::instance on each call, so a look built
 * before the manager exists still picks it up.
 */
#include "content/house_ads.h"

#include <string>

#include "content/cairo_picture.h"
#include "content/palette.h"
#include "ui/localization_manager.h"

namespace clay::content {
namespace {
namespace colors = house_ad_palette;
}  // namespace

HouseAdLook houseAdLook() {
    HouseAdLook look;
    look.title = "Clayspin Studio";
    look.tagline = "Handmade pots, fired daily";
    look.body = "Throw a pot on the wheel, fire it in the kiln and paint it your way.";
    look.footer = "New glazes every week";
    look.page = colors::cream;
    look.raised = colors::creamRaised;
    look.panel = colors::sand;
    look.ink = colors::charcoal;
    look.mutedInk = colors::mutedText;
    look.accent = colors::terracotta;
    look.glow = colors::gold;
    look.shadow = colors::charcoal;
    look.swatches = {colors::terracotta, colors::gold, colors::sage};
    look.paintHero = paintHousePot;
    // The words in the player's language, as every other text of the game shows them.
    look.words = [](const std::string& key) {
        const LocalizationManager* manager = LocalizationManager::instance;
        return manager && manager->isReady ? manager->GetLocalizedValue(key) : key;
    };
    look.language = [] {
        const LocalizationManager* manager = LocalizationManager::instance;
        return manager ? manager->LanguageName : std::string{};
    };
    look.rightToLeft = [] {
        const LocalizationManager* manager = LocalizationManager::instance;
        return manager && manager->IsRightToLeft();
    };
    return look;
}

// Coordinates are in a 256-unit square, y downwards: at size 512 the rim, x 82 to 174, lands at
// 164 to 348. The scale stays on cr afterwards, so a caller that draws on needs its own save and
// restore.
void paintHousePot(cairo_t* cr, double size) {
    cairo_scale(cr, size / 256.0, size / 256.0);
    const double cx = 128;
    // Mirrored about cx, with half-widths 46 at the rim, 34 at the neck, 82 at the belly and 44 at
    // the foot; change both sides together.
    auto body = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 46, 50);
        cairo_line_to(cr, cx + 46, 50);
        cairo_curve_to(cr, cx + 40, 58, cx + 34, 62, cx + 34, 76);
        cairo_curve_to(cr, cx + 34, 102, cx + 86, 110, cx + 82, 152);
        cairo_curve_to(cr, cx + 78, 190, cx + 58, 208, cx + 44, 216);
        cairo_line_to(cr, cx - 44, 216);
        cairo_curve_to(cr, cx - 58, 208, cx - 78, 190, cx - 82, 152);
        cairo_curve_to(cr, cx - 86, 110, cx - 34, 102, cx - 34, 76);
        cairo_curve_to(cr, cx - 34, 62, cx - 40, 58, cx - 46, 50);
        cairo_close_path(cr);
    };
    // Shadow on the table.
    ellipse(cr, cx, 220, 78, 0.16);
    setColor(cr, colors::charcoal, 0.25);
    cairo_fill(cr);

    body();
    setColor(cr, colors::terracotta);
    // Keeps the path for cairo_clip, which trims the full-width bands and light to the pot.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // Glaze bands round the belly, and the rounded light from the left.
    setColor(cr, colors::cream);
    cairo_rectangle(cr, 0, 136, 256, 14);
    cairo_fill(cr);
    setColor(cr, colors::gold);
    cairo_rectangle(cr, 0, 158, 256, 6);
    cairo_fill(cr);
    // The gradient runs from x = 42 to 214, so its brightest stop, 0.28, falls near x = 90.
    cairo_pattern_t* light = cairo_pattern_create_linear(cx - 86, 0, cx + 86, 0);
    cairo_pattern_add_color_stop_rgba(light, 0.0, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(light, 0.28, 1, 1, 1, 0.22);
    cairo_pattern_add_color_stop_rgba(light, 0.55, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(light, 1.0, 0, 0, 0, 0.18);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_pattern_destroy(light);
    // Drops the clip, which would cut the mouth off above the rim at y = 50.
    cairo_restore(cr);

    // The mouth: a dark opening inside the lip.
    ellipse(cr, cx, 50, 46, 0.22);
    setColor(cr, colors::terracottaPressed);
    cairo_fill(cr);
    ellipse(cr, cx, 52, 36, 0.18);
    setColor(cr, colors::charcoal, 0.55);
    cairo_fill(cr);
}

}  // namespace clay::content
