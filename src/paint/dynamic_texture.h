// The surface painter: two paint layers that the pot's material lays over the
// clay (pattern layer `create` as "_SecondaryTex", colour layer `coloring` as
// "_ThirdTex"), a highlight overlay that shows the band of the pot under the
// finger, the brush choice, two cost estimates and a bounded undo list.
//
// The pot turns while it is painted, so every operation works on whole rows:
// one layer row is one ring round the pot at one height, rows grow upward.
// Layers and the highlight image are textureSize wide and H rows high, H =
// world vertical scale x textureSize / 1.7 (single precision, left to right,
// truncated): 301 rows at scale 1, 512 at scale 1.7. Fresh layers are
// transparent black, which leaves the clay as it is.
//
// Colour mode: a held finger re-tints the 80-row band under it about every
// 0.05 s, 15 % of the way to tintingColor each time (rounded to the nearest
// 8-bit level); a stroke is one undo step, taken at the press, or with its
// first tint when the press came too soon after the last one. Pattern mode:
// the stamp toMultiple (a pattern or the eraser) is tiled across the band when
// the finger lifts; one undo step per stamp. Part changes are undo steps too.
// Undo keeps at most numbersOfUndos - 1 steps.
//
// Soundness beyond the plain rules: loaded layers of another size are
// converted to the painter's size; stamps and bands are clipped to the layer;
// a brush or stamp write that was read from a layer since replaced (reset,
// undo, load) is dropped; two undos in one frame undo two steps; replaced
// layers are freed.
//
// The painter owns its layers, highlight image and undo snapshots. It reads
// element costs from PriceManager::instance; what an undo means to the rest of
// the game goes out through two hooks the scene binds: onUndo for every step
// undone (the flow controller counts it for its advertisement pacing) and
// onPartUndone with the part a step goes back to (the wheel takes the part,
// then the editor marks its button: listeners run in the order the scene
// added them). The highlight overlay is the SkinnedMeshRenderer on the
// painter's own object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue_items.h"
#include "paint/customization_queue.h"
#include "platform/core/bytes.h"
#include "platform/core/color.h"
#include "platform/core/hook.h"
#include "platform/render/material.h"
#include "platform/render/ray.h"
#include "platform/render/texture.h"
#include "platform/runtime/component.h"

namespace clay {

class Camera;
class SkinnedMeshRenderer;
namespace ui {
class Image;
}

class DynamicTexture : public Component {
public:
    ui::Image* replayImage = nullptr;  // scene-set: the undo button's image
    // Raised as an undo starts on a step, before the step is restored.
    Hook<> onUndo;
    // Raised with the part id a part change's undo goes back to.
    Hook<int> onPartUndone;
    float div = 3.6f;
    float touchOffset = -0.24f;
    Color tintingColor{0.0f, 0.0f, 0.0f, 0.0f};
    int numbersOfUndos = 10;
    bool isColoring = false;
    int textureSize = 512;
    int pixStep = 8;
    Camera* mainCam = nullptr;  // scene-set
    Plane plane;
    Handle<Texture> toMultiple;
    std::unique_ptr<Texture> create;
    std::unique_ptr<Texture> highlight;
    std::unique_ptr<Texture> coloring;
    int index = 1;
    int currentPix = 0;
    std::shared_ptr<Material> toEdit;        // scene-set: the pot's material
    std::shared_ptr<Material> highlightMat;  // scene-set: the overlay's material
    float patternCost = 0.0f;
    float colorCost = 0.0f;
    std::string selectedId;
    int currentHighlightPix = -1;
    float timer = 0.0f;
    std::vector<CustomizationQueue> undoSteps;  // oldest first

    static constexpr float kBrushShare = 0.15f;
    static constexpr float kBrushInterval = 0.05f;
    static constexpr int kNoBand = -1000;  // a brush start that only takes the snapshot

    // patternCost + colorCost; setting it sets both costs to the value.
    float EstimatedCost() const { return patternCost + colorCost; }
    void EstimatedCost(float value) { patternCost = colorCost = value; }

    // ---- layers and highlight ----------------------------------------------
    void ResetEdits();
    void LoadTextures(const Bytes& patterns, const Bytes& colors);
    void Init(float deformedPottery);
    // Fills width x height pixels with one colour and uploads.
    static void CreateTexture(Texture& texture, int width, int height, Color32 color);
    void CreateHighlightImage(int pixels);
    // Shows band number `bandIndex` (1-based) at `size` rows high; returns its
    // first row (negative near the bottom).
    int DisplayHighlight(int bandIndex, int size);
    // The band under a point of the painter's touch plane.
    int bandOf(const Vec3& point) const;
    // The highest band on the paintable range: (pattern layer height + 1) / pixStep.
    int lastBand() const;
    // The layer height for the painter's current world vertical scale.
    int layerHeight() const;

    // ---- paint operations -----------------------------------------------------
    void SetColor(const PotteryColorInfo& colorInfo);
    void SetEditableTexture(Handle<Texture> texture, const std::string& id);
    void SetColoring(bool state) { isColoring = state; }
    void AddMeshUndo(int id);
    void Undo();
    // The colour brush at `start` (kNoBand: only the snapshot), with or without a snapshot.
    Sequence SetColor(int start, bool addQueue);
    // The pattern stamp at `start`.
    Sequence CreatePic(int start, bool addQueue);
    void CheckUndoList();

    // The overlay's renderer (on this object), or null.
    SkinnedMeshRenderer* highlightOverlay() const;
    bool highlightShown() const;
    void showHighlight(bool shown);

protected:
    void awake() override;
    void update() override;

private:
    Sequence InsideInit(float deformedPottery);
    Sequence RedotextureSteps(std::uint64_t serial);
    std::unique_ptr<Texture> newLayer(int height) const;
    std::unique_ptr<Texture> copyOf(const Texture& layer) const;
    std::unique_ptr<Texture> layerFromPng(const Bytes& png, const char* what) const;
    void giveLayersToMaterial();
    void appendStep(CustomizationQueue step);
    void setUndoImage(bool anyStep);
    float elementCost() const;
    bool pointerOverInterface() const;

    // A block of rows a brush or stamp works on: [first, first + count).
    struct Band {
        int first = 0;
        int count = 0;
    };
    Band clipBand(int start, int rows, const Texture& layer) const;
    CustomizationQueue* stepWithSerial(std::uint64_t serial);
    void removeStep(std::uint64_t serial);

    std::uint64_t nextSerial_ = 1;
    bool strokeHasStep_ = false;               // the finger's stroke has taken its undo step
    std::vector<std::uint64_t> appliedSteps_;  // undone this frame, removed the next
    // Pixel blocks a brush stroke's step gives back when its sequence ends, so the
    // next step takes one of them instead of a new one. Shared with the steps
    // themselves, which may end after this painter.
    using SpareBlocks = std::vector<std::vector<Color32>>;
    std::shared_ptr<SpareBlocks> spareBlocks_ = std::make_shared<SpareBlocks>();
};

}  // namespace clay
