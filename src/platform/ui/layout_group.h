// Layout groups: place and size the children of an object from its
// rectangle in a layout pass, before the children are walked, and again only
// when the rectangle, the group's settings, its children or (line groups)
// the sizes they ask for changed. Children are the active ones with a RectTransform that do not
// ignore layout, in sibling order; each is anchored to the group's top-left
// corner and placed with setInsetAndSizeFromParentEdge, so their own anchors
// are overwritten.
//
// HorizontalLayoutGroup and VerticalLayoutGroup line children up with
// spacing inside the padding. With childControlWidth/Height the group sets
// the children's sizes from their min/preferred/flexible sizes (space
// beyond the preferred sizes goes to flexible children; childForceExpand
// counts every child as flexible); without it a child keeps its size and
// gets a cell as wide as that. childAlignment places the children when they
// take less space than there is. reverseArrangement lines them up from the
// last to the first (a row that reads right to left: the first child ends
// at the right).
//
// GridLayoutGroup puts children in cells of cellSize with spacing, filling
// rows (startAxis Horizontal) or columns from startCorner; the column or
// row count is fixed by the constraint, or as many as fit (Flexible).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/runtime/component.h"
#include "platform/ui/layout_state.h"
#include "platform/ui/rect_math.h"
#include "platform/ui/text_anchor.h"

namespace clay::ui {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
    bool operator==(const Padding&) const = default;
};

class LayoutGroup : public Component, public LayoutWatched {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children inside `rect` (this object's local rectangle).
    virtual void arrange(const Rect& rect) = 0;
    virtual float minSize(int axis) const = 0;
    virtual float preferredSize(int axis) const = 0;
    virtual float flexibleSize(int axis) const {
        (void)axis;
        return 0.0f;
    }

    // The layout pass: whether the children must be placed again in `rect`, and that they were.
    bool needsArrange(const Rect& rect) const {
        return arrangeDue_ || !arranged_ || !(arrangedIn_ == rect);
    }
    void noteArranged(const Rect& rect) {
        arrangedIn_ = rect;
        arranged_ = true;
        arrangeDue_ = false;
    }
    bool layoutInputsChanged(bool results) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    // Whether the settings differ from the last look (and remembers them).
    virtual bool settingsChanged() = 0;
    // With `results`: whether the sizes the children ask for changed (line groups).
    virtual bool childSizesChanged() { return false; }

    // Cloning: padding and alignment onto a copy.
    void copyLayoutGroupTo(LayoutGroup& copy) const;
    // The children that take part, in sibling order; kept until the hierarchy or a layout
    // element's settings change.
    const std::vector<RectTransform*>& layoutChildren() const;
    // The offset from the start edge (left, or top) of a block of this size
    // (padding excluded), placed by childAlignment.
    float startOffset(const Rect& rect, int axis, float requiredWithoutPadding) const;
    // Anchors a child to the top-left corner and puts it `position` from the
    // start edge along `axis`, with `size` when given.
    static void place(RectTransform& child, const Rect& parentRect, int axis, float position,
                      float size);
    static void place(RectTransform& child, const Rect& parentRect, int axis, float position);

    struct BaseSettings {
        Padding padding;
        TextAnchor childAlignment = TextAnchor::UpperLeft;
        bool operator==(const BaseSettings&) const = default;
    };
    BaseSettings baseSettings() const { return {padding, childAlignment}; }

private:
    mutable std::vector<RectTransform*> children_;
    mutable std::uint64_t childrenHierarchy_ = 0, childrenSettings_ = 0;
    mutable bool childrenKnown_ = false;
    Rect arrangedIn_;
    bool arranged_ = false;
    bool arrangeDue_ = false;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool reverseArrangement = false;

    void arrange(const Rect& rect) override;
    float minSize(int axis) const override;
    float preferredSize(int axis) const override;
    float flexibleSize(int axis) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void copyLineSettingsTo(HorizontalOrVerticalLayoutGroup& copy) const;
    bool settingsChanged() override;
    bool childSizesChanged() override;

private:
    struct ChildSizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    struct LineSettings {
        BaseSettings base;
        float spacing = 0;
        bool expandWidth = false, expandHeight = false, controlWidth = false, controlHeight = false;
        bool reverse = false;
        bool operator==(const LineSettings&) const = default;
    };
    LineSettings seen_;
    std::vector<float> seenSizes_;
    std::vector<float> sizesScratch_;
    ChildSizes childSizes(const RectTransform& child, int axis) const;
    void totals(int axis, float& min, float& preferred, float& flexible) const;
    void arrangeAxis(const Rect& rect, int axis);
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    Component* cloneInto(SceneObject& copy) const override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    Component* cloneInto(SceneObject& copy) const override;
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{0.0f, 0.0f};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void arrange(const Rect& rect) override;
    float minSize(int axis) const override;
    float preferredSize(int axis) const override;
    Component* cloneInto(SceneObject& copy) const override;

protected:
    bool settingsChanged() override;

private:
    int flexibleColumns(float width) const;
    struct GridSettings {
        BaseSettings base;
        Vec2 cellSize{0.0f}, spacing{0.0f};
        Corner startCorner = Corner::UpperLeft;
        Axis startAxis = Axis::Horizontal;
        Constraint constraint = Constraint::Flexible;
        int constraintCount = 0;
        bool operator==(const GridSettings&) const = default;
    };
    GridSettings seen_;
};

}  // namespace clay::ui
