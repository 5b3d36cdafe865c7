// The nine places of a box inside a rectangle, shared by text alignment and
// the layout groups' child alignment.
#pragma once

namespace clay::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 = left, 0.5 = centre, 1 = right.
inline float horizontalFraction(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
// 0 = top, 0.5 = middle, 1 = bottom (layout groups count from the top).
inline float fractionFromTop(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

// The same row, left and right swapped (right-to-left layouts).
inline TextAnchor mirrored(TextAnchor a) {
    const int i = static_cast<int>(a);
    const int column = i % 3;
    return static_cast<TextAnchor>(i - column + (2 - column));
}

}  // namespace clay::ui
