/*
 * Runs the pot editor as a set of modes: shaping, firing, painting and camera. Each mode method
 * sets the wheel's speed, whether the pot can be edited and which panel is open, so a switch does
 * not depend on the mode before it. Catalogue clicks arrive through the hooks bound in wireHooks
 * and go to the touch control or the backdrop. Firing and the display tabs run as sequences over
 * several frames; morph_ and firing_ keep the running ones so that they can be stopped before
 * something else drives the pot or the wheel. The rig's touch, rotate and painter, and the editor,
 * must be set before start().
 */
#include "scenes/sandboxes/editor/editor_sandbox.h"

#include <algorithm>

#include "economy/price_manager.h"
#include "library/data_pottery_manager.h"
#include "paint/dynamic_texture.h"
#include "platform/core/math.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/input_field.h"
#include "scenes/game/wheel_rig/studio_stage.h"
#include "ui/editor_categories.h"
#include "ui/localized_text.h"
#include "ui/pop_up_animation.h"
#include "ui/ui_bar_animator.h"
#include "ui/ui_edit_pottery.h"
#include "wheel/rotate.h"
#include "wheel/touch_control.h"

namespace clay::scenes {

namespace {
constexpr float kFiringSeconds = 5.0f;
constexpr float kThrowingSpeed = 450.0f;
constexpr float kPaintingSpeed = 5.0f;
}  // namespace

void EditorSandbox::start() {
    // The economy learns the catalogue's elements (and the parts and presets their identifiers).
    if (rig.prices) rig.prices->UpdateGroups();
    wireHooks();
    // The catalogue receives the name as it is typed; SaveToLibrary takes it from there and does
    // not read the field.
    if (nameField && rig.catalogue) {
        Handle<DataPotteryManager> library(rig.catalogue);
        nameField->onValueChanged.add([library](const std::string& name) {
            if (DataPotteryManager* l = library.get()) l->SetName(name);
        });
    }
    // Both lists are checked before indexing. The first backdrop goes through SetBackground like a
    // clicked one, so it is shown by the same path.
    if (rig.catalogue && !rig.catalogue->textureBackgroundHolder.empty() &&
        !rig.catalogue->textureBackgroundHolder[0].textures.empty())
        SetBackground([&] {
            PotteryPatternInfo studio;
            studio.pattern = rig.catalogue->textureBackgroundHolder[0].textures[0];
            return studio;
        }());
    Shaping();
}

void EditorSandbox::update() {
    // The price is worked out only while the coin pop-up is showing.
    if (price && painCoins && painCoins->activeSelf()) {
        const float coins = rig.touch->estimatedPrice + rig.painter->EstimatedCost();
        // Negative sums are held at zero and fractions dropped: 50 + 12.7 shows 62.
        const auto whole = static_cast<std::int64_t>(std::max(0.0f, coins));
        // Sets the text only when the whole number changes, not on each frame.
        if (whole != price->value) price->SetNumber(whole);
    }
}

void EditorSandbox::wireHooks() {
    if (!rig.catalogue) return;
    Handle<EditorSandbox> self(this);
    // The hooks outlive this call, so they copy the handle and the member pointer; the handle is
    // tested on each click because this component may be gone by then.
    const auto bind = [&](MyEvent& hook, void (EditorSandbox::*op)(const Info&)) {
        hook.add([self, op](const Info& item) {
            if (EditorSandbox* s = self.get()) (s->*op)(item);
        });
    };
    bind(rig.catalogue->partHolder.onClicked, &EditorSandbox::SetPart);
    bind(rig.catalogue->predefineShapeHolder.onClicked, &EditorSandbox::SetPredefineShap);
    bind(rig.catalogue->ColorEventClick, &EditorSandbox::SetColor);
    bind(rig.catalogue->PatternsEventClick, &EditorSandbox::SetPattern);
    bind(rig.catalogue->BackgroundEventClick, &EditorSandbox::SetBackground);
}

// ---- what the catalogue hooks do ---------------------------------------------------

void EditorSandbox::SetPart(const Info& item) {
    // The hooks pass the base type. An item of another kind fails the cast and is ignored, here
    // and in the setters below.
    if (const auto* part = dynamic_cast<const PotteryPartInfo*>(&item)) rig.touch->SetMesh(*part);
}

void EditorSandbox::SetPredefineShap(const Info& item) {
    // Stopped before the new item is checked, so two morphs never pull at the same pot. The handle
    // belongs to the touch control, which ran the sequence.
    rig.touch->stopSequence(morph_);
    const auto* preset = dynamic_cast<const PredefinePartInfo*>(&item);
    if (!preset || !rig.touch->acceptsPreset(preset->shape)) return;
    rig.touch->estimatedPrice = 50.0f;
    morph_ = rig.touch->ResetPotteryToInit(preset->shape, preset->scale);
}

void EditorSandbox::SetColor(const Info& item) {
    if (const auto* colour = dynamic_cast<const PotteryColorInfo*>(&item))
        rig.touch->SetColor(*colour);
}

void EditorSandbox::SetPattern(const Info& item) {
    if (const auto* pattern = dynamic_cast<const PotteryPatternInfo*>(&item))
        rig.touch->SetPattern(*pattern);
}

void EditorSandbox::SetBackground(const Info& item) {
    const auto* background = dynamic_cast<const PotteryPatternInfo*>(&item);
    // Needs a pattern item with a texture and a renderer to show it on; otherwise the picture and
    // the recorded identifier both stay as they were.
    if (!background || !backdrop || !background->pattern) return;
    showBackdrop(*backdrop, *background->pattern.get());
    if (rig.catalogue) rig.catalogue->backgroundID = background->identifier;
}

// ---- panels --------------------------------------------------------------------------

void EditorSandbox::Shaping() {
    // A firing still under way would keep changing the wheel's speed and later open the painting
    // panel over this one.
    stopSequence(firing_);
    rig.touch->StopEditing();
    // Firing switches the touch control off, so shaping has to switch it on again.
    rig.touch->setEnabled(true);
    rig.rotate->rotationSpeed = kThrowingSpeed;
    rig.rotate->UserInput = false;
    editor->OpenDeformationPanel();
    if (rig.catalogue) editor->DisplayPresetPatterns(rig.catalogue->predefineShapeHolder);
}

void EditorSandbox::ResetPot() {
    // Otherwise a morph still running would go on reshaping the pot after the reset.
    rig.touch->stopSequence(morph_);
    rig.touch->ResetPottery();
    rig.touch->setEnabled(true);
}

void EditorSandbox::Fire() {
    // A second press starts the firing over, so two sequences never drive the bar and the speed
    // together.
    stopSequence(firing_);
    firing_ = startSequence(FiringPottery());
}

// The kiln as the flow controller runs it, without its lights: the wheel slows to
// 5 degrees a second over the first two thirds while the bar fills.
Sequence EditorSandbox::FiringPottery() {
    // The shape must hold still from here on: no preset morph and no touch while the pot is in the
    // kiln.
    rig.touch->stopSequence(morph_);
    rig.touch->setEnabled(false);
    editor->OpenFiringPanel();
    editor->SetFiringBar(0.0f);
    // Read once at the start, so the slowing is a blend from a fixed speed and does not compound
    // from frame to frame.
    const float from = rig.rotate->rotationSpeed;
    float t = 0.0f;
    while (t < kFiringSeconds) {
        const float d = t / kFiringSeconds;
        t += Time::deltaTime();
        co_await endOfFrame();
        // The factor 1.5 finishes the slowing at d = 2/3, and min holds it there. From 450, the
        // speed is 227.5 at d = 1/3, and 5 from two thirds on.
        rig.rotate->rotationSpeed = glm::mix(from, kPaintingSpeed, std::min(1.0f, 1.5f * d));
        editor->SetFiringBar(smootherStep(d));
    }
    rig.touch->StartEditing(false);
    rig.touch->SetFiredtexture();
    editor->SetFiringBar(0.0f);
    Painting();
    // Gives the painter a first pattern, so there is one in use before the player picks any.
    if (rig.catalogue && !rig.catalogue->texturePatternHolder.empty() &&
        !rig.catalogue->texturePatternHolder[0].textures.empty())
        rig.painter->toMultiple = rig.catalogue->texturePatternHolder[0].textures[0];
    editor->ResetCategoryButtons();
    // The bar has started (its tabs shown deselected) by the next frame.
    co_await nextFrame();
    if (barHelper) barHelper->OpenPattern();
}

// Ends the firing and is also the way back from the camera, so it restores the slow speed and
// turns off the free spinning that OpenCamera allows.
void EditorSandbox::Painting() {
    rig.touch->StartEditing(true);
    rig.rotate->rotationSpeed = kPaintingSpeed;
    rig.rotate->UserInput = false;
    editor->OpenCustomizationPanel();
}

void EditorSandbox::DelayDisplay(int i) {
    startSequence(Display(i));
}

Sequence EditorSandbox::Display(int i) {
    co_await nextFrame();
    if (!rig.catalogue) co_return;
    switch (i) {
        case editor::kDisplayParts:
            // Parts swap the body, so painting is off on this tab; the colour and pattern tabs
            // turn it on again.
            rig.painter->setEnabled(false);
            editor->DisplayParts(rig.catalogue->partHolder);
            break;
        case editor::kDisplayColors:
            rig.painter->setEnabled(true);
            editor->DisplayColor(rig.catalogue->colors);
            break;
        case editor::kDisplayPatterns:
            rig.painter->setEnabled(true);
            if (!rig.catalogue->texturePatternHolder.empty())
                editor->DisplayPatterns(rig.catalogue->texturePatternHolder[0]);
            editor->ResetCategoryButtons();
            break;
        default:
            break;
    }
}

void EditorSandbox::OpenCamera() {
    if (bar) bar->CloseBar();
    // The pot is only looked at here: editing ends and the player's input may turn the wheel
    // instead.
    rig.touch->StopEditing();
    rig.rotate->rotationSpeed = 20.0f;
    rig.rotate->UserInput = true;
    editor->OpenCamerapanel();
    if (rig.catalogue && !rig.catalogue->textureBackgroundHolder.empty())
        editor->DisplayBackground(rig.catalogue->textureBackgroundHolder[0]);
    editor->HighlightCategory(editor->customizationBackgroundCategoryPanelHolder.get(), 0);
    editor->HighlightCategory(editor->customizationCategoryPanelHolder.get(), 0);
}

void EditorSandbox::TakePhoto() {
    if (savePopUp) savePopUp->OpenPanel();
}

// True only when the library returned a record. Editing is ended before the pot is read from the
// wheel.
bool EditorSandbox::SaveToLibrary() {
    if (!rig.catalogue) return false;
    rig.touch->StopEditing();
    rig.touch->SavedToLibrary();
    return rig.catalogue->SavePottery(rig.touch->potOnWheel(), rig.catalogue->potteryName)
        .has_value();
}

void EditorSandbox::SaveAndStartAgain() {
    if (savePopUp) savePopUp->ClosePanel();
    // Has to come before ResetPot, which clears the very pot being saved.
    SaveToLibrary();
    ResetPot();
    Shaping();
}

// The auction sandbox sells the newest pot of the library: this one.
void EditorSandbox::SellAtAuction() {
    // Changes scene only after a successful save; otherwise the auction would open on an older pot
    // or throw one of its own.
    if (SaveToLibrary()) object().runtime().loadScene("auction");
}

}  // namespace clay::scenes
