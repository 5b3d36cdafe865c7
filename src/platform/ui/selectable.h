// Selectable: the base of Button, Toggle and InputField. It tracks the
// finger (inside, down, selected) and shows its state on a target graphic:
// with the ColorTint transition the graphic's tint becomes the state's colour
// (fading over fadeDuration seconds), with Animation the state's name is sent
// as a trigger to the Animator on the same object.
//
// States, first match wins: Disabled (not interactable, or a CanvasGroup
// above says so), Pressed (a finger went down on it and is not yet up),
// Selected (the event system's selected object), Highlighted (a finger is
// over it), Normal. The state is brought up to date when a notification
// arrives, when interactable is set, when it is enabled, and, for every live
// selectable of a runtime, before the updates of a frame in which the
// hierarchy or a CanvasGroup changed. Nothing polls: a selectable takes part
// in the updates only while its tint fades, so idle ones cost a frame nothing.
#pragma once

#include <cstdint>

#include "platform/core/color.h"
#include "platform/runtime/component.h"
#include "platform/runtime/trackable.h"
#include "platform/ui/pointer_events.h"

namespace clay {
class Runtime;
}

namespace clay::ui {

class Graphic;

struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.961f, 0.961f, 0.961f, 1.0f};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color selectedColor{0.961f, 0.961f, 0.961f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler {
public:
    enum class Transition { None, ColorTint, Animation };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // The graphic that shows the state; the graphic on the same object when left empty.
    Handle<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // Interactable, enabled and allowed by the CanvasGroups above.
    bool isInteractable() const;
    SelectionState currentSelectionState() const { return state_; }
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerEnter(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    // Cloning: the transition, colours, target graphic and interactable flag onto a copy,
    // and the target graphic pointed into the copied tree.
    void copySelectableTo(Selectable& copy) const;
    void remapSelectable(const CloneMap& map);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    // One frame of the tint's fade; false once there is nothing left to fade.
    bool stepFade();
    // Re-evaluates the state; `instant` skips the fade.
    void refreshState(bool instant);
    bool hasSelection() const { return selected_; }

private:
    SelectionState evaluate() const;
    void applyState(SelectionState state, bool instant);
    Color stateColor(SelectionState state) const;

    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool selected_ = false;
    SelectionState state_ = SelectionState::Normal;
    bool shown_ = false;
    // groupsAllowInteraction as of these versions of the hierarchy and of the groups.
    mutable bool groupsAllow_ = true;
    mutable std::uint64_t groupsHierarchy_ = 0, groupsVersion_ = 0;
    mutable bool groupsKnown_ = false;
    Color fadeFrom_ = Color::white();
    Color fadeTo_ = Color::white();
    float fadeElapsed_ = 0.0f;
    bool watched_ = false;  // in its runtime's list of live selectables
    size_t watchIndex_ = 0;
    Runtime* watchRuntime_ = nullptr;

    void watch();
    void unwatch();

public:
    ~Selectable() override;
};

const char* selectionStateName(Selectable::SelectionState state);

}  // namespace clay::ui
