/*
 * Puts the studio into one of the game's modes by setting the environment, the touch control and
 * the wheel together, then naming the mode in the status line. Keys and on-screen buttons call the
 * same methods. Firing is the one mode that plays out over time: it runs as a sequence held in
 * firing_, and the methods that enter another mode stop it before touching the stage. Backdrop and
 * preset changes work within the current mode and keep their own running indexes.
 */
#include "scenes/sandboxes/stage/stage_sandbox.h"

#include <algorithm>

#include "app/camera_locations.h"
#include "app/environment_control.h"
#include "economy/price_manager.h"
#include "library/data_pottery_manager.h"
#include "paint/dynamic_texture.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/halo.h"
#include "platform/render/light.h"
#include "platform/render/particle_emitter.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/text.h"
#include "wheel/rotate.h"
#include "wheel/touch_control.h"

namespace clay::scenes {

void StageSandbox::start() {
    if (stage.wheel.prices) stage.wheel.prices->UpdateGroups();
    MainMenu();
}

void StageSandbox::update() {
    for (char key : Input::inputString()) onKey(key);
}

void StageSandbox::onKey(char key) {
    switch (key) {
        case 'm':
            return MainMenu();
        case 'w':
            return Workshop();
        case 'f':
            return Fire();
        case 'p':
            return Paint();
        case 'c':
            return Photograph();
        case 'l':
            return Library();
        case 'a':
            return Auction();
        case 'b':
            return NextBackdrop();
        case 'i':
            return ToggleInterface();
        case 's':
            return NextShape();
        default:
            return;
    }
}

void StageSandbox::show(std::string mode) {
    // The mode is remembered even when there is no status text, because NextBackdrop builds its
    // label from it.
    mode_ = std::move(mode);
    if (status) status->text = mode_;
}

Texture* StageSandbox::backdrop(int index) const {
    const DataPotteryManager* catalogue = stage.wheel.catalogue;
    if (!catalogue) return nullptr;
    // Joins the lists into one run and leaves out empty textures, so an index counts only
    // backdrops that can be shown.
    std::vector<Texture*> all;
    for (const TextureList& list : catalogue->textureBackgroundHolder)
        for (const auto& texture : list.textures)
            if (texture.get()) all.push_back(texture.get());
    if (all.empty()) return nullptr;
    const int n = static_cast<int>(all.size());
    // The double remainder keeps negative indexes in range too: with 4 textures, 5 gives 1 and -1
    // gives 3.
    return all[static_cast<size_t>(((index % n) + n) % n)];
}

void StageSandbox::MainMenu() {
    // A firing left running would go on setting the wheel's speed and end by switching the studio
    // to painting, over whatever mode was chosen since.
    stopSequence(firing_);
    stage.wheel.touch->StopEditing();
    stage.environment->OpenMainMenu();
    stage.wheel.rotate->UserInput = true;
    stage.wheel.rotate->rotationSpeed = 0.0f;
    show("Main menu");
}

// As a new pot starts: the workshop, its holder, the wheel at speed, shaping on.
void StageSandbox::Workshop() {
    stopSequence(firing_);
    stage.environment->OpenEditMode();
    stage.environment->SetPotteryHolderDeforming();
    stage.wheel.touch->setEnabled(true);
    stage.cameraMovement->SetTargetLocation(0, true);
    show("Workshop: throwing");
}

void StageSandbox::Fire() {
    // A second press during a firing is ignored, so the sequence is not restarted halfway.
    if (isRunning(firing_)) return;
    // With the stand below a height of 1, the edit mode is opened before the fire starts; at 1 or
    // above the studio is left as it is.
    if (stage.environment->standParent() &&
        stage.environment->standParent()->transform().position().y < 1.0f)
        stage.environment->OpenEditMode();
    firing_ = startSequence(Firing());
}

// The kiln's part of firing, without the fades: fire, a red lamp, the halo,
// the wheel slowing, then painting.
Sequence StageSandbox::Firing() {
    EnvironmentControl& e = *stage.environment;
    show("Firing");
    e.SetFiringEnvironment();
    stage.wheel.touch->setEnabled(false);
    // Read after SetFiringEnvironment, so the intensities put back at the end are the ones in
    // force after that call, before the second light is dimmed to 0.3.
    const float first = e.firstLight->intensity, second = e.secondLight->intensity;
    const float r = stage.wheel.rotate->rotationSpeed;
    e.fireParticle->object().setActive(true);
    e.fireParticle->emitting = true;
    e.firstLight->color = Color{1.0f, 0.0f, 0.0f, 1.0f};
    e.secondLight->intensity = 0.3f;
    // The halo is found by its type name and may be absent; the firing then runs without it.
    if (Component* halo = e.firstLight->object().getComponentByTypeName("Halo"))
        halo->setEnabled(true);
    float t = 0.0f;
    while (t < 5.0f) {
        const float d = t / 5.0f;
        t += Time::deltaTime();
        co_await endOfFrame();
        // The speed goes from r to 5 in the first two thirds of the five seconds and then holds,
        // because 1.5 * d is capped at 1. From 450, one second in, d is 0.2 and the factor 0.3,
        // which gives 450 - 445 * 0.3 = 316.5.
        stage.wheel.rotate->rotationSpeed = r + (5.0f - r) * std::min(1.0f, 1.5f * d);
    }
    e.ground->setActive(true);
    e.fireParticle->emitting = false;
    if (Component* halo = e.firstLight->object().getComponentByTypeName("Halo"))
        halo->setEnabled(false);
    e.firstLight->color = Color::white();
    e.fireParticle->object().setActive(false);
    // False is passed right after a firing, before the fired texture is set; Paint, which skips
    // the kiln, passes true.
    stage.wheel.touch->StartEditing(false);
    stage.wheel.touch->SetFiredtexture();
    e.firstLight->intensity = first;
    e.secondLight->intensity = second;
    e.SetMainMenuEnvironement();
    e.SetPotteryHolderPainting();
    show("Painting");
}

void StageSandbox::Paint() {
    stopSequence(firing_);
    stage.environment->OpenEditMode();
    stage.environment->SetMainMenuEnvironement();
    stage.environment->SetPotteryHolderPainting();
    stage.wheel.touch->setEnabled(false);
    stage.wheel.touch->StartEditing(true);
    // The same speed that a firing slows down to, so painting feels alike by either route.
    stage.wheel.rotate->rotationSpeed = 5.0f;
    show("Painting");
}

void StageSandbox::Photograph() {
    stopSequence(firing_);
    stage.wheel.touch->StopEditing();
    stage.wheel.rotate->UserInput = true;
    stage.environment->SetPotteryHolderDiplaying();
    stage.environment->Setbackround(backdrop(backdrop_));
    // A dash stands for the name when the catalogue offers no backdrop.
    show("Camera: " + (backdrop(backdrop_) ? backdrop(backdrop_)->name : std::string("-")));
}

void StageSandbox::Library() {
    stopSequence(firing_);
    stage.wheel.touch->StopEditing();
    stage.environment->OpenLibrary();
    stage.environment->Setbackround(backdrop(backdrop_));
    stage.cameraMovement->SetTargetLocation(0, true);
    show("Library");
}

void StageSandbox::Auction() {
    stopSequence(firing_);
    stage.wheel.touch->StopEditing();
    stage.environment->OpenAuction();
    show("Auction");
}

void StageSandbox::NextBackdrop() {
    // The counter only grows here; backdrop() wraps it to the number of textures.
    ++backdrop_;
    stage.environment->Setbackround(backdrop(backdrop_));
    // Cuts the label at its first colon before adding the new name, so names replace each other
    // instead of piling up. A label without a colon, such as "Library", is kept whole.
    show(mode_.substr(0, mode_.find(':')) + ": " +
         (backdrop(backdrop_) ? backdrop(backdrop_)->name : std::string("-")));
}

void StageSandbox::NextShape() {
    if (!stage.wheel.catalogue) return;
    const auto& presets = stage.wheel.catalogue->predefineShapeHolder.textures;
    if (presets.empty()) return;
    // Starting from -1, the first press picks preset 0. The index moves on even if the preset is
    // then refused, so the next press tries the following one.
    shape_ = (shape_ + 1) % static_cast<int>(presets.size());
    const PredefinePartInfo& preset = presets[static_cast<size_t>(shape_)];
    if (!stage.wheel.touch->acceptsPreset(preset.shape)) return;
    // The earlier morph is stopped through the touch control, which started it, so that two morphs
    // never work on the pot at once.
    stage.wheel.touch->stopSequence(morph_);
    morph_ = stage.wheel.touch->ResetPotteryToInit(preset.shape, preset.scale);
}

void StageSandbox::ToggleInterface() {
    // Hides only the panel. Typed keys are read in update and go on working, so the same key
    // brings it back.
    if (interface) interface->setActive(!interface->activeSelf());
}

}  // namespace clay::scenes
