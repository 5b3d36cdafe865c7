// Layout sizes. A LayoutElement overrides the sizes an object reports to the
// layout group above it (values below 0 leave them alone) or, with
// ignoreLayout, takes it out of the group's layout. Without one, an object
// reports what its layout group needs, else what its graphic needs (a
// text's rendered size, a sprite's size), else 0. ContentSizeFitter sizes an
// object's own rectangle to its minimum or preferred size each layout pass.
#pragma once

#include "platform/runtime/component.h"
#include "platform/ui/layout_state.h"

namespace clay::ui {

class LayoutElement : public Component, public LayoutWatched {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f, minHeight = -1.0f;
    float preferredWidth = -1.0f, preferredHeight = -1.0f;
    float flexibleWidth = -1.0f, flexibleHeight = -1.0f;

    Component* cloneInto(SceneObject& copy) const override;
    bool layoutInputsChanged(bool results) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    struct Settings {
        bool ignore = false;
        float values[6] = {};
        bool operator==(const Settings&) const = default;
    };
    Settings seen_;
};

class ContentSizeFitter : public Component, public LayoutWatched {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    Component* cloneInto(SceneObject& copy) const override;
    // With `results`, also whether the size its content asks for changed (a text, a picture).
    bool layoutInputsChanged(bool results) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    FitMode seenModes_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
    float seenSizes_[2] = {-1.0f, -1.0f};
};

// What `object` asks of a layout group along axis 0 (x) or 1 (y).
float layoutMinSize(const SceneObject& object, int axis);
float layoutPreferredSize(const SceneObject& object, int axis);
float layoutFlexibleSize(const SceneObject& object, int axis);
class RectTransform;
// The RectTransform of an object that takes part in its parent's layout
// (active, with a RectTransform, not ignoring layout), or null.
RectTransform* layoutRect(const SceneObject& object);

}  // namespace clay::ui
