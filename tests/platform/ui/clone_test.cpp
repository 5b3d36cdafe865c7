// Cloning interface templates: pooled buttons in a strip, toggles and their
// groups, and the references inside widgets.
#include "platform/runtime/clone.h"

#include <gtest/gtest.h>

#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui_test_scene.h"

namespace clay::ui {
namespace {

// Holds the harness so that the scene and its copies last for the whole test.
class UiCloneTest : public ::testing::Test {
protected:
    // Wraps the harness build with a canvas and hands its object to the callback as the parent for
    // the test's own widgets.
    void build(const std::function<void(Runtime&, SceneObject&)>& more) {
        h.build([&](Runtime& rt) {
            Canvas& canvas = createCanvas(rt, "Canvas");
            more(rt, canvas.object());
        });
    }
    UiHarness h;
};

// Copies one inactive template three times into a layout strip, then checks that position, text,
// tint and clicks belong to each copy separately.
TEST_F(UiCloneTest, PooledButtonsAreLaidOutAndAnswerOnlyForThemselves) {
    SceneObject* strip = nullptr;
    SceneObject* templ = nullptr;
    int templateClicks = 0;
    build([&](Runtime& rt, SceneObject& canvas) {
        strip = &createElement(rt, "Strip", &canvas, {0, 0}, {780, 200});
        auto& row = strip->addComponent<HorizontalLayoutGroup>();
        row.spacing = 20;
        // Without expansion the children keep their preferred width and the free space stays at
        // the right end of the strip.
        row.childForceExpandWidth = false;
        // The template hangs under the canvas and not under the strip, so it takes no slot in the
        // row.
        templ = &box(rt, "Element", &canvas, {0, -600}, {150, 150});
        templ->getComponent<Image>()->color = Color{0.8f, 0.4f, 0.2f, 1};
        auto& button = templ->addComponent<Button>();
        button.colors.pressedColor = Color{0, 0, 0, 1};
        button.colors.fadeDuration = 0;
        button.onClick.add([&templateClicks] { ++templateClicks; });
        auto& label = createStretched(rt, "Text", templ).addComponent<Text>();
        label.text = "Pot";
        label.fontSize = 40;
        templ->addComponent<LayoutElement>().preferredWidth = 150;
        templ->setActive(false);
    });
    std::vector<Button*> copies;
    for (int i = 0; i < 3; ++i) {
        // Cloning through a component copies its whole object, including the label below it, and
        // returns the matching component of the copy.
        Button* copy = cloneObject(*templ->getComponent<Button>(), strip);
        ASSERT_NE(copy, nullptr);
        copy->object().setName("Element" + std::to_string(i));
        // The template was switched off, so a copy has to be switched on before it can be laid out
        // and tapped.
        copy->object().setActive(true);
        copies.push_back(copy);
    }
    int secondClicks = 0;
    // Added to one copy only, after cloning; a shared listener list would make the other buttons
    // count here too.
    copies[1]->onClick.add([&secondClicks] { ++secondClicks; });
    h.frames(2);

    for (int i = 0; i < 3; ++i) {
        const Rect r = screenRect(rectOf(copies[static_cast<size_t>(i)]->object()));
        // The 780-unit strip is centred on a 1080-unit canvas, so it starts at 150. Each step is
        // 150 of width plus 20 of spacing, which puts the copies at 150, 320 and 490.
        EXPECT_NEAR(r.x, 150 + i * 170.0f, 1e-3f) << "Element" << i;
        EXPECT_NEAR(r.width, 150, 1e-3f);
        Text* text =
            copies[static_cast<size_t>(i)]->object().findChild("Text")->getComponent<Text>();
        EXPECT_EQ(text->text, "Pot");
        EXPECT_EQ(text->fontSize, 40);
    }
    Image* ownImage = copies[1]->object().getComponent<Image>();
    // A button still pointing at the template's image would tint the wrong object when pressed.
    EXPECT_EQ(copies[1]->targetGraphic.get(), ownImage);
    EXPECT_EQ(ownImage->color, (Color{0.8f, 0.4f, 0.2f, 1}));

    h.press(h.pointAt(rectOf(copies[1]->object())));
    h.frame();
    EXPECT_EQ(ownImage->tint(), (Color{0, 0, 0, 1})) << "the copy shows its state on its own image";
    EXPECT_EQ(copies[0]->object().getComponent<Image>()->tint(), Color::white());
    h.release();
    h.frame();
    EXPECT_EQ(secondClicks, 1);
    EXPECT_EQ(templateClicks, 0) << "a copy's onClick starts empty";
    h.tap(rectOf(copies[0]->object()));
    // The first copy has no listener of its own, so tapping it must leave the total at the single
    // click made before.
    EXPECT_EQ(secondClicks + templateClicks, 1);
}

// Contrasts two cases: a toggle copied alone keeps its reference to a group outside the copied
// tree, while a toggle copied together with its group is pointed at the copied group.
TEST_F(UiCloneTest, ToggleCopiesJoinTheGroupTheyWereCopiedWith) {
    ToggleGroup* outsideGroup = nullptr;
    Toggle* lit = nullptr;
    SceneObject* tabs = nullptr;
    build([&](Runtime& rt, SceneObject& canvas) {
        outsideGroup = &canvas.addComponent<ToggleGroup>();
        lit = &box(rt, "Lit", &canvas, {-300, 0}, {150, 150}).addComponent<Toggle>();
        lit->setGroup(outsideGroup);
        lit->setIsOnWithoutNotify(true);
        tabs = &createElement(rt, "Tabs", &canvas, {0, 600}, {600, 200});
        auto& inner = tabs->addComponent<ToggleGroup>();
        for (int i = 0; i < 2; ++i) {
            auto& t = box(rt, "Tab" + std::to_string(i), tabs, {i * 200.0f - 100, 0}, {150, 150})
                          .addComponent<Toggle>();
            t.setGroup(&inner);
            // Only the second tab starts lit, so the copy has one lit and one unlit tab to
            // compare.
            t.setIsOnWithoutNotify(i == 1);
        }
    });
    // A lit toggle copied on its own joins the outer group switched off.
    Toggle* second = cloneObject(*lit, lit->object().parent());
    ASSERT_NE(second, nullptr);
    // The copy starts where the original is. Moving it 300 units down clears the 150-unit boxes of
    // each other, so the tap below can reach only the copy.
    rectOf(second->object()).setAnchoredPosition({-300, -300});
    EXPECT_EQ(second->group(), outsideGroup);
    // The original is already lit in this group, and two lit members would break the rule of one
    // at a time.
    EXPECT_FALSE(second->isOn());
    EXPECT_TRUE(lit->isOn());
    // A frame lays out the moved toggle before its rectangle is used as a tap target.
    h.frame();
    h.tap(rectOf(second->object()));
    EXPECT_TRUE(second->isOn());
    EXPECT_FALSE(lit->isOn()) << "one group: lighting the copy puts the original out";

    // A copied row of tabs brings its own group, with the lit tab as it was.
    SceneObject* copy = cloneObject(*tabs);
    ASSERT_NE(copy, nullptr);
    auto* copiedGroup = copy->getComponent<ToggleGroup>();
    Toggle* tab0 = copy->child(0)->getComponent<Toggle>();
    Toggle* tab1 = copy->child(1)->getComponent<Toggle>();
    EXPECT_EQ(tab0->group(), copiedGroup);
    EXPECT_EQ(tab1->group(), copiedGroup);
    EXPECT_TRUE(tab1->isOn());
    // Lighting the first tab puts out its neighbour through the copied group; the original row
    // would change as well if the two rows still shared a group.
    tab0->setIsOn(true);
    EXPECT_FALSE(tab1->isOn());
    EXPECT_TRUE(tabs->child(1)->getComponent<Toggle>()->isOn()) << "the original row is its own";
}

// Builds a panel whose widgets hold handles to objects inside the same panel, copies it, and
// compares each handle with the object found by path in the copy. Plain values must arrive
// unchanged.
TEST_F(UiCloneTest, WidgetReferencesPointIntoTheCopy) {
    SceneObject* panel = nullptr;
    // Lives outside the panel, so the copied sprite must refer to this same texture.
    Texture texture(4, 4);
    build([&](Runtime& rt, SceneObject& canvas) {
        panel = &createElement(rt, "Panel", &canvas, {0, 0}, {900, 900});
        auto& group = panel->addComponent<CanvasGroup>();
        group.alpha = 0.5f;
        group.interactable = false;

        SceneObject& fieldObject = box(rt, "Field", panel, {0, 300}, {800, 120});
        auto& fieldText = createStretched(rt, "Text", &fieldObject).addComponent<Text>();
        auto& placeholder = createStretched(rt, "Placeholder", &fieldObject).addComponent<Text>();
        auto& field = fieldObject.addComponent<InputField>();
        // Both handles lead to children of the field, so a copy that kept them as they are would
        // write into the original's texts.
        field.textComponent = Handle<Text>(&fieldText);
        field.placeholder = Handle<Graphic>(&placeholder);
        // The four letters set below fit within this limit, so the text is expected back whole.
        field.characterLimit = 5;
        field.setTextWithoutNotify("clay");

        SceneObject& track = box(rt, "Track", panel, {0, 100}, {800, 80});
        SceneObject& fill = createStretched(rt, "Fill", &track);
        auto& slider = track.addComponent<Slider>();
        slider.fillRect = Handle<RectTransform>(&rectOf(fill));
        // Set ahead of the value, so that 4 falls within the range when it is assigned.
        slider.maxValue = 10;
        slider.setValueWithoutNotify(4);

        SceneObject& list = box(rt, "List", panel, {0, -200}, {800, 300});
        SceneObject& content = createElement(rt, "Content", &list, {0, 0}, {800, 900});
        auto& scroll = list.addComponent<ScrollRect>();
        scroll.content = Handle<RectTransform>(&rectOf(content));
        scroll.horizontal = false;

        SceneObject& badge = box(rt, "Badge", panel, {300, 400}, {60, 60});
        badge.getComponent<Image>()->sprite = Sprite::whole(texture);
        auto& animator = panel->addComponent<Animator>();
        AnimatorLook look;
        look.trigger = "Pressed";
        // The look refers to the badge twice, as a graphic to colour and as an object to switch
        // off. Both handles sit inside a list element, so remapping has to reach into the looks.
        look.graphic = Handle<Graphic>(badge.getComponent<Image>());
        look.color = Color{1, 0, 0, 1};
        look.setActive.push_back({Handle<SceneObject>(&badge), false});
        animator.looks.push_back(std::move(look));
    });
    SceneObject* copy = cloneObject(*panel);
    ASSERT_NE(copy, nullptr);
    h.frame();

    auto* group = copy->getComponent<CanvasGroup>();
    EXPECT_EQ(group->alpha, 0.5f);
    EXPECT_FALSE(group->interactable);

    auto* field = copy->findChild("Field")->getComponent<InputField>();
    // Handles are compared by address: equal text alone would not show which of the two trees the
    // handle leads to.
    EXPECT_EQ(field->textComponent.get(), copy->find("Field/Text")->getComponent<Text>());
    EXPECT_EQ(field->placeholder.get(), copy->find("Field/Placeholder")->getComponent<Text>());
    EXPECT_EQ(field->text(), "clay");
    EXPECT_EQ(field->characterLimit, 5);

    auto* slider = copy->findChild("Track")->getComponent<Slider>();
    EXPECT_EQ(slider->fillRect.get(), copy->find("Track/Fill")->getComponent<RectTransform>());
    EXPECT_EQ(slider->value(), 4);
    EXPECT_EQ(slider->maxValue, 10);

    auto* scroll = copy->findChild("List")->getComponent<ScrollRect>();
    EXPECT_EQ(scroll->content.get(), copy->find("List/Content")->getComponent<RectTransform>());
    EXPECT_FALSE(scroll->horizontal);

    SceneObject* badge = copy->findChild("Badge");
    EXPECT_EQ(badge->getComponent<Image>()->sprite.texture.get(), &texture)
        << "a texture outside the tree is shared";
    auto* animator = copy->getComponent<Animator>();
    ASSERT_EQ(animator->looks.size(), 1u);
    // Fires only the copy's animator. Through remapped handles the copied badge turns red and goes
    // inactive, while a leftover handle would hide the original badge.
    animator->setTrigger("Pressed");
    EXPECT_EQ(badge->getComponent<Image>()->color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_TRUE(panel->findChild("Badge")->activeSelf()) << "the original's badge is left alone";
}

}  // namespace
}  // namespace clay::ui
