/*
 * Slides the drawer between two places and swaps its contents while it is down. OpenBar and
 * CloseBar start the slides as sequences, and three fields decide what a request does: animating
 * blocks it, opened tells whether a closing slide is due, and currentIndex names the tab on show.
 * The slides set these fields as they finish, so a slide that is cut short needs them reset by
 * hand, as onDisable does.
 */
#include "ui/ui_bar_animator.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/runtime/clone.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/rect_transform.h"
#include "ui/ui_button_switch_holder.h"

namespace clay {

namespace {
constexpr float kSettle = 0.1f;  // the bar keeps still this long after a slide
}

void UIBarAnimator::start() {
    if (auto* rect = getComponent<ui::RectTransform>()) {
        // Must be read before the drawer is parked on the next line, or the working place would be
        // lost.
        myInitPosition = rect->anchoredPosition3D();
        rect->setAnchoredPosition3D(kParked);
    }
    hideContents();
    started_ = true;
}

void UIBarAnimator::onDisable() {
    // Parking the drawer before start has run would make start record the parked place as the
    // working one.
    if (!started_) return;
    stopSequence(currentAnimation);
    currentAnimation = {};
    opened = false;
    // A slide stopped midway leaves this true, and later requests would then be ignored.
    animating = false;
    currentIndex = -1;
    if (auto* rect = getComponent<ui::RectTransform>()) rect->setAnchoredPosition3D(kParked);
    hideContents();
}

void UIBarAnimator::hideContents() {
    for (const auto& content : toBeDisplayed)
        if (SceneObject* o = content.get()) o->setActive(false);
}

void UIBarAnimator::place(float k, bool up) {
    auto* rect = getComponent<ui::RectTransform>();
    if (!rect) return;
    rect->setAnchoredPosition3D(up ? glm::mix(kParked, myInitPosition, k)
                                   : glm::mix(myInitPosition, kParked, k));
}

void UIBarAnimator::OpenBar(int index) {
    // During a slide CloseBar returns at once, so the request is dropped. Otherwise the index is
    // that of the open tab, and the drawer closes.
    if (index == currentIndex || animating) {
        CloseBar(false);
        return;
    }
    if (UIButtonSwitchHolder* holder = buttonSwitchHolder.get()) holder->SetHighlighted(index);
    stopSequence(currentAnimation);
    currentAnimation = startSequence(OpeningSlide(index));
}

void UIBarAnimator::CloseBar(bool autoClose) {
    if (animating) return;
    stopSequence(currentAnimation);
    currentAnimation = {};
    if (opened) currentAnimation = startSequence(ClosingSlide(autoClose));
}

Sequence UIBarAnimator::OpeningSlide(int index) {
    // Passing true keeps the highlight OpenBar has just set. With the default speed, changing tabs
    // takes 0.35 s down and 0.35 s up. The new content is switched on afterwards because the
    // closing slide hides all contents and resets currentIndex.
    if (opened) co_await ClosingSlide(true);
    if (index >= 0 && static_cast<size_t>(index) < toBeDisplayed.size()) {
        if (SceneObject* content = toBeDisplayed[static_cast<size_t>(index)].get())
            content->setActive(true);
        currentIndex = index;
    }
    animating = true;
    float elapsed = 0.0f;
    while (elapsed < lerpSpeed) {
        elapsed += Time::deltaTime();
        co_await endOfFrame();
        // The clamp stops an overshoot: with 0.1 s frames and 0.25 s to go, the steps are 0.4, 0.8
        // and 1.
        place(std::min(1.0f, elapsed / lerpSpeed), true);
    }
    // With no duration the loop is skipped, and so is its division by zero; the drawer jumps to
    // its end.
    if (lerpSpeed <= 0.0f) place(1.0f, true);
    co_await waitSeconds(kSettle);
    animating = false;
    opened = true;
}

Sequence UIBarAnimator::ClosingSlide(bool autoClose) {
    animating = true;
    float elapsed = 0.0f;
    while (elapsed < lerpSpeed) {
        elapsed += Time::deltaTime();
        co_await endOfFrame();
        place(std::min(1.0f, elapsed / lerpSpeed), false);
    }
    if (lerpSpeed <= 0.0f) place(1.0f, false);
    co_await waitSeconds(kSettle);
    // Done after the slide, so the content stays visible on the way down.
    hideContents();
    currentIndex = -1;
    opened = false;
    if (!autoClose)
        if (UIButtonSwitchHolder* holder = buttonSwitchHolder.get()) holder->SetHighlighted(-1);
    animating = false;
}

// --- cloning ------------------------------------------------------------------------

Component* UIBarAnimator::cloneInto(SceneObject& copy) const {
    // Only the scene settings are copied; the copy begins closed and takes its working place from
    // its own rect in start.
    auto& made = copy.addComponent<UIBarAnimator>();
    made.toBeDisplayed = toBeDisplayed;
    made.lerpSpeed = lerpSpeed;
    made.buttonSwitchHolder = buttonSwitchHolder;
    return &made;
}

void UIBarAnimator::remapClonedReferences(const CloneMap& map) {
    for (auto& content : toBeDisplayed) content = map.remap(content);
    buttonSwitchHolder = map.remap(buttonSwitchHolder);
}

void UIBarAnimationhelper::OpenPattern() {
    // Index 1 is the second entry of the bar's toBeDisplayed. As with a tab button, calling this
    // while that tab is open closes the drawer.
    if (UIBarAnimator* bar = animationBar.get()) bar->OpenBar(1);
}

Component* UIBarAnimationhelper::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<UIBarAnimationhelper>();
    made.animationBar = animationBar;
    return &made;
}

void UIBarAnimationhelper::remapClonedReferences(const CloneMap& map) {
    animationBar = map.remap(animationBar);
}

}  // namespace clay
