/*
 * A text field that holds the raw string in text_ and pushes a shaped copy of it to a separate
 * Text. Edits from code and from typing meet in change(), which applies the limit, redraws through
 * show() and notifies listeners. Focus comes from a click or activateInputField() and ends on
 * deselection, a line break, disabling or loss of interactability; while it lasts, update() feeds
 * in the frame's typed input and blinks the caret.
 */
#include "platform/ui/input_field.h"

#include <cmath>
#include <cstdint>

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/runtime/clone.h"
#include "platform/text/arabic_shaper.h"
#include "platform/text/text_renderer_layout.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace clay::ui {
namespace {

// Whether the text holds a letter of a right-to-left script (Hebrew, Arabic
// and the letters after them, U+05C0..U+06FF, or Arabic presentation forms).
bool holdsRightToLeft(const std::string& utf8) {
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // Lead bytes are enough, without decoding: continuation bytes lie in 0x80..0xBF and match
        // neither test. Arabic alef, U+0627, is D8 A7 and is caught by its D8.
        if (c >= 0xD7 && c <= 0xDB) return true;
        if (c == 0xEF && i + 1 < utf8.size()) {
            const auto d = static_cast<unsigned char>(utf8[i + 1]);
            if ((d >= 0xAD && d <= 0xB7) || (d >= 0xB9 && d <= 0xBB)) return true;
        }
    }
    return false;
}

}  // namespace

void InputField::onEnable() {
    Selectable::onEnable();
    show();
}

void InputField::onDisable() {
    // Ends editing first, so a focused field that gets disabled still stops text input and sends
    // onEndEdit.
    deactivateInputField();
    Selectable::onDisable();
}

void InputField::show() {
    // Shown the way every other text is: Arabic joined and right to left. The digits stay
    // as they were typed.
    if (Text* t = textComponent.get()) t->text = text::shapeTypedText(text_);
    if (Graphic* p = placeholder.get()) p->setEnabled(text_.empty() && !focused_);
    if (Graphic* f = focusLook.get()) f->setEnabled(focused_);
    // Restarting the blink makes the caret visible right after every change.
    caretClock_ = 0.0f;
    showCaret();
}

void InputField::showCaret() {
    Graphic* c = caret.get();
    if (!c) return;
    c->setEnabled(focused_ && std::fmod(caretClock_, 2.0f * kCaretBlink) < kCaretBlink);
    const Text* t = textComponent.get();
    RectTransform* at = c->rectTransform();
    const RectTransform* within = t ? t->rectTransform() : nullptr;
    if (!focused_ || !at || !within) return;
    // The text's block inside its rectangle, measured from the rectangle's centre.
    const float room = within->rect().width;
    const float width = t->text.empty() ? 0.0f : t->layoutPreferredSize(0);
    // With room 200, width 80 and a fraction of 0.5, left is -100 + 60 = -40: the caret goes to 40
    // plus the gap, or to -40 minus the gap for right-to-left text.
    const float left = -room / 2 + horizontalFraction(t->alignment) * (room - width);
    const float x = holdsRightToLeft(text_) ? left - kCaretGap : left + width + kCaretGap;
    at->setAnchoredPosition({x, at->anchoredPosition().y});
}

// The limit is applied before the comparison, so text that only grows past a full field counts as
// no change and notifies nobody. Listeners run after show(), when the display is already up to
// date.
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
    show();
}

void InputField::deactivateInputField() {
    if (!focused_) return;
    // Cleared before the calls below, so a listener that deactivates the field again returns at
    // once and onEndEdit is sent once.
    focused_ = false;
    Input::stopTextInput();
    show();
    onEndEdit.invoke(text_);
}

void InputField::OnPointerClick(const PointerEventData&) {
    activateInputField();
}

void InputField::OnDeselect() {
    deactivateInputField();
    Selectable::OnDeselect();
}

// Works on a copy, so a whole batch of input gives at most one onValueChanged. With limit 3 and
// text "ab", typing c, d, backspace, e gives "abe": d finds the field full and is dropped, the
// backspace removes c, and e fits again.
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
            // A line break commits what came before it; the rest of the batch is dropped.
            change(value, true);
            if (EventSystem* es = EventSystem::current();
                es && es->currentSelectedGameObject() == &object())
                es->setSelectedGameObject(nullptr);
            // Clearing the selection already ends editing through OnDeselect, and this call then
            // does nothing. It matters when the field has focus without being selected.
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
    stepFade();
    if (!focused_) {
        // Given after the field was shown, they still show only while it is focused.
        for (Graphic* g : {caret.get(), focusLook.get()})
            if (g && g->enabled()) g->setEnabled(false);
        return;
    }
    if (!isInteractable()) {
        deactivateInputField();
        return;
    }
    if (const std::string& typed = Input::inputString(); !typed.empty()) type(typed);
    // A line break in the typed input, or a listener, may just have ended the focus; going on
    // could show the caret again.
    if (!focused_) return;
    caretClock_ += Time::deltaTime();
    if (Graphic* c = caret.get())
        c->setEnabled(std::fmod(caretClock_, 2.0f * kCaretBlink) < kCaretBlink);
}

// --- cloning ------------------------------------------------------------------------

// The copy holds the same text, not focused; listeners stay with the original.
Component* InputField::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<InputField>();
    copySelectableTo(made);
    made.textComponent = textComponent;
    made.placeholder = placeholder;
    made.caret = caret;
    made.focusLook = focusLook;
    made.characterLimit = characterLimit;
    // Assigned directly rather than through setText(), so cloning notifies nobody.
    made.text_ = text_;
    return &made;
}

// cloneInto() copied the handles as they were, still naming the original's parts; here they are
// passed through the clone map.
void InputField::remapClonedReferences(const CloneMap& map) {
    remapSelectable(map);
    textComponent = map.remap(textComponent);
    placeholder = map.remap(placeholder);
    caret = map.remap(caret);
    focusLook = map.remap(focusLook);
}

}  // namespace clay::ui
