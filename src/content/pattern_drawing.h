// Shared pieces of the pattern pictures (module-private): the glaze colours the
// brushwork uses, a helper that draws a motif once per period so it wraps across
// the picture's left and right edges, and one maker per category.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "content/cairo_picture.h"
#include "content/palette.h"
#include "content/texture_category.h"

namespace clay::content::patterns {

namespace ink {
inline constexpr Color cobalt = rgb(0x2E4C94);
inline constexpr Color deepBlue = rgb(0x1F3466);
inline constexpr Color turquoise = rgb(0x3F9C9C);
inline constexpr Color cream = rgb(0xF4ECDC);
inline constexpr Color ochre = rgb(0xC8902E);
inline constexpr Color saffron = rgb(0xE8BC48);
inline constexpr Color leaf = rgb(0x5C8A48);
inline constexpr Color darkLeaf = rgb(0x3E6536);
inline constexpr Color rose = rgb(0xD0707A);
inline constexpr Color oxblood = rgb(0x8A2630);
inline constexpr Color iron = rgb(0x6B3A22);
}  // namespace ink

// Calls draw(dx) for dx = -width, 0 and +width, so shapes that cross an edge come
// back in at the other one.
void wrapped(int width, const std::function<void(double dx)>& draw);

// One pattern: its name, its size and the code that paints it.
struct Recipe {
    const char* name;
    int width;
    int height;
    void (*draw)(cairo_t*, int w, int h);
};
struct CategoryRecipes {
    const char* categoryName;
    std::vector<Recipe> patterns;
};

CategoryRecipes stripes();
CategoryRecipes dots();
CategoryRecipes flowers();
CategoryRecipes waves();

}  // namespace clay::content::patterns
