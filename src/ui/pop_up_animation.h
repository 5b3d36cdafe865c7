// PopUpAnimation: opens a simple pop-up by growing its panel from nothing to
// full size while the shade behind it fades in, and closes it the reverse
// way, both on a quarter sine (fast, then easing out) over lerpTime seconds.
// Each sequence waits one frame before its first step. The opening is not
// snapped to full size: its last frame, which reaches or passes lerpTime,
// leaves the sine's value there (just under 1 when it passes). The closing
// ends by hiding the object, which puts the panel back to nothing and the
// shade to transparent. Opening and closing do not cancel each other: one
// started during the other runs beside it, and the later one writes last.
// Independent of the queued pop-ups (PopUpPanel).
//
// While its object is shown the pop-up takes the back key before the screen
// behind it (a ui::BackTaker): Back closes it, as its own close button does.
#pragma once

#include "platform/core/color.h"
#include "platform/runtime/trackable.h"
#include "platform/ui/back_taker.h"

namespace clay {

namespace ui {
class Image;
}

class PopUpAnimation : public ui::BackTaker {
public:
    Handle<ui::Image> background;     // scene-set: the shade
    Handle<SceneObject> panelHolder;  // scene-set: the panel that grows
    float lerpTime = 0.4f;
    Color initColor{0.0f, 0.0f, 0.0f, 0.0f};  // the shade's colour when open; taken at creation

    void OpenPanel();
    void ClosePanel();

    Component* cloneInto(SceneObject& copy) const override;
    void remapClonedReferences(const CloneMap& map) override;

protected:
    void awake() override;
    void onDisable() override;
    void back() override { ClosePanel(); }

private:
    Sequence Opening();
    Sequence Closing();
    void show(float shade, float scale);
    void hideAll();
    bool colorTaken_ = false;  // initColor is taken once, at creation (a copy keeps its own)
};

}  // namespace clay
