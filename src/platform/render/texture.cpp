/*
 * Holds a texture's pixels in memory and tracks which rows the GPU copy lacks. Writes widen a
 * dirty row span, apply() folds that span into the pending one, and the renderer side reads the
 * pending span and clears it after uploading. Code that writes through mutableData() has to call
 * markRowsChanged() before apply(), or its rows stay unnoticed. Single-pixel reads clamp to the
 * edge, while block reads and all writes are clipped.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace clay {

// Sizes below 1 become 1, so there is at least one pixel to clamp to. data_ is sized from width_
// and height_, which works because they are declared before it.
Texture::Texture(int width, int height, TextureFormat format, bool mipmaps)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      format_(format),
      mipmaps_(mipmaps),
      data_(static_cast<size_t>(width_) * height_ * (format == TextureFormat::RGBA8 ? 4 : 3), 0) {
    // All rows start out pending, so a new texture can be uploaded without a call to apply().
    pending_ = PendingUpload{0, height_ - 1, true};
}

Texture::~Texture() = default;

std::unique_ptr<Texture> Texture::fromImage(const Image& image) {
    const auto format = image.channels == 3 ? TextureFormat::RGB8 : TextureFormat::RGBA8;
    auto texture = std::make_unique<Texture>(image.width, image.height, format);
    // An empty image or another channel count yields a zero-filled texture, since its rows would
    // not match the texture's row size.
    if (image.empty() || (image.channels != 3 && image.channels != 4)) return texture;
    const size_t rowBytes = image.rowBytes();
    for (int y = 0; y < image.height; ++y)
        std::memcpy(texture->data_.data() + rowBytes * y, image.row(image.height - 1 - y),
                    rowBytes);
    // The copy above marks no rows, so this only raises the version; the constructor has already
    // made every row pending.
    texture->apply();
    return texture;
}

Image Texture::toImage() const {
    Image image(width_, height_, channels());
    const size_t rowBytes = image.rowBytes();
    for (int y = 0; y < height_; ++y)
        std::memcpy(image.row(height_ - 1 - y), data_.data() + rowBytes * y, rowBytes);
    return image;
}

std::unique_ptr<Texture> Texture::shrunk(int factor) const {
    factor = std::max(factor, 1);
    // Rounds up so that leftover pixels get a block of their own: width 5 at factor 2 gives (5 +
    // 1) / 2 = 3, the last column averaging a single source column.
    const int width = (width_ + factor - 1) / factor;
    const int height = (height_ + factor - 1) / factor;
    auto out = std::make_unique<Texture>(width, height, format_, mipmaps_);
    out->name = name;
    out->wrapMode = wrapMode;
    out->filterMode = filterMode;
    const int ch = channels();
    const size_t rowBytes = static_cast<size_t>(width_) * ch;
    // The rows of a block are summed byte by byte first (a loop the compiler
    // vectorises), then each block's columns.
    std::vector<std::uint32_t> columnSums(rowBytes);
    for (int oy = 0; oy < height; ++oy) {
        std::fill(columnSums.begin(), columnSums.end(), 0u);
        const int y0 = oy * factor;
        const int y1 = std::min(height_, y0 + factor);
        for (int y = y0; y < y1; ++y) {
            const std::uint8_t* row = data_.data() + rowBytes * y;
            std::uint32_t* sums = columnSums.data();
            for (size_t i = 0; i < rowBytes; ++i) sums[i] += row[i];
        }
        std::uint8_t* target = out->data_.data() + static_cast<size_t>(oy) * width * ch;
        for (int ox = 0; ox < width; ++ox) {
            const int x0 = ox * factor;
            const int x1 = std::min(width_, x0 + factor);
            // Edge blocks can be smaller than factor x factor, so the divisor is the number of
            // pixels really summed.
            const auto count = static_cast<std::uint32_t>((x1 - x0) * (y1 - y0));
            for (int c = 0; c < ch; ++c) {
                std::uint32_t sum = 0;
                for (int x = x0; x < x1; ++x) sum += columnSums[static_cast<size_t>(x) * ch + c];
                // Adding half the count rounds to nearest: a sum of 10 over 4 pixels gives (10 +
                // 2) / 4 = 3, where plain division would give 2.
                target[ox * ch + c] = static_cast<std::uint8_t>((sum + count / 2) / count);
            }
        }
    }
    out->apply();
    return out;
}

Color32 Texture::getPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const std::uint8_t* p = data_.data() + offset(x, y);
    return {p[0], p[1], p[2], channels() == 4 ? p[3] : std::uint8_t{255}};
}

void Texture::setPixel(int x, int y, Color32 color) {
    // Writes outside are dropped, not clamped as in getPixel(), so they cannot smear onto the
    // edge.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = data_.data() + offset(x, y);
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    if (channels() == 4) p[3] = color.a;
    touchRows(y, y);
}

// Color32 is laid out as the RGBA bytes of a pixel, so RGBA rows copy whole.
static_assert(sizeof(Color32) == 4 && offsetof(Color32, r) == 0 && offsetof(Color32, a) == 3);

std::vector<Color32> Texture::getPixels(int x, int y, int blockWidth, int blockHeight) const {
    std::vector<Color32> out;
    getPixels(x, y, blockWidth, blockHeight, out);
    return out;
}

void Texture::getPixels(int x, int y, int blockWidth, int blockHeight,
                        std::vector<Color32>& out) const {
    // The result has the clipped size, not the requested one: x = -2 with blockWidth 5 on a
    // texture 10 wide returns 3 pixels a row, columns 0 to 2.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(width_, x + blockWidth), y1 = std::min(height_, y + blockHeight);
    if (x1 <= x0 || y1 <= y0) {
        out.clear();
        return;
    }
    const size_t rowPixels = static_cast<size_t>(x1 - x0);
    out.resize(rowPixels * (y1 - y0));
    const int c = channels();
    Color32* to = out.data();
    for (int row = y0; row < y1; ++row, to += rowPixels) {
        const std::uint8_t* p = data_.data() + offset(x0, row);
        if (c == 4) {
            std::memcpy(to, p, rowPixels * 4);
            continue;
        }
        for (size_t col = 0; col < rowPixels; ++col, p += c) to[col] = {p[0], p[1], p[2], 255};
    }
}

void Texture::setPixels(int x, int y, int blockWidth, int blockHeight,
                        const std::vector<Color32>& colors) {
    if (blockWidth <= 0 || blockHeight <= 0) return;
    // Too few colours leave the texture untouched instead of writing part of the block.
    if (colors.size() < static_cast<size_t>(blockWidth) * blockHeight) return;
    const int c = channels();
    // The part of each block row that lies on the texture.
    const int x0 = std::max(0, x), x1 = std::min(width_, x + blockWidth);
    if (x1 <= x0) return;
    const size_t count = static_cast<size_t>(x1 - x0);
    for (int row = 0; row < blockHeight; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= height_) continue;
        // The source stride stays the full blockWidth even when columns are clipped, and x0 - x
        // skips those cut off on the left. With x = -2 and blockWidth 5, each row uses its colours
        // 2 to 4.
        const Color32* from = colors.data() + static_cast<size_t>(row) * blockWidth + (x0 - x);
        std::uint8_t* p = data_.data() + offset(x0, ty);
        if (c == 4) {
            std::memcpy(p, from, count * 4);
            continue;
        }
        for (size_t col = 0; col < count; ++col, p += c) {
            p[0] = from[col].r;
            p[1] = from[col].g;
            p[2] = from[col].b;
        }
    }
    // For a block wholly above or below the texture, first comes out greater than last and
    // touchRows() ignores it.
    touchRows(std::max(0, y), std::min(height_ - 1, y + blockHeight - 1));
}

void Texture::fill(Color32 color) {
    const int c = channels();
    for (size_t i = 0; i + c <= data_.size(); i += c) {
        data_[i] = color.r;
        data_[i + 1] = color.g;
        data_[i + 2] = color.b;
        if (c == 4) data_[i + 3] = color.a;
    }
    touchRows(0, height_ - 1);
}

// Blends the four nearest pixels, whatever filterMode says.
Color Texture::sampleBilinear(float u, float v) const {
    auto wrap = [this](float t) {
        // Subtracting the floor also brings negatives into range: -0.25 becomes 0.75.
        if (wrapMode == WrapMode::Repeat) return t - std::floor(t);
        return std::clamp(t, 0.0f, 1.0f);
    };
    // Pixel centres lie at half-integers, so the shift makes a centre land on a whole index. At
    // width 4, u = 0.375 gives 1.5 - 0.5 = 1, which is pixel 1 unblended.
    const float fx = wrap(u) * width_ - 0.5f;
    const float fy = wrap(v) * height_ - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - x0, ty = fy - y0;
    auto at = [this](int x, int y) {
        if (wrapMode == WrapMode::Repeat) {
            // Neighbours can fall one pixel outside, and % keeps the sign in C++, so the width is
            // added before the second %: at width 4, -1 becomes 3. In Clamp mode getPixel()
            // handles this instead.
            x = ((x % width_) + width_) % width_;
            y = ((y % height_) + height_) % height_;
        }
        return Color::from32(getPixel(x, y));
    };
    const Color bottom = Color::lerp(at(x0, y0), at(x0 + 1, y0), tx);
    const Color top = Color::lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
    return Color::lerp(bottom, top, ty);
}

// Keeps one span, not a list: touching rows 2 and 90 marks everything between them too. first >
// last stands for no rows.
void Texture::touchRows(int first, int last) {
    if (first > last) return;
    if (dirtyFirst_ > dirtyLast_) {
        dirtyFirst_ = first;
        dirtyLast_ = last;
    } else {
        dirtyFirst_ = std::min(dirtyFirst_, first);
        dirtyLast_ = std::max(dirtyLast_, last);
    }
}

void Texture::markRowsChanged(int first, int last) {
    touchRows(std::max(0, first), std::min(height_ - 1, last));
}

// The version rises even when no row is dirty, so it counts calls, not pixel changes.
void Texture::apply() {
    ++version_;
    if (dirtyFirst_ > dirtyLast_) return;
    if (pending_.firstRow > pending_.lastRow) {
        pending_.firstRow = dirtyFirst_;
        pending_.lastRow = dirtyLast_;
    } else {
        // Rows from an earlier apply() may still await upload, so the spans are united;
        // overwriting would lose them. The whole flag is left as it is.
        pending_.firstRow = std::min(pending_.firstRow, dirtyFirst_);
        pending_.lastRow = std::max(pending_.lastRow, dirtyLast_);
    }
    dirtyFirst_ = 0;
    dirtyLast_ = -1;
}

// Size and name are copied at the time of the call, so renaming the texture later does not rename
// the sprite.
Sprite Sprite::whole(Texture& texture, float pixelsPerUnit) {
    Sprite s;
    s.texture = Handle<Texture>(&texture);
    s.width = static_cast<float>(texture.width());
    s.height = static_cast<float>(texture.height());
    s.pixelsPerUnit = pixelsPerUnit;
    s.name = texture.name;
    return s;
}

}  // namespace clay
