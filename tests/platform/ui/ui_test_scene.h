// Small helpers for interface tests: a canvas on a harness and boxes in it.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "platform/runtime/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_harness.h"

namespace clay::ui {

inline std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "Rect(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}

// An element with an Image (a raycast target) at `position` from its anchor.
inline SceneObject& box(Runtime& runtime, const std::string& name, SceneObject* parent,
                        Vec2 position, Vec2 size, Vec2 anchor = Vec2{0.5f}) {
    SceneObject& o = createElement(runtime, name, parent, position, size, anchor);
    o.addComponent<Image>();
    return o;
}

// Screen pixels (bottom-left) of an element's rectangle.
inline Rect screenRect(const RectTransform& r) {
    const auto c = r.worldCorners();
    return Rect::fromMinMax({c[0].x, c[0].y}, {c[2].x, c[2].y});
}

inline void expectNear(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.width, expected.width, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.height, expected.height, tolerance) << actual << " vs " << expected;
}

}  // namespace clay::ui
