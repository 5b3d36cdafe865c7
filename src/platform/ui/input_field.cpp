#include "platform/ui/input_field.h"

#include <cstdint>

#include "platform/input/input.h"
#include "platform/runtime/clone.h"
#include "platform/text/arabic_shaper.h"
#include "platform/text/text_renderer_layout.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace clay::ui {

void InputField::onEnable() {
    Selectable::onEnable();
    show();
}

void InputField::onDisable() {
    deactivateInputField();
    Selectable::onDisable();
}

void InputField::show() {
    // Shown the way every other text is: Arabic joined and right to left. The digits stay
    // as they were typed.
    if (Text* t = textComponent.get()) t->text = text::shapeTypedText(text_);
    if (Graphic* p = placeholder.get()) p->setEnabled(text_.empty());
}

void InputField::change(std::string value, bool notify) {
    if (characterLimit > 0) value = text::utf8Truncate(value, static_cast<size_t>(characterLimit));
    if (value == text_) return;
    text_ = std::move(value);
    show();
    if (notify) onValueChanged.invoke(text_);
}

void InputField::setText(const std::string& value) {
    change(value, true);
}
void InputField::setTextWithoutNotify(const std::string& value) {
    change(value, false);
}

void InputField::activateInputField() {
    if (focused_ || !isActiveAndEnabled() || !isInteractable()) return;
    focused_ = true;
    Input::startTextInput();
}

void InputField::deactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    Input::stopTextInput();
    onEndEdit.invoke(text_);
}

void InputField::OnPointerClick(const PointerEventData&) {
    activateInputField();
}

void InputField::OnDeselect() {
    deactivateInputField();
    Selectable::OnDeselect();
}

void InputField::type(const std::string& typed) {
    std::string value = text_;
    const size_t limit = characterLimit > 0 ? static_cast<size_t>(characterLimit) : SIZE_MAX;
    size_t count = text::utf8CodePointCount(value);
    for (size_t i = 0; i < typed.size();) {
        const size_t next = text::utf8Next(typed, i);
        const unsigned char c = static_cast<unsigned char>(typed[i]);
        if (c == '\b') {
            text::utf8PopBack(value);
            if (count > 0) --count;
        } else if (c == '\n' || c == '\r') {
            change(value, true);
            if (EventSystem* es = EventSystem::current();
                es && es->currentSelectedGameObject() == &object())
                es->setSelectedGameObject(nullptr);
            deactivateInputField();
            return;
        } else if (c >= 0x20 && c != 0x7F && count < limit) {
            value.append(typed, i, next - i);
            ++count;
        }
        i = next;
    }
    change(value, true);
}

void InputField::update() {
    Selectable::update();
    if (!focused_) return;
    if (!isInteractable()) {
        deactivateInputField();
        return;
    }
    if (const std::string& typed = Input::inputString(); !typed.empty()) type(typed);
}

// --- cloning ------------------------------------------------------------------------

// The copy holds the same text, not focused; listeners stay with the original.
Component* InputField::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<InputField>();
    copySelectableTo(made);
    made.textComponent = textComponent;
    made.placeholder = placeholder;
    made.characterLimit = characterLimit;
    made.text_ = text_;
    return &made;
}

void InputField::remapClonedReferences(const CloneMap& map) {
    remapSelectable(map);
    textComponent = map.remap(textComponent);
    placeholder = map.remap(placeholder);
}

}  // namespace clay::ui
