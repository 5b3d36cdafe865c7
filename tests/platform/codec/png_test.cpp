/*
 * Encodes pictures as PNG and expects the same pixels back, which a lossless format allows to be
 * tested for equality. Decoding is checked both with the project's own decoder and with libpng, so
 * that an error shared by encoder and decoder cannot hide. The remaining tests feed in unusable
 * options, images, sizes and damaged files and expect a failed result. Forged sizes are written
 * straight into the header of a good file.
 */
#include "platform/codec/png.h"

#include <gtest/gtest.h>
#include <png.h>

#include "platform/codec/test_images.h"
#include "support/painted_layers.h"

namespace clay {
namespace {

using testing::gradientImage;

// The width and height fields of the header chunk: signature (8), length (4), "IHDR" (4).
constexpr size_t kWidthOffset = 16;

// Writes the most significant byte first, as PNG stores its integers: 4097 becomes 00 00 10 01.
// The four bytes from at onwards must already exist.
void writeBigEndian(Bytes& bytes, size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

TEST(Png, RoundTripsRgbaExactlyWithRowsTopToBottom) {
    const Image original = gradientImage(37, 23, 4);
    auto file = png::encode(original);
    ASSERT_TRUE(file) << file.error();
    auto decoded = png::decode(*file);
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(decoded->width, 37);
    EXPECT_EQ(decoded->height, 23);
    EXPECT_EQ(decoded->channels, 4);
    EXPECT_EQ(decoded->pixels, original.pixels);
    // The hard-edged block sits in the first rows.
    EXPECT_EQ(decoded->row(0)[0], 250);
}

// The pixels libpng reads from a file, as 8-bit RGBA rows top to bottom:
// a reader that shares no code with ours.
Image readWithLibpng(const Bytes& file) {
    // libpng needs the structure zeroed and its version set before reading begins. Either failure
    // returns an empty image, whose width of 0 then fails the caller's comparison.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return {};
    // The format is chosen after the header is read and before the pixels are, so libpng converts
    // whatever the file holds to four bytes a pixel. That matches the buffer allocated next; the
    // stride of 0 passed later means tightly packed rows.
    image.format = PNG_FORMAT_RGBA;
    Image out(static_cast<int>(image.width), static_cast<int>(image.height), 4);
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) return {};
    return out;
}

TEST(Png, EveryFilterAndLevelGivesFilesAnyReaderDecodesToTheSamePixels) {
    const Image layer =
        testing::paintedPatternLayer(512, 301, testing::Coverage::AllOver)->toImage();
    const Image pictures[] = {gradientImage(61, 37, 4), layer};
    const png::EncodeOptions choices[] = {
        {},  // the default
        {0, png::kFilterNone},
        {1, png::kFilterSub},
        {3, png::kFilterUp},
        {6, png::kFilterAverage},
        {9, png::kFilterPaeth},
        {3, png::kFilterAll},
        {1, png::kFilterNone | png::kFilterUp},
    };
    for (const Image& picture : pictures) {
        for (const auto& options : choices) {
            SCOPED_TRACE("level " + std::to_string(options.compressionLevel) + ", filters " +
                         std::to_string(options.filters) + ", " + std::to_string(picture.width) +
                         " wide");
            auto file = png::encode(picture, options);
            ASSERT_TRUE(file) << file.error();
            auto ours = png::decode(*file);
            ASSERT_TRUE(ours) << ours.error();
            EXPECT_EQ(ours->pixels, picture.pixels);
            const Image theirs = readWithLibpng(*file);
            // The width is asserted first so that a failed libpng read stops here instead of being
            // reported as a pixel mismatch.
            ASSERT_EQ(theirs.width, picture.width);
            EXPECT_EQ(theirs.pixels, picture.pixels);
        }
    }
    // Flat rows and side-by-side stamps: the painter's layers pack small.
    EXPECT_LT(png::encode(layer, {3, png::kFilterNone})->size(), layer.pixels.size() / 20);
}

TEST(Png, EncoderRefusesOptionsOutsideTheFormat) {
    const Image picture = gradientImage(8, 8, 4);
    // Each entry breaks one rule: a level below 0, a level above 9, no filter at all, and an
    // unknown bit beside a valid one.
    for (const png::EncodeOptions& bad :
         {png::EncodeOptions{-1, png::kFilterUp}, png::EncodeOptions{10, png::kFilterUp},
          png::EncodeOptions{3, 0u}, png::EncodeOptions{3, png::kFilterUp | 0x20u}})
        EXPECT_FALSE(png::encode(picture, bad)) << bad.compressionLevel << " / " << bad.filters;
}

TEST(Png, RgbInputDecodesAsOpaqueRgba) {
    const Image rgb = gradientImage(16, 9, 3);
    auto decoded = png::decode(*png::encode(rgb));
    ASSERT_TRUE(decoded) << decoded.error();
    ASSERT_EQ(decoded->channels, 4);
    for (int i = 0; i < 16 * 9; ++i) {
        // Comparing the first and third channels would reveal red and blue changing places.
        EXPECT_EQ(decoded->pixels[i * 4 + 0], rgb.pixels[i * 3 + 0]);
        EXPECT_EQ(decoded->pixels[i * 4 + 2], rgb.pixels[i * 3 + 2]);
        EXPECT_EQ(decoded->pixels[i * 4 + 3], 255);
    }
}

TEST(Png, EncoderRefusesImagesItCannotWrite) {
    EXPECT_FALSE(png::encode(Image()));
    EXPECT_FALSE(png::encode(Image(4, 4, 2)));
    // A 4 x 4 picture with four channels needs 64 bytes; with 10 left, the encoder must notice the
    // shortage before it reads the rows.
    Image shortPixels(4, 4, 4);
    shortPixels.pixels.resize(10);
    EXPECT_FALSE(png::encode(shortPixels));
}

TEST(Png, LimitsApplyToTheDeclaredSize) {
    const Bytes file = *png::encode(gradientImage(20, 10, 4));
    EXPECT_TRUE(png::decode(file, ImageLimits{20, 10}));
    EXPECT_FALSE(png::decode(file, ImageLimits{19, 10}));
    EXPECT_FALSE(png::decode(file, ImageLimits{20, 9}));
}

TEST(Png, RefusesHugeDeclaredSizesBeforeDecoding) {
    const Bytes small = *png::encode(gradientImage(8, 8, 4));
    const std::uint32_t sizes[][2] = {
        {4097, 8}, {8, 4097}, {100000, 100000}, {0x7fffffff, 0x7fffffff}, {0, 8}};
    for (const auto& size : sizes) {
        Bytes file = small;
        // The header chunk's checksum is not updated to match. The message must still be about the
        // size, so the size has to be judged before a checksum error can be reported. A width of 0
        // is the case that may answer "empty".
        writeBigEndian(file, kWidthOffset, size[0]);
        writeBigEndian(file, kWidthOffset + 4, size[1]);
        auto decoded = png::decode(file);
        ASSERT_FALSE(decoded) << size[0] << " x " << size[1];
        EXPECT_TRUE(decoded.error().find("exceeds") != std::string::npos ||
                    decoded.error().find("empty") != std::string::npos)
            << decoded.error();
    }
}

TEST(Png, RefusesTruncatedGarbageAndDamagedFiles) {
    const Bytes file = *png::encode(gradientImage(64, 64, 4));
    // 8 leaves the bare signature, 20 ends between width and height, and 33 keeps the complete
    // header chunk but no image data. Dropping 12 bytes removes just the closing chunk.
    for (size_t cut : {size_t{0}, size_t{4}, size_t{8}, size_t{20}, size_t{33}, file.size() / 2,
                       file.size() - 12, file.size() - 1}) {
        const Bytes truncated(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_FALSE(png::decode(truncated)) << "cut at " << cut;
    }
    Bytes garbage(500);
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>(i * 131 + 7);
    EXPECT_FALSE(png::decode(garbage));

    // A flipped byte inside the image data breaks its checksum.
    Bytes damaged = file;
    // An exclusive or with a non-zero value changes the byte whatever it was, so the damage is
    // certain.
    damaged[file.size() / 2] ^= 0x5a;
    EXPECT_FALSE(png::decode(damaged));
}

}  // namespace
}  // namespace clay
