// JPEG encoding and decoding through TurboJPEG (libjpeg-turbo).
// encodeJpeg takes an 8-bit RGB image (an RGBA image's alpha is ignored), rows
// top to bottom, and a quality from 1 to 100 (the game's photographs use 75),
// with 4:2:0 chroma subsampling. decodeJpeg returns 8-bit RGBA (alpha 255),
// rows top to bottom. Decoding refuses, before it allocates the pixels, a
// picture larger than the limits and data without its end marker (truncated);
// a warning of the codec while decoding (corrupt data) is a failure too.
// decodeScaled decodes straight to a reduced size with the codec's own
// scaling (the picture is never held at its full size): the largest of the
// scales 1/8, 2/8, ... 8/8 at which it fits inside the box, or 1/8 when even
// that does not fit, as RGBA (channels 4) or RGB (channels 3, a quarter
// less memory for pictures that are never transparent). The limits apply to
// the declared, full size.
//
// Encoder is the same encoding for pictures taken again and again (the
// photographs): it keeps its codec and an output buffer large enough for any
// picture of the largest size it has seen, and encodes straight from rows as
// the caller holds them (RGB or RGBX, top row first or bottom row first), so
// a photograph read back from the GPU is never turned or repacked first. The
// file it returns is a view of its own buffer, valid until the next encode.
#pragma once

#include <cstdint>

#include "platform/codec/image_limits.h"
#include "platform/core/bytes.h"
#include "platform/core/image.h"
#include "platform/core/result.h"

namespace clay::jpeg {

inline constexpr int kPhotographQuality = 75;

Result<Bytes> encode(const Image& image, int quality);
enum class Pixels { RGB, RGBX };  // 3 bytes a pixel, or 4 with the fourth ignored
enum class Rows { TopFirst, BottomFirst };

class Encoder {
public:
    Encoder();
    ~Encoder();
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // `pitch` is the bytes from one row to the next (0: packed rows).
    Result<ByteView> encode(const std::uint8_t* pixels, int width, int height, int pitch,
                            Pixels layout, Rows order, int quality);

private:
    void* handle_ = nullptr;
    unsigned char* buffer_ = nullptr;
    unsigned long capacity_ = 0;
};

Result<Image> decode(ByteView file, ImageLimits limits = {});
Result<Image> decodeScaled(ByteView file, int boxWidth, int boxHeight, ImageLimits limits = {},
                           int channels = 4);

}  // namespace clay::jpeg
