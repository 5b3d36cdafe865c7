// A plain image in memory: rows top to bottom unless a producer says otherwise,
// 8 bits a channel, channels interleaved (3 = RGB, 4 = RGBA). Codecs, fonts and
// frame read-back hand images around in this form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace clay {

struct Image {
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<std::uint8_t> pixels;

    Image() = default;
    Image(int w, int h, int c)
        : width(w), height(h), channels(c), pixels(static_cast<size_t>(w) * h * c, 0) {}
    bool empty() const { return width <= 0 || height <= 0 || pixels.empty(); }
    size_t rowBytes() const { return static_cast<size_t>(width) * channels; }
    std::uint8_t* row(int y) { return pixels.data() + rowBytes() * y; }
    const std::uint8_t* row(int y) const { return pixels.data() + rowBytes() * y; }
};

}  // namespace clay
