// Paint layers made the way the painter makes them, for tests, benchmarks and
// tools that need a pot's layers without a wheel: the colour layer is rings
// of flat rows, each 80-row stroke tinted 15 % of the way to its colour at a
// time; the pattern layer is the catalogue's pattern stamps repeated side by
// side across the layer. "All over" covers every row of both layers, the
// heaviest pot a player can paint; a light pot has a few rings and stamps.
// Rows run bottom to top, as in the painter's textures.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "content/pattern_textures.h"
#include "platform/core/color.h"
#include "platform/render/texture.h"

namespace clay::testing {

enum class Coverage { Light, AllOver };

inline std::unique_ptr<Texture> paintedColourLayer(int width, int height, Coverage coverage) {
    auto layer = std::make_unique<Texture>(width, height);
    layer->fill(Color32{0, 0, 0, 0});
    const Color colours[] = {{0.85f, 0.32f, 0.18f, 1.0f},
                             {0.20f, 0.45f, 0.75f, 1.0f},
                             {0.95f, 0.85f, 0.40f, 1.0f},
                             {0.30f, 0.60f, 0.35f, 1.0f},
                             {0.55f, 0.25f, 0.55f, 0.8f}};
    const int strokes = coverage == Coverage::AllOver ? 9 : 3;
    for (int s = 0; s < strokes; ++s) {
        // Strokes overlap, so rows carry mixtures as well as flat rings.
        const int first =
            coverage == Coverage::AllOver ? s * (height - 80) / (strokes - 1) : 40 + s * 90;
        const int rows = std::min(80, height - first);
        const Color target = colours[s % 5];
        const int tints = 6 + 3 * s;  // how long the finger was held
        std::vector<Color32> block = layer->getPixels(0, first, width, rows);
        for (int r = 0; r < rows; ++r) {
            Color32 pixel = block[static_cast<size_t>(r) * width];
            for (int t = 0; t < tints; ++t) {
                const Color a = Color::from32(pixel);
                pixel = Color{a.r + (target.r - a.r) * 0.15f, a.g + (target.g - a.g) * 0.15f,
                              a.b + (target.b - a.b) * 0.15f, a.a + (target.a - a.a) * 0.15f}
                            .to32();
            }
            std::fill_n(block.begin() + static_cast<std::ptrdiff_t>(r) * width, width, pixel);
        }
        layer->setPixels(0, first, width, rows, block);
    }
    return layer;
}

// The catalogue's patterns, drawn once.
inline const std::vector<content::TextureCategory>& patternStamps() {
    static const std::vector<content::TextureCategory> categories =
        content::makePatternCategories();
    return categories;
}

inline std::unique_ptr<Texture> paintedPatternLayer(int width, int height, Coverage coverage) {
    auto layer = std::make_unique<Texture>(width, height);
    layer->fill(Color32{0, 0, 0, 0});
    std::vector<const Texture*> stamps;
    for (const auto& category : patternStamps())
        for (const auto& texture : category.textures) stamps.push_back(texture.get());
    int start = coverage == Coverage::AllOver ? 0 : 60;
    const int end = coverage == Coverage::AllOver ? height : std::min(height, 200);
    for (size_t s = 0; start < end && !stamps.empty(); ++s) {
        const Texture& stamp = *stamps[(s * 7) % stamps.size()];
        const int w = stamp.width();
        const int rows = std::min(stamp.height(), end - start);
        const std::vector<Color32> pixels = stamp.getPixels(0, 0, w, rows);
        std::vector<Color32> block = layer->getPixels(0, start, width, rows);
        for (int y = 0; y < rows; ++y)
            for (int j = 0; j < width / w; ++j)
                std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * w, w,
                            block.begin() + static_cast<std::ptrdiff_t>(y) * width + j * w);
        layer->setPixels(0, start, width, rows, block);
        start += rows + (coverage == Coverage::AllOver ? 0 : 30);
    }
    return layer;
}

}  // namespace clay::testing
