// Graphic: the base of everything an interface object draws (Image,
// RawImage, Text). It has a colour, a tint that buttons and toggles set
// (multiplied with the colour, so code that sets the colour and a button's
// state transitions do not fight), and raycastTarget: whether hit tests see
// it. A target is hit whatever its opacity, unless raycastWhileClear is off:
// then it lets taps through while it is fully transparent (colour alpha x
// tint alpha is 0), the way a fade overlay must once it has cleared. It draws
// over its RectTransform's rectangle.
#pragma once

#include "platform/core/color.h"
#include "platform/runtime/component.h"
#include "platform/ui/ui_mesh.h"

namespace clay::ui {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    bool raycastWhileClear = true;  // false: no hits while colour x tint alpha is 0

    // Multiplies the colour; set by selectables (state colours) and toggles (checkmark).
    const Color& tint() const { return tint_; }
    void setTint(const Color& tint) { tint_ = tint; }
    void setTintAlpha(float alpha) { tint_.a = alpha; }

    RectTransform* rectTransform() const;
    // The nearest canvas at or above this object.
    Canvas* canvas() const;

    // Appends this graphic's triangles.
    virtual void populate(const GraphicDraw& draw) = 0;
    // Whether a point of the rectangle (local units) counts as a hit; the rectangle is already
    // tested.
    virtual bool raycastHit(Vec2 localPoint) const {
        (void)localPoint;
        return true;
    }
    // Whether hit tests see it at all now: a target, and not a clear one that lets taps through.
    bool takesHits() const {
        return raycastTarget && (raycastWhileClear || color.a * tint_.a > 0.0f);
    }
    // Sizes the layout groups ask for along an axis (0 = x, 1 = y); < 0: no opinion.
    virtual float layoutMinSize(int axis) const {
        (void)axis;
        return -1.0f;
    }
    virtual float layoutPreferredSize(int axis) const {
        (void)axis;
        return -1.0f;
    }

protected:
    // Cloning: the colour, tint and raycastTarget onto a copy.
    void copyGraphicTo(Graphic& copy) const;

private:
    Color tint_ = Color::white();
};

}  // namespace clay::ui
