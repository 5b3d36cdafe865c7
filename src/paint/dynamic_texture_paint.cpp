// The painter's per-frame handling, the colour brush, the pattern stamp and
// the undo list.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "economy/price_manager.h"
#include "paint/dynamic_texture.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/runtime/scene_object.h"
#include "platform/store/preference_store.h"
#include "platform/ui/raycast.h"

namespace clay {
namespace {

// The band a colour stroke re-tints: ten band steps.
constexpr int kBrushBandSteps = 10;

Color32 tintedToward(Color32 from, const Color& target, float share) {
    const Color a = Color::from32(from);
    return Color{a.r + (target.r - a.r) * share, a.g + (target.g - a.g) * share,
                 a.b + (target.b - a.b) * share, a.a + (target.a - a.a) * share}
        .to32();
}

// A brush step's block of pixels, taken from the painter's spare blocks and
// given back when the step's sequence ends.
struct SpareBlock {
    std::shared_ptr<std::vector<std::vector<Color32>>> spares;
    std::vector<Color32> block;
    explicit SpareBlock(std::shared_ptr<std::vector<std::vector<Color32>>> from)
        : spares(std::move(from)) {
        if (spares->empty()) return;
        block = std::move(spares->back());
        spares->pop_back();
    }
    SpareBlock(const SpareBlock&) = delete;
    SpareBlock& operator=(const SpareBlock&) = delete;
    ~SpareBlock() { spares->push_back(std::move(block)); }
};

}  // namespace

// ---- links to the rest of the game -------------------------------------------

float DynamicTexture::elementCost() const {
    if (!PriceManager::instance) return 0.0f;
    const std::shared_ptr<CostElement> element = PriceManager::instance->GetCostElement(selectedId);
    return element ? static_cast<float>(element->cost) : 0.0f;
}

// ---- choices ---------------------------------------------------------------------

void DynamicTexture::SetColor(const PotteryColorInfo& colorInfo) {
    tintingColor = colorInfo.color;
    selectedId = colorInfo.identifier;
}

void DynamicTexture::SetEditableTexture(Handle<Texture> texture, const std::string& id) {
    toMultiple = texture;
    selectedId = id;
}

// ---- per frame ---------------------------------------------------------------------

bool DynamicTexture::pointerOverInterface() const {
    for (const Touch& touch : Input::touches())
        if (ui::isOverInterface(touch.position)) return true;
    return ui::isPointerOverGameObject();
}

void DynamicTexture::update() {
    // Every press starts a stroke without an undo step, wherever it lands.
    if (Input::getMouseButtonDown(0)) strokeHasStep_ = false;
    if (pointerOverInterface()) return;
    timer += Time::deltaTime();
    // The press of a colour stroke takes the stroke's undo step; it paints nothing.
    if (Input::getMouseButtonDown(0) && isColoring && timer > kBrushInterval) {
        startSequence(SetColor(kNoBand, true));
        strokeHasStep_ = true;
    }

    if (Input::getMouseButton(0) && mainCam) {
        const Ray ray = mainCam->ScreenPointToRay(Input::mousePosition());
        if (const std::optional<float> distance = plane.raycast(ray)) {
            const int band = bandOf(ray.getPoint(*distance));
            if (band < 0 || band > lastBand()) {
                showHighlight(false);
            } else {
                // The highlight shows only on entering a new band.
                if (band + 1 != index) {
                    index = band + 1;
                    const Texture* stamp = toMultiple.get();
                    const int size =
                        isColoring ? pixStep * kBrushBandSteps : (stamp ? stamp->height() : 0);
                    currentPix = DisplayHighlight(band + 1, size);
                }
                if (isColoring && timer > kBrushInterval) {
                    // A press too soon after the last tint took no step (a phone's
                    // finger comes straight from the swatch, where the pointer rested
                    // and the timer stood still): the stroke's first tint takes it.
                    startSequence(SetColor(currentPix, !strokeHasStep_));
                    strokeHasStep_ = true;
                    timer = 0.0f;
                }
            }
        }
    }

    if (Input::getMouseButtonUp(0) && highlightShown()) {
        if (!isColoring) startSequence(CreatePic(currentPix, true));
        showHighlight(false);
    }
}

// ---- brush and stamp -------------------------------------------------------------------

// The rows of [start, start + rows) that lie on the layer (and on the highlight
// image, whose height the band was measured against).
DynamicTexture::Band DynamicTexture::clipBand(int start, int rows, const Texture& layer) const {
    const int height = std::min(layer.height(), highlight ? highlight->height() : layer.height());
    const int first = std::max(start, 0);
    const int last = std::min(start + rows, height);
    return Band{first, std::max(0, last - first)};
}

Sequence DynamicTexture::SetColor(int start, bool addQueue) {
    if (addQueue && coloring) {
        appendStep(
            CustomizationQueue{CustomizationQueue::kColorLayer, copyOf(*coloring), colorCost});
        colorCost = std::min(100.0f, colorCost + elementCost() / 10.0f);
    }
    if (start == kNoBand || !coloring) co_return;
    const Band band = clipBand(start, pixStep * kBrushBandSteps, *coloring);
    if (band.count <= 0) co_return;
    const int width = std::min(textureSize, coloring->width());
    const Handle<Texture> layer(coloring.get());
    // Each row becomes one ring: its first pixel moved a share of the way to the brush colour.
    SpareBlock lease(spareBlocks_);
    std::vector<Color32>& block = lease.block;
    coloring->getPixels(0, band.first, width, band.count, block);
    for (int r = 0; r < band.count; ++r) {
        const auto row = block.begin() + static_cast<std::ptrdiff_t>(r) * width;
        std::fill_n(row, width, tintedToward(*row, tintingColor, kBrushShare));
    }
    co_await nextFrame();
    // A layer replaced meanwhile (reset, undo, load) is not painted on.
    if (!layer.get() || layer.get() != coloring.get()) co_return;
    coloring->setPixels(0, band.first, width, band.count, block);
    coloring->apply();
}

Sequence DynamicTexture::CreatePic(int start, bool addQueue) {
    const Handle<Texture> stampHandle = toMultiple;
    const Texture* stamp = stampHandle.get();
    if (!create) co_return;
    if (!stamp || stamp->width() <= 0 || stamp->height() <= 0) {
        log::warning("No pattern is chosen, or it has no pixels; nothing was stamped");
        co_return;
    }
    const int w = stamp->width();
    const int width = std::min(textureSize, create->width());
    const int copies = width / w;
    const Band band = clipBand(start, stamp->height(), *create);
    if (band.count <= 0) co_return;
    const Handle<Texture> layer(create.get());
    std::vector<Color32> block = create->getPixels(0, band.first, width, band.count);
    co_await nextFrame();
    stamp = stampHandle.get();
    if (!stamp || !layer.get() || layer.get() != create.get()) co_return;

    // A band cut at the bottom drops the stamp's bottom rows, one cut at the top its top rows.
    const std::vector<Color32> pixels = stamp->getPixels(0, band.first - start, w, band.count);
    for (int y = 0; y < band.count; ++y)
        for (int j = 0; j < copies; ++j)
            std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * w, w,
                        block.begin() + static_cast<std::ptrdiff_t>(y) * width + j * w);
    if (addQueue) {
        // The snapshot holds the layer without this stamp.
        appendStep(
            CustomizationQueue{CustomizationQueue::kPatternLayer, copyOf(*create), patternCost});
        patternCost = std::min(100.0f, patternCost + elementCost() / 10.0f);
    }
    create->setPixels(0, band.first, width, band.count, block);
    create->apply();
}

// ---- undo ---------------------------------------------------------------------------

void DynamicTexture::appendStep(CustomizationQueue step) {
    step.serial = nextSerial_++;
    undoSteps.push_back(std::move(step));
    setUndoImage(true);
    CheckUndoList();
}

void DynamicTexture::CheckUndoList() {
    if (static_cast<int>(undoSteps.size()) >= numbersOfUndos && !undoSteps.empty())
        undoSteps.erase(undoSteps.begin());  // its snapshot goes with it
}

void DynamicTexture::AddMeshUndo(int id) {
    if (PreferenceStore::shared().getInt("is_debug", 0) == 1) log::info("Added mesh undo");
    setUndoImage(true);
    CustomizationQueue step;
    step.type = CustomizationQueue::kPartChange;
    step.meshId = id;
    appendStep(std::move(step));
}

CustomizationQueue* DynamicTexture::stepWithSerial(std::uint64_t serial) {
    for (CustomizationQueue& step : undoSteps)
        if (step.serial == serial) return &step;
    return nullptr;
}

void DynamicTexture::Undo() {
    // Steps undone this frame are still listed until the next; the newest one
    // not yet undone is the one to undo.
    const auto undone = [&](const CustomizationQueue& step) {
        return std::find(appliedSteps_.begin(), appliedSteps_.end(), step.serial) !=
               appliedSteps_.end();
    };
    const auto left = std::count_if(undoSteps.begin(), undoSteps.end(),
                                    [&](const CustomizationQueue& s) { return !undone(s); });
    if (left == 0) return;
    if (left == 1) setUndoImage(false);
    onUndo.invoke();
    auto newest = std::find_if(undoSteps.rbegin(), undoSteps.rend(),
                               [&](const CustomizationQueue& s) { return !undone(s); });
    appliedSteps_.push_back(newest->serial);
    startSequence(RedotextureSteps(newest->serial));
}

Sequence DynamicTexture::RedotextureSteps(std::uint64_t serial) {
    // The step leaves the list a frame later, or at once should the sequence be
    // stopped first (the painter hidden in the same frame).
    struct RemoveStep {
        DynamicTexture& painter;
        std::uint64_t serial;
        ~RemoveStep() { painter.removeStep(serial); }
    } removeStep{*this, serial};
    if (CustomizationQueue* step = stepWithSerial(serial)) {
        switch (step->type) {
            case CustomizationQueue::kPartChange: {
                const int part = step->meshId;
                onPartUndone.invoke(part);
                break;
            }
            case CustomizationQueue::kColorLayer:
                if (step->texture) {
                    coloring = std::move(step->texture);  // the replaced layer is freed
                    if (toEdit) toEdit->SetTexture("_ThirdTex", coloring.get());
                    colorCost = step->estimatedCost;
                }
                break;
            case CustomizationQueue::kPatternLayer:
                if (step->texture) {
                    create = std::move(step->texture);
                    if (toEdit) toEdit->SetTexture("_SecondaryTex", create.get());
                    patternCost = step->estimatedCost;
                }
                break;
            default:
                break;
        }
    }
    co_await nextFrame();
}

// The snapshot of an undone step is the live layer now; the step goes without it.
void DynamicTexture::removeStep(std::uint64_t serial) {
    undoSteps.erase(std::remove_if(undoSteps.begin(), undoSteps.end(),
                                   [&](const CustomizationQueue& s) { return s.serial == serial; }),
                    undoSteps.end());
    appliedSteps_.erase(std::remove(appliedSteps_.begin(), appliedSteps_.end(), serial),
                        appliedSteps_.end());
}

}  // namespace clay
