// PNG encoding and decoding through libspng.
// encodePng takes an 8-bit RGBA (or RGB) image, rows top to bottom, and returns
// the file bytes. decodePng reads any PNG and returns 8-bit RGBA, rows top to
// bottom, with transparency chunks applied. Decoding refuses, before it
// allocates the pixels, a picture larger than the limits and a file whose
// chunks do not reach the end chunk (truncated data).
#pragma once

#include "platform/codec/image_limits.h"
#include "platform/core/bytes.h"
#include "platform/core/image.h"
#include "platform/core/result.h"

namespace clay::png {

Result<Bytes> encode(const Image& image);
Result<Image> decode(ByteView file, ImageLimits limits = {});

}  // namespace clay::png
