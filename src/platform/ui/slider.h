// Slider: a Selectable whose value runs from minValue to maxValue, set by
// pressing or dragging along it. The fill rectangle's anchors stretch from the
// start to the value and the handle's anchors sit at the value, both along
// `direction`, so their parents set the track (the handle's parent, else the
// fill's parent, else the slider itself takes the finger). With wholeNumbers
// the value is rounded. onValueChanged hears every change made by the finger
// or by setValue.
#pragma once

#include "platform/core/hook.h"
#include "platform/runtime/trackable.h"
#include "platform/ui/selectable.h"

namespace clay::ui {

class RectTransform;

class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Hook<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float value);
    void setValueWithoutNotify(float value);
    // 0 at minValue, 1 at maxValue.
    float normalizedValue() const;
    void setNormalizedValue(float normalized);

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnInitializePotentialDrag(const PointerEventData& eventData) override;

    Component* cloneInto(SceneObject& copy) const override;
    void remapClonedReferences(const CloneMap& map) override;

protected:
    void onEnable() override;

private:
    void set(float value, bool notify);
    void follow(Vec2 screen);
    void showValue();
    int axis() const;
    bool reversed() const;

    float value_ = 0.0f;
};

}  // namespace clay::ui
