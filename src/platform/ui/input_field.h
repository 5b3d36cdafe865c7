// InputField: a one-line text field. A tap focuses it (on phones the
// on-screen keyboard is asked for with Input::startTextInput); while focused
// it takes the frame's typed text (Input::inputString) in its update: text is
// appended up to characterLimit code points (0: no limit), '\b' removes the
// last code point, '\n' ends the edit. Tapping anything else, or disabling the
// field, ends the edit too. onValueChanged hears every change of the text
// (typed or set), onEndEdit the text when an edit ends.
// The field shows its text in textComponent, shaped like every other text
// (Arabic joined and in right-to-left order, digits as typed; text() keeps what
// was typed, in typing order), and shows placeholder only while the text is
// empty and the field is not focused.
//
// While focused the field shows focusLook (a frame round it, say) and the
// caret: a graphic under textComponent's object, anchored at its centre,
// moved to where the next letter goes (after the text's end, or before it,
// on the left, when the text holds a right-to-left letter). The caret blinks
// on the game clock, half a second shown and half hidden, shown from the
// moment the field is focused and again at every change. No selection.
#pragma once

#include <string>

#include "platform/core/hook.h"
#include "platform/runtime/trackable.h"
#include "platform/ui/selectable.h"

namespace clay::ui {

class Graphic;
class Text;

class InputField : public Selectable, public PointerClickHandler {
public:
    Handle<Text> textComponent;
    Handle<Graphic> placeholder;
    Handle<Graphic> caret;      // shown, blinking, only while focused
    Handle<Graphic> focusLook;  // shown only while focused
    int characterLimit = 0;

    static constexpr float kCaretBlink = 0.5f;  // seconds shown, then as long hidden
    static constexpr float kCaretGap = 8.0f;    // interface units between text and caret
    Hook<const std::string&> onValueChanged;
    Hook<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to characterLimit; listeners hear it when it differs.
    void setText(const std::string& text);
    void setTextWithoutNotify(const std::string& text);

    bool isFocused() const { return focused_; }
    void activateInputField();
    void deactivateInputField();

    void OnPointerClick(const PointerEventData& eventData) override;
    void OnDeselect() override;

    Component* cloneInto(SceneObject& copy) const override;
    void remapClonedReferences(const CloneMap& map) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void change(std::string text, bool notify);
    void type(const std::string& typed);
    void show();
    void showCaret();

    std::string text_;
    bool focused_ = false;
    float caretClock_ = 0.0f;  // game seconds since focus or the last change
};

}  // namespace clay::ui
