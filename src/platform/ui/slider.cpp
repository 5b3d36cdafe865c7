/*
 * Turns a finger position into a value, and the value into anchor positions. The pointer handlers
 * pass the screen point to follow, which makes it a fraction of the track and hands it through
 * setNormalizedValue to set. There the limits and the rounding are applied, the anchors moved and
 * listeners told if wanted. The rectangles are derived from the stored value on enable and when
 * set changes it, so writing minValue, maxValue or direction moves nothing by itself.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/runtime/clone.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/rect_transform.h"

namespace clay::ui {

int Slider::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero, so it reads as 0. A range that runs downwards works:
    // from minValue 10 to maxValue 0, the value 8 gives (8 - 10) / (0 - 10) = 0.2.
    if (maxValue == minValue) return 0.0f;
    return clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::setNormalizedValue(float normalized) {
    set(lerpUnclamped(minValue, maxValue, clamp01(normalized)), true);
}

void Slider::setValue(float value) {
    set(value, true);
}
void Slider::setValueWithoutNotify(float value) {
    set(value, false);
}

void Slider::set(float value, bool notify) {
    // std::clamp needs its limits in order, and minValue may be the larger one.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    float v = std::isfinite(value) ? std::clamp(value, lo, hi) : lo;
    if (wholeNumbers) v = std::round(v);
    // Compared after clamping and rounding, so small moves within one step stay silent: with
    // wholeNumbers, 2.6 and then 3.2 both give 3, and the second call ends here.
    if (v == value_) return;
    value_ = v;
    // The value and the anchors are up to date before listeners run, so a listener that sets the
    // same value again stops at the equality test.
    showValue();
    if (notify) onValueChanged.invoke(value_);
}

void Slider::onEnable() {
    Selectable::onEnable();
    showValue();
}

void Slider::showValue() {
    const float n = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fillRect.get()) {
        Vec2 lo = fill->anchorMin(), hi = fill->anchorMax();
        // Only the component along the axis is replaced; the other keeps the anchors read above.
        // At n = 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed.
        lo[a] = reversed() ? 1.0f - n : 0.0f;
        hi[a] = reversed() ? 1.0f : n;
        fill->setAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vec2 lo = handle->anchorMin(), hi = handle->anchorMax();
        lo[a] = hi[a] = reversed() ? 1.0f - n : n;
        handle->setAnchors(lo, hi);
    }
}

void Slider::follow(Vec2 screen) {
    RectTransform* track = nullptr;
    if (RectTransform* h = handleRect.get(); h && h->object().parent())
        track = h->object().parent()->getComponent<RectTransform>();
    if (!track)
        if (RectTransform* f = fillRect.get(); f && f->object().parent())
            track = f->object().parent()->getComponent<RectTransform>();
    if (!track) track = getComponent<RectTransform>();
    if (!track) return;
    const Rect r = track->rect();
    const Vec4 local = track->transform().worldToLocalMatrix() * Vec4(screen, 0.0f, 1.0f);
    const int a = axis();
    const float size = r.size()[a];
    // A track without length has no fraction to give, so the value stays as it was.
    if (size <= 0.0f) return;
    // The position is measured from the track's own minimum edge: on a track from -100 to 100,
    // local 50 gives 150 / 200 = 0.75, and 0.25 when reversed. A finger beyond either end counts
    // as that end.
    float n = clamp01((local[a] - r.min()[a]) / size);
    if (reversed()) n = 1.0f - n;
    setNormalizedValue(n);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    // The base handler runs in any state; only moving the value needs an enabled, interactable
    // slider.
    Selectable::OnPointerDown(e);
    if (isActiveAndEnabled() && isInteractable()) follow(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    if (isActiveAndEnabled() && isInteractable()) follow(e.position);
}

void Slider::OnInitializePotentialDrag(const PointerEventData&) {}

// --- cloning ------------------------------------------------------------------------

Component* Slider::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<Slider>();
    copySelectableTo(made);
    made.fillRect = fillRect;
    made.handleRect = handleRect;
    made.direction = direction;
    made.minValue = minValue;
    made.maxValue = maxValue;
    made.wholeNumbers = wholeNumbers;
    // Copied directly, so the clone starts with the same value and no listener is called. The
    // listeners of onValueChanged are not carried over.
    made.value_ = value_;
    return &made;
}

void Slider::remapClonedReferences(const CloneMap& map) {
    remapSelectable(map);
    fillRect = map.remap(fillRect);
    handleRect = map.remap(handleRect);
}

}  // namespace clay::ui
