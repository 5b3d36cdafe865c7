// Benchmarks of the codecs on the sizes the game uses: a painting layer
// (512 x 301 RGBA) as PNG, a photograph (1080 x 1440 RGB) as JPEG at quality
// 75, and a record-sized Base64 text (300 KB).
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/codec/base64.h"
#include "platform/codec/jpeg.h"
#include "platform/codec/png.h"
#include "support/painted_layers.h"

namespace {

// Soft colour bands with a stamped pattern and one bit of grain, like a painted
// layer or a photograph of a pot: neither flat nor noise.
clay::Image paintedImage(int width, int height, int channels) {
    clay::Image image(width, height, channels);
    std::uint32_t grain = 12345;
    for (int y = 0; y < height; ++y) {
        const int band = y / 24;
        for (int x = 0; x < width; ++x) {
            grain = grain * 1664525u + 1013904223u;
            const int noise = static_cast<int>(grain >> 31);
            const bool stamp = ((x / 16 + y / 16) % 3) == 0 && band % 2 == 0;
            std::uint8_t* p = image.row(y) + x * channels;
            p[0] = static_cast<std::uint8_t>((band * 53 + (stamp ? 90 : 0) + noise) & 0xff);
            p[1] = static_cast<std::uint8_t>((band * 97 + x / 8 + noise) & 0xff);
            p[2] = static_cast<std::uint8_t>((140 + 60 * std::sin(x * 0.02) + noise));
            if (channels == 4) p[3] = stamp ? 255 : 200;
        }
    }
    return image;
}

void BM_PngEncode(benchmark::State& state) {
    const clay::Image layer = paintedImage(512, 301, 4);
    size_t size = 0;
    for (auto _ : state) {
        auto file = clay::png::encode(layer);
        size = file->size();
        benchmark::DoNotOptimize(file);
    }
    state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_PngEncode)->Unit(benchmark::kMillisecond);

void BM_PngDecode(benchmark::State& state) {
    const clay::Bytes file = *clay::png::encode(paintedImage(512, 301, 4));
    for (auto _ : state) {
        auto image = clay::png::decode(file);
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_PngDecode)->Unit(benchmark::kMillisecond);

void BM_JpegEncode(benchmark::State& state) {
    const clay::Image photograph = paintedImage(1080, 1440, 3);
    size_t size = 0;
    for (auto _ : state) {
        auto file = clay::jpeg::encode(photograph, clay::jpeg::kPhotographQuality);
        size = file->size();
        benchmark::DoNotOptimize(file);
    }
    state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_JpegEncode)->Unit(benchmark::kMillisecond);

// The encoder's choices on layers as the painter leaves them, both layers of
// a pot: range(0) is a set of png::Filter bits, range(1) the zlib level,
// range(2) 1 for a pot painted all over, 0 for a few rings and stamps.
void BM_PngEncodePaintedLayers(benchmark::State& state) {
    using namespace clay::testing;
    const Coverage coverage = state.range(2) ? Coverage::AllOver : Coverage::Light;
    const clay::Image layers[] = {paintedColourLayer(512, 301, coverage)->toImage(),
                                  paintedPatternLayer(512, 301, coverage)->toImage()};
    clay::png::EncodeOptions options;
    options.filters = static_cast<unsigned>(state.range(0));
    options.compressionLevel = static_cast<int>(state.range(1));
    size_t size = 0;
    for (auto _ : state) {
        size = 0;
        for (const auto& layer : layers) {
            auto file = clay::png::encode(layer, options);
            size += file->size();
            benchmark::DoNotOptimize(file);
        }
    }
    state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_PngEncodePaintedLayers)
    ->ArgsProduct({{clay::png::kFilterSub | clay::png::kFilterUp | clay::png::kFilterPaeth,
                    clay::png::kFilterAll, clay::png::kFilterUp, clay::png::kFilterSub,
                    clay::png::kFilterNone},
                   {1, 3, 6},
                   {0, 1}})
    ->Unit(benchmark::kMillisecond);

clay::Bytes recordBytes() {
    clay::Bytes bytes(300 * 1024);
    std::uint32_t value = 7;
    for (auto& b : bytes) {
        value = value * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(value >> 24);
    }
    return bytes;
}

void BM_Base64Encode(benchmark::State& state) {
    const clay::Bytes bytes = recordBytes();
    for (auto _ : state) {
        auto text = clay::base64::encode(bytes);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_Base64Encode)->Unit(benchmark::kMicrosecond);

void BM_Base64Decode(benchmark::State& state) {
    const std::string text = clay::base64::encode(recordBytes());
    for (auto _ : state) {
        auto bytes = clay::base64::decode(text);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Base64Decode)->Unit(benchmark::kMicrosecond);

}  // namespace
