// The wheel controller: one on the turning pot. It owns the pot's shape and
// every operation that changes it, forwards the player's paint choices to the
// painter, and keeps a running estimate of what the shaping is worth.
//
// The shape is four things: the shape curve (flareDeformer's Refinecurve; key
// times are normalised heights 0..1 of the reference height 2.775285, values
// radius factors), the height factor (scalingTransform's local vertical
// scale), the lump weight (blend shape 0 of the base body potteryMesh, kept
// unclamped in currentDeformed) and the part mesh (which of meshesFlare is
// shown, index = part id; element 0 is the base body).
//
// States, chosen by the flow controller: throwing (controller enabled, painter
// hidden), decorating (StartEditing: controller disabled, painter shown) and
// idle (StopEditing). Touch shaping runs after all updates while enabled.
//
// Scene-set references are raw pointers to things that live as long as the
// scene. Records that cannot be applied are refused with a warning before
// anything changes: a part id outside meshesFlare, a saved pot with fewer
// points than the shape curve has keys, a preset with fewer keys.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/catalogue_items.h"
#include "catalogue/pottery_points.h"
#include "platform/core/hook.h"
#include "platform/core/keyed_curve.h"
#include "platform/core/math.h"
#include "platform/render/ray.h"
#include "platform/render/texture.h"
#include "platform/runtime/component.h"
#include "wheel/pot_on_wheel.h"

namespace clay {

class Camera;
class DynamicTexture;
class FlareDeformer;
class Rotate;
class SceneObject;
class SkinnedMeshRenderer;

class TouchControl : public Component {
public:
    static constexpr float kReferenceHeight = 2.775285f;

    Rotate* potteryRotation = nullptr;           // scene-set
    SceneObject* scalingTransform = nullptr;     // scene-set
    SkinnedMeshRenderer* potteryMesh = nullptr;  // scene-set: the base body
    Camera* mainCam = nullptr;                   // scene-set
    Vec2 scalingLimits{0.1f, 0.5f};
    Vec2 xAxisLimits{0.25f, 1.25f};
    float maxInnerDeltaDistance = 0.25f;
    float touchEffectMultiplier = 1.0f;
    float rangeEffect = 0.5f;
    FlareDeformer* flareDeformer = nullptr;        // scene-set: meshesFlare[0]'s deformer
    DynamicTexture* customizingPottery = nullptr;  // scene-set
    int numberOfControlPoints = 15;
    std::vector<FlareDeformer*> meshesFlare;  // scene-set; index = part id
    int selectedIndex = -1;
    bool scalingMode = false;
    Vec3 previousPosition{0.0f};
    Vec3 initTouchPosition{0.0f};
    Plane plane;
    float currentDelayTime = 0.0f;
    bool oppositeDeforming = false;
    float distanceTouchDetection = 0.5f;
    float currentDeformed = 100.0f;
    bool loadedPottery = false;
    PotteryPartInfo meshIndex;
    std::unique_ptr<Texture> eraser;  // made at start: 32 x 32, transparent black
    float estimatedPrice = 0.0f;
    Texture* unFiredTexture = nullptr;  // scene-set clay surfaces
    Texture* unFiredN = nullptr;
    Texture* firedTexture = nullptr;
    Texture* normalMapFired = nullptr;
    int partID = 0;
    Vec3 currentPosition{0.0f};

    // ---- shape model ----------------------------------------------------
    // Shows part mesh i.id (an id outside meshesFlare is refused with a
    // warning); with undo, the painter records a step back to the part shown before.
    void SetMesh(const PotteryPartInfo& i, bool withUndo);
    void SetMesh(const PotteryPartInfo& i) { SetMesh(i, true); }
    void LoadPottery(const PotteryPoints& potteryPoints);
    bool IsLoadedFromLibrary() const { return loadedPottery; }
    void SavedToLibrary() { loadedPottery = true; }
    void AddPrice(float coins) { estimatedPrice += coins; }
    void SetMultiplier(float m) { touchEffectMultiplier = m; }
    // Evenly spaced keys at value 0.75; fewer than two keys are refused (the
    // tangent rule reads the second key), leaving the curve as it is.
    void FixCurveAnimationPoints();
    void ResetEdits();
    void SetPattern(const PotteryPatternInfo& t);
    void SetColor(const PotteryColorInfo& s);
    void SetEraser();

    // ---- fixing, reset and surfaces ---------------------------------------
    void StartEditing(bool withoutInit);
    void StopEditing();
    // Back to a fresh lump: the shape curve's values and the height factor
    // return to those the scene gave the pot (remembered at start-up) while
    // the lump grows from its weight to full. The callback runs when the
    // reset's animation ends; an empty hook is none.
    void ResetPottery(Hook<> callback = {});
    // The fresh lump at once, without the reset's animation (a sold pot leaves
    // the table while the screen is black).
    void ShowFreshLump();
    // The preset morph; refused (empty handle, nothing changed) when the curve
    // has fewer keys than the shape curve. The flow controller asks
    // acceptsPreset() before it prices the preset and stops a running morph.
    SequenceHandle ResetPotteryToInit(KeyedCurve curve, float scalling);
    bool acceptsPreset(const KeyedCurve& curve) const;
    void SetunFiredtexture();
    void SetFiredtexture();

    // ---- reading the shape -------------------------------------------------
    // The shape curve (shared with the deformers that use it); null without a deformer.
    const std::shared_ptr<KeyedCurve>& shapeCurve() const;
    float heightFactor() const;
    // The pot as the library saves it (see pot_on_wheel.h).
    PotOnWheel potOnWheel() const;

protected:
    void awake() override;
    void start() override;
    void lateUpdate() override;
    void onApplicationQuit() override;

private:
    // Touch shaping.
    void InitTouch(Vec3 screenPoint);
    void OnUpdateTouch(Vec3 screenPoint);
    void SetSelectIndex(Vec3 worldPoint);
    std::optional<Vec3> castOnPlane(Vec3 screenPoint) const;
    void wallEdit(Vec3 delta, Vec3 total);
    void setHeightFactor(float factor);
    void setLumpWeight(float weight);
    float lumpWeight() const;
    bool validPart(int id) const;

    // The fresh pot the reset returns to: the scene's opening shape and height.
    std::vector<Keyframe> freshKeys_;
    float freshHeight_ = 1.0f;
    // The keys a wall edit works on, kept from edit to edit for their room.
    std::vector<Keyframe> editedKeys_;

    Sequence FixingSequence();
    Sequence ResetSequence(Hook<> callback);
    Sequence PartResetSequence();
    Sequence MorphSequence(KeyedCurve curve, float scalling);
};

}  // namespace clay
