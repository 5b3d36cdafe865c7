/*
 * Tests the JPEG codec by round trips and by input it must refuse. Pictures come from
 * gradientImage, whose hard-edged red block in the top-left corner exposes flipped rows; since the
 * coding is lossy, decoded pictures are compared by meanDifference against a tolerance, and exact
 * equality is asked only where two paths must give the same result. The reusable Encoder is held
 * against jpeg::encode, and scaled decoding against an average of the full picture. Files for the
 * refusal tests are made by patching, cutting or overwriting valid ones.
 */
#include "platform/codec/jpeg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/codec/test_images.h"

namespace clay {
namespace {

using testing::gradientImage;

// Averages the absolute difference over the three colour channels, stepping 3 bytes a pixel in the
// first image and 4 in the second, whose alpha is skipped. Both must have the same, nonzero size;
// the bytes promote to int, so the subtraction cannot wrap.
double meanDifference(const Image& rgb, const Image& rgba) {
    double sum = 0.0;
    for (int i = 0; i < rgb.width * rgb.height; ++i) {
        for (int c = 0; c < 3; ++c) sum += std::abs(rgb.pixels[i * 3 + c] - rgba.pixels[i * 4 + c]);
    }
    return sum / (rgb.width * rgb.height * 3);
}

// Offset of the frame header's height field: after the marker (2), length (2)
// and precision (1); the width follows it.
size_t frameSizeOffset(const Bytes& file) {
    // Starts after the two-byte start marker and looks for a baseline (c0) or progressive (c2)
    // frame header. The bound keeps the four size bytes, i + 5 to i + 8, inside the file.
    for (size_t i = 2; i + 9 < file.size(); ++i) {
        if (file[i] == 0xff && (file[i + 1] == 0xc0 || file[i + 1] == 0xc2)) return i + 5;
    }
    // Zero can stand for "not found" because a real result is at least 2 + 5 = 7.
    return 0;
}

TEST(Jpeg, EncodesRgbAndDecodesToOpaqueRgbaTopToBottom) {
    const Image original = gradientImage(96, 64, 3);
    auto file = jpeg::encode(original, jpeg::kPhotographQuality);
    ASSERT_TRUE(file) << file.error();
    // ff d8 is the start-of-image marker that opens a JPEG file.
    EXPECT_EQ((*file)[0], 0xff);
    EXPECT_EQ((*file)[1], 0xd8);
    auto decoded = jpeg::decode(*file);
    ASSERT_TRUE(decoded) << decoded.error();
    ASSERT_EQ(decoded->width, 96);
    ASSERT_EQ(decoded->height, 64);
    ASSERT_EQ(decoded->channels, 4);
    EXPECT_LT(meanDifference(original, *decoded), 4.0);
    for (int i = 0; i < 96 * 64; ++i) ASSERT_EQ(decoded->pixels[i * 4 + 3], 255);
    // The red block is in the top-left corner, not the bottom-left.
    EXPECT_GT(decoded->row(2)[2 * 4], 200);
    // Row 62 is below the 24 x 16 block, and the gradient's red at x = 2 is 2 * 255 / 95 = 5.
    // Upside down, the block's 250 would turn up here.
    EXPECT_LT(decoded->row(62)[2 * 4], 60);
}

TEST(Jpeg, QualityTradesSizeForFidelityAndAlphaIsIgnored) {
    const Image rgb = gradientImage(128, 96, 3);
    const Bytes low = *jpeg::encode(rgb, 20);
    const Bytes high = *jpeg::encode(rgb, 95);
    EXPECT_LT(low.size(), high.size());
    EXPECT_LT(meanDifference(rgb, *jpeg::decode(high)), meanDifference(rgb, *jpeg::decode(low)));

    // The same colours as rgb with an alpha that varies from pixel to pixel, so blending it in
    // would push the difference up.
    Image rgba = gradientImage(128, 96, 4);
    auto fromRgba = jpeg::decode(*jpeg::encode(rgba, 95));
    ASSERT_TRUE(fromRgba);
    EXPECT_LT(meanDifference(rgb, *fromRgba), 3.0);
}

TEST(Jpeg, EncoderRefusesBadInput) {
    const Image rgb = gradientImage(8, 8, 3);
    for (int quality : {0, 101, -5}) EXPECT_FALSE(jpeg::encode(rgb, quality)) << quality;
    EXPECT_FALSE(jpeg::encode(Image(), 75));
    EXPECT_FALSE(jpeg::encode(Image(8, 8, 1), 75));
}

// An image's rows as the GPU reads them: RGBA, bottom row first, with a
// fourth byte that is not the picture's.
Bytes bottomFirstRgbx(const Image& rgb) {
    Bytes rows(static_cast<size_t>(rgb.width) * rgb.height * 4);
    for (int y = 0; y < rgb.height; ++y)
        for (int x = 0; x < rgb.width; ++x) {
            // Output row 0 takes the image's last row: with a height of 9, y = 0 reads row 8 and y
            // = 8 reads row 0.
            const std::uint8_t* in = rgb.row(rgb.height - 1 - y) + x * 3;
            std::uint8_t* out = rows.data() + (static_cast<size_t>(y) * rgb.width + x) * 4;
            out[0] = in[0], out[1] = in[1], out[2] = in[2];
            // Varies across the picture, so an encoder that took this byte for colour would give a
            // different result.
            out[3] = static_cast<std::uint8_t>(x * 31 + y);
        }
    return rows;
}

TEST(JpegEncoder, RowsAsTheCallerHoldsThemEncodeToTheImagesOwnFile) {
    // One encoder serves all the sizes and both layouts, so anything left over from an earlier
    // call would show in a later one.
    jpeg::Encoder encoder;
    // Large, small, then large again: the kept buffer serves every size.
    for (const auto& [width, height] : {std::pair{200, 150}, {17, 9}, {320, 240}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        const Image rgb = gradientImage(width, height, 3);
        const Bytes expected = *jpeg::encode(rgb, jpeg::kPhotographQuality);

        // A stride of 0 stands for tightly packed rows, here width * 3 bytes.
        auto topFirst = encoder.encode(rgb.pixels.data(), width, height, 0, jpeg::Pixels::RGB,
                                       jpeg::Rows::TopFirst, jpeg::kPhotographQuality);
        ASSERT_TRUE(topFirst) << topFirst.error();
        // The four-iterator form also fails when the lengths differ.
        EXPECT_TRUE(
            std::equal(topFirst->begin(), topFirst->end(), expected.begin(), expected.end()));

        const Bytes rows = bottomFirstRgbx(rgb);
        auto bottomFirst = encoder.encode(rows.data(), width, height, width * 4, jpeg::Pixels::RGBX,
                                          jpeg::Rows::BottomFirst, jpeg::kPhotographQuality);
        ASSERT_TRUE(bottomFirst) << bottomFirst.error();
        auto decoded = jpeg::decode(*bottomFirst);
        ASSERT_TRUE(decoded) << decoded.error();
        // Compared after decoding, so this asks for equal pixels and not for equal file bytes.
        EXPECT_TRUE(decoded->pixels == jpeg::decode(expected)->pixels);
    }
}

TEST(JpegEncoder, RefusesBadInput) {
    jpeg::Encoder encoder;
    const Image rgb = gradientImage(8, 8, 3);
    const std::uint8_t* p = rgb.pixels.data();
    EXPECT_FALSE(encoder.encode(p, 8, 8, 0, jpeg::Pixels::RGB, jpeg::Rows::TopFirst, 0));
    EXPECT_FALSE(encoder.encode(p, 8, 8, 0, jpeg::Pixels::RGB, jpeg::Rows::TopFirst, 101));
    EXPECT_FALSE(encoder.encode(nullptr, 8, 8, 0, jpeg::Pixels::RGB, jpeg::Rows::TopFirst, 75));
    EXPECT_FALSE(encoder.encode(p, 0, 8, 0, jpeg::Pixels::RGB, jpeg::Rows::TopFirst, 75));
    // Eight RGB pixels need 8 * 3 = 24 bytes a row, so a stride of 20 is refused and the 24 below
    // is the smallest accepted.
    EXPECT_FALSE(encoder.encode(p, 8, 8, 20, jpeg::Pixels::RGB, jpeg::Rows::TopFirst, 75));
    EXPECT_TRUE(encoder.encode(p, 8, 8, 24, jpeg::Pixels::RGB, jpeg::Rows::TopFirst, 75));
}

TEST(Jpeg, RefusesHugeDeclaredSizesAndHonoursLimits) {
    const Bytes file = *jpeg::encode(gradientImage(40, 30, 3), 75);
    // The limits are inclusive: a 40 x 30 picture passes at exactly 40 x 30 and fails once the
    // width allowed is 39.
    EXPECT_TRUE(jpeg::decode(file, ImageLimits{40, 30}));
    EXPECT_FALSE(jpeg::decode(file, ImageLimits{39, 30}));

    const size_t at = frameSizeOffset(file);
    ASSERT_NE(at, 0u);
    // Width, then height: one side too large, then the other, then both.
    const int sizes[][2] = {{4097, 30}, {40, 4097}, {65000, 65000}};
    for (const auto& size : sizes) {
        Bytes patched = file;
        // The header holds height before width, high byte first: 4097 is written as 10 01. Only
        // the declared size changes, so the word "exceeds" below shows that the size was refused,
        // not the picture data.
        patched[at] = static_cast<std::uint8_t>(size[1] >> 8);
        patched[at + 1] = static_cast<std::uint8_t>(size[1]);
        patched[at + 2] = static_cast<std::uint8_t>(size[0] >> 8);
        patched[at + 3] = static_cast<std::uint8_t>(size[0]);
        auto decoded = jpeg::decode(patched);
        ASSERT_FALSE(decoded) << size[0] << " x " << size[1];
        EXPECT_NE(decoded.error().find("exceeds"), std::string::npos) << decoded.error();
    }
}

TEST(Jpeg, ScaledDecodingFitsTheBoxAtTheCodecsScales) {
    const Image original = gradientImage(320, 200, 3);
    const Bytes file = *jpeg::encode(original, 90);
    // Results are eighths of 320 x 200, the largest that fits both sides of the box. For 200 x
    // 200, 5/8 gives 200 x 125, while 6/8 would be 240 wide. Zero and negative boxes fit nothing
    // and get 1/8.
    const struct {
        int boxWidth, boxHeight, width, height;
    } cases[] = {
        {320, 200, 320, 200},    // fits whole
        {4000, 4000, 320, 200},  // never enlarged
        {200, 200, 200, 125},    // 5/8
        {100, 100, 80, 50},      // 2/8: 3/8 would be 120 wide
        {1, 1, 40, 25},          // the smallest scale when nothing fits
        {0, -3, 40, 25},
    };
    for (const auto& c : cases) {
        auto scaled = jpeg::decodeScaled(file, c.boxWidth, c.boxHeight);
        ASSERT_TRUE(scaled) << scaled.error();
        EXPECT_EQ(scaled->width, c.width) << c.boxWidth << " x " << c.boxHeight;
        EXPECT_EQ(scaled->height, c.height) << c.boxWidth << " x " << c.boxHeight;
    }

    // A quarter-size picture is the full one averaged over 4 x 4 blocks, the
    // right way up.
    const Image full = *jpeg::decode(file);
    const Image quarter = *jpeg::decodeScaled(file, 80, 50);
    double difference = 0.0;
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 80; ++x) {
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 4; ++dy)
                    for (int dx = 0; dx < 4; ++dx)
                        sum += full.row(y * 4 + dy)[(x * 4 + dx) * 4 + c];
                // Dividing by 16.0 keeps the fraction of the block's mean, which integer division
                // would drop.
                difference += std::abs(sum / 16.0 - quarter.row(y)[x * 4 + c]);
            }
        }
    }
    EXPECT_LT(difference / (80 * 50 * 3), 3.0);
    EXPECT_GT(quarter.row(1)[1 * 4], 200);  // the red block, top left
    EXPECT_EQ(quarter.row(49)[79 * 4 + 3], 255);
    // RGB holds the same colours without the alpha byte.
    const Image rgb = *jpeg::decodeScaled(file, 80, 50, {}, 3);
    // Three channels must match the four-channel result exactly, as both come from the same file
    // at the same scale; a count of two is refused below.
    ASSERT_EQ(rgb.channels, 3);
    for (int i = 0; i < 80 * 50; ++i)
        for (int c = 0; c < 3; ++c) ASSERT_EQ(rgb.pixels[i * 3 + c], quarter.pixels[i * 4 + c]);
    EXPECT_FALSE(jpeg::decodeScaled(file, 80, 50, {}, 2));

    // Limits count the full size; damage fails at any scale.
    EXPECT_FALSE(jpeg::decodeScaled(file, 40, 25, ImageLimits{319, 200}));
    // The first half alone has a valid header, so the failure has to come from the missing picture
    // data.
    const Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(file.size() / 2));
    EXPECT_FALSE(jpeg::decodeScaled(cut, 40, 25));
    Bytes damaged = file;
    for (size_t i = file.size() / 2; i < file.size() / 2 + 64; ++i) damaged[i] = 0x00;
    EXPECT_FALSE(jpeg::decodeScaled(damaged, 40, 25));
}

TEST(Jpeg, RefusesTruncatedAndGarbageData) {
    const Bytes file = *jpeg::encode(gradientImage(64, 64, 3), 75);
    // The cuts run from an empty file, through the bare start marker (2), to the loss of the
    // closing two-byte end marker or just its last byte. Even those last two must fail, although
    // the picture data before the marker is whole.
    for (size_t cut : {size_t{0}, size_t{2}, size_t{3}, size_t{100}, file.size() / 2,
                       file.size() - 2, file.size() - 1}) {
        const Bytes truncated(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_FALSE(jpeg::decode(truncated)) << "cut at " << cut;
    }
    Bytes garbage(400);
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>(i * 37 + 11);
    EXPECT_FALSE(jpeg::decode(garbage));
    // With a valid start marker in place, the rest of the garbage has to be refused by what
    // follows it.
    garbage[0] = 0xff;
    garbage[1] = 0xd8;
    EXPECT_FALSE(jpeg::decode(garbage));
}

}  // namespace
}  // namespace clay
