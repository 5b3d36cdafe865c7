/*
 * Turns the recipes of the four categories into named, repeating textures in two steps, drawing
 * and then naming, which are matched only by recipe order.
 */
#include "content/pattern_textures.h"

#include <optional>

#include "content/drawn_ahead.h"
#include "content/parallel_draw.h"
#include "content/pattern_drawing.h"

namespace clay::content {

namespace patterns {

void wrapped(int width, const std::function<void(double dx)>& draw) {
    // At width 64, a dot of radius 5.5 centred on x = 0 is drawn again at 64, so its left half
    // fills the right edge.
    for (int k = -1; k <= 1; ++k) draw(static_cast<double>(k * width));
}

}  // namespace patterns

std::vector<Image> drawPatternImages() {
    const patterns::CategoryRecipes recipes[] = {patterns::stripes(), patterns::dots(),
                                                 patterns::flowers(), patterns::waves()};
    std::vector<std::function<Image()>> jobs;
    // Each job copies its recipe and paints its own picture, so jobs share no Cairo surface.
    for (const auto& category : recipes)
        for (const auto& r : category.patterns)
            jobs.push_back([r] {
                CairoPicture picture(r.width, r.height);
                r.draw(picture.cr(), r.width, r.height);
                return picture.toImage();
            });
    return drawAll(jobs);
}

std::vector<TextureCategory> makePatternCategories() {
    std::optional<std::vector<Image>> ahead = takePatternImagesDrawnAhead();
    return makePatternCategories(ahead ? std::move(*ahead) : drawPatternImages());
}

std::vector<TextureCategory> makePatternCategories(std::vector<Image> images) {
    const patterns::CategoryRecipes recipes[] = {patterns::stripes(), patterns::dots(),
                                                 patterns::flowers(), patterns::waves()};
    std::vector<TextureCategory> categories;
    // Runs on across categories: the five stripes take images 0 to 4, so dots start at 5. There
    // must be one image per recipe, in this same order.
    size_t next = 0;
    for (const auto& category : recipes) {
        TextureCategory out{category.categoryName, {}};
        for (const auto& r : category.patterns)
            out.textures.push_back(toTexture(images[next++], r.name, WrapMode::Repeat));
        categories.push_back(std::move(out));
    }
    return categories;
}

}  // namespace clay::content
