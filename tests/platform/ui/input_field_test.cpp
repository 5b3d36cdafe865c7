#include "platform/ui/input_field.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "ui_test_scene.h"

namespace clay::ui {
namespace {

class InputFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.build([&](Runtime& rt) {
            Canvas& canvas = createCanvas(rt, "Canvas");
            SceneObject& o = box(rt, "Field", &canvas.object(), {0, 0}, {600, 100});
            SceneObject& shown = createStretched(rt, "Text", &o);
            SceneObject& hint = createStretched(rt, "Placeholder", &o);
            field = &o.addComponent<InputField>();
            field->textComponent = Handle<Text>(&shown.addComponent<Text>());
            field->placeholder = Handle<Graphic>(&hint.addComponent<Text>());
            field->characterLimit = 5;
            // Given to the field by the test of the caret.
            caret = &createElement(rt, "Caret", &shown, {0, 0}, {4, 40}).addComponent<Image>();
            look = &createStretched(rt, "Focus", &o).addComponent<Image>();
        });
        field->onValueChanged.add([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.add([this](const std::string& s) { ended.push_back(s); });
    }
    void focus() { h.tap(rectOf(field->object())); }

    std::vector<std::string> changes, ended;  // outlive the scene, whose teardown ends the edit
    UiHarness h;
    InputField* field = nullptr;
    Graphic* caret = nullptr;
    Graphic* look = nullptr;
};

TEST_F(InputFieldTest, TapFocusesAndAsksForTheKeyboard) {
    EXPECT_FALSE(field->isFocused());
    focus();
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(Input::textInputActive());
}

TEST_F(InputFieldTest, TypingStopsAtTheLimitInCodePointsAndTellsEachChange) {
    h.type("abc");
    h.frame();
    EXPECT_EQ(field->text(), "");  // not focused: typing goes nowhere
    focus();
    h.type("Vä");
    h.frame();
    // The field already holds two code points, so three more fit and the rest is dropped. Those
    // five take ten bytes in UTF-8, so a limit counted in bytes would cut earlier.
    h.type("sé🏺 more");
    h.frame();
    EXPECT_EQ(field->text(), "Väsé🏺");
    EXPECT_EQ(changes, (std::vector<std::string>{"Vä", "Väsé🏺"}));
    // Each backspace takes away a whole code point, first the four-byte emoji and then the
    // two-byte é.
    h.type("\b\b");
    h.frame();
    EXPECT_EQ(field->text(), "Väs");
    EXPECT_EQ(field->textComponent->text, "Väs");
}

TEST_F(InputFieldTest, ReturnOrATapElsewhereEndsTheEdit) {
    focus();
    // The newline ends the edit and is not part of the text handed to the listener.
    h.type("Pot\n");
    h.frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::textInputActive());
    EXPECT_EQ(ended, (std::vector<std::string>{"Pot"}));
    focus();
    // A point near the screen's corner lies outside the field. The edit ends with a second notice
    // although nothing was typed in it.
    h.tap({5, 5});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.size(), 2u);
}

// The keyboard as SDL reports it: typed text, then Return or the keypad's Enter.
void typeOnKeyboard(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof(e.text.text), "%s", text);
    Input::handleEvent(e);
}
void pressKey(SDL_Scancode code, Uint32 type = SDL_KEYDOWN, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = code;
    Input::handleEvent(e);
}

TEST_F(InputFieldTest, ReturnAndKeypadEnterConfirmTheEntryAsATapElsewhereDoes) {
    focus();
    typeOnKeyboard("Vase");
    h.frame();
    h.tap({5, 5});
    const std::vector<std::string> byTap = ended;
    ASSERT_EQ(byTap, (std::vector<std::string>{"Vase"}));
    const SceneObject* selectedByTap = EventSystem::current()->currentSelectedGameObject();

    for (const SDL_Scancode key : {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER}) {
        field->setText("");
        ended.clear();
        focus();
        ASSERT_TRUE(field->isFocused());
        typeOnKeyboard("Vase");
        pressKey(key);
        h.frame();
        EXPECT_FALSE(field->isFocused()) << key;
        EXPECT_FALSE(Input::textInputActive()) << key;
        EXPECT_EQ(ended, byTap) << key;
        EXPECT_EQ(field->text(), "Vase") << key;
        EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), selectedByTap) << key;
        // The key held down and let go: the entry is confirmed once.
        pressKey(key, SDL_KEYDOWN, true);
        pressKey(key, SDL_KEYUP);
        h.frame();
        EXPECT_EQ(ended, byTap) << key;
        EXPECT_FALSE(field->isFocused()) << key;
    }
}

TEST_F(InputFieldTest, PlaceholderShowsOnlyWhileEmptyAndSetTextIsCut) {
    EXPECT_TRUE(field->placeholder->enabled());
    field->setText("Amphora");
    EXPECT_EQ(field->text(), "Ampho");
    EXPECT_FALSE(field->placeholder->enabled());
    EXPECT_EQ(changes, (std::vector<std::string>{"Ampho"}));
    field->setText("Amphorae");  // the same once cut: nothing to tell
    EXPECT_EQ(changes.size(), 1u);
    // The silent setter still brings the placeholder back; it skips just the listener.
    field->setTextWithoutNotify("");
    EXPECT_TRUE(field->placeholder->enabled());
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(InputFieldTest, TypedTextIsShownShapedAndKeptAsTyped) {
    const struct {
        const char* typed;
        // The expected string is in drawing order from left to right, so meem, typed last, comes
        // first, and four typed letters become three.
        const char* shown;
    } cases[] = {
        // seen, lam, alef, meem: joined, with lam-alef as one letter, drawn right to left
        {"\u0633\u0644\u0627\u0645", "\uFEE1\uFEFC\uFEB3"},
        {"Pot 2", "Pot 2"},  // no Arabic: as typed, digits too
    };
    for (const auto& c : cases) {
        // Clearing stops a case from adding to the one before and running into the limit; "Pot 2"
        // uses exactly five characters.
        field->setText("");
        focus();
        h.type(c.typed);
        h.frame();
        EXPECT_EQ(field->text(), c.typed);
        EXPECT_EQ(field->textComponent->text, c.shown) << c.typed;
    }
}

// Focused, the field shows its focus look and a caret where the next letter
// goes: after a left-to-right text, before (left of) a right-to-left one. The
// caret blinks on the game clock, half a second on and half off, and shows
// again at every change; the placeholder gives way to it.
TEST_F(InputFieldTest, FocusedTheFieldShowsItsFocusLookAndABlinkingCaretWhereTheNextLetterGoes) {
    field->caret = Handle<Graphic>(caret);
    field->focusLook = Handle<Graphic>(look);
    field->textComponent->fontSize = 40;
    field->textComponent->alignment = TextAnchor::MiddleCenter;
    h.frame();
    EXPECT_FALSE(caret->enabled());
    EXPECT_FALSE(look->enabled());

    focus();
    EXPECT_TRUE(look->enabled());
    EXPECT_FALSE(field->placeholder->enabled());
    EXPECT_NEAR(rectOf(caret->object()).anchoredPosition().x, InputField::kCaretGap, 0.01f)
        << "at the middle of the empty field";
    // Frames of 0.1 s from the focus: on, on, ... off from 0.5 s, on again from 1 s.
    std::string seen;
    for (int i = 0; i < 12; ++i) {
        seen += caret->enabled() ? '|' : '.';
        h.frame(0.1f);
    }
    EXPECT_EQ(seen, "|||||.....||");

    struct Case {
        const char* typed;
        float side;  // +1: right of the text, -1: left of it
    };
    for (const Case& c : {Case{"Vase", 1.0f}, Case{"جرة", -1.0f}}) {
        SCOPED_TRACE(c.typed);
        field->setText("");
        h.frames(3);  // the caret may be off now
        h.type(c.typed);
        h.frame();
        EXPECT_TRUE(caret->enabled()) << "shown again at the change";
        const float half = field->textComponent->layoutPreferredSize(0) / 2;
        EXPECT_GT(half, 10.0f);
        EXPECT_NEAR(rectOf(caret->object()).anchoredPosition().x,
                    c.side * (half + InputField::kCaretGap), 0.01f);
    }

    field->deactivateInputField();
    EXPECT_FALSE(caret->enabled());
    EXPECT_FALSE(look->enabled());
}

}  // namespace
}  // namespace clay::ui
