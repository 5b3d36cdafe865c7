// Button feedback. ButtonSoundEffect, on a button, plays the "click" clip on
// every tap and, when its object is shown, springs the button's scale along
// the press curve of the shared manager object (ButtonPressCurve beside
// PriceManager::instance; the flow controller's): one step a frame from time 0 while
// the time is below the curve's length, so the last scale written is the
// curve's value at the last frame time before its end. Two quick taps run two
// animations side by side; the later one writes last in each frame. A spring
// cut short by hiding the button leaves it at the curve's end value.
//
// UIInputDisabler, on a text field, keeps two buttons interactable exactly
// while the field holds text (the pot's name field and its confirm buttons).
#pragma once

#include <string>

#include "platform/core/hook.h"
#include "platform/runtime/component.h"
#include "platform/runtime/trackable.h"
#include "platform/ui/pointer_events.h"

namespace clay {

namespace ui {
class Button;
}

class ButtonSoundEffect : public Component, public ui::PointerClickHandler {
public:
    static constexpr const char* kClickClip = "click";

    void OnPointerClick(const ui::PointerEventData& eventData) override;
    Sequence Animation();

    Component* cloneInto(SceneObject& copy) const override;

protected:
    void onDisable() override;

private:
    int springs_ = 0;  // presses springing now
    float restScale_ = 1.0f;
};

class UIInputDisabler : public Component {
public:
    Handle<ui::Button> toDeactivate;   // scene-set
    Handle<ui::Button> toDeactivate1;  // scene-set

    void SetName(const std::string& s);

    Component* cloneInto(SceneObject& copy) const override;
    void remapClonedReferences(const CloneMap& map) override;

protected:
    void start() override;
    void onDestroy() override;

private:
    ListenerHandle listener_;
};

}  // namespace clay
