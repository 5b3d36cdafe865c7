#include "content/clay_textures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "content/drawn_ahead.h"
#include "content/palette.h"
#include "content/parallel_draw.h"

namespace clay::content {
namespace {

constexpr float kTau = 6.2831853f;

// Value noise on a lattice that wraps every `period` cells in both directions (a
// power of two), so a picture made of whole periods repeats without a seam.
class TilingNoise {
public:
    // The same seed gives the same lattice on each run. The shift steps would turn zero into zero
    // for ever, hence the swap of seed 0 for 1.
    TilingNoise(int period, std::uint32_t seed) : period_(period), values_(period * period) {
        std::uint32_t s = seed ? seed : 1u;
        for (float& v : values_) {
            s ^= s << 13;
            s ^= s >> 17;
            s ^= s << 5;
            v = static_cast<float>(s % 65536u) / 65535.0f;
        }
    }
    // x and y in cells; 0..1.
    float at(float x, float y) const {
        const float fx = std::floor(x), fy = std::floor(y);
        // With a period of 8, x = 7.5 lies between cells 7 and 0, so the far edge blends into the
        // near one.
        const int x0 = wrap(static_cast<int>(fx)), y0 = wrap(static_cast<int>(fy));
        const int x1 = wrap(x0 + 1), y1 = wrap(y0 + 1);
        const float tx = smooth(x - fx), ty = smooth(y - fy);
        const float a = cell(x0, y0) + (cell(x1, y0) - cell(x0, y0)) * tx;
        const float b = cell(x0, y1) + (cell(x1, y1) - cell(x0, y1)) * tx;
        return a + (b - a) * ty;
    }

private:
    // The mask relies on the period being a power of two. It also brings negative cells round: -1
    // & 7 is 7.
    int wrap(int i) const { return i & (period_ - 1); }
    float cell(int x, int y) const { return values_[static_cast<size_t>(y) * period_ + x]; }
    // Flattens the slope at each lattice point so that the grid does not show as creases; 0.25
    // becomes 0.15625.
    static float smooth(float t) { return t * t * (3 - 2 * t); }
    int period_;
    std::vector<float> values_;
};

// sin by table: the rings need millions of them at start-up, not their last digit.
class SineTable {
public:
    SineTable() {
        for (int i = 0; i <= kSize; ++i)
            values_[i] = std::sin(kTau * static_cast<float>(i) / kSize);
    }
    float operator()(float radians) const {
        // The angle becomes a fraction of one turn: -kTau / 4 gives -0.25, which the floor turns
        // into 0.75, and that is entry 3072, holding -1.
        float t = radians / kTau;
        t -= std::floor(t);
        const float x = t * kSize;
        const int i = static_cast<int>(x);
        return values_[i] + (values_[i + 1] - values_[i]) * (x - static_cast<float>(i));
    }

private:
    static constexpr int kSize = 4096;
    // The extra entry closes the circle, so the last step has a right-hand neighbour to blend
    // with.
    float values_[kSize + 1];
};

// Both surfaces fetch the table before their slices start, so the slices only read it.
const SineTable& sine() {
    static const SineTable table;
    return table;
}

// A height field and a colour for each texel, rows bottom to top.
struct Surface {
    int width, height;
    // Must stay declared before colors, which takes its size from this vector.
    std::vector<float> heights;
    std::vector<Color32> colors;
    Surface(int w, int h)
        : width(w), height(h), heights(static_cast<size_t>(w) * h), colors(heights.size()) {}
};

Surface rawClay() {
    // Wet throwing clay: soft, even rings the fingers leave, level round the pot
    // and only a shade apart, a film of slurry over them that catches the light
    // on each ring's crest (the sheen), cloudier patches of slip and fine grit.
    Surface s(512, 256);
    const TilingNoise smear(8, 17), grit(64, 29), wander(4, 43);
    const Color wet = rgb(0x8C7464), crest = rgb(0x977F6D), hollow = rgb(0x846C5D);
    const Color slip = rgb(0x978070), sheen = rgb(0xB9A797);
    constexpr int kRings = 8;
    const SineTable& sin = sine();
    std::vector<float> columnDrift(static_cast<size_t>(s.width));
    for (int x = 0; x < s.width; ++x) {
        const float u = static_cast<float>(x) / s.width;
        columnDrift[static_cast<size_t>(x)] = 0.004f * sin(kTau * u + 1.3f);
    }
    forSlices(s.height, [&](int firstRow, int lastRow) {
        for (int y = firstRow; y < lastRow; ++y)
            for (int x = 0; x < s.width; ++x) {
                const float u = static_cast<float>(x) / s.width;
                const float v = static_cast<float>(y) / s.height;
                const float drift =
                    columnDrift[static_cast<size_t>(x)] + 0.004f * (wander.at(u * 4, v * 4) - 0.5f);
                // A ring is a broad rounded crest: the sine's top half, soft at its foot.
                const float ring = sin(kTau * kRings * (v + drift));
                const float m = smear.at(u * 8, v * 8);
                const float g = grit.at(u * 64, v * 64);
                const size_t i = static_cast<size_t>(y) * s.width + x;
                s.heights[i] = 0.6f * ring + 0.3f * m + 0.1f * g;
                const float r = ring * 0.5f + 0.5f;
                Color c = Color::lerp(hollow, crest, r);
                c = Color::lerp(c, wet, 0.35f);
                c = Color::lerp(c, slip, std::clamp((m - 0.45f) * 0.6f, 0.0f, 0.3f));
                // The wet film shines along the crests.
                const float shine = r * r * r * r;
                c = Color::lerp(c, sheen, 0.18f * shine * (0.7f + 0.3f * m));
                const float speck = 0.97f + 0.06f * g;
                s.colors[i] = Color{c.r * speck, c.g * speck, c.b * speck, 1}.to32();
            }
    });
    return s;
}

Surface firedClay() {
    // Bisque-fired terracotta: warm and matt, the throwing rings only a whisper,
    // clouds of lighter and darker firing, and small dark iron specks.
    Surface s(512, 512);
    const TilingNoise cloud(8, 71), fine(64, 83), specks(128, 97);
    const Color base = rgb(0xC4754C), light = rgb(0xD9946A), dark = rgb(0xA65E3C);
    const Color iron = rgb(0x5A3422);
    constexpr int kRings = 14;
    const SineTable& sin = sine();
    std::vector<float> columnDrift(static_cast<size_t>(s.width));
    for (int x = 0; x < s.width; ++x)
        columnDrift[static_cast<size_t>(x)] =
            0.008f * sin(kTau * static_cast<float>(x) / s.width + 2.1f);
    forSlices(s.height, [&](int firstRow, int lastRow) {
        for (int y = firstRow; y < lastRow; ++y)
            for (int x = 0; x < s.width; ++x) {
                const float u = static_cast<float>(x) / s.width;
                const float v = static_cast<float>(y) / s.height;
                const float ring = sin(kTau * kRings * (v + columnDrift[static_cast<size_t>(x)]));
                const float c0 = cloud.at(u * 8, v * 8);
                const float f = fine.at(u * 64, v * 64);
                const float sp = specks.at(u * 128, v * 128);
                const size_t i = static_cast<size_t>(y) * s.width + x;
                // ring swings from -1 to 1 but the noises from 0 to 1, so a quarter of ring covers
                // a span of 0.5, as much as the fine grain.
                s.heights[i] = 0.25f * ring + 0.5f * f + 0.25f * c0;
                // The branches meet at base when c0 = 0.5, since 0.4 + 0.5 * 1.2 = 1. The extremes
                // stop at 0.6 of the way to light and 0.4 of the way up from dark.
                Color c = c0 > 0.5f ? Color::lerp(base, light, (c0 - 0.5f) * 1.2f)
                                    : Color::lerp(dark, base, 0.4f + c0 * 1.2f);
                c = c * (0.96f + 0.06f * f + 0.02f * ring);
                // Blending cannot exceed the cell's corners, so specks form only round lattice
                // points above 0.9, roughly one in ten. At sp = 1 the iron covers 0.8.
                if (sp > 0.9f) c = Color::lerp(c, iron, (sp - 0.9f) * 8.0f);
                // Keeps the texel opaque whatever the scaling and blending did to its alpha.
                c.a = 1;
                s.colors[i] = c.to32();
            }
    });
    return s;
}

// Tangent-space normals from the height field's slopes, wrapping at the edges.
std::vector<Color32> normalPixels(const Surface& s, float strength) {
    std::vector<Color32> px(s.heights.size());
    auto h = [&](int x, int y) {
        x = (x + s.width) % s.width;
        y = (y + s.height) % s.height;
        return s.heights[static_cast<size_t>(y) * s.width + x];
    };
    forSlices(s.height, [&](int firstRow, int lastRow) {
        for (int y = firstRow; y < lastRow; ++y)
            for (int x = 0; x < s.width; ++x) {
                const float dx = (h(x + 1, y) - h(x - 1, y)) * 0.5f * strength;
                const float dy = (h(x, y + 1) - h(x, y - 1)) * 0.5f * strength;
                const float len = std::sqrt(dx * dx + dy * dy + 1.0f);
                px[static_cast<size_t>(y) * s.width + x] =
                    Color{(-dx / len) * 0.5f + 0.5f, (-dy / len) * 0.5f + 0.5f,
                          (1 / len) * 0.5f + 0.5f, 1}
                        .to32();
            }
    });
    return px;
}

std::unique_ptr<Texture> repeatingTexture(const ClayPixels::Layer& layer, const char* name) {
    auto t = std::make_unique<Texture>(layer.width, layer.height);
    t->setPixels(layer.pixels);
    t->name = name;
    t->wrapMode = WrapMode::Repeat;
    t->apply();
    return t;
}

}  // namespace

ClayPixels drawClayPixels() {
    const Surface raw = rawClay();
    const Surface fired = firedClay();
    ClayPixels p;
    p.unFired = {raw.width, raw.height, raw.colors};
    p.unFiredNormal = {raw.width, raw.height, normalPixels(raw, 0.32f)};
    p.fired = {fired.width, fired.height, fired.colors};
    p.firedNormal = {fired.width, fired.height, normalPixels(fired, 0.7f)};
    return p;
}

ClayTextures makeClayTextures(const ClayPixels& p) {
    ClayTextures t;
    t.unFiredTexture = repeatingTexture(p.unFired, "clay_raw");
    t.unFiredN = repeatingTexture(p.unFiredNormal, "clay_raw_normal");
    t.firedTexture = repeatingTexture(p.fired, "clay_fired");
    t.normalMapFired = repeatingTexture(p.firedNormal, "clay_fired_normal");
    return t;
}

ClayTextures makeClayTextures() {
    std::optional<ClayPixels> ahead = takeClayPixelsDrawnAhead();
    return makeClayTextures(ahead ? *ahead : drawClayPixels());
}

}  // namespace clay::content
