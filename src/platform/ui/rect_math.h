// Anchored rectangles as plain maths, shared by RectTransform and the layout
// groups and tested on their own.
//
// A child rectangle lives in its parent's rectangle (in the parent's local
// space, whose origin is the parent's pivot). Its anchors are fractions of the
// parent rectangle: anchorMin and anchorMax span the "anchor box". Then
//   size             = anchor box size + sizeDelta
//   reference point  = anchor box min + anchor box size * pivot
//   pivot position   = reference point + anchoredPosition   (the local position)
//   lower-left       = anchor box min + offsetMin
//   upper-right      = anchor box max + offsetMax
// so offsetMin = anchoredPosition - sizeDelta * pivot and
//    offsetMax = anchoredPosition + sizeDelta * (1 - pivot).
// The rectangle in its own local space starts at -size * pivot.
#pragma once

#include "platform/core/math.h"

namespace clay::ui {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool contains(Vec2 p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
    bool operator==(const Rect&) const = default;
    static Rect fromMinMax(Vec2 lo, Vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
};

struct RectLayout {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f, 0.0f};
    Vec2 sizeDelta{100.0f, 100.0f};
};

enum class RectEdge { Left, Right, Top, Bottom };

Vec2 anchorBoxMin(const Rect& parent, const RectLayout& layout);
Vec2 anchorBoxMax(const Rect& parent, const RectLayout& layout);
Vec2 referencePoint(const Rect& parent, const RectLayout& layout);
Vec2 rectSize(const Rect& parent, const RectLayout& layout);
// The pivot in the parent's local space: where the local position goes.
Vec2 pivotPosition(const Rect& parent, const RectLayout& layout);
// The rectangle in its own local space (relative to its pivot).
Rect localRect(const Rect& parent, const RectLayout& layout);
// The rectangle in the parent's local space.
Rect rectInParent(const Rect& parent, const RectLayout& layout);

Vec2 offsetMin(const RectLayout& layout);
Vec2 offsetMax(const RectLayout& layout);
// Moves the lower-left (upper-right) corner; the other corner stays.
void setOffsetMin(RectLayout& layout, Vec2 value);
void setOffsetMax(RectLayout& layout, Vec2 value);
// Makes the size along one axis (0 = x, 1 = y) `size`, keeping the anchors.
void setSizeWithCurrentAnchors(RectLayout& layout, const Rect& parent, int axis, float size);
// Anchors to one parent edge, `inset` from it, with `size` along that axis.
void setInsetAndSizeFromParentEdge(RectLayout& layout, RectEdge edge, float inset, float size);

}  // namespace clay::ui
