// The painter's layers, highlight image and band mapping, and the start of decoration.
#include "paint/dynamic_texture.h"

#include <algorithm>

#include "paint/round_half_even.h"
#include "platform/codec/png.h"
#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/transform.h"
#include "platform/ui/image.h"

namespace clay {
namespace {

// Builds, replaces and measures the painter's pixel layers, and turns a touch height into a band
// of rows. A decoration session begins with Init, which makes blank layers a frame before painting
// is enabled, or LoadTextures, which fills them from saved pictures; both end with the material
// pointed at the new layers and an empty undo list. While painting, bandOf picks the band and
// DisplayHighlight slides the highlight image there, returning the first row for the brush or
// stamp. Layer height follows the object's world scale, so the scale must be set before either
// start.
constexpr Color32 kClear{0, 0, 0, 0};
// The highlight band: half-transparent white.
constexpr Color32 kBand{255, 255, 255, 128};

// A picture of another size, taken to width x height by nearest texels. The
// pot maps the whole layer over its height, so the look is kept.
std::unique_ptr<Texture> resized(const Texture& source, int width, int height) {
    auto out = std::make_unique<Texture>(width, height);
    const std::vector<Color32> from = source.getPixels();
    std::vector<Color32> to(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // Sampling at texel centres keeps the picture from shifting: going from 256 rows to 512,
        // row 3 reads 7 * 256 / 1024 = 1. The caller uploads the result with apply.
        const int sy = std::min(source.height() - 1, (2 * y + 1) * source.height() / (2 * height));
        for (int x = 0; x < width; ++x) {
            const int sx = std::min(source.width() - 1, (2 * x + 1) * source.width() / (2 * width));
            to[static_cast<size_t>(y) * width + x] =
                from[static_cast<size_t>(sy) * source.width() + sx];
        }
    }
    out->setPixels(to);
    return out;
}

}  // namespace

void DynamicTexture::awake() {
    if (!highlight) highlight = newLayer(layerHeight());
}

int DynamicTexture::layerHeight() const {
    // Evaluated left to right in single precision: at scale 1.7 this is 512 rows.
    const float rows = transform().lossyScale().y * static_cast<float>(textureSize) / 1.7f;
    // The negated test also catches a NaN scale, which a plain rows < 1 would let through to the
    // integer cast.
    if (!(rows >= 1.0f)) {
        log::warning(
            "The painter's world vertical scale gives layers of less than one row; using one");
        return 1;
    }
    return static_cast<int>(rows);
}

std::unique_ptr<Texture> DynamicTexture::newLayer(int height) const {
    auto layer =
        std::make_unique<Texture>(std::max(1, textureSize), height, TextureFormat::RGBA8, false);
    layer->wrapMode = WrapMode::Clamp;
    CreateTexture(*layer, layer->width(), layer->height(), kClear);
    return layer;
}

// Used for undo snapshots. The copy is already uploaded, so an undo can move it in as the live
// layer without touching its pixels.
std::unique_ptr<Texture> DynamicTexture::copyOf(const Texture& layer) const {
    auto copy =
        std::make_unique<Texture>(layer.width(), layer.height(), TextureFormat::RGBA8, false);
    copy->wrapMode = layer.wrapMode;
    copy->setPixels(layer.getPixels());
    copy->apply();
    return copy;
}

void DynamicTexture::CreateTexture(Texture& texture, int width, int height, Color32 color) {
    texture.setPixels(0, 0, width, height,
                      std::vector<Color32>(static_cast<size_t>(width) * height, color));
    texture.apply();
}

// The material gets raw pointers while the painter keeps ownership, so this must follow every
// replacement of both layers.
void DynamicTexture::giveLayersToMaterial() {
    if (!toEdit) return;
    toEdit->SetTexture("_ThirdTex", coloring.get());
    toEdit->SetTexture("_SecondaryTex", create.get());
}

void DynamicTexture::ResetEdits() {
    const int height = layerHeight();
    // The old layers are released before the new ones are allocated, so the two sets never take
    // memory together.
    create.reset();
    highlight.reset();
    coloring.reset();
    create = newLayer(height);
    highlight = newLayer(height);
    coloring = newLayer(height);
    CreateHighlightImage(0);
    giveLayersToMaterial();
    patternCost = colorCost = 0.0f;
    undoSteps.clear();
    // An undo still waiting for its next frame then finds no step to remove, which is harmless
    // because serials are not reused.
    appliedSteps_.clear();
}

// An unreadable picture yields a blank layer, so the result is never null. The height comes from
// the highlight image, which LoadTextures has already matched to the current scale.
std::unique_ptr<Texture> DynamicTexture::layerFromPng(const Bytes& png, const char* what) const {
    const int width = std::max(1, textureSize);
    const int height = highlight ? highlight->height() : layerHeight();
    auto image = png::decode(png);
    if (!image) {
        log::warning(std::string("The saved ") + what + " layer is not a PNG picture (" +
                     image.error() + "); it starts empty");
        return newLayer(height);
    }
    auto layer = Texture::fromImage(*image);
    if (layer->width() != width || layer->height() != height) {
        log::warning(std::string("The saved ") + what + " layer is " +
                     std::to_string(layer->width()) + " x " + std::to_string(layer->height()) +
                     "; the painter works on " + std::to_string(width) + " x " +
                     std::to_string(height) + ", so it was resized");
        layer = resized(*layer, width, height);
    }
    layer->wrapMode = WrapMode::Clamp;
    layer->apply();
    return layer;
}

void DynamicTexture::LoadTextures(const Bytes& patterns, const Bytes& colors) {
    // The layers have the rows of the pot they are given (its height is set
    // first), not those of the pot painted before it.
    if (const int height = layerHeight(); !highlight || highlight->height() != height) {
        highlight = newLayer(height);
        // The new image holds no older band, so the call below has no rows to clear and only hands
        // the image to its material.
        currentHighlightPix = 0;
        CreateHighlightImage(0);
    }
    create = layerFromPng(patterns, "pattern");
    coloring = layerFromPng(colors, "colour");
    giveLayersToMaterial();
    // The steps of the layers painted before belong to another pot (or to
    // this one as it was): the loaded layers start with nothing to undo.
    undoSteps.clear();
    appliedSteps_.clear();
    setUndoImage(false);
}

void DynamicTexture::Init(float deformedPottery) {
    setUndoImage(false);
    startSequence(InsideInit(deformedPottery));
}

Sequence DynamicTexture::InsideInit(float deformedPottery) {
    undoSteps.clear();
    appliedSteps_.clear();
    if (SkinnedMeshRenderer* overlay = highlightOverlay();
        overlay && overlay->mesh && overlay->mesh->blendShapeCount() > 0)
        overlay->SetBlendShapeWeight(0, deformedPottery);
    ResetEdits();
    // Touches are projected onto this plane through the painter's position, so the painter must be
    // in place before Init.
    plane = Plane(kForward, transform().position());
    co_await nextFrame();
    setEnabled(true);
}

// Going from 80 rows to 32 rewrites rows 0 to 79: 1 to 31 become white, the rest clear. Row 0
// stays clear because clamping repeats it below the image, where a white row would smear down the
// pot.
void DynamicTexture::CreateHighlightImage(int pixels) {
    if (!highlight) return;
    // Only rows that can hold an older band are cleared.
    const int rows = std::min(std::max(pixels, currentHighlightPix), highlight->height());
    if (rows > 0) {
        const int width = highlight->width();
        std::vector<Color32> block(static_cast<size_t>(width) * rows);
        for (int r = 0; r < rows; ++r)
            std::fill_n(block.begin() + static_cast<std::ptrdiff_t>(r) * width, width,
                        r > 0 && r < pixels ? kBand : kClear);
        highlight->setPixels(0, 0, width, rows, block);
        highlight->apply();
    }
    if (highlightMat) highlightMat->SetTexture("_MainTex", highlight.get());
    currentHighlightPix = pixels;
}

int DynamicTexture::DisplayHighlight(int bandIndex, int size) {
    if (size != currentHighlightPix) CreateHighlightImage(size);
    const float h = highlight ? static_cast<float>(highlight->height()) : 1.0f;
    // Half the band's height minus the band's position centres the band on it. With 512 rows, size
    // 80, pixStep 8 and bandIndex 11, the offset is 0.078125 - 0.15625 = -0.078125, and the
    // returned first row is 40, so rows 40 to 119 surround row 80.
    const float offset =
        (1.0f / (h / static_cast<float>(size))) * 0.5f -
        static_cast<float>(bandIndex - 1) * (1.0f / (h / static_cast<float>(pixStep)));
    if (highlightMat) highlightMat->SetTextureOffset("_MainTex", Vec2{0.0f, offset});
    showHighlight(true);
    return -pixStep * roundHalfEven(offset * h / static_cast<float>(pixStep));
}

// With the default div and touchOffset, scale 1.7 and 512 rows, y = 3.3 gives 3.06 / 1.7 / 3.6 =
// 0.5 of the height, which is band 32. The result is not clamped; update rejects bands below 0 or
// above lastBand.
int DynamicTexture::bandOf(const Vec3& point) const {
    const float scale = transform().lossyScale().y;
    const float height = create ? static_cast<float>(create->height()) : 0.0f;
    return roundHalfEven((point.y + touchOffset) / scale / div * height /
                         static_cast<float>(pixStep));
}

// 512 rows give 513 / 8 = 64. That band is centred just past the top row, yet an 80-row brush
// there still reaches rows 472 to 511.
int DynamicTexture::lastBand() const {
    return ((create ? create->height() : 0) + 1) / pixStep;
}

SkinnedMeshRenderer* DynamicTexture::highlightOverlay() const {
    return getComponent<SkinnedMeshRenderer>();
}

// Lifting the finger stamps a pattern only while this is true, so hiding the overlay also cancels
// the stamp.
bool DynamicTexture::highlightShown() const {
    const SkinnedMeshRenderer* overlay = highlightOverlay();
    return overlay && overlay->enabled();
}

void DynamicTexture::showHighlight(bool shown) {
    if (SkinnedMeshRenderer* overlay = highlightOverlay()) overlay->setEnabled(shown);
}

// Only the button's tint changes here; Undo checks for remaining steps itself.
void DynamicTexture::setUndoImage(bool anyStep) {
    if (replayImage) replayImage->color = anyStep ? Color::white() : Color{0.5f, 0.5f, 0.5f, 1.0f};
}

}  // namespace clay
