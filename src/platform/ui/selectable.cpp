/*
 * Turns pointer, selection, interactable and canvas group changes into one visible state. The
 * handlers set flags and call refreshState, which evaluates them by priority and calls applyState
 * only when the result differs from what is shown. applyState either starts a tint fade, which
 * update then steps until it is done, or sends a trigger to the animator. Changes higher up in the
 * hierarchy arrive another way: enabled selectables register in a list kept per runtime, and one
 * shared listener refreshes that list when a version counter has moved. onEnable registers, while
 * onDisable and the destructor unregister.
 */
#include "platform/ui/selectable.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/time.h"
#include "platform/runtime/clone.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/animator.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_state.h"

namespace clay::ui {

// applyState sends these strings as animator triggers, so changing one changes which trigger is
// set.
const char* selectionStateName(Selectable::SelectionState state) {
    switch (state) {
        case Selectable::SelectionState::Normal:
            return "Normal";
        case Selectable::SelectionState::Highlighted:
            return "Highlighted";
        case Selectable::SelectionState::Pressed:
            return "Pressed";
        case Selectable::SelectionState::Selected:
            return "Selected";
        case Selectable::SelectionState::Disabled:
            return "Disabled";
    }
    return "Normal";
}

// --- the live selectables of each runtime ------------------------------------------

namespace {

// A runtime's live selectables and what they last saw of the hierarchy and the
// canvas groups: the first frame that finds either changed brings them all up
// to date once, before the updates.
struct Watch {
    // Raw pointers are enough here because unwatch takes an object out on disable and again, if
    // still needed, on destruction. Each object's watchIndex_ is its position in this list.
    std::vector<Selectable*> live;
    std::vector<Handle<Selectable>> pass;  // kept: the list a refresh goes through
    ListenerHandle stage;
    std::uint64_t hierarchy = 0, groups = 0;
};

// Held by the map and by the runtime's listener, which may outlive its entry
// by the call that removes it.
std::unordered_map<const Runtime*, std::shared_ptr<Watch>>& watches() {
    static std::unordered_map<const Runtime*, std::shared_ptr<Watch>> map;
    return map;
}

}  // namespace

void Selectable::watch() {
    if (watched_) return;
    Runtime& runtime = object().runtime();
    std::shared_ptr<Watch>& w = watches()[&runtime];
    if (!w) {
        w = std::make_shared<Watch>();
        // Starting from the current versions keeps the listener idle until something changes;
        // onEnable has the new selectable evaluate itself.
        w->hierarchy = SceneObject::hierarchyVersion();
        w->groups = canvasGroupVersion();
        w->stage = runtime.updateStage.add([seen = w] {
            const std::uint64_t hierarchy = SceneObject::hierarchyVersion();
            const std::uint64_t groups = canvasGroupVersion();
            if (seen->hierarchy == hierarchy && seen->groups == groups) return;
            // The versions are stored before the refreshes, so a change made by a refresh is
            // noticed at the next run instead of being lost.
            seen->hierarchy = hierarchy;
            seen->groups = groups;
            // Through a copy by handle: a refresh may enable, disable or
            // destroy selectables (its listeners).
            seen->pass.assign(seen->live.begin(), seen->live.end());
            for (const Handle<Selectable>& h : seen->pass)
                if (Selectable* s = h.get(); s && s->isActiveAndEnabled()) s->refreshState(false);
        });
    }
    watchRuntime_ = &runtime;
    watchIndex_ = w->live.size();
    w->live.push_back(this);
    watched_ = true;
}

void Selectable::unwatch() {
    if (!watched_) return;
    watched_ = false;
    auto& map = watches();
    const auto found = map.find(watchRuntime_);
    if (found == map.end()) return;
    Watch& w = *found->second;
    if (watchIndex_ < w.live.size() && w.live[watchIndex_] == this) {
        // Removal takes constant time: the last entry fills the gap and learns its new index. With
        // A, B, C listed, removing A gives C, B and C's index becomes 0. Order is therefore not
        // kept.
        w.live[watchIndex_] = w.live.back();
        w.live[watchIndex_]->watchIndex_ = watchIndex_;
        w.live.pop_back();
    }
    // The last selectable to leave takes the listener and the map entry with it; a later watch
    // builds both anew.
    if (w.live.empty()) {
        watchRuntime_->updateStage.remove(w.stage);
        map.erase(found);
    }
}

Selectable::~Selectable() {
    unwatch();
}

void Selectable::awake() {
    if (!targetGraphic) targetGraphic = Handle<Graphic>(getComponent<Graphic>());
}

void Selectable::onEnable() {
    watch();
    // Clearing shown_ makes refreshState apply the state even if it equals the one left in state_
    // from before.
    shown_ = false;
    refreshState(true);
}

void Selectable::onDisable() {
    unwatch();
    pointerInside_ = pointerDown_ = selected_ = false;
    shown_ = false;
    if (transition == Transition::ColorTint)
        if (Graphic* g = targetGraphic.get()) g->setTint(Color::white());
}

// While disabled only the flag is stored; onEnable evaluates it later.
void Selectable::setInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    if (isActiveAndEnabled()) refreshState(false);
}

bool Selectable::isInteractable() const {
    if (!interactable_) return false;
    const std::uint64_t hierarchy = SceneObject::hierarchyVersion();
    const std::uint64_t groups = canvasGroupVersion();
    // The group lookup is cached until either version moves, so repeated evaluations between
    // changes cost two comparisons.
    if (!groupsKnown_ || groupsHierarchy_ != hierarchy || groupsVersion_ != groups) {
        groupsAllow_ = groupsAllowInteraction(object());
        groupsHierarchy_ = hierarchy;
        groupsVersion_ = groups;
        groupsKnown_ = true;
    }
    return groupsAllow_;
}

// The order of the tests is the priority: a pressed and selected object shows Pressed, and a
// non-interactable one shows Disabled whatever its flags say.
Selectable::SelectionState Selectable::evaluate() const {
    if (!isInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::stateColor(SelectionState state) const {
    Color c = colors.normalColor;
    switch (state) {
        case SelectionState::Normal:
            c = colors.normalColor;
            break;
        case SelectionState::Highlighted:
            c = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors.pressedColor;
            break;
        case SelectionState::Selected:
            c = colors.selectedColor;
            break;
        case SelectionState::Disabled:
            c = colors.disabledColor;
            break;
    }
    return c * colors.colorMultiplier;
}

void Selectable::applyState(SelectionState state, bool instant) {
    state_ = state;
    shown_ = true;
    switch (transition) {
        case Transition::None:
            break;
        case Transition::ColorTint: {
            Graphic* g = targetGraphic.get();
            if (!g) break;
            // The fade starts from the tint now on the graphic, so a state change in the middle of
            // a fade continues without a jump. It has to be read before the setTint below.
            fadeFrom_ = g->tint();
            fadeTo_ = stateColor(state);
            fadeElapsed_ = 0.0f;
            if (instant || colors.fadeDuration <= 0.0f) g->setTint(fadeTo_);
            // The fade runs in the updates (after an instant change too, from
            // the tint it had before, as it always has).
            if (colors.fadeDuration > 0.0f) resumeUpdates();
            break;
        }
        case Transition::Animation:
            if (auto* animator = getComponent<Animator>())
                animator->setTrigger(selectionStateName(state));
            break;
    }
}

void Selectable::refreshState(bool instant) {
    const SelectionState now = evaluate();
    if (shown_ && now == state_) return;
    applyState(now, instant);
}

// applyState joins the updates and this leaves them, once stepFade reports that nothing remains.
void Selectable::update() {
    if (!stepFade()) leaveUpdates();
}

bool Selectable::stepFade() {
    if (transition != Transition::ColorTint || colors.fadeDuration <= 0.0f) return false;
    Graphic* g = targetGraphic.get();
    if (!g || fadeElapsed_ >= colors.fadeDuration) return false;
    fadeElapsed_ += Time::deltaTime();
    // With fadeDuration 0.1 and frames of 0.05 s, the fractions are 0.5 and then 1; the second
    // step returns false, which ends the updates.
    g->setTint(Color::lerp(fadeFrom_, fadeTo_, fadeElapsed_ / colors.fadeDuration));
    return fadeElapsed_ < colors.fadeDuration;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    pointerDown_ = true;
    refreshState(false);
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pointerDown_ = false;
    refreshState(false);
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    pointerInside_ = true;
    refreshState(false);
}

// pointerDown_ is left alone, so a finger that slides off keeps the Pressed state until it lifts.
void Selectable::OnPointerExit(const PointerEventData&) {
    pointerInside_ = false;
    refreshState(false);
}

void Selectable::OnSelect() {
    selected_ = true;
    refreshState(false);
}

// With a finger still over it the state falls back to Highlighted, otherwise to Normal, unless it
// is pressed or disabled.
void Selectable::OnDeselect() {
    selected_ = false;
    refreshState(false);
}

// --- cloning ------------------------------------------------------------------------

// The finger and selection state is not copied: a copy starts untouched.
void Selectable::copySelectableTo(Selectable& copy) const {
    copy.transition = transition;
    copy.colors = colors;
    copy.targetGraphic = targetGraphic;
    // Written directly, not through setInteractable, so copying does not trigger a refresh.
    copy.interactable_ = interactable_;
}

// Must follow copySelectableTo, which leaves the copy holding the original's target graphic.
void Selectable::remapSelectable(const CloneMap& map) {
    targetGraphic = map.remap(targetGraphic);
}

}  // namespace clay::ui
