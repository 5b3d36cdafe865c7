// UISimpleAnimation: a small fold-out. Two buttons rise out of a common
// resting place under their opener, firstB higher than secondB, and sink back
// again, each slide linear over lerpTime seconds in anchored positions
// (closed (0, -75), open (0, 125) and (0, 50)). A slide adds the frame time,
// waits a frame, then places the buttons; its last step places them exactly at
// the end. `opened` changes only when a slide ends, so a close asked for
// during an opening is ignored and an open asked for again restarts the
// opening. Disabling puts both buttons back, hidden, and stops the slide.
#pragma once

#include "platform/core/math.h"
#include "platform/runtime/component.h"
#include "platform/runtime/trackable.h"

namespace clay {

namespace ui {
class RectTransform;
}

class UISimpleAnimation : public Component {
public:
    static constexpr Vec3 kClosed{0.0f, -75.0f, 0.0f};
    static constexpr Vec3 kFirstOpen{0.0f, 125.0f, 0.0f};
    static constexpr Vec3 kSecondOpen{0.0f, 50.0f, 0.0f};

    Handle<ui::RectTransform> firstB;   // scene-set
    Handle<ui::RectTransform> secondB;  // scene-set
    float lerpTime = 0.25f;
    bool opened = false;
    SequenceHandle currentAnimation;

    void OpenAnimation();
    void CloseAnimation();

    Component* cloneInto(SceneObject& copy) const override;
    void remapClonedReferences(const CloneMap& map) override;

protected:
    void onDisable() override;

private:
    Sequence Slide(bool opening);
    void place(float k, bool opening);
    void showButtons(bool shown);
};

}  // namespace clay
