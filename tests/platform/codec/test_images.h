// Pictures for codec tests: smooth gradients (so lossy coding stays close)
// with a hard-edged block (so a flipped or shifted row shows).
#pragma once

#include <cstdint>

#include "platform/core/image.h"

namespace clay::testing {

inline Image gradientImage(int width, int height, int channels) {
    Image image(width, height, channels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.row(y) + x * channels;
            const bool block = x < width / 4 && y < height / 4;
            p[0] = block ? 250 : static_cast<std::uint8_t>(x * 255 / (width - 1));
            p[1] = block ? 10 : static_cast<std::uint8_t>(y * 255 / (height - 1));
            p[2] = static_cast<std::uint8_t>(128 + (x + y) % 64);
            if (channels == 4) p[3] = static_cast<std::uint8_t>(255 - (x * 7 + y * 3) % 256);
        }
    }
    return image;
}

}  // namespace clay::testing
