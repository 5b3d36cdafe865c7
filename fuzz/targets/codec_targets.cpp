// The platform's own decoders of outside bytes: Base64 (stored records), PNG
// and JPEG (saved pots' layers and photographs) and UTF-8 (every text that
// comes from a file or the store). Each decoded result must encode back the
// way the decoders promise.
#include "fuzz_targets.h"
#include "platform/codec/base64.h"
#include "platform/codec/jpeg.h"
#include "platform/codec/png.h"
#include "platform/codec/utf8.h"
#include "platform/text/utf8_code_points.h"

namespace clay::fuzz {
namespace {

// Width and height are tested before the size product, so the cast to size_t only ever sees a
// positive height. The pixel buffer must match exactly, with neither missing nor spare bytes.
bool soundImage(const Image& image, ImageLimits limits) {
    return image.width >= 1 && image.height >= 1 && image.width <= limits.maxWidth &&
           image.height <= limits.maxHeight && image.channels == 4 &&
           image.pixels.size() == image.rowBytes() * static_cast<size_t>(image.height);
}

std::string dimensions(const Image& image) {
    return std::to_string(image.width) + " x " + std::to_string(image.height) + " x " +
           std::to_string(image.channels) + " (" + std::to_string(image.pixels.size()) + " bytes)";
}

}  // namespace

void base64Text(std::span<const std::uint8_t> input) {
    const std::string_view text = textOf(input);
    // Strict decoding: whatever decodes is canonical, so it encodes to the very same text.
    if (const auto bytes = base64::decode(text); bytes) {
        check(base64::encode(ByteView(*bytes)) == text,
              "Base64 \"" + std::string(text) + "\" decodes but is not canonical");
    }
    // The second half takes the raw input as the bytes to encode, so an input that is not Base64
    // at all still tests a full round trip.
    const std::string encoded = base64::encode(input);
    const auto back = base64::decode(encoded);
    check(back && *back == Bytes(input.begin(), input.end()),
          "encoded bytes do not decode back: " + back.error());
}

void pngFile(std::span<const std::uint8_t> input) {
    const ImageLimits limits;
    const auto image = png::decode(input, limits);
    // Refusing the input is a valid outcome; only an image that was accepted has to meet the
    // checks below.
    if (!image) return;
    check(soundImage(*image, limits), "a decoded PNG is " + dimensions(*image));
    const auto file = png::encode(*image);
    check(file.ok(), "a decoded PNG cannot be encoded again: " + file.error());
    const auto again = png::decode(ByteView(*file), limits);
    // PNG is lossless, so the second decode must give the same pixels byte for byte, not just the
    // same size.
    check(again && again->width == image->width && again->height == image->height &&
              again->pixels == image->pixels,
          "a decoded PNG encoded again decodes otherwise");
}

void jpegFile(std::span<const std::uint8_t> input) {
    const ImageLimits limits;
    const auto image = jpeg::decode(input, limits);
    if (!image) return;
    check(soundImage(*image, limits), "a decoded JPEG is " + dimensions(*image));
    bool opaque = true;
    // Visits the fourth byte of each pixel (3, 7, 11 and so on), which is alpha only because
    // soundImage requires four channels. JPEG carries no transparency here, so each must be 255.
    for (size_t i = 3; i < image->pixels.size(); i += 4) opaque = opaque && image->pixels[i] == 255;
    check(opaque, "a decoded JPEG is not opaque");
    const auto file = jpeg::encode(*image, jpeg::kPhotographQuality);
    check(file.ok(), "a decoded JPEG cannot be encoded again: " + file.error());
    const auto again = jpeg::decode(ByteView(*file), limits);
    // Only the size is compared: JPEG is lossy, so the pixels may shift with each encoding.
    check(again && again->width == image->width && again->height == image->height,
          "a decoded JPEG encoded again decodes otherwise");
}

void utf8Text(std::span<const std::uint8_t> input) {
    const std::string_view text = textOf(input);
    const std::u32string codePoints = utf8::decode(text);
    const std::string sane = utf8::sanitize(text);
    // Ill-formed bytes must be replaced alike on both paths, whether the text goes through code
    // points and back or straight through sanitize.
    check(utf8::encode(codePoints) == sane, "decoding and encoding differ from sanitizing");
    check(utf8::sanitize(sane) == sane, "sanitized text is not well-formed");
    check(utf8::decode(sane) == codePoints, "sanitized text decodes otherwise");

    // The shaper's own decoder replaces the same sequences.
    const text::DecodedText shaperView = text::decodeUtf8(text);
    check(shaperView.codePoints == codePoints, "the two UTF-8 decoders disagree");
    // Holds in both directions: a count of zero means sanitizing changed nothing, and any change
    // means a count above zero. A lone byte 0x80, for example, must be both counted and replaced.
    check((shaperView.invalidSequences == 0) == (sane == text),
          "the count of ill-formed sequences disagrees with sanitizing");
    check(text::encodeUtf8(codePoints) == sane, "the two UTF-8 encoders disagree");

    const std::string printable = utf8::removeControlCharacters(text);
    for (char32_t c : utf8::decode(printable))
        check(!utf8::isControlCharacter(c), "a control character survived its removal");
    check(utf8::sanitize(printable) == printable, "text without controls is not well-formed");
    // Guards against joining stray bytes. In C3 01 A9 the control 01 parts two ill-formed bytes;
    // dropping it from the raw text would leave C3 A9, a valid letter, while sanitizing first
    // replaces both strays. The check before this one would accept that letter, so only this
    // comparison notices.
    check(utf8::removeControlCharacters(sane) == printable,
          "removing controls depends on sanitizing first");
}

}  // namespace clay::fuzz
