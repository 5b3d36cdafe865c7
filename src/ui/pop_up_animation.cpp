/*
 * Drives a pop-up's panel scale and shade colour together from one sine value per frame. OpenPanel
 * and ClosePanel each start a frame-stepped sequence, which turns elapsed time into a fraction and
 * hands it to show. Waking and disabling both go through hideAll, so a later opening starts from
 * an invisible panel. The shade's authored colour must be read before hideAll first overwrites it.
 */
#include "ui/pop_up_animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/time.h"
#include "platform/runtime/clone.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/image.h"

namespace clay {
namespace {
constexpr Color kTransparent{0.0f, 0.0f, 0.0f, 0.0f};

// Maps time to a rising fraction: 0.2 s of 0.4 s gives the sine of 45 degrees, about 0.71. A zero,
// negative or NaN duration counts as finished and gives 1, which also avoids the division.
float quarterSine(float elapsed, float duration) {
    if (!(duration > 0.0f)) return 1.0f;
    return std::sin(elapsed / duration * std::numbers::pi_v<float> / 2.0f);
}
}  // namespace

void PopUpAnimation::awake() {
    // A copy of a woken pop-up arrives with the flag set and keeps the colour it was given,
    // because its shade may have been copied while transparent.
    if (!colorTaken_)
        if (ui::Image* shade = background.get()) initColor = shade->color;
    colorTaken_ = true;
    hideAll();
}

void PopUpAnimation::onDisable() {
    BackTaker::onDisable();
    hideAll();
}

void PopUpAnimation::hideAll() {
    if (SceneObject* panel = panelHolder.get()) panel->transform().setLocalScale(Vec3(0.0f));
    if (ui::Image* shade = background.get()) shade->color = kTransparent;
}

void PopUpAnimation::show(float shade, float scale) {
    if (ui::Image* s = background.get()) s->color = Color::lerp(kTransparent, initColor, shade);
    if (SceneObject* panel = panelHolder.get()) panel->transform().setLocalScale(Vec3(scale));
}

void PopUpAnimation::OpenPanel() {
    object().setActive(true);
    // Under a hidden parent the object stays inactive even after setActive(true), so no sequence
    // is started.
    if (object().activeInHierarchy()) startSequence(Opening());
}

void PopUpAnimation::ClosePanel() {
    if (object().activeInHierarchy()) startSequence(Closing());
}

Sequence PopUpAnimation::Opening() {
    float elapsed = 0.0f;
    co_await nextFrame();
    while (true) {
        elapsed += Time::deltaTime();
        const float a = std::clamp(quarterSine(elapsed, lerpTime), 0.0f, 1.0f);
        show(a, a);
        if (elapsed >= lerpTime) break;
        co_await nextFrame();
    }
}

Sequence PopUpAnimation::Closing() {
    float elapsed = 0.0f;
    co_await nextFrame();
    while (true) {
        elapsed += Time::deltaTime();
        const float a = quarterSine(elapsed, lerpTime);
        show(1.0f - a, 1.0f - a);
        if (elapsed >= lerpTime) break;
        co_await nextFrame();
    }
    object().setActive(false);
}

// --- cloning ------------------------------------------------------------------------

Component* PopUpAnimation::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<PopUpAnimation>();
    made.background = background;
    made.panelHolder = panelHolder;
    made.lerpTime = lerpTime;
    made.initColor = initColor;
    made.colorTaken_ = colorTaken_;
    return &made;
}

void PopUpAnimation::remapClonedReferences(const CloneMap& map) {
    background = map.remap(background);
    panelHolder = map.remap(panelHolder);
}

}  // namespace clay
