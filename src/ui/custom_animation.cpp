/*
 * Slides a panel between an open and a closed world position. Requests only set flags, reset the
 * clock and store an action; update then does the waiting, the sliding and the completion, one
 * frame at a time. A finished close deactivates the object, and onDisable clears the flags and
 * passes the group on to a waiting panel. Both places must be known before a request moves the
 * panel, which placesTaken_ guards.
 */
#include "ui/custom_animation.h"

#include <algorithm>

#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/runtime/clone.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace clay {

void CustomAnimation::FixLength() {
    Vec2 reference{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (ui::Canvas* canvas = ui::rootCanvasOf(object()))
        if (auto* rect = canvas->getComponent<ui::RectTransform>()) {
            // The rectangle is in canvas units, so the scale turns it into world units: a height
            // of 1920 at scale 0.5 counts as 960, and a percatage of 10 then gives a length of 96.
            const Vec3 scale = canvas->transform().localScale();
            const ui::Rect r = rect->rect();
            reference = Vec2{r.width * scale.x, r.height * scale.y};
        }
    const bool vertical =
        direction == UIAnimationDirection::Up || direction == UIAnimationDirection::Down;
    length = (vertical ? reference.y : reference.x) * percatage / refRatio;
}

Vec3 CustomAnimation::closedPlaceFrom(const Vec3& open) const {
    switch (direction) {
        case UIAnimationDirection::Up:
            return open + Vec3(0.0f, length, 0.0f);
        case UIAnimationDirection::Down:
            return open + Vec3(0.0f, -length, 0.0f);
        case UIAnimationDirection::Right:
            return open + Vec3(length, 0.0f, 0.0f);
        case UIAnimationDirection::Left:
            return open + Vec3(-length, 0.0f, 0.0f);
    }
    return open;
}

// FixLength has to run before closedPlaceFrom, which uses the length it sets.
void CustomAnimation::takePlaces() {
    initPosition = transform().position();
    FixLength();
    targetedPosition = closedPlaceFrom(initPosition);
    placesTaken_ = true;
}

void CustomAnimation::awake() {
    // Also the closed place, for an `auto` open before start. A panel hidden at load wakes
    // inside its first open request, after it was moved: it took its places before that.
    if (!placesTaken_) takePlaces();
    if (forceOpened) currentTime = LerpTime;
}

void CustomAnimation::start() {
    // An open asked for before start has already put the panel at its closed place.
    if (!Opening) {
        // The panel may have been moved since awake, so its open place is read again. The length
        // worked out earlier is kept.
        initPosition = transform().position();
        targetedPosition = closedPlaceFrom(initPosition);
    }
    if (forceClosed) transform().setPosition(targetedPosition);
}

void CustomAnimation::onEnable() {
    if (autoOpen) PlayOpenAnimation();
}

void CustomAnimation::PlayOpenAnimation(std::function<void()> onOpen) {
    // A request while Opening is already set only swaps the action; the running slide is not
    // restarted.
    OnFinishedAnimating = std::move(onOpen);
    if (Opening) return;
    if (!placesTaken_) takePlaces();
    // Moved while still hidden, so the panel does not appear at its open place before the slide.
    transform().setPosition(targetedPosition);
    object().setActive(true);
    wantToOpen = true;
    TriggerOpen();
}

// The panel makes itself the current one unless a panel in its list already has a current one,
// which it then adopts. If A is open and B asks, B takes A as current and waits for A to be
// disabled.
void CustomAnimation::TriggerOpen() {
    curruntAnimating = Handle<CustomAnimation>(this);
    for (const auto& panel : WaitingPanels)
        if (CustomAnimation* other = panel.get(); other && other->curruntAnimating) {
            curruntAnimating = other->curruntAnimating;
            break;
        }
    Opening = true;
    currentTime = 0.0f;
}

void CustomAnimation::PlayCloseAnimation(std::function<void()> onClosed) {
    OnFinishedAnimating = std::move(onClosed);
    if (!Opening) return;
    Opening = false;
    currentTime = 0.0f;
}

// A panel that is its own current one does not wait, provided that WaitingPanels does not list the
// panel itself.
bool CustomAnimation::waitsForItsGroup() const {
    const CustomAnimation* current = curruntAnimating.get();
    if (!wantToOpen || !current) return false;
    return std::any_of(WaitingPanels.begin(), WaitingPanels.end(),
                       [current](const Handle<CustomAnimation>& p) { return p.get() == current; });
}

void CustomAnimation::runCompletion() {
    // The action may replace itself (a new request from inside it): run a copy.
    if (auto action = OnFinishedAnimating) action();
}

void CustomAnimation::update() {
    if (waitsForItsGroup()) {
        for (int i = 0; i < object().childCount(); ++i) {
            SceneObject* child = object().child(i);
            // Children already hidden are not recorded, so the later restore shows only those
            // hidden here.
            if (!child->activeSelf()) continue;
            child->setActive(false);
            disabledChildren.emplace_back(child);
        }
        // Leaves before the clock advances, so a panel that has waited still gets its full slide.
        return;
    }
    for (auto it = disabledChildren.rbegin(); it != disabledChildren.rend(); ++it)
        if (SceneObject* child = it->get()) child->setActive(true);
    disabledChildren.clear();

    // With a LerpTime of 0.25 and frames of 0.1, k is 0.4, 0.8 and then 1, clamped from 1.2; the
    // frame after that goes to the completion. A LerpTime of 0 gives k = 1 in the first frame,
    // without a division by zero.
    if (currentTime <= LerpTime) {
        currentTime += Time::deltaTime();
        const float k = LerpTime > 0.0f ? std::clamp(currentTime / LerpTime, 0.0f, 1.0f) : 1.0f;
        transform().setPosition(Opening ? glm::mix(targetedPosition, initPosition, k)
                                        : glm::mix(initPosition, targetedPosition, k));
    } else if (Opening) {
        // Opened lets the action run once, though this branch is reached in every frame while the
        // panel stays open.
        if (!Opened) {
            Opened = true;
            runCompletion();
        }
    } else {
        runCompletion();
        if (!dontDeactive) object().setActive(false);
    }
}

void CustomAnimation::onDisable() {
    Opened = Opening = wantToOpen = false;
    // Also covers a panel hidden in mid-slide: it rests at its closed place for the next opening.
    transform().setPosition(targetedPosition);
    curruntAnimating.reset();
    CustomAnimation* next = nullptr;
    for (const auto& panel : WaitingPanels)
        if (CustomAnimation* other = panel.get(); other && other->wantToOpen) {
            next = other;
            break;
        }
    if (!next) return;
    // Every panel that wants to open gets the same new current one. If B and C waited for A, both
    // now hold B: B finds itself and slides in, while C goes on waiting if its own list names B.
    for (const auto& panel : WaitingPanels)
        if (CustomAnimation* other = panel.get(); other && other->wantToOpen)
            other->curruntAnimating = Handle<CustomAnimation>(next);
}

// --- cloning ------------------------------------------------------------------------

// The copy starts closed, with no request and no completion action.
Component* CustomAnimation::cloneInto(SceneObject& copy) const {
    // The places and placesTaken_ are not copied, so the copy works out its own from where it
    // stands.
    auto& made = copy.addComponent<CustomAnimation>();
    made.WaitingPanels = WaitingPanels;
    made.direction = direction;
    made.percatage = percatage;
    made.length = length;
    made.LerpTime = LerpTime;
    made.autoOpen = autoOpen;
    made.forceOpened = forceOpened;
    made.forceClosed = forceClosed;
    made.dontDeactive = dontDeactive;
    return &made;
}

void CustomAnimation::remapClonedReferences(const CloneMap& map) {
    for (auto& panel : WaitingPanels) panel = map.remap(panel);
}

}  // namespace clay
