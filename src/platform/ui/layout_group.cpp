/*
 * Turns a group's rectangle and settings into positions for its children, in a line or in a grid
 * of equal cells. layoutInputsChanged compares the settings, and for line groups the children's
 * sizes, with those last seen and raises arrangeDue_; arrange then works out a cell for each of
 * layoutChildren and hands it to place, and noteArranged clears the flag. The size queries use the
 * same child list, so a nested group reports what its own children need. A new setting has to join
 * the settings struct, settingsChanged and the clone code together.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/runtime/scene_object.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/rect_transform.h"

namespace clay::ui {
namespace {
// Clamp that tolerates lo > hi the way the layout maths expects (lo wins).
float clampSize(float v, float lo, float hi) {
    return std::max(lo, std::min(v, hi));
}

float paddingAlong(const Padding& p, int axis) {
    return axis == 0 ? p.horizontal() : p.vertical();
}

int ceilDiv(int a, int b) {
    return b <= 0 ? a : (a + b - 1) / b;
}
}  // namespace

// --- LayoutGroup ----------------------------------------------------------------------

const std::vector<RectTransform*>& LayoutGroup::layoutChildren() const {
    // The list holds raw pointers and is rebuilt once either counter has moved. Callers get a
    // reference to the member itself, so a later call may refill the list they are holding.
    if (childrenKnown_ && childrenHierarchy_ == SceneObject::hierarchyVersion() &&
        childrenSettings_ == layoutSettingsVersion())
        return children_;
    children_.clear();
    const SceneObject& self = object();
    for (int i = 0; i < self.childCount(); ++i) {
        if (RectTransform* rect = layoutRect(*self.child(i))) children_.push_back(rect);
    }
    childrenKnown_ = true;
    childrenHierarchy_ = SceneObject::hierarchyVersion();
    childrenSettings_ = layoutSettingsVersion();
    return children_;
}

bool LayoutGroup::layoutInputsChanged(bool results) {
    const bool changed = settingsChanged();
    if (!changed && !(results && childSizesChanged())) return false;
    arrangeDue_ = true;
    if (auto* rect = getComponent<RectTransform>()) rect->markNeedsLayout();
    return true;
}

void LayoutGroup::onEnable() {
    // Changes made while the group was off were not watched, so the next pass must place the
    // children even in an unchanged rectangle.
    arranged_ = false;
    startWatching();
}
void LayoutGroup::onDisable() {
    stopWatching();
}
void LayoutGroup::onDestroy() {
    stopWatching();
}

float LayoutGroup::startOffset(const Rect& rect, int axis, float requiredWithoutPadding) const {
    const float required = requiredWithoutPadding + paddingAlong(padding, axis);
    // In a width of 300 with 10 of padding on both sides, a block of 200 leaves a surplus of 80,
    // and a fraction of 0.5 starts it at 10 + 40 = 50. A block too big for the room gives a
    // negative surplus, which moves the start back unless the fraction is 0.
    const float surplus = rect.size()[axis] - required;
    const float alignment =
        axis == 0 ? horizontalFraction(childAlignment) : fractionFromTop(childAlignment);
    return (axis == 0 ? padding.left : padding.top) + surplus * alignment;
}

void LayoutGroup::place(RectTransform& child, const Rect& parentRect, int axis, float position,
                        float size) {
    child.editLayout(parentRect, [&](RectLayout& l) {
        // The anchors change on both axes though only one is placed, so a child needs a place call
        // for each axis to end up in its cell.
        l.anchorMin = l.anchorMax = Vec2{0.0f, 1.0f};
        l.sizeDelta[axis] = size;
        // The anchored position is that of the pivot, and y grows upwards, so distances from the
        // top turn negative. With position 20, size 100 and a pivot of 0.25, x is 20 + 25 = 45 and
        // y is -20 - 75 = -95.
        l.anchoredPosition[axis] =
            axis == 0 ? position + size * l.pivot[axis] : -position - size * (1.0f - l.pivot[axis]);
    });
}

void LayoutGroup::place(RectTransform& child, const Rect& parentRect, int axis, float position) {
    place(child, parentRect, axis, position, child.sizeDelta()[axis]);
}

// --- Horizontal and vertical ------------------------------------------------------------

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::childSizes(
    const RectTransform& child, int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    ChildSizes s;
    if (control) {
        s.min = layoutMinSize(child.object(), axis);
        s.preferred = std::max(s.min, layoutPreferredSize(child.object(), axis));
        s.flexible = layoutFlexibleSize(child.object(), axis);
    } else {
        s.min = s.preferred = child.sizeDelta()[axis];
    }
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::totals(int axis, float& min, float& preferred,
                                             float& flexible) const {
    const bool along = axis == (vertical_ ? 1 : 0);
    const auto& children = layoutChildren();
    const float pad = paddingAlong(padding, axis);
    // Along the line sizes add up; across it the largest child counts. Three children of 50 with
    // spacing 10 and 20 of padding in total need 150 + 20 + 20 = 190 along and 70 across.
    min = preferred = pad;
    flexible = 0.0f;
    for (const RectTransform* child : children) {
        const ChildSizes s = childSizes(*child, axis);
        if (along) {
            min += s.min;
            preferred += s.preferred;
            flexible += s.flexible;
        } else {
            min = std::max(min, s.min + pad);
            preferred = std::max(preferred, s.preferred + pad);
            flexible = std::max(flexible, s.flexible);
        }
    }
    // size() is unsigned, so an empty list must not reach the subtraction.
    if (along && children.size() > 1) {
        const float gaps = spacing * static_cast<float>(children.size() - 1);
        min += gaps;
        preferred += gaps;
    }
}

float HorizontalOrVerticalLayoutGroup::minSize(int axis) const {
    float min, preferred, flexible;
    totals(axis, min, preferred, flexible);
    return min;
}

float HorizontalOrVerticalLayoutGroup::preferredSize(int axis) const {
    float min, preferred, flexible;
    totals(axis, min, preferred, flexible);
    return preferred;
}

float HorizontalOrVerticalLayoutGroup::flexibleSize(int axis) const {
    float min, preferred, flexible;
    totals(axis, min, preferred, flexible);
    return flexible;
}

void HorizontalOrVerticalLayoutGroup::arrangeAxis(const Rect& rect, int axis) {
    const float size = rect.size()[axis];
    const bool along = axis == (vertical_ ? 1 : 0);
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float alignment =
        axis == 0 ? horizontalFraction(childAlignment) : fractionFromTop(childAlignment);
    const auto& children = layoutChildren();

    if (!along) {
        const float inner = size - paddingAlong(padding, axis);
        for (RectTransform* child : children) {
            const ChildSizes s = childSizes(*child, axis);
            // A flexible child may fill the inner space, others stop at their preferred size. With
            // inner 180, minimum 50 and preferred 120, the cell is 180 when flexible and 120 when
            // not; with inner below 50 it stays at 50 and overflows.
            const float required = clampSize(inner, s.min, s.flexible > 0.0f ? size : s.preferred);
            const float start = startOffset(rect, axis, required);
            if (control)
                place(*child, rect, axis, start, required);
            else
                place(*child, rect, axis,
                      start + (required - child->sizeDelta()[axis]) * alignment);
        }
        return;
    }

    float totalMin, totalPreferred, totalFlexible;
    totals(axis, totalMin, totalPreferred, totalFlexible);
    float position = axis == 0 ? padding.left : padding.top;
    float perFlexible = 0.0f;
    const float surplus = size - totalPreferred;
    if (surplus > 0.0f) {
        // totalPreferred already holds the padding and startOffset adds it again, hence the
        // subtraction. With flexible children the surplus is shared out instead and the line
        // starts at the padding: 200 spare over a flexible total of 4 gives 50 per unit.
        if (totalFlexible == 0.0f)
            position = startOffset(rect, axis, totalPreferred - paddingAlong(padding, axis));
        else
            perFlexible = surplus / totalFlexible;
    }
    float minToPreferred = 0.0f;
    // Between the two totals children grow evenly from minimum to preferred: totals of 200 and 300
    // in a size of 250 give 0.5, so a child of 40 to 80 gets 60. Equal totals would divide by
    // zero; 0 serves then, because each child's minimum and preferred size are equal too.
    if (totalMin != totalPreferred)
        minToPreferred = clamp01((size - totalMin) / (totalPreferred - totalMin));
    for (size_t k = 0; k < children.size(); ++k) {
        RectTransform* child = children[reverseArrangement ? children.size() - 1 - k : k];
        const ChildSizes s = childSizes(*child, axis);
        const float childSize =
            lerpUnclamped(s.min, s.preferred, minToPreferred) + s.flexible * perFlexible;
        if (control)
            place(*child, rect, axis, position, childSize);
        else
            place(*child, rect, axis,
                  position + (childSize - child->sizeDelta()[axis]) * alignment);
        position += childSize + spacing;
    }
}

bool HorizontalOrVerticalLayoutGroup::settingsChanged() {
    // The values are given by position, so their order must follow the members of LineSettings;
    // swapped bools would still compile.
    const LineSettings now{baseSettings(),         spacing,           childForceExpandWidth,
                           childForceExpandHeight, childControlWidth, childControlHeight,
                           reverseArrangement};
    if (now == seen_) return false;
    seen_ = now;
    return true;
}

bool HorizontalOrVerticalLayoutGroup::childSizesChanged() {
    // Six floats per child in sibling order, so an added or removed child shows as a difference
    // too. The swap below lets both buffers keep their memory for the next check.
    sizesScratch_.clear();
    for (const RectTransform* child : layoutChildren())
        for (int axis = 0; axis < 2; ++axis) {
            const ChildSizes s = childSizes(*child, axis);
            sizesScratch_.push_back(s.min);
            sizesScratch_.push_back(s.preferred);
            sizesScratch_.push_back(s.flexible);
        }
    if (sizesScratch_ == seenSizes_) return false;
    seenSizes_.swap(sizesScratch_);
    return true;
}

void HorizontalOrVerticalLayoutGroup::arrange(const Rect& rect) {
    // Widths go first because heights may depend on them: a nested Flexible grid counts its
    // columns from its rectangle's width.
    arrangeAxis(rect, 0);
    arrangeAxis(rect, 1);
}

// --- Grid ------------------------------------------------------------------------------

bool GridLayoutGroup::settingsChanged() {
    // Only settings are compared: cells take cellSize whatever the children ask for, so
    // childSizesChanged keeps its default.
    const GridSettings now{baseSettings(), cellSize,   spacing,        startCorner,
                           startAxis,      constraint, constraintCount};
    if (now == seen_) return false;
    seen_ = now;
    return true;
}

int GridLayoutGroup::flexibleColumns(float width) const {
    const float step = cellSize.x + spacing.x;
    if (step <= 0.0f) return INT_MAX;
    // The last column needs no spacing after it, so one spacing is added to the width before
    // dividing. Width 320 without padding, with cells of 100 and spacing 10, gives 330 / 110 = 3.
    // The 0.001 keeps rounding from losing a column that just fits.
    return std::max(1, static_cast<int>(
                           std::floor((width - padding.horizontal() + spacing.x + 0.001f) / step)));
}

float GridLayoutGroup::minSize(int axis) const {
    const int n = static_cast<int>(layoutChildren().size());
    const int count = std::max(1, constraintCount);
    if (axis == 0) {
        int columns = 1;
        if (constraint == Constraint::FixedColumnCount)
            columns = count;
        else if (constraint == Constraint::FixedRowCount)
            columns = ceilDiv(n, count);
        return padding.horizontal() + (cellSize.x + spacing.x) * static_cast<float>(columns) -
               spacing.x;
    }
    return preferredSize(1);
}

float GridLayoutGroup::preferredSize(int axis) const {
    const int n = static_cast<int>(layoutChildren().size());
    const int count = std::max(1, constraintCount);
    // Without a fixed count the preferred width aims at a square: 10 children give ceil(3.16) = 4
    // columns.
    if (axis == 0) {
        int columns;
        if (constraint == Constraint::FixedColumnCount)
            columns = count;
        else if (constraint == Constraint::FixedRowCount)
            columns = ceilDiv(n, count);
        else
            columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        return padding.horizontal() + (cellSize.x + spacing.x) * static_cast<float>(columns) -
               spacing.x;
    }
    int rows;
    if (constraint == Constraint::FixedColumnCount) {
        rows = ceilDiv(n, count);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
    } else {
        // The rows follow from the current width, so this height is only as current as the
        // rectangle.
        const auto* rt = getComponent<RectTransform>();
        rows = ceilDiv(n, flexibleColumns(rt ? rt->rect().width : 0.0f));
    }
    return padding.vertical() + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
}

void GridLayoutGroup::arrange(const Rect& rect) {
    const auto& children = layoutChildren();
    const int n = static_cast<int>(children.size());
    // std::clamp below needs its upper bound n to be at least 1.
    if (n == 0) return;
    const int count = std::max(1, constraintCount);
    int columns = 1, rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = count;
        rows = std::max(1, ceilDiv(n, columns));
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
        columns = std::max(1, ceilDiv(n, rows));
    } else {
        columns = flexibleColumns(rect.width);
        const float step = cellSize.y + spacing.y;
        rows =
            step <= 0.0f
                ? INT_MAX
                : std::max(1, static_cast<int>(std::floor(
                                  (rect.height - padding.vertical() + spacing.y + 0.001f) / step)));
    }
    // Relies on the order of Corner: odd values are on the right, values from 2 up are at the
    // bottom.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis, actualColumns, actualRows;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = columns;
        // The block is aligned by the cells in use: 2 children in 4 fixed columns give
        // actualColumns 2, so the pair is aligned, not a row of four.
        actualColumns = std::clamp(columns, 1, n);
        actualRows = std::clamp(rows, 1, ceilDiv(n, perMainAxis));
    } else {
        perMainAxis = rows;
        actualRows = std::clamp(rows, 1, n);
        actualColumns = std::clamp(columns, 1, ceilDiv(n, perMainAxis));
    }
    const Vec2 required{static_cast<float>(actualColumns) * cellSize.x +
                            static_cast<float>(actualColumns - 1) * spacing.x,
                        static_cast<float>(actualRows) * cellSize.y +
                            static_cast<float>(actualRows - 1) * spacing.y};
    const Vec2 start{startOffset(rect, 0, required.x), startOffset(rect, 1, required.y)};
    for (int i = 0; i < n; ++i) {
        int x, y;
        if (startAxis == Axis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirrors inside the used cells: filling rows of 3 from the upper right, the child at
        // index 3 has x 0 and y 1 and moves to x 2, which is 220 from start.x with cells of 100
        // and spacing 10.
        if (cornerX == 1) x = actualColumns - 1 - x;
        if (cornerY == 1) y = actualRows - 1 - y;
        RectTransform& child = *children[static_cast<size_t>(i)];
        place(child, rect, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x),
              cellSize.x);
        place(child, rect, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y),
              cellSize.y);
    }
}

// --- cloning ------------------------------------------------------------------------

void LayoutGroup::copyLayoutGroupTo(LayoutGroup& copy) const {
    // The child list and the arranged state stay behind: they describe the original's own children
    // and rectangle.
    copy.padding = padding;
    copy.childAlignment = childAlignment;
}

void HorizontalOrVerticalLayoutGroup::copyLineSettingsTo(
    HorizontalOrVerticalLayoutGroup& copy) const {
    copyLayoutGroupTo(copy);
    copy.spacing = spacing;
    copy.childForceExpandWidth = childForceExpandWidth;
    copy.childForceExpandHeight = childForceExpandHeight;
    copy.childControlWidth = childControlWidth;
    copy.childControlHeight = childControlHeight;
    copy.reverseArrangement = reverseArrangement;
}

Component* HorizontalLayoutGroup::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<HorizontalLayoutGroup>();
    copyLineSettingsTo(made);
    return &made;
}

Component* VerticalLayoutGroup::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<VerticalLayoutGroup>();
    copyLineSettingsTo(made);
    return &made;
}

Component* GridLayoutGroup::cloneInto(SceneObject& copy) const {
    auto& made = copy.addComponent<GridLayoutGroup>();
    copyLayoutGroupTo(made);
    made.cellSize = cellSize;
    made.spacing = spacing;
    made.startCorner = startCorner;
    made.startAxis = startAxis;
    made.constraint = constraint;
    made.constraintCount = constraintCount;
    return &made;
}

}  // namespace clay::ui
