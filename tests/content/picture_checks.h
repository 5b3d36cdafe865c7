// Checks on drawn pictures shared by the content tests: how far a picture's last
// column (or row) is from its first, against how much neighbouring columns differ
// inside it, so a motif cut off at an edge shows up as a seam.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/render/texture.h"

namespace clay::testing {

// Mean absolute RGBA difference (alpha-weighted colour) between two lines of texels.
inline double lineDifference(const Texture& t, bool columns, int a, int b) {
    const int n = columns ? t.height() : t.width();
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        const Color32 p = columns ? t.getPixel(a, i) : t.getPixel(i, a);
        const Color32 q = columns ? t.getPixel(b, i) : t.getPixel(i, b);
        sum += std::abs(p.r * p.a - q.r * q.a) / 255.0 + std::abs(p.g * p.a - q.g * q.a) / 255.0 +
               std::abs(p.b * p.a - q.b * q.a) / 255.0 + std::abs(p.a - q.a);
    }
    return sum / n;
}

// The seam between the last and the first line, and the 95th percentile of the
// differences between neighbouring lines inside the picture.
struct Seam {
    double seam;
    double typical;
};

inline Seam seamAcross(const Texture& t, bool columns) {
    const int n = columns ? t.width() : t.height();
    std::vector<double> inside;
    for (int i = 0; i + 1 < n; ++i) inside.push_back(lineDifference(t, columns, i, i + 1));
    std::sort(inside.begin(), inside.end());
    return {lineDifference(t, columns, n - 1, 0), inside[inside.size() * 95 / 100]};
}

}  // namespace clay::testing
