// CanvasGroup: settings for an object and everything under it. alpha
// multiplies the opacity of every graphic below; interactable false makes
// every button, toggle and field below non-interactable; blocksRaycasts
// false lets hit tests pass through everything below. A group with
// ignoreParentGroups stops the groups above it from applying.
//
// interactable and ignoreParentGroups read and assign like bools; an
// assignment that changes one is counted (canvasGroupVersion), so a
// selectable keeps its answer from groupsAllowInteraction until the
// hierarchy or a group changes.
#pragma once

#include "platform/runtime/component.h"
#include "platform/ui/layout_state.h"

namespace clay::ui {

// A bool whose changes are counted by canvasGroupVersion().
class CountedFlag {
public:
    CountedFlag(bool value) : value_(value) {}  // NOLINT: reads and writes like a bool
    CountedFlag(const CountedFlag& other) = default;
    CountedFlag& operator=(bool value) {
        if (value != value_) {
            value_ = value;
            noteCanvasGroupChange();
        }
        return *this;
    }
    CountedFlag& operator=(const CountedFlag& other) { return *this = other.value_; }
    operator bool() const { return value_; }  // NOLINT: reads like a bool

private:
    bool value_;
};

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    CountedFlag interactable = true;
    bool blocksRaycasts = true;
    CountedFlag ignoreParentGroups = false;

    Component* cloneInto(SceneObject& copy) const override;
};

// Whether the groups above and on `object` let it be interacted with.
bool groupsAllowInteraction(const SceneObject& object);

}  // namespace clay::ui
