/*
 * At most one slide is live: opening and closing both stop the sequence held in currentAnimation
 * before starting another, and disabling stops it too. Slide feeds place() a progress of 0 to 1
 * each frame, then stores opened, the flag that both public calls test first.
 */
#include "ui/ui_simple_animation.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/runtime/clone.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/rect_transform.h"

namespace clay {

void UISimpleAnimation::OpenAnimation() {
    if (opened) return;
    stopSequence(currentAnimation);
    currentAnimation = startSequence(Slide(true));
}

void UISimpleAnimation::CloseAnimation() {
    if (!opened) return;
    stopSequence(currentAnimation);
    currentAnimation = startSequence(Slide(false));
}

void UISimpleAnimation::showButtons(bool shown) {
    for (ui::RectTransform* b : {firstB.get(), secondB.get()})
        if (b) b->object().setActive(shown);
}

void UISimpleAnimation::place(float k, bool opening) {
    // Closing runs the same blend backwards: k = 0.25 gives t = 0.25 when opening and 0.75 when
    // closing.
    const float t = opening ? k : 1.0f - k;
    if (ui::RectTransform* b = firstB.get())
        b->setAnchoredPosition3D(glm::mix(kClosed, kFirstOpen, t));
    if (ui::RectTransform* b = secondB.get())
        b->setAnchoredPosition3D(glm::mix(kClosed, kSecondOpen, t));
}

Sequence UISimpleAnimation::Slide(bool opening) {
    if (opening) showButtons(true);
    float elapsed = 0.0f;
    while (elapsed < lerpTime) {
        elapsed += Time::deltaTime();
        co_await nextFrame();
        place(lerpTime > 0.0f ? std::min(1.0f, elapsed / lerpTime) : 1.0f, opening);
    }
    // With a lerpTime of zero or less the loop never runs, so the end position is set here.
    if (lerpTime <= 0.0f) place(1.0f, opening);
    // Hidden only after the slide, so the buttons stay visible while they sink.
    if (!opening) showButtons(false);
    opened = opening;
}

void UISimpleAnimation::onDisable() {
    stopSequence(currentAnimation);
    currentAnimation = {};
    // k = 1 while closing gives t = 0, the closed position.
    place(1.0f, false);
    showButtons(false);
    opened = false;
}

// --- cloning ------------------------------------------------------------------------

Component* UISimpleAnimation::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<UISimpleAnimation>();
    made.firstB = firstB;
    made.secondB = secondB;
    made.lerpTime = lerpTime;
    return &made;
}

void UISimpleAnimation::remapClonedReferences(const CloneMap& map) {
    firstB = map.remap(firstB);
    secondB = map.remap(secondB);
}

}  // namespace clay
