// Marking one element button of a strip.
#include "ui/ui_edit_pottery.h"

#include <gtest/gtest.h>

#include "platform/runtime/harness.h"
#include "ui/element_button.h"

namespace clay {
namespace {

TEST(UIEditPottery, HighLightSelectedButtonMarksExactlyTheButtonAtTheIndex) {
    SceneHarness h;
    SceneObject* strip = nullptr;
    h.build([&](Runtime& rt) {
        strip = &rt.createObject("Strip");
        for (int i = 0; i < 3; ++i) {
            SceneObject& button = strip->createChild("Button");
            SceneObject& frame = button.createChild("Selected");
            button.addComponent<ElementButton>().highlight = &frame;
        }
        strip->createChild("Spacer");  // a child without a button is passed over
    });
    const auto marked = [&] {
        std::vector<bool> m;
        for (int i = 0; i < 3; ++i) m.push_back(strip->child(i)->child(0)->activeSelf());
        return m;
    };
    UIEditPottery::HighLightSelectedButton(strip, 1);
    EXPECT_EQ(marked(), (std::vector<bool>{false, true, false}));
    UIEditPottery::HighLightSelectedButton(strip, 7);
    EXPECT_EQ(marked(), (std::vector<bool>{false, false, false}));
    UIEditPottery::HighLightSelectedButton(nullptr, 0);
}

}  // namespace
}  // namespace clay
