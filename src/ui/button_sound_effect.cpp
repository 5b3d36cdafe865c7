/*
 * Gives buttons a click sound and a springing scale, and keeps up to two buttons disabled while a
 * text field is empty. A click plays the sound and starts a sequence that follows a shared curve
 * frame by frame; a count of running springs tells onDisable whether a scale has to be restored.
 * The input guard listens to its field and passes each new text to SetName.
 */
#include "ui/button_sound_effect.h"

#include "economy/price_manager.h"
#include "platform/audio/sound_service.h"
#include "platform/core/keyed_curve.h"
#include "platform/core/time.h"
#include "platform/runtime/clone.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "ui/button_press_curve.h"

namespace clay {

void ButtonSoundEffect::OnPointerClick(const ui::PointerEventData& eventData) {
    (void)eventData;
    audio::SoundService::instance().playClip(kClickClip);
    // Only the object's own flag counts; a sequence cannot run on an object hidden above it.
    if (object().activeSelf() && object().activeInHierarchy()) startSequence(Animation());
}

Sequence ButtonSoundEffect::Animation() {
    const ButtonPressCurve* source =
        PriceManager::instance ? PriceManager::instance->getComponent<ButtonPressCurve>() : nullptr;
    // The curve is shared: hold it for the whole press, whoever replaces it meanwhile.
    std::shared_ptr<KeyedCurve> curve = source ? source->buttonPressCurve() : nullptr;
    // Leaves before the count goes up, so a button without a curve keeps its scale and onDisable
    // ignores it.
    if (!curve) co_return;
    const float length = curve->length();
    // Stored before the first frame, so onDisable has a scale to restore whenever the count is
    // above zero.
    restScale_ = curve->evaluate(length);
    // A count and not a flag, because a second click can start a spring while the first still
    // runs.
    ++springs_;
    float t = 0.0f;
    while (t < length) {
        const float scale = curve->evaluate(t);
        transform().setLocalScale(Vec3(scale, scale, scale));
        co_await nextFrame();
        t += Time::deltaTime();
    }
    --springs_;
}

void ButtonSoundEffect::onDisable() {
    // Hiding the button stops its spring; it must not stay pressed in.
    if (springs_ == 0) return;
    // Stopped sequences never reach their own decrement, so the count is cleared here.
    springs_ = 0;
    transform().setLocalScale(Vec3(restScale_));
}

Component* ButtonSoundEffect::cloneInto(SceneObject& copy) const {
    return &copy.addComponent<ButtonSoundEffect>();
}

// --- the input guard ----------------------------------------------------------------

void UIInputDisabler::start() {
    auto* field = getComponent<ui::InputField>();
    if (!field) {
        // Without a field the text counts as empty, which disables the buttons.
        SetName({});
        return;
    }
    Handle<UIInputDisabler> self(this);
    listener_ = field->onValueChanged.add([self](const std::string& text) {
        if (UIInputDisabler* guard = self.get()) guard->SetName(text);
    });
    // The listener hears only later changes, so the starting text is applied by hand.
    SetName(field->text());
}

void UIInputDisabler::onDestroy() {
    if (auto* field = getComponent<ui::InputField>()) field->onValueChanged.remove(listener_);
}

// Only the length matters: "" disables both buttons, while a single space enables them. Unset
// buttons are skipped.
void UIInputDisabler::SetName(const std::string& s) {
    for (ui::Button* button : {toDeactivate.get(), toDeactivate1.get()})
        if (button) button->setInteractable(!s.empty());
}

Component* UIInputDisabler::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<UIInputDisabler>();
    // These still point at the original's buttons until remapClonedReferences runs. The listener
    // is not copied; the copy adds its own in start.
    made.toDeactivate = toDeactivate;
    made.toDeactivate1 = toDeactivate1;
    return &made;
}

void UIInputDisabler::remapClonedReferences(const CloneMap& map) {
    toDeactivate = map.remap(toDeactivate);
    toDeactivate1 = map.remap(toDeactivate1);
}

}  // namespace clay
