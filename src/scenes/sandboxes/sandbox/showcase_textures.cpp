/*
 * Draws the sandbox's textures pixel by pixel when a ShowcaseTextures is constructed. Each helper
 * fills an array row by row, hands it to its texture, applies it and returns ownership, which the
 * component then keeps.
 */
#include "scenes/sandboxes/sandbox/showcase_textures.h"

#include <algorithm>
#include <cmath>

namespace clay::scenes {
namespace {

std::unique_ptr<Texture> clayTexture() {
    auto t = std::make_unique<Texture>(256, 256);
    t->wrapMode = WrapMode::Repeat;
    std::vector<Color32> pixels(256 * 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // Throwing rings round the pot, with a little grain across them.
            const float ring = 0.5f + 0.5f * std::sin(static_cast<float>(y) * 0.35f);
            const float grain = 0.5f + 0.5f * std::sin(static_cast<float>(x * 7 + y * 13) * 0.9f);
            // The shade stays between 0.82 and 1, so the base colour is only ever darkened. One
            // ring takes about 18 rows, which makes some 14 rings per texture.
            const float shade = 0.82f + 0.12f * ring + 0.06f * grain;
            pixels[static_cast<size_t>(y) * 256 + x] =
                Color{0.78f * shade, 0.45f * shade, 0.30f * shade, 1}.to32();
        }
    t->setPixels(pixels);
    t->apply();
    return t;
}

std::unique_ptr<Texture> backdropTexture() {
    auto t = std::make_unique<Texture>(64, 128);
    std::vector<Color32> pixels(64 * 128);
    for (int y = 0; y < 128; ++y) {
        // Dividing by 127, the last row's index, lets that row reach the second colour exactly.
        const float k = static_cast<float>(y) / 127.0f;
        const Color c = Color::lerp({0.95f, 0.78f, 0.55f, 1}, {0.35f, 0.55f, 0.75f, 1}, k);
        for (int x = 0; x < 64; ++x) pixels[static_cast<size_t>(y) * 64 + x] = c.to32();
    }
    t->setPixels(pixels);
    t->apply();
    return t;
}

std::unique_ptr<Texture> glowTexture() {
    constexpr int kSize = 64;
    auto t = std::make_unique<Texture>(kSize, kSize);
    std::vector<Color32> pixels(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Pixel centres are mapped to -1 to 1, which keeps the glow symmetrical.
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
            // Corners lie more than 1 from the centre and are clamped to clear. Squaring softens
            // the edge: halfway out, k is 0.5 and alpha 0.25.
            const float k = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            pixels[static_cast<size_t>(y) * kSize + x] = Color{1, 1, 1, k * k}.to32();
        }
    t->setPixels(pixels);
    t->apply();
    return t;
}

}  // namespace

ShowcaseTextures::ShowcaseTextures()
    : clay(clayTexture()), backdrop(backdropTexture()), glow(glowTexture()) {}

}  // namespace clay::scenes
