// A photograph like the picture taker's, for benchmarks and tools that need
// one without a camera: the screen's middle at 1080 x 1440, a pot before a
// backdrop, as a JPEG at the photographs' quality.
#pragma once

#include <cstdint>

#include "platform/codec/jpeg.h"
#include "platform/core/image.h"

namespace clay::testing {

inline Bytes samplePhotograph() {
    Image image(1080, 1440, 3);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* p = image.row(y) + x * 3;
            const int dx = x - 540, dy = y - 800;
            const bool pot = dx * dx / 4 + dy * dy / 9 < 90000;
            p[0] = static_cast<std::uint8_t>(pot ? 170 + (x % 40) : 90 + y / 20);
            p[1] = static_cast<std::uint8_t>(pot ? 100 + (y % 30) : 140 + x / 30);
            p[2] = static_cast<std::uint8_t>(pot ? 60 : 200 - y / 10);
        }
    return *jpeg::encode(image, jpeg::kPhotographQuality);
}

}  // namespace clay::testing
