// A photograph: a rectangle of game pixels read back from a renderer and
// encoded as JPEG, made again and again into the same memory. The pixels are
// read as the GPU gives them (RGBA, bottom row first) into one buffer kept from
// photograph to photograph, and the encoder takes those rows as they are (the
// fourth byte ignored, the rows counted from the bottom), so a photograph is
// one read, one encode and no copies; its file is a view of the encoder's own
// buffer. Both stay valid until the next take().
//
// texture() is the photograph as a texture (RGB, rows bottom to top, as every
// texture keeps them) for a caller that keeps the picture: a new texture each
// time, made from the same rows with no turning.
//
// Each renderer owns one (Renderer::photograph()); Camera::takePhotograph
// takes it from the current renderer.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/codec/jpeg.h"
#include "platform/core/bytes.h"
#include "platform/core/result.h"

namespace clay {

class Renderer;
class Texture;

class Photograph {
public:
    // Reads the rectangle (game pixels, origin bottom-left; black outside the
    // game area) and encodes it at `quality` (1 to 100).
    void take(Renderer& renderer, int x, int y, int width, int height, int quality);
    // The same from rows the caller has: RGBA, bottom row first, packed.
    void takeRows(const std::uint8_t* rgba, int width, int height, int quality);

    int width() const { return width_; }
    int height() const { return height_; }
    // RGBA rows, bottom first (the fourth byte is whatever the GPU left there).
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }
    // The JPEG file, or why there is none.
    const Result<ByteView>& file() const { return file_; }
    // A new RGB texture of the pixels, rows bottom to top.
    std::unique_ptr<Texture> texture() const;

private:
    void encode(int quality);

    std::vector<std::uint8_t> rgba_;
    int width_ = 0;
    int height_ = 0;
    jpeg::Encoder encoder_;
    Result<ByteView> file_ = Failure{"no photograph was taken"};
};

// RGBA pixels to RGB, `count` of them (the fourth byte dropped).
void rgbaToRgb(const std::uint8_t* rgba, std::uint8_t* rgb, std::size_t count);

}  // namespace clay
