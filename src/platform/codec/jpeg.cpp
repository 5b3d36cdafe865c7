/*
 * Puts argument checks around the TurboJPEG calls and turns their errors into Failures. The free
 * encode makes a codec and an output buffer per call and returns a copy of the bytes, while
 * Encoder holds both between calls and lends out a view. Both public decode functions go through
 * decodeAt, which works in a fixed order: start marker, header, limits, end marker, scale, pixel
 * allocation, decompression. The scale and the allocation depend on the size read from the header.
 */
#include "platform/codec/jpeg.h"

#include <turbojpeg.h>

#include <algorithm>
#include <memory>
#include <string>

namespace clay::jpeg {
namespace {

struct HandleDeleter {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using Handle = std::unique_ptr<void, HandleDeleter>;

struct BufferDeleter {
    void operator()(unsigned char* buffer) const { tjFree(buffer); }
};

// The message is copied into the Failure, so this must run while the handle is still alive.
Failure turboFailure(const char* what, tjhandle handle) {
    return Failure{std::string("JPEG ") + what + ": " + tjGetErrorStr2(handle)};
}

// The entropy-coded data never holds 0xFF 0xD9 (a 0xFF there is always
// followed by 0x00 or a restart code), so its absence means the file was cut.
bool hasEndMarker(ByteView file) {
    // Searches backwards because the marker normally sits in the last two bytes; bytes appended
    // after it only lengthen the search. The bound i >= 2 keeps file[i - 2] in range and makes an
    // empty or one-byte file return false.
    for (size_t i = file.size(); i >= 2; --i) {
        if (file[i - 2] == 0xff && file[i - 1] == 0xd9) return true;
    }
    return false;
}

}  // namespace

Result<Bytes> encode(const Image& image, int quality) {
    // The codec gets no length for the pixels, so a vector that is too short would be read past
    // its end. A 10 x 4 RGB image needs at least 120 bytes.
    if (image.empty() || (image.channels != 3 && image.channels != 4) ||
        image.pixels.size() < image.rowBytes() * static_cast<size_t>(image.height)) {
        return Failure{"JPEG encode wants a non-empty 8-bit RGB or RGBA image"};
    }
    if (quality < 1 || quality > 100)
        return Failure{"JPEG quality " + std::to_string(quality) + " is not 1 to 100"};
    Handle handle(tjInitCompress());
    if (!handle)
        return Failure{std::string("JPEG encoder could not be created: ") +
                       tjGetErrorStr2(nullptr)};

    // Starting from null makes the codec allocate the output itself.
    unsigned char* output = nullptr;
    unsigned long length = 0;
    const int format = image.channels == 4 ? TJPF_RGBA : TJPF_RGB;
    const int failed = tjCompress2(handle.get(), image.pixels.data(), image.width,
                                   static_cast<int>(image.rowBytes()), image.height, format,
                                   &output, &length, TJSAMP_420, quality, 0);
    // Takes ownership before the result is looked at, so the buffer is freed on failure as well as
    // after the copy.
    std::unique_ptr<unsigned char, BufferDeleter> owned(output);
    if (failed) return turboFailure("encode", handle.get());
    return Bytes(output, output + length);
}

Encoder::Encoder() : handle_(tjInitCompress()) {}

Encoder::~Encoder() {
    if (buffer_) tjFree(buffer_);
    if (handle_) tjDestroy(handle_);
}

Result<ByteView> Encoder::encode(const std::uint8_t* pixels, int width, int height, int pitch,
                                 Pixels layout, Rows order, int quality) {
    const int channels = layout == Pixels::RGBX ? 4 : 3;
    // Rows may be padded but not overlap: 100 RGBX pixels need a pitch of at least 400, unless it
    // is 0.
    if (!pixels || width <= 0 || height <= 0 || (pitch != 0 && pitch < width * channels))
        return Failure{"JPEG encode wants a non-empty 8-bit RGB or RGBX picture"};
    if (quality < 1 || quality > 100)
        return Failure{"JPEG quality " + std::to_string(quality) + " is not 1 to 100"};
    if (!handle_)
        return Failure{std::string("JPEG encoder could not be created: ") +
                       tjGetErrorStr2(nullptr)};
    // The worst case the codec knows for this size: with a buffer that large
    // it never has to grow it, so the buffer is made once per size and kept.
    const unsigned long needed = tjBufSize(width, height, TJSAMP_420);
    if (needed == static_cast<unsigned long>(-1))
        return Failure{"JPEG of " + std::to_string(width) + " x " + std::to_string(height) +
                       " pixels is too large to encode"};
    // A smaller picture reuses the buffer. Capacity drops to 0 when the allocation fails, so the
    // next call tries again instead of encoding into null.
    if (needed > capacity_) {
        if (buffer_) tjFree(buffer_);
        buffer_ = tjAlloc(static_cast<int>(needed));
        capacity_ = buffer_ ? needed : 0;
        if (!buffer_) return Failure{"JPEG encoder could not allocate its output"};
    }
    unsigned long length = capacity_;
    // Without TJFLAG_NOREALLOC the codec could replace buffer_ and leave capacity_ out of step
    // with it.
    const int flags = TJFLAG_NOREALLOC | (order == Rows::BottomFirst ? TJFLAG_BOTTOMUP : 0);
    if (tjCompress2(handle_, pixels, width, pitch, height,
                    layout == Pixels::RGBX ? TJPF_RGBX : TJPF_RGB, &buffer_, &length, TJSAMP_420,
                    quality, flags) != 0)
        return turboFailure("encode", handle_);
    return ByteView(buffer_, length);
}

namespace {

// The scale to decode at, in eighths: the largest at which width x height
// fits inside the box, at least one eighth. No box (0 x 0) means full size.
int eighthsFor(int width, int height, int boxWidth, int boxHeight) {
    if (boxWidth <= 0 && boxHeight <= 0) return 8;
    // TJSCALED rounds up, and both sides must fit. For 4000 x 3000 in a 1000 x 1000 box, 3/8 gives
    // 1500 x 1125 and fails; 2/8 gives 1000 x 750 and is returned.
    for (int eighths = 8; eighths > 1; --eighths) {
        const tjscalingfactor factor{eighths, 8};
        if (TJSCALED(width, factor) <= boxWidth && TJSCALED(height, factor) <= boxHeight)
            return eighths;
    }
    return 1;
}

Result<Image> decodeAt(ByteView file, ImageLimits limits, int boxWidth, int boxHeight,
                       int channels) {
    if (channels != 3 && channels != 4)
        return Failure{"JPEG decodes to 3 or 4 channels, not " + std::to_string(channels)};
    if (file.size() < 4 || file[0] != 0xff || file[1] != 0xd8)
        return Failure{"not a JPEG file (no start marker)"};
    Handle handle(tjInitDecompress());
    if (!handle)
        return Failure{std::string("JPEG decoder could not be created: ") +
                       tjGetErrorStr2(nullptr)};

    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorspace = 0;
    if (tjDecompressHeader3(handle.get(), file.data(), static_cast<unsigned long>(file.size()),
                            &width, &height, &subsampling, &colorspace) != 0) {
        return turboFailure("decode", handle.get());
    }
    if (width <= 0 || height <= 0) return Failure{"JPEG declares an empty picture"};
    if (width > limits.maxWidth || height > limits.maxHeight) {
        return Failure{"JPEG of " + std::to_string(width) + " x " + std::to_string(height) +
                       " pixels exceeds the limit of " + std::to_string(limits.maxWidth) + " x " +
                       std::to_string(limits.maxHeight)};
    }
    if (!hasEndMarker(file)) return Failure{"JPEG data is truncated"};

    const tjscalingfactor factor{eighthsFor(width, height, boxWidth, boxHeight), 8};
    // TJSCALED rounds as the codec does, so the image has exactly the size of the packed rows
    // (pitch 0) written into it.
    const int scaledWidth = TJSCALED(width, factor);
    const int scaledHeight = TJSCALED(height, factor);
    Image image(scaledWidth, scaledHeight, channels);
    // Stop at the first warning (premature end, corrupt data) instead of
    // returning a half-grey picture; limit progressive scans against files
    // built to make decoding slow.
    const int flags = TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;
    if (tjDecompress2(handle.get(), file.data(), static_cast<unsigned long>(file.size()),
                      image.pixels.data(), scaledWidth, 0, scaledHeight,
                      channels == 4 ? TJPF_RGBA : TJPF_RGB, flags) != 0) {
        return turboFailure("decode", handle.get());
    }
    return image;
}

}  // namespace

Result<Image> decode(ByteView file, ImageLimits limits) {
    return decodeAt(file, limits, 0, 0, 4);
}

Result<Image> decodeScaled(ByteView file, int boxWidth, int boxHeight, ImageLimits limits,
                           int channels) {
    // Raising the box to 1 keeps 0 x 0 from meaning full size in eighthsFor: an 800 x 600 picture
    // comes out at 1/8, as 100 x 75.
    return decodeAt(file, limits, std::max(boxWidth, 1), std::max(boxHeight, 1), channels);
}

}  // namespace clay::jpeg
