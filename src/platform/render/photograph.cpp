/*
 * Keeps one RGBA buffer and one encoder for photograph after photograph. take() and takeRows()
 * differ only in where the rows come from; both then call encode(), which leaves the JPEG or the
 * failure in file_.
 */
#include "platform/render/photograph.h"

#include <algorithm>
#include <cstring>

#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace clay {

void Photograph::take(Renderer& renderer, int x, int y, int width, int height, int quality) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    renderer.readPixelsInto(x, y, width_, height_, rgba_);
    encode(quality);
}

void Photograph::takeRows(const std::uint8_t* rgba, int width, int height, int quality) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // `rgba` must hold width * height * 4 bytes and must not point into rgba_, since assign()
    // cannot read from the vector it is filling.
    rgba_.assign(rgba, rgba + static_cast<size_t>(width_) * height_ * 4);
    encode(quality);
}

void Photograph::encode(int quality) {
    file_ = encoder_.encode(rgba_.data(), width_, height_, 0, jpeg::Pixels::RGBX,
                            jpeg::Rows::BottomFirst, quality);
}

std::unique_ptr<Texture> Photograph::texture() const {
    // An empty photograph still gives a 1 by 1 texture, with no pixels copied into it.
    auto texture =
        std::make_unique<Texture>(std::max(1, width_), std::max(1, height_), TextureFormat::RGB8);
    if (width_ > 0 && height_ > 0)
        rgbaToRgb(rgba_.data(), texture->mutableData().data(),
                  static_cast<size_t>(width_) * height_);
    texture->apply();
    return texture;
}

void rgbaToRgb(const std::uint8_t* rgba, std::uint8_t* rgb, std::size_t count) {
    // Four bytes written for every three kept: the spare byte is overwritten by
    // the next pixel, so only the last pixel is copied on its own.
    if (count == 0) return;
    // Must run front to back. For three pixels, writes start at 0 and 3, and the last puts three
    // bytes at 6, ending exactly at 9.
    for (std::size_t i = 0; i + 1 < count; ++i) std::memcpy(rgb + 3 * i, rgba + 4 * i, 4);
    std::memcpy(rgb + 3 * (count - 1), rgba + 4 * (count - 1), 3);
}

}  // namespace clay
