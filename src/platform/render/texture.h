// Textures: 8-bit RGBA or RGB pixels kept on the CPU, uploaded to the GPU by the
// renderer. Pixel rows run bottom to top (row 0 is the bottom, v = 0), the way
// the game's texture algorithms count them. apply() marks the rows changed since
// the last apply; the renderer uploads only those where it can.
// A texture is Trackable: holders that may outlive it keep a Handle<Texture>.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/image.h"
#include "platform/core/math.h"
#include "platform/runtime/trackable.h"

namespace clay {

enum class TextureFormat { RGBA8, RGB8 };
enum class WrapMode { Clamp, Repeat };
enum class FilterMode { Point, Bilinear };

class Texture : public Trackable {
public:
    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA8,
            bool mipmaps = false);
    // From an image whose rows run top to bottom (as decoders give them).
    static std::unique_ptr<Texture> fromImage(const Image& image);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() override;

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    int channels() const { return format_ == TextureFormat::RGBA8 ? 4 : 3; }
    bool mipmaps() const { return mipmaps_; }
    std::string name;

    WrapMode wrapMode = WrapMode::Clamp;
    FilterMode filterMode = FilterMode::Bilinear;

    Color32 getPixel(int x, int y) const;
    void setPixel(int x, int y, Color32 color);
    // Block read and write; the block is clipped to the texture. Row-major, bottom row first.
    std::vector<Color32> getPixels(int x, int y, int blockWidth, int blockHeight) const;
    std::vector<Color32> getPixels() const { return getPixels(0, 0, width_, height_); }
    // The same into `out` (resized to the clipped block), for a caller that keeps its buffer.
    void getPixels(int x, int y, int blockWidth, int blockHeight, std::vector<Color32>& out) const;
    void setPixels(int x, int y, int blockWidth, int blockHeight,
                   const std::vector<Color32>& colors);
    void setPixels(const std::vector<Color32>& colors) { setPixels(0, 0, width_, height_, colors); }
    void fill(Color32 color);
    // Bilinear sample at normalised coordinates, honouring wrapMode.
    Color sampleBilinear(float u, float v) const;

    // Raw bytes, bottom row first, channels() bytes a pixel.
    const std::vector<std::uint8_t>& data() const { return data_; }
    std::vector<std::uint8_t>& mutableData() { return data_; }

    // Makes the changes since the last apply visible to the renderer.
    void apply();
    // Marks rows [first, last] changed without touching pixels (for writers of mutableData()).
    void markRowsChanged(int first, int last);

    // Renderer side: rows changed and applied but not yet uploaded (first > last: none).
    struct PendingUpload {
        int firstRow = 0;
        int lastRow = -1;
        bool whole = true;  // a first upload, or a change of parameters
    };
    const PendingUpload& pendingUpload() const { return pending_; }
    void clearPendingUpload() { pending_ = PendingUpload{0, -1, false}; }
    std::uint32_t glName = 0;  // the GPU texture, owned by the renderer's cache
    std::uint64_t version() const { return version_; }

    // Image with rows top to bottom (what encoders want).
    Image toImage() const;
    // A copy at 1/factor of the size (rounded up), of the same format, each
    // pixel the average of the factor x factor block it stands for; blocks
    // at the right and top edges average the pixels they have. Factors below
    // 1 count as 1 (a copy). Wrap and filter modes and the name are kept.
    std::unique_ptr<Texture> shrunk(int factor) const;

private:
    size_t offset(int x, int y) const { return (static_cast<size_t>(y) * width_ + x) * channels(); }
    void touchRows(int first, int last);

    int width_;
    int height_;
    TextureFormat format_;
    bool mipmaps_;
    std::vector<std::uint8_t> data_;
    int dirtyFirst_ = 0;
    int dirtyLast_ = -1;
    PendingUpload pending_;
    std::uint64_t version_ = 1;
};

// A rectangle of a texture drawn as a picture: in the interface (pixels) or in
// the 3D world (pixelsPerUnit pixels make one world unit). The pivot is a
// fraction of the rectangle (0.5, 0.5 is its centre).
struct Sprite {
    Handle<Texture> texture;
    float x = 0, y = 0, width = 0, height = 0;  // pixels, bottom-left origin
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    // Nine-slice borders in pixels: left, bottom, right, top.
    Vec4 border{0.0f};
    std::string name;

    static Sprite whole(Texture& texture, float pixelsPerUnit = 100.0f);
    bool valid() const { return texture.get() != nullptr; }
};

}  // namespace clay
