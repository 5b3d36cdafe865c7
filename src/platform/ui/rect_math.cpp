/*
 * Computes where an anchored rectangle lies, and does the reverse for setters that start from a
 * wanted corner, size or inset. The readers build on one another: the anchor box gives the
 * reference point, which gives the pivot position, while size and pivot give the local rectangle.
 * Setters write only into the RectLayout they are handed.
 */
#include "platform/ui/rect_math.h"

namespace clay::ui {

Vec2 anchorBoxMin(const Rect& parent, const RectLayout& layout) {
    return parent.min() + layout.anchorMin * parent.size();
}

Vec2 anchorBoxMax(const Rect& parent, const RectLayout& layout) {
    return parent.min() + layout.anchorMax * parent.size();
}

Vec2 referencePoint(const Rect& parent, const RectLayout& layout) {
    const Vec2 lo = anchorBoxMin(parent, layout);
    return lo + (anchorBoxMax(parent, layout) - lo) * layout.pivot;
}

Vec2 rectSize(const Rect& parent, const RectLayout& layout) {
    return (layout.anchorMax - layout.anchorMin) * parent.size() + layout.sizeDelta;
}

Vec2 pivotPosition(const Rect& parent, const RectLayout& layout) {
    return referencePoint(parent, layout) + layout.anchoredPosition;
}

Rect localRect(const Rect& parent, const RectLayout& layout) {
    const Vec2 size = rectSize(parent, layout);
    const Vec2 lo = -size * layout.pivot;
    return {lo.x, lo.y, size.x, size.y};
}

Rect rectInParent(const Rect& parent, const RectLayout& layout) {
    Rect r = localRect(parent, layout);
    const Vec2 p = pivotPosition(parent, layout);
    r.x += p.x;
    r.y += p.y;
    return r;
}

Vec2 offsetMin(const RectLayout& layout) {
    return layout.anchoredPosition - layout.sizeDelta * layout.pivot;
}

Vec2 offsetMax(const RectLayout& layout) {
    return layout.anchoredPosition + layout.sizeDelta * (Vec2{1.0f} - layout.pivot);
}

// Part of the change goes to the position so that the upper-right corner stays. With pivot 0.5,
// sizeDelta 100 and position 0, raising the value from -50 to -30 gives sizeDelta 80 and position
// 10, leaving offsetMax at 50.
void setOffsetMin(RectLayout& layout, Vec2 value) {
    const Vec2 change = value - offsetMin(layout);
    layout.sizeDelta -= change;
    layout.anchoredPosition += change * (Vec2{1.0f} - layout.pivot);
}

void setOffsetMax(RectLayout& layout, Vec2 value) {
    const Vec2 change = value - offsetMax(layout);
    layout.sizeDelta += change;
    layout.anchoredPosition += change * layout.pivot;
}

void setSizeWithCurrentAnchors(RectLayout& layout, const Rect& parent, int axis, float size) {
    // Stretched anchors already supply this much, so sizeDelta may go negative: a span of 200 and
    // a wanted size of 150 store -50.
    const float span = (layout.anchorMax[axis] - layout.anchorMin[axis]) * parent.size()[axis];
    layout.sizeDelta[axis] = size - span;
}

void setInsetAndSizeFromParentEdge(RectLayout& layout, RectEdge edge, float inset, float size) {
    const int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    const bool farEdge = edge == RectEdge::Top || edge == RectEdge::Right;
    const float anchor = farEdge ? 1.0f : 0.0f;
    layout.anchorMin[axis] = anchor;
    layout.anchorMax[axis] = anchor;
    layout.sizeDelta[axis] = size;
    // A far edge counts inwards, hence the minus: inset 10, size 50 and pivot 0.5 put the pivot at
    // -35 from a right edge, but at 35 from a left one.
    layout.anchoredPosition[axis] =
        farEdge ? -inset - size * (1.0f - layout.pivot[axis]) : inset + size * layout.pivot[axis];
}

}  // namespace clay::ui
