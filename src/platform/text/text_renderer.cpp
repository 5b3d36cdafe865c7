/*
 * Breaks text into lines, measures them and draws them into one RGBA image whose colour is white
 * and whose alpha holds the glyph coverage. render() starts from layout(), so line positions and
 * image size come from the same measurements, and both fetch the face through FontLibrary. The
 * sign of the line spacing only chooses the stacking direction, while its magnitude sets the
 * distance between lines. The sole state kept here is a counter of render calls.
 */
#include "platform/text/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/log.h"
#include "platform/text/text_renderer_layout.h"

namespace clay::text {
namespace {
std::uint64_t g_renderCount = 0;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceFree>;

int lineWidth(TTF_Font* font, std::string_view line) {
    if (line.empty()) return 0;
    int w = 0, h = 0;
    // SDL2_ttf needs a terminated string, which a view does not promise.
    const std::string copy(line);
    if (TTF_SizeUTF8(font, copy.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Copies the coverage of one rendered line into the block at (x, y).
void blendLine(const SDL_Surface& line, Image& block, int x, int y) {
    const SDL_PixelFormat& format = *line.format;
    for (int row = 0; row < line.h; ++row) {
        const int by = y + row;
        if (by < 0 || by >= block.height) continue;
        // The pitch counts bytes and may include padding, so the row offset is applied to a byte
        // pointer before the cast to pixels.
        const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(line.pixels) +
                                                          row * line.pitch);
        std::uint8_t* dst = block.row(by);
        for (int col = 0; col < line.w; ++col) {
            const int bx = x + col;
            if (bx < 0 || bx >= block.width) continue;
            const auto alpha =
                static_cast<std::uint8_t>((src[col] & format.Amask) >> format.Ashift);
            std::uint8_t& a = dst[bx * 4 + 3];
            // Taking the larger value lets lines overlap when the advance is smaller than the line
            // height, without one wiping out the other's glyphs.
            a = std::max(a, alpha);
        }
    }
}
}  // namespace

TextLayout TextRenderer::layout(std::string_view text, const TextStyle& style, int wrapWidth,
                                int maxHeight) {
    TextLayout out;
    TTF_Font* font = FontLibrary::face(style.font, style.bold, style.pixelSize);
    if (!font || text.empty()) return out;
    out.lineHeight = TTF_FontHeight(font);
    out.lineAdvance =
        static_cast<int>(std::lround(TTF_FontLineSkip(font) * std::fabs(style.lineSpacing)));
    out.lines = breakLines(text, wrapWidth,
                           [font](std::string_view piece) { return lineWidth(font, piece); });
    if (maxHeight > 0) {
        size_t fit = 0;
        // The first line needs its full height and each further one only the advance. With
        // maxHeight 50, height 20 and advance 24, fit is 1 + 30 / 24 = 2, using 44 pixels. With
        // advance 0 the lines lie on top of each other, so all fit.
        if (maxHeight >= out.lineHeight)
            fit = out.lineAdvance > 0
                      ? 1 + static_cast<size_t>((maxHeight - out.lineHeight) / out.lineAdvance)
                      : out.lines.size();
        if (fit < out.lines.size()) {
            // The first dropped line is joined to the last kept one, giving withEllipsis text that
            // runs on past the cut. This must precede the resize, which discards that line.
            if (style.ellipsis && fit > 0)
                out.lines[fit - 1] =
                    withEllipsis(out.lines[fit - 1] + " " + out.lines[fit], wrapWidth,
                                 [font](std::string_view piece) { return lineWidth(font, piece); });
            out.lines.resize(fit);
        }
    }
    // Measured after the cut, because the ellipsis changes the last line's width.
    for (const auto& line : out.lines) {
        out.lineWidths.push_back(lineWidth(font, line));
        out.width = std::max(out.width, out.lineWidths.back());
    }
    if (!out.lines.empty())
        out.height = static_cast<int>(out.lines.size() - 1) * out.lineAdvance + out.lineHeight;
    return out;
}

TextBlock TextRenderer::render(std::string_view text, const TextStyle& style, int wrapWidth,
                               int maxHeight) {
    TextBlock block;
    block.layout = layout(text, style, wrapWidth, maxHeight);
    const TextLayout& l = block.layout;
    // Counted before the early return, so calls that produce no image are included.
    ++g_renderCount;
    if (l.width <= 0 || l.height <= 0) return block;
    TTF_Font* font = FontLibrary::face(style.font, style.bold, style.pixelSize);
    block.image = Image(l.width, l.height, 4);
    // blendLine writes alpha alone, so the colour channels have to be filled here.
    for (size_t i = 0; i < block.image.pixels.size(); i += 4)
        block.image.pixels[i] = block.image.pixels[i + 1] = block.image.pixels[i + 2] = 255;
    const size_t count = l.lines.size();
    for (size_t i = 0; i < count; ++i) {
        // A blank line still takes up its slot, but SDL2_ttf reports an error for text of zero
        // width.
        if (l.lines[i].empty()) continue;
        SurfaceHandle surface(
            TTF_RenderUTF8_Blended(font, l.lines[i].c_str(), SDL_Color{255, 255, 255, 255}));
        if (!surface) {
            log::warning("Text line could not be rendered: " + std::string(TTF_GetError()));
            continue;
        }
        if (surface->format->BytesPerPixel != 4) {
            // The new surface is made before reset() frees the old one, so the source is still
            // alive during conversion.
            surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
            if (!surface) continue;
        }
        const size_t slot = style.lineSpacing < 0 ? count - 1 - i : i;
        // Not negative, since l.width is the widest line. In a 100-pixel block a 60-pixel line
        // starts at 20 when centred and at 40 when right-aligned.
        const int free = l.width - l.lineWidths[i];
        const int x = style.align == LineAlign::Left     ? 0
                      : style.align == LineAlign::Center ? free / 2
                                                         : free;
        SDL_LockSurface(surface.get());
        blendLine(*surface, block.image, x, static_cast<int>(slot) * l.lineAdvance);
        SDL_UnlockSurface(surface.get());
    }
    return block;
}

std::uint64_t TextRenderer::renderCount() {
    return g_renderCount;
}

}  // namespace clay::text
