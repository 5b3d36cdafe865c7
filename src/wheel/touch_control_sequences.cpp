// The wheel controller's mode changes: decorating starts and stops, the reset
// to a fresh lump, the preset morph and the two clay surfaces.
//
// The reset and the morph each last 0.5 s of frame time. Every frame they work
// out the blend d from the time so far, set the height and lump weight and the
// working key values, wait one frame, and only then apply the tangent rule and
// hand the keys to the shape curve (the reset also sets the turntable speed
// from that same d). They end when the time reaches 0.5 s without snapping to
// their end values.
#include <algorithm>

#include "paint/dynamic_texture.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/mesh_renderer.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/transform.h"
#include "wheel/flare_deformer.h"
#include "wheel/rotate.h"
#include "wheel/shape_tangent_rule.h"
#include "wheel/touch_control.h"

namespace clay {
namespace {

constexpr float kSequenceSeconds = 0.5f;
constexpr float kResetSpeed = 333.0f;
constexpr float kFullLump = 100.0f;

void setUprightScale(SceneObject* node, float height) {
    if (node) node->transform().setLocalScale(Vec3{1.0f, height, 1.0f});
}

}  // namespace

void TouchControl::StartEditing(bool withoutInit) {
    setEnabled(false);
    if (customizingPottery) {
        customizingPottery->object().setActive(true);
        if (!withoutInit) customizingPottery->Init(std::max(currentDeformed, 0.0f));
    }
    startSequence(FixingSequence());
}

// The part meshes take the shape curve itself, so a part picked while
// decorating shows the thrown shape.
Sequence TouchControl::FixingSequence() {
    for (size_t i = 1; i < meshesFlare.size(); ++i) {
        FlareDeformer* deformer = meshesFlare[i];
        if (!deformer) continue;
        deformer->Refinecurve = shapeCurve();
        deformer->flareUP();
    }
    co_await nextFrame();
}

void TouchControl::StopEditing() {
    setEnabled(false);
    if (customizingPottery) customizingPottery->object().setActive(false);
}

void TouchControl::ResetPottery(Hook<> callback) {
    SetMesh(PotteryPartInfo{}, false);
    if (customizingPottery) {
        customizingPottery->ResetEdits();
        customizingPottery->object().setActive(false);
    }
    startSequence(ResetSequence(std::move(callback)));
    startSequence(PartResetSequence());
    loadedPottery = false;
    SetunFiredtexture();
}

void TouchControl::ShowFreshLump() {
    SetMesh(PotteryPartInfo{}, false);
    if (customizingPottery) {
        customizingPottery->ResetEdits();
        customizingPottery->object().setActive(false);
    }
    for (size_t i = 1; i < meshesFlare.size(); ++i)
        if (meshesFlare[i]) meshesFlare[i]->ResetMesh();
    if (const std::shared_ptr<KeyedCurve>& curve = shapeCurve();
        curve && freshKeys_.size() == static_cast<size_t>(curve->keyCount())) {
        std::vector<Keyframe> keys = curve->keys();
        for (size_t k = 0; k < keys.size(); ++k) keys[k].value = freshKeys_[k].value;
        applyFullTangentRule(keys, xAxisLimits);
        curve->setKeys(std::move(keys));
    }
    setUprightScale(scalingTransform, freshHeight_);
    setLumpWeight(kFullLump);
    currentDeformed = kFullLump;
    estimatedPrice = 0.0f;
    loadedPottery = false;
    SetunFiredtexture();
}

Sequence TouchControl::PartResetSequence() {
    for (size_t i = 1; i < meshesFlare.size(); ++i)
        if (meshesFlare[i]) meshesFlare[i]->ResetMesh();
    co_await nextFrame();
}

// Every frame lies between the pot as it was and the fresh lump: the lump
// grows from the weight it had (never from none, which would bare the pot
// under it), and the shape and height go to the fresh pot's, not to the
// tallest and widest the limits allow.
Sequence TouchControl::ResetSequence(Hook<> callback) {
    const std::shared_ptr<KeyedCurve> curve = shapeCurve();
    if (curve) {
        std::vector<Keyframe> working = curve->keys();
        const std::vector<Keyframe> start = working;
        const float h0 = heightFactor();
        const float w0 = lumpWeight();
        const float r0 = potteryRotation ? potteryRotation->rotationSpeed : 0.0f;
        // A curve whose keys are not the scene's keeps its values.
        const bool fresh = freshKeys_.size() == start.size();
        float elapsed = 0.0f;
        while (elapsed < kSequenceSeconds) {
            const float d = elapsed / kSequenceSeconds;
            setUprightScale(scalingTransform, h0 + (freshHeight_ - h0) * d);
            setLumpWeight(w0 + (kFullLump - w0) * d);
            for (size_t k = 0; k < working.size() && fresh; ++k)
                working[k].value = start[k].value + (freshKeys_[k].value - start[k].value) * d;
            co_await nextFrame();
            elapsed += Time::deltaTime();
            applyFullTangentRule(working, xAxisLimits);
            if (potteryRotation)
                potteryRotation->rotationSpeed = r0 + (kResetSpeed - r0) * std::min(2.0f * d, 1.0f);
            curve->setKeys(working);
        }
    }
    callback.invoke();
    estimatedPrice = 0.0f;
    currentDeformed = kFullLump;
}

bool TouchControl::acceptsPreset(const KeyedCurve& curve) const {
    const std::shared_ptr<KeyedCurve>& shape = shapeCurve();
    if (!shape) {
        log::warning("The wheel has no shape curve to morph");
        return false;
    }
    if (curve.keyCount() < shape->keyCount()) {
        log::warning("A preset shape of " + std::to_string(curve.keyCount()) +
                     " keys cannot be morphed into a shape curve of " +
                     std::to_string(shape->keyCount()) + " keys; the pot keeps its shape");
        return false;
    }
    return true;
}

SequenceHandle TouchControl::ResetPotteryToInit(KeyedCurve curve, float scalling) {
    if (!acceptsPreset(curve)) return {};
    return startSequence(MorphSequence(std::move(curve), scalling));
}

Sequence TouchControl::MorphSequence(KeyedCurve curve, float scalling) {
    const std::shared_ptr<KeyedCurve> shape = shapeCurve();
    std::vector<Keyframe> working = shape->keys();
    const std::vector<Keyframe> start = working;
    const float h0 = heightFactor();
    const float w0 = lumpWeight();
    float elapsed = 0.0f;
    while (elapsed < kSequenceSeconds) {
        const float d = elapsed / kSequenceSeconds;
        setUprightScale(scalingTransform, h0 + (scalling - h0) * d);
        setLumpWeight(w0 * (1.0f - d));
        // Only the preset's values are taken, key by key; its times and tangents are not.
        for (size_t k = 0; k < working.size(); ++k)
            working[k].value =
                start[k].value + (curve[static_cast<int>(k)].value - start[k].value) * d;
        co_await nextFrame();
        elapsed += Time::deltaTime();
        applyFullTangentRule(working, xAxisLimits);
        shape->setKeys(working);
    }
    currentDeformed = 0.0f;
}

void TouchControl::SetunFiredtexture() {
    if (!potteryMesh || !potteryMesh->material) return;
    Material& m = *potteryMesh->material;
    m.SetTexture("_MainTex", unFiredTexture);
    m.SetTexture("_BumpMap", unFiredN);
    m.SetFloat("_Glossiness", 0.5f);
    m.SetFloat("_Metallic", 0.0f);
    // Raw clay is tiled twice up the pot.
    m.SetTextureScale("_MainTex", Vec2{1.0f, 2.0f});
    m.SetTextureScale("_BumpMap", Vec2{1.0f, 2.0f});
}

void TouchControl::SetFiredtexture() {
    if (!potteryMesh || !potteryMesh->material) return;
    Material& m = *potteryMesh->material;
    m.SetTexture("_MainTex", firedTexture);
    m.SetTexture("_BumpMap", normalMapFired);
    m.SetFloat("_Glossiness", 0.2f);
    m.SetFloat("_Metallic", 0.4f);
    m.SetTextureScale("_MainTex", Vec2{1.0f, 1.0f});
    m.SetTextureScale("_BumpMap", Vec2{1.0f, 1.0f});
}

}  // namespace clay
