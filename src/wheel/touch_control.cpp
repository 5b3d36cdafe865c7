// The wheel controller's shape model: start-up, the part mesh, loading a
// saved pot, the evenly spaced curve and the forwarding to the painter.
#include "wheel/touch_control.h"

#include <algorithm>
#include <cmath>

#include "paint/dynamic_texture.h"
#include "platform/codec/base64.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/mesh_renderer.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/transform.h"
#include "wheel/flare_deformer.h"
#include "wheel/rotate.h"
#include "wheel/shape_tangent_rule.h"

namespace clay {
namespace {

// Text that fails to decode costs only its layer: the warning is logged and empty bytes go back,
// so LoadPottery still restores the shape and the other layer.
Bytes decodeLayer(const std::string& base64Text, const std::string& what, const std::string& pot) {
    auto bytes = base64::decode(base64Text);
    if (bytes) return std::move(bytes).value();
    log::warning("The " + what + " layer of the saved pot \"" + pot +
                 "\" is not Base64 text: " + bytes.error());
    return {};
}

}  // namespace

void TouchControl::awake() {
    Time::setTargetFrameRate(60);
    plane = Plane(kForward, transform().position());
    // A copy of the keys, not a share of the curve, so later edits through setKeys cannot alter
    // the fresh shape that a reset returns to. It has to be taken before anything reshapes the
    // curve.
    if (const std::shared_ptr<KeyedCurve>& curve = shapeCurve()) freshKeys_ = curve->keys();
    freshHeight_ = heightFactor();
    setLumpWeight(currentDeformed);
    for (FlareDeformer* deformer : meshesFlare)
        if (deformer) deformer->Init();
    if (customizingPottery) customizingPottery->ResetEdits();
    SetunFiredtexture();
    SetMesh(PotteryPartInfo{}, false);
}

void TouchControl::start() {
    eraser = std::make_unique<Texture>(32, 32);
    eraser->name = "Eraser";
    eraser->fill(Color32{0, 0, 0, 0});
    eraser->apply();
}

// The deformers write into meshes shared with other renderers, so each one is put back on a flat
// curve of its own here. From then on they no longer share the shape curve.
void TouchControl::onApplicationQuit() {
    for (FlareDeformer* deformer : meshesFlare)
        if (deformer) deformer->ResetMesh();
}

// Returns a reference into the deformer, so the static null pointer gives callers something to
// refer to when there is no deformer. Giving the deformer another curve changes what a held
// reference sees.
const std::shared_ptr<KeyedCurve>& TouchControl::shapeCurve() const {
    static const std::shared_ptr<KeyedCurve> kNone;
    return flareDeformer ? flareDeformer->Refinecurve : kNone;
}

float TouchControl::heightFactor() const {
    return scalingTransform ? scalingTransform->transform().localScale().y : 1.0f;
}

PotOnWheel TouchControl::potOnWheel() const {
    PotOnWheel pot;
    if (const DynamicTexture* painter = customizingPottery) {
        pot.coloringLayer = painter->coloring.get();
        pot.patternLayer = painter->create.get();
        pot.paintCost = painter->EstimatedCost();
    }
    pot.heightFactor = heightFactor();
    pot.deformedPertancage = potteryMesh ? potteryMesh->GetBlendShapeWeight(0) : currentDeformed;
    pot.partShape = meshIndex;
    pot.estimatedPrice = estimatedPrice;
    // One value per key and no times: LoadPottery puts the values back by index onto the keys the
    // curve has at that moment.
    if (const auto& curve = shapeCurve())
        for (int k = 0; k < curve->keyCount(); ++k) pot.points.push_back((*curve)[k].value);
    return pot;
}

void TouchControl::setHeightFactor(float factor) {
    if (!scalingTransform) return;
    Vec3 scale = scalingTransform->transform().localScale();
    scale.y = factor;
    scalingTransform->transform().setLocalScale(scale);
}

void TouchControl::setLumpWeight(float weight) {
    if (potteryMesh && potteryMesh->mesh && potteryMesh->mesh->blendShapeCount() > 0)
        potteryMesh->SetBlendShapeWeight(0, weight);
}

float TouchControl::lumpWeight() const {
    return potteryMesh ? potteryMesh->GetBlendShapeWeight(0) : 0.0f;
}

// An empty slot counts as invalid too, so callers may dereference meshesFlare[id] once this
// returns true. The negative test comes first because the id is then used as an index.
bool TouchControl::validPart(int id) const {
    return id >= 0 && id < static_cast<int>(meshesFlare.size()) && meshesFlare[id] != nullptr;
}

// The id is checked before any part is hidden, so a refused part leaves the pot visible and
// meshIndex and partID as they were.
void TouchControl::SetMesh(const PotteryPartInfo& i, bool withUndo) {
    if (!validPart(i.id)) {
        log::warning("Part " + std::to_string(i.id) + " is not one of the wheel's " +
                     std::to_string(meshesFlare.size()) + " part meshes; the pot keeps its part");
        return;
    }
    // Stays -1 when no part was active. The loop must read activeSelf before it hides each part,
    // or the undo step would not know which part to return to; if several were active, the highest
    // index wins.
    int shown = -1;
    for (size_t k = 0; k < meshesFlare.size(); ++k) {
        if (!meshesFlare[k]) continue;
        if (meshesFlare[k]->object().activeSelf()) shown = static_cast<int>(k);
        meshesFlare[k]->object().setActive(false);
    }
    meshesFlare[i.id]->object().setActive(true);
    meshIndex = i;
    partID = i.id;
    if (customizingPottery)
        if (SkinnedMeshRenderer* overlay = customizingPottery->highlightOverlay();
            overlay && overlay->mesh && overlay->mesh->blendShapeCount() > 0)
            // The lump weight shown never leaves 0..100, while currentDeformed may.
            overlay->SetBlendShapeWeight(
                0, i.id == 0 ? std::clamp(currentDeformed, 0.0f, 100.0f) : 0.0f);
    if (withUndo && customizingPottery) customizingPottery->AddMeshUndo(shown);
}

// Every check comes before the first change, so a refused record leaves the pot on the wheel
// untouched. Points beyond the curve's key count are accepted and ignored.
void TouchControl::LoadPottery(const PotteryPoints& record) {
    const std::shared_ptr<KeyedCurve>& curve = shapeCurve();
    const std::string pot = "The saved pot \"" + record.name + "\" (id " + record.id + ")";
    if (!curve) {
        log::warning(pot + " cannot be loaded: the wheel has no shape curve");
        return;
    }
    if (record.points.size() < static_cast<size_t>(curve->keyCount())) {
        log::warning(pot + " has " + std::to_string(record.points.size()) +
                     " shape points for the shape curve's " + std::to_string(curve->keyCount()) +
                     " keys; it was not loaded");
        return;
    }
    if (!validPart(record.partShape.id)) {
        log::warning(pot + " names part " + std::to_string(record.partShape.id) + " of " +
                     std::to_string(meshesFlare.size()) + "; it was not loaded");
        return;
    }
    // Not-a-number needs its own test: it compares false with everything, so it would slip past
    // the scaling <= 0 check and the later lump range check.
    const bool finitePoints = std::all_of(record.points.begin(), record.points.end(),
                                          [](float p) { return std::isfinite(p); });
    if (!finitePoints || !std::isfinite(record.scaling) || record.scaling <= 0.0f ||
        !std::isfinite(record.deformedPertancage)) {
        log::warning(pot + " holds a shape value that is not a usable number; it was not loaded");
        return;
    }

    loadedPottery = true;
    // Degrees per second: at 5 a full turn takes 72 seconds, against 3.6 at the turntable's
    // default of 100.
    if (potteryRotation) potteryRotation->rotationSpeed = 5.0f;
    // The height first: the painter sizes the layers by it.
    setHeightFactor(record.scaling);
    if (customizingPottery)
        customizingPottery->LoadTextures(decodeLayer(record.patternImage, "pattern", record.name),
                                         decodeLayer(record.coloringImage, "colour", record.name));

    // Only the values come from the record; key times stay the curve's own. All values must be in
    // place before the tangent rule runs, since each inner slope reads both neighbours: 0.7 at
    // time 0.2 and 0.9 at 0.4 give the key between them slope 1. With limits 0.25 to 1.25, an
    // inner key at 1.15 or above is flat.
    std::vector<Keyframe> keys = curve->keys();
    for (size_t k = 0; k < keys.size(); ++k) keys[k].value = record.points[k];
    applyInnerTangentRule(keys, xAxisLimits);
    // Written into each curve object, so deformers that share the shape curve keep sharing it.
    for (FlareDeformer* deformer : meshesFlare)
        if (deformer && deformer->Refinecurve) deformer->Refinecurve->setKeys(keys);

    // A pot put on the wheel starts with nothing to undo: its part is where it
    // begins, not a change the player made.
    SetMesh(record.partShape, false);
    // Unlike the other numbers, a finite weight out of range is corrected rather than refused: 130
    // is shown as 100, -5 as 0.
    float lump = record.deformedPertancage;
    if (lump < 0.0f || lump > 100.0f) {
        log::warning(pot + " has a lump weight of " + std::to_string(lump) + "; shown as " +
                     (lump < 0.0f ? "0" : "100"));
        lump = std::clamp(lump, 0.0f, 100.0f);
    }
    setLumpWeight(lump);
    SetFiredtexture();
}

void TouchControl::FixCurveAnimationPoints() {
    const std::shared_ptr<KeyedCurve>& curve = shapeCurve();
    if (!curve) return;
    if (numberOfControlPoints < 2) {
        log::warning("numberOfControlPoints is " + std::to_string(numberOfControlPoints) +
                     "; the shape curve needs at least 2 keys and keeps its own");
        return;
    }
    std::vector<Keyframe> keys;
    // Dividing by the key count, not by the number of gaps, puts 15 keys at 0, 0.067 and so on up
    // to 14/15, about 0.933.
    const float step = 1.0f / static_cast<float>(numberOfControlPoints);
    for (int i = 0; i < numberOfControlPoints; ++i)
        keys.push_back(Keyframe{static_cast<float>(i) * step, 0.75f, 0.0f, 0.0f});
    curve->setKeys(std::move(keys));
}

// Clears the painter's edits and returns to the default part without an undo step. The shape
// curve, height factor and lump weight are left alone.
void TouchControl::ResetEdits() {
    if (customizingPottery) customizingPottery->ResetEdits();
    SetMesh(PotteryPartInfo{}, false);
}

void TouchControl::SetPattern(const PotteryPatternInfo& t) {
    if (!customizingPottery) return;
    customizingPottery->isColoring = false;
    customizingPottery->SetEditableTexture(t.pattern, t.identifier);
}

void TouchControl::SetColor(const PotteryColorInfo& s) {
    if (!customizingPottery) return;
    customizingPottery->isColoring = true;
    customizingPottery->SetColor(s);
}

// Erasing is painting with a transparent tint and texture. The controller keeps ownership of the
// texture, which exists only once start() has run, and isColoring stays as the last pattern or
// colour choice left it.
void TouchControl::SetEraser() {
    if (!customizingPottery) return;
    customizingPottery->tintingColor = Color{0.0f, 0.0f, 0.0f, 0.0f};
    customizingPottery->toMultiple = Handle<Texture>(eraser.get());
}

}  // namespace clay
