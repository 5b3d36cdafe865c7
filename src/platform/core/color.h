// Colours: floating RGBA (0..1) for materials and tints, 8-bit RGBA for pixels.
#pragma once

#include <cstdint>

namespace clay {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color32&) const = default;
};

struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }

    // Products and sums are not clamped; components may leave 0..1 and stay so until to32.
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Exact float comparison: two colours that round to the same pixel can still be unequal.
    bool operator==(const Color&) const = default;

    static Color lerp(const Color& a, const Color& b, float t) {
        // Clamped so that t outside 0..1 gives an end colour instead of extrapolating.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
    }
    Color32 to32() const;
    static Color from32(const Color32& c) {
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    }
};

inline Color32 Color::to32() const {
    auto q = [](float v) {
        // The clamp must come before the cast, since converting a float outside the range of
        // uint8_t is undefined. Adding 0.5 makes the truncation round to nearest: 0.5 becomes
        // 127.5, then 128.
        v = v < 0 ? 0 : (v > 1 ? 1 : v);
        return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
    };
    return {q(r), q(g), q(b), q(a)};
}

}  // namespace clay
