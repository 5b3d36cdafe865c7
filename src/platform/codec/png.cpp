/*
 * Encodes images to PNG in memory and decodes PNG bytes to 8-bit RGBA through libspng. Each
 * direction checks its input, creates a context, sets the options and then makes the one call that
 * processes the pixels, so options must come before that call. Decoding first walks the chunks in
 * checkStructure, which turns away cut-off or oversized files before libspng sees them.
 */
#include "platform/codec/png.h"

#include <spng.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace clay::png {
namespace {

struct ContextDeleter {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};
using Context = std::unique_ptr<spng_ctx, ContextDeleter>;

// The buffer libspng hands over comes from malloc, so it needs free rather than delete.
struct MallocDeleter {
    void operator()(void* p) const { std::free(p); }
};

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// A single chunk larger than this is not one we wrote or want to read.
constexpr std::uint32_t kMaxChunkBytes = 64u << 20;

// The bytes 00 00 01 00 give 256. Widening each byte before the shift keeps the top one out of the
// sign bit of an int.
std::uint32_t bigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

Failure spngFailure(const char* what, int code) {
    return Failure{std::string("PNG ") + what + ": " + spng_strerror(code)};
}

// Walks the chunk list without decompressing anything: the first chunk must be
// the header, every chunk must lie inside the data, and the end chunk must be
// there. Checks the declared size against the limits.
Status checkStructure(ByteView file, ImageLimits limits) {
    if (file.size() < sizeof kSignature ||
        std::memcmp(file.data(), kSignature, sizeof kSignature) != 0) {
        return Failure{"not a PNG file (bad signature)"};
    }
    size_t at = sizeof kSignature;
    bool first = true;
    // A chunk takes 12 bytes besides its data: length, type and checksum, four each. The
    // subtraction cannot wrap, because at moves only past chunks already found to fit.
    while (file.size() - at >= 12) {
        const std::uint32_t length = bigEndian32(file.data() + at);
        const std::uint8_t* type = file.data() + at + 4;
        if (length > kMaxChunkBytes)
            return Failure{"PNG chunk of " + std::to_string(length) + " bytes is too large"};
        // Compares with what is left instead of adding length to at. In a 40-byte file with at =
        // 8, 20 bytes remain for data, so a 13-byte header fits and a length of 21 fails.
        if (file.size() - at - 12 < length) return Failure{"PNG data is truncated"};
        if (first) {
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13)
                return Failure{"PNG does not start with its header"};
            // The data starts right after the four type bytes, width first and then height. The
            // length test above guarantees that these bytes exist.
            const std::uint32_t width = bigEndian32(type + 4);
            const std::uint32_t height = bigEndian32(type + 8);
            if (width == 0 || height == 0) return Failure{"PNG declares an empty picture"};
            if (width > static_cast<std::uint32_t>(limits.maxWidth) ||
                height > static_cast<std::uint32_t>(limits.maxHeight)) {
                return Failure{"PNG of " + std::to_string(width) + " x " + std::to_string(height) +
                               " pixels exceeds the limit of " + std::to_string(limits.maxWidth) +
                               " x " + std::to_string(limits.maxHeight)};
            }
            first = false;
        }
        // Success ends the walk here, so bytes after the end chunk are ignored.
        if (std::memcmp(type, "IEND", 4) == 0) return {};
        // Past a header chunk at 8 this gives 8 + 12 + 13 = 33, the start of the next chunk.
        at += 12 + length;
    }
    return Failure{"PNG data is truncated"};
}

// Translates our filter bits to libspng's one by one, so the two sets of values need not match.
int filterChoice(unsigned filters) {
    int choice = 0;
    if (filters & kFilterNone) choice |= SPNG_FILTER_CHOICE_NONE;
    if (filters & kFilterSub) choice |= SPNG_FILTER_CHOICE_SUB;
    if (filters & kFilterUp) choice |= SPNG_FILTER_CHOICE_UP;
    if (filters & kFilterAverage) choice |= SPNG_FILTER_CHOICE_AVG;
    if (filters & kFilterPaeth) choice |= SPNG_FILTER_CHOICE_PAETH;
    return choice;
}

}  // namespace

Result<Bytes> encode(const Image& image, const EncodeOptions& options) {
    if (image.empty() || (image.channels != 4 && image.channels != 3) ||
        image.pixels.size() < image.rowBytes() * static_cast<size_t>(image.height)) {
        return Failure{"PNG encode wants a non-empty 8-bit RGB or RGBA image"};
    }
    if (options.compressionLevel < 0 || options.compressionLevel > 9)
        return Failure{"PNG compression level " + std::to_string(options.compressionLevel) +
                       " is not 0 to 9"};
    // The first test refuses an empty set, the second any bit outside the five, which filterChoice
    // would silently drop.
    if ((options.filters & kFilterAll) == 0 || (options.filters & ~unsigned{kFilterAll}) != 0)
        return Failure{"PNG encode wants a non-empty set of the five row filters"};
    Context context(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!context) return Failure{"PNG encoder could not be created"};
    // Without this option libspng keeps no internal buffer, and spng_get_png_buffer below would
    // have nothing to return.
    if (int e = spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1))
        return spngFailure("encode", e);
    spng_set_option(context.get(), SPNG_IMG_COMPRESSION_LEVEL, options.compressionLevel);
    spng_set_option(context.get(), SPNG_FILTER_CHOICE, filterChoice(options.filters));

    // Zeroed fields stand for the standard compression and filter methods and no interlacing.
    spng_ihdr header{};
    header.width = static_cast<std::uint32_t>(image.width);
    header.height = static_cast<std::uint32_t>(image.height);
    header.bit_depth = 8;
    header.color_type =
        image.channels == 4 ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_TRUECOLOR;
    if (int e = spng_set_ihdr(context.get(), &header)) return spngFailure("encode", e);

    const size_t size = image.rowBytes() * static_cast<size_t>(image.height);
    // SPNG_FMT_PNG says the pixels are already laid out as the header declares, so channels and
    // color_type must agree. FINALIZE writes the end chunk.
    if (int e = spng_encode_image(context.get(), image.pixels.data(), size, SPNG_FMT_PNG,
                                  SPNG_ENCODE_FINALIZE)) {
        return spngFailure("encode", e);
    }
    size_t length = 0;
    int error = 0;
    // Ownership passes to us with this call; freeing the context no longer frees the buffer.
    std::unique_ptr<void, MallocDeleter> buffer(
        spng_get_png_buffer(context.get(), &length, &error));
    if (!buffer) return spngFailure("encode", error);
    const auto* begin = static_cast<const std::uint8_t*>(buffer.get());
    return Bytes(begin, begin + length);
}

Result<Image> decode(ByteView file, ImageLimits limits) {
    if (auto structure = checkStructure(file, limits); !structure)
        return Failure{structure.error()};

    Context context(spng_ctx_new(0));
    if (!context) return Failure{"PNG decoder could not be created"};
    // Gives libspng the same limits, so its own header parsing enforces them too.
    spng_set_image_limits(context.get(), static_cast<std::uint32_t>(limits.maxWidth),
                          static_cast<std::uint32_t>(limits.maxHeight));
    // The two values cap a single chunk and the total libspng caches for chunks.
    spng_set_chunk_limits(context.get(), kMaxChunkBytes, kMaxChunkBytes);
    if (int e = spng_set_png_buffer(context.get(), file.data(), file.size()))
        return spngFailure("decode", e);

    spng_ihdr header{};
    if (int e = spng_get_ihdr(context.get(), &header)) return spngFailure("decode", e);
    size_t size = 0;
    // Asks for the size after conversion to four bytes a pixel, whatever the file's own format: 10
    // x 5 pixels need 200 bytes.
    if (int e = spng_decoded_image_size(context.get(), SPNG_FMT_RGBA8, &size))
        return spngFailure("decode", e);

    Image image(static_cast<int>(header.width), static_cast<int>(header.height), 4);
    // libspng writes size bytes into pixels, so the two must be equal before decoding starts.
    if (size != image.pixels.size()) return Failure{"PNG decoded size does not match its header"};
    // SPNG_DECODE_TRNS applies a transparency chunk to the alpha channel; without it such pixels
    // would come out opaque.
    if (int e = spng_decode_image(context.get(), image.pixels.data(), size, SPNG_FMT_RGBA8,
                                  SPNG_DECODE_TRNS)) {
        return spngFailure("decode", e);
    }
    return image;
}

}  // namespace clay::png
