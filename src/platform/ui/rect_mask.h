// RectMask2D: clips everything under its object to the object's rectangle
// (the screen-aligned bounds of its world corners), both when drawing (a clip
// rectangle on the draw list) and for hit tests. Nested masks intersect. It
// also stands in where a picture-shaped mask would be used: the clip is the
// rectangle, not the picture's outline.
#pragma once

#include "platform/runtime/component.h"

namespace clay::ui {

class RectMask2D : public Component {
public:
    Component* cloneInto(SceneObject& copy) const override {
        return &copy.addComponent<RectMask2D>();
    }
};

}  // namespace clay::ui
