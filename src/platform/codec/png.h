// PNG encoding and decoding through libspng.
// encode takes an 8-bit RGBA (or RGB) image, rows top to bottom, and returns
// the file bytes; EncodeOptions choose the zlib level and the row filters the encoder may pick from
// (one filter fixes it for every row). Every choice gives a standard PNG that any reader decodes to
// the same pixels; it changes only the time and the file size. decode reads any PNG and returns
// 8-bit RGBA, rows top to bottom, with transparency chunks applied. Decoding
// refuses, before it allocates the pixels, a picture larger than the limits
// and a file whose chunks do not reach the end chunk (truncated data).
#pragma once

#include "platform/codec/image_limits.h"
#include "platform/core/bytes.h"
#include "platform/core/image.h"
#include "platform/core/result.h"

namespace clay::png {

// The row filters of the format, as a set.
enum Filter : unsigned {
    kFilterNone = 1u << 0,
    kFilterSub = 1u << 1,
    kFilterUp = 1u << 2,
    kFilterAverage = 1u << 3,
    kFilterPaeth = 1u << 4,
    kFilterAll = 0x1fu,
};

struct EncodeOptions {
    int compressionLevel = 3;  // zlib, 0 (stored) to 9
    unsigned filters = kFilterSub | kFilterUp | kFilterPaeth;
};

Result<Bytes> encode(const Image& image, const EncodeOptions& options = {});
Result<Image> decode(ByteView file, ImageLimits limits = {});

}  // namespace clay::png
