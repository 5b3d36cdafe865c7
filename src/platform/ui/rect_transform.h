// RectTransform: the anchored rectangle of an interface object (see
// rect_math.h for the relationships). The anchors, pivot, sizeDelta and
// anchoredPosition are held here; the object's Transform carries the result:
// its local position is the pivot's place in the parent's rectangle, so world
// positions, rotation and scale work through the ordinary transform chain,
// and on a screen-space canvas world units are game pixels.
//
// Keeping the two in step: every setter writes the transform's local x and y
// at once. When someone moves the transform directly (an animation setting a
// world position), the next read or layout pass takes that move as a new
// anchoredPosition. When the parent's rectangle changes, the layout pass
// (each interface walk) moves the local position so anchoredPosition holds.
// z is the transform's own local z.
//
// An object whose parent has no RectTransform sits in a zero-size rectangle
// at the parent's origin. A root canvas drives its own RectTransform.
//
// Layout is kept between passes (ui_walk.h): a setter that changes the size,
// anchors or pivot marks this rectangle (and its parent, whose layout group
// may place it) as needing layout; a position setter only tells the parent's
// layout group. Activation and new or removed rectangles mark themselves. The
// walk also keeps here the bounds of the subtree (to skip what a mask hides)
// and the list of children it last saw.
#pragma once

#include <array>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/ui/rect_math.h"
#include "platform/ui/ui_parts.h"

namespace clay::ui {

class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return layout_.anchorMin; }
    Vec2 anchorMax() const { return layout_.anchorMax; }
    Vec2 pivot() const { return layout_.pivot; }
    Vec2 sizeDelta() const { return layout_.sizeDelta; }
    void setAnchorMin(Vec2 v);
    void setAnchorMax(Vec2 v);
    void setAnchors(Vec2 lo, Vec2 hi);
    void setPivot(Vec2 v);
    void setSizeDelta(Vec2 v);

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 v);
    Vec3 anchoredPosition3D() const;
    void setAnchoredPosition3D(Vec3 v);

    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 v);
    void setOffsetMax(Vec2 v);

    // The same place seen in a mirror down the parent's middle: anchors, pivot
    // and position flipped left for right (right-to-left layouts).
    void mirrorHorizontally();

    void setSizeWithCurrentAnchors(int axis, float size);
    void setInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // The rectangle in local space (relative to the pivot).
    Rect rect() const;
    // The rectangle this one is anchored in: the parent's rect().
    Rect parentRect() const;
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<Vec3, 4> worldCorners() const;

    const RectLayout& layout() const;
    void setLayout(const RectLayout& layout);

    // Layout pass: the rect in a known parent rectangle, and the transform
    // brought in step with it.
    Rect rectIn(const Rect& parentRect) const { return localRect(parentRect, layout()); }
    void placeIn(const Rect& parentRect);
    // Changes the layout in a known parent rectangle (layout groups, fitters).
    template <class Fn>
    void editLayout(const Rect& parentRect, Fn&& edit) {
        adoptTransformMove();
        const RectLayout before = layout_;
        edit(layout_);
        placeIn(parentRect);
        noteEdit(before);
    }

    // Set by a root canvas: its rectangle and transform are the canvas's.
    void setDrivenByCanvas(bool driven) { drivenByCanvas_ = driven; }
    bool drivenByCanvas() const { return drivenByCanvas_; }
    void setDrivenLayout(const RectLayout& layout) { layout_ = layout; }

    Component* cloneInto(SceneObject& copy) const override;

    // The object's interface components (see ui_parts.h).
    const UiParts& parts() const { return parts_.get(object()); }

    // This rectangle (and what it holds) needs laying out again, and its parent's layout
    // group needs to place it again.
    void markNeedsLayout();

    // The walk's bookkeeping (ui_walk.cpp); nobody else writes it.
    struct WalkCache {
        struct ChildBox {
            int index = 0;
            Rect box;  // the child's subtree bounds in this rectangle's space
        };
        bool needsLayout = true;
        bool boundsValid = false;       // `bounds` is right
        bool boundsAreOwnRect = false;  // a mask: nothing below shows outside it
        Rect bounds;                    // this subtree's bounds in local space
        bool boxesValid = false;        // `boxes` are right
        int searchAxis = -1;            // boxes ordered along this axis (-1: not ordered)
        bool ascending = true;
        std::vector<ChildBox> boxes;  // the active children's bounds, in sibling order
        bool placedOnce = false;
        Rect lastLocal;                            // the rectangle as of the last layout pass
        std::vector<const SceneObject*> children;  // the children as last seen
        std::vector<bool> childActive;
    };
    WalkCache& walkCache() const { return cache_; }
    // The subtree's bounds changed: the boxes of the parents up the chain are stale.
    void invalidateBoundsAbove() const;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void noteEdit(const RectLayout& before);
    void adoptTransformMove() const;
    void changed();
    void resized(const RectLayout& before);
    void moved(const RectLayout& before);

    mutable RectLayout layout_;
    mutable Vec2 lastWritten_{0.0f};
    mutable Vec2 lastReference_{0.0f};
    bool written_ = false;
    bool drivenByCanvas_ = false;
    mutable UiPartsCache parts_;
    mutable WalkCache cache_;
};

}  // namespace clay::ui
