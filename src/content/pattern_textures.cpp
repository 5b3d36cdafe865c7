#include "content/pattern_textures.h"

#include "content/pattern_drawing.h"

namespace clay::content {

namespace patterns {

void wrapped(int width, const std::function<void(double dx)>& draw) {
    for (int k = -1; k <= 1; ++k) draw(static_cast<double>(k * width));
}

std::unique_ptr<Texture> drawPattern(const char* name, int width, int height,
                                     const std::function<void(cairo_t*, int, int)>& draw) {
    CairoPicture picture(width, height);
    draw(picture.cr(), width, height);
    auto texture = picture.toTexture(name, WrapMode::Repeat);
    texture->filterMode = FilterMode::Bilinear;
    return texture;
}

}  // namespace patterns

std::vector<TextureCategory> makePatternCategories() {
    std::vector<TextureCategory> categories;
    categories.push_back(patterns::makeStripes());
    categories.push_back(patterns::makeDots());
    categories.push_back(patterns::makeFlowers());
    categories.push_back(patterns::makeWaves());
    return categories;
}

}  // namespace clay::content
