/*
 * Drives a slider by finger and by code, and checks its value, its listeners and the anchors of
 * its fill and handle. One slider with a range of 10 to 20 is pressed, dragged past its end and
 * then set directly, so the count of notices carries on from step to step.
 */
#include "platform/ui/slider.h"

#include <gtest/gtest.h>

#include "ui_test_scene.h"

namespace clay::ui {
namespace {

TEST(Slider, PressAndDragSetTheValueAndMoveFillAndHandle) {
    UiHarness h;
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    h.build([&](Runtime& rt) {
        Canvas& canvas = createCanvas(rt, "Canvas");
        SceneObject& o =
            box(rt, "Volume", &canvas.object(), {0, 0}, {500, 60});  // screen x 290..790
        // The area around the fill is stretched over the slider, so the fill's anchor is a
        // fraction of the track.
        fill = &rectOf(createStretched(rt, "Fill", &createStretched(rt, "Fill Area", &o)));
        handle =
            &rectOf(box(rt, "Handle", &createStretched(rt, "Handle Area", &o), {0, 0}, {40, 40}));
        slider = &o.addComponent<Slider>();
        slider->fillRect = Handle<RectTransform>(fill);
        slider->handleRect = Handle<RectTransform>(handle);
        slider->minValue = 10;
        slider->maxValue = 20;
    });
    std::vector<float> heard;
    slider->onValueChanged.add([&](float v) { heard.push_back(v); });
    // The press is 415 - 290 = 125 pixels along a 500-pixel track, a quarter: 10 + 0.25 x 10 =
    // 12.5.
    h.press({415, 960});
    h.frame();
    EXPECT_NEAR(slider->value(), 12.5f, 1e-4f);
    EXPECT_NEAR(fill->anchorMax().x, 0.25f, 1e-5f);
    EXPECT_NEAR(handle->anchorMin().x, 0.25f, 1e-5f);
    h.move({900, 960});  // past the end: stops at the maximum
    h.frame();
    h.release();
    h.frame();
    EXPECT_EQ(slider->value(), 20.0f);
    // One notice for the press and one for the move; the release adds none.
    ASSERT_EQ(heard.size(), 2u);

    slider->wholeNumbers = true;
    slider->setValue(14.6f);
    EXPECT_EQ(slider->value(), 15.0f);
    slider->setValueWithoutNotify(11);
    // Setting 14.6, rounded to 15, gave the third notice, and the silent change to 11 added none.
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_NEAR(slider->normalizedValue(), 0.1f, 1e-5f);
}

}  // namespace
}  // namespace clay::ui
