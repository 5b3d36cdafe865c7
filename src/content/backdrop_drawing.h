// Shared pieces of the backdrop pictures (module-private): a seeded scatter, pots on
// shelves, leaves and flowers, and one maker per category.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "content/cairo_picture.h"
#include "content/palette.h"
#include "content/texture_category.h"

namespace clay::content::backdrops {

inline constexpr double kTau = 6.283185307179586;

// A small xorshift generator: the same scatter on every start and every machine.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    double next();  // 0..1
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    std::uint32_t state_;
};

// A pot standing on `baseY`, centred at `x`: `kind` 0..3 picks a vase, a jar, a
// bowl or a bottle; lit from the left.
void shelfPot(cairo_t* cr, double x, double baseY, double height, int kind, Color glaze);
// A soft round light: a radial gradient from `color` to transparent.
void glow(cairo_t* cr, double x, double y, double radius, Color color, float alpha);
// A leafy bush: overlapping circles in shades of `color`.
void bush(cairo_t* cr, double x, double y, double radius, Color color, Scatter& scatter);
// A small five-petal flower.
void blossom(cairo_t* cr, double x, double y, double r, Color petal, Color centre);
// One backdrop: its name and the code that paints it on a kBackdropSize square.
struct Recipe {
    const char* name;
    void (*draw)(cairo_t*);
};
struct CategoryRecipes {
    const char* categoryName;
    std::vector<Recipe> pictures;
};

CategoryRecipes workshop();
CategoryRecipes garden();
CategoryRecipes sky();

}  // namespace clay::content::backdrops
