/*
 * Answers a tap with a sound and a run of scale steps, and lets a text field's content switch up
 * to two buttons. The press looks up its curve afresh each time, while the guard follows its field
 * through a listener held from start to onDestroy.
 */
#include "ui/button_sound_effect.h"

#include "app/app_manager.h"
#include "economy/price_manager.h"
#include "platform/audio/sound_service.h"
#include "platform/core/keyed_curve.h"
#include "platform/core/time.h"
#include "platform/runtime/clone.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

namespace clay {

void ButtonSoundEffect::OnPointerClick(const ui::PointerEventData& eventData) {
    (void)eventData;
    audio::SoundService::instance().playClip(kClickClip);
    // Only the object's own flag counts; a sequence cannot run on an object hidden above it.
    if (object().activeSelf() && object().activeInHierarchy()) startSequence(Animation());
}

Sequence ButtonSoundEffect::Animation() {
    AppManager* app =
        PriceManager::instance ? PriceManager::instance->getComponent<AppManager>() : nullptr;
    // The curve is shared: hold it for the whole press, whoever replaces it meanwhile.
    std::shared_ptr<KeyedCurve> curve = app ? app->buttonAnimationEffect : nullptr;
    // Without the manager object or a curve the press ends here and the scale is left alone.
    if (!curve) co_return;
    const float length = curve->length();
    float t = 0.0f;
    // With a length of 0.2 and frames of 0.08 the curve is read at 0, 0.08 and 0.16, then 0.24
    // ends the loop. The button keeps the scale read at 0.16.
    while (t < length) {
        const float scale = curve->evaluate(t);
        transform().setLocalScale(Vec3(scale, scale, scale));
        co_await nextFrame();
        t += Time::deltaTime();
    }
}

Component* ButtonSoundEffect::cloneInto(SceneObject& copy) const {
    return &copy.addComponent<ButtonSoundEffect>();
}

// --- the input guard ----------------------------------------------------------------

void UIInputDisabler::start() {
    auto* field = getComponent<ui::InputField>();
    if (!field) {
        // With no field there is no text, so both buttons are switched off.
        SetName({});
        return;
    }
    Handle<UIInputDisabler> self(this);
    listener_ = field->onValueChanged.add([self](const std::string& text) {
        if (UIInputDisabler* guard = self.get()) guard->SetName(text);
    });
    // The listener hears only later changes, so the text already in the field is applied once
    // here.
    SetName(field->text());
}

void UIInputDisabler::onDestroy() {
    if (auto* field = getComponent<ui::InputField>()) field->onValueChanged.remove(listener_);
}

// Only the empty string counts as no text; a single space enables the buttons. Either handle may
// be unset.
void UIInputDisabler::SetName(const std::string& s) {
    for (ui::Button* button : {toDeactivate.get(), toDeactivate1.get()})
        if (button) button->setInteractable(!s.empty());
}

Component* UIInputDisabler::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<UIInputDisabler>();
    made.toDeactivate = toDeactivate;
    made.toDeactivate1 = toDeactivate1;
    return &made;
}

// cloneInto copies handles that still name the original's buttons; this points them at their
// copies.
void UIInputDisabler::remapClonedReferences(const CloneMap& map) {
    toDeactivate = map.remap(toDeactivate);
    toDeactivate1 = map.remap(toDeactivate1);
}

}  // namespace clay
