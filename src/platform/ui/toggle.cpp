/*
 * Keeps a toggle's value, its checkmark and its group in step. Taps and setters go through
 * Toggle::set, which may refuse to switch off, then updates the checkmark, lets the group turn the
 * others off and notifies last. The group switches those others by writing their state directly.
 * Toggle and group refer to each other by handles, and setGroup changes both sides together.
 */
#include "platform/ui/toggle.h"

#include <algorithm>

#include "platform/runtime/clone.h"
#include "platform/ui/graphic.h"

namespace clay::ui {

// --- Toggle -------------------------------------------------------------------------

void Toggle::onEnable() {
    Selectable::onEnable();
    showCheckmark();
}

void Toggle::onDestroy() {
    // Leaving the group takes this toggle's handle out of its list.
    setGroup(nullptr);
}

void Toggle::showCheckmark() {
    if (Graphic* g = graphic.get()) g->setTintAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::set(bool on, bool notify) {
    if (isOn_ == on) return;
    ToggleGroup* g = group();
    if (!on && g && !g->allowSwitchOff) {
        // The only toggle on in a group that needs one stays on.
        const auto lit = g->activeToggles();
        if (std::none_of(lit.begin(), lit.end(), [this](Toggle* t) { return t != this; })) return;
    }
    // The state is written before anyone is told, so listeners of the toggles turned off below
    // already find this one on. Their notifications come before its own.
    isOn_ = on;
    showCheckmark();
    if (on && g) g->turnedOn(*this, notify);
    if (notify) onValueChanged.invoke(isOn_);
}

void Toggle::setIsOn(bool on) {
    set(on, true);
}
void Toggle::setIsOnWithoutNotify(bool on) {
    set(on, false);
}

ToggleGroup* Toggle::group() const {
    return group_.get();
}

// Leaves the old group before joining the new one; null only leaves. A toggle that is on when it
// joins turns the others off without notifying them.
void Toggle::setGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->remove(*this);
    group_ = Handle<ToggleGroup>(g);
    if (g) {
        g->add(*this);
        if (isOn_) g->turnedOn(*this, false);
    }
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    setIsOn(!isOn_);
}

// --- ToggleGroup ----------------------------------------------------------------------

void ToggleGroup::add(Toggle& toggle) {
    Handle<Toggle> h(&toggle);
    // Joining twice keeps a single entry.
    if (std::find(toggles_.begin(), toggles_.end(), h) == toggles_.end()) toggles_.push_back(h);
}

void ToggleGroup::remove(Toggle& toggle) {
    std::erase(toggles_, Handle<Toggle>(&toggle));
}

bool ToggleGroup::anyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [](const Handle<Toggle>& h) { return h && h->isOn(); });
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> out;
    // Handles that no longer lead to a toggle are skipped.
    for (const auto& h : toggles_)
        if (Toggle* t = h.get(); t && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::setAllTogglesOff(bool notify) {
    const bool keep = allowSwitchOff;
    // Toggle::set would refuse to turn off the last lit toggle, so the flag is raised for the loop
    // and put back afterwards.
    allowSwitchOff = true;
    // Walks a copy of the list, because a listener called from set may add or remove toggles and
    // so invalidate the iterators.
    for (const auto& h : std::vector<Handle<Toggle>>(toggles_))
        if (Toggle* t = h.get()) t->set(false, notify);
    allowSwitchOff = keep;
}

void ToggleGroup::turnedOn(Toggle& toggle, bool notify) {
    for (const auto& h : std::vector<Handle<Toggle>>(toggles_)) {
        Toggle* other = h.get();
        if (!other || other == &toggle || !other->isOn()) continue;
        // Written directly, without the switch-off check in Toggle::set. The list is copied here
        // too, since listeners run inside the loop.
        other->isOn_ = false;
        other->showCheckmark();
        if (notify) other->onValueChanged.invoke(false);
    }
}

// --- cloning ------------------------------------------------------------------------

Component* Toggle::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<Toggle>();
    copySelectableTo(made);
    made.graphic = graphic;
    made.isOn_ = isOn_;
    made.group_ = group_;  // joined in remapClonedReferences
    return &made;
}

void Toggle::remapClonedReferences(const CloneMap& map) {
    remapSelectable(map);
    graphic = map.remap(graphic);
    ToggleGroup* original = group_.get();
    // cloneInto copied this handle without adding the copy to the group's list, so it is cleared
    // first and setGroup finds no old group to leave.
    group_.reset();
    ToggleGroup* joined = map.remap(original);
    // A copy that joins a group outside the tree joins it off, so the group keeps its lit toggle.
    if (joined && joined == original) isOn_ = false;
    // When the group was copied along, joined differs from original and the copy keeps its state;
    // if on, it joins lit.
    setGroup(joined);
}

// The toggles of a copied group join it as they are copied.
Component* ToggleGroup::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<ToggleGroup>();
    made.allowSwitchOff = allowSwitchOff;
    return &made;
}

}  // namespace clay::ui
