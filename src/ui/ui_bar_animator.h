// UIBarAnimator: a tab bar's content drawer (the RectTransform on this
// object). Choosing a tab slides the drawer up from its parked place, the
// anchored position (0, -67.5), to its working place (where it stood at start)
// and shows that tab's content object; choosing the open tab again slides it
// back down. Choosing another tab while the drawer is up slides it down, swaps
// the content and slides it up again. Each slide is linear over lerpSpeed
// seconds in anchored positions, stepping at the end of each frame, and the
// bar stays `animating` 0.1 s past the slide's end: every request in that time
// is ignored. The switch group (buttonSwitchHolder) shows the chosen tab from
// the moment of the request, and no tab once the drawer is closed by a request.
//
// UIBarAnimationhelper: button bindings that open fixed tabs of a bar.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/runtime/component.h"
#include "platform/runtime/trackable.h"

namespace clay {

class UIButtonSwitchHolder;

class UIBarAnimator : public Component {
public:
    static constexpr Vec3 kParked{0.0f, -67.5f, 0.0f};

    std::vector<Handle<SceneObject>> toBeDisplayed;  // scene-set: the content of each tab index
    float lerpSpeed = 0.25f;
    Handle<UIButtonSwitchHolder> buttonSwitchHolder;  // scene-set
    bool opened = false;
    int currentIndex = -1;
    SequenceHandle currentAnimation;
    Vec3 myInitPosition{0.0f};
    bool animating = false;

    void OpenBar(int index);
    void CloseBar() { CloseBar(false); }
    // `autoClose` (the table's `auto`) keeps the switch group as it is.
    void CloseBar(bool autoClose);

    Component* cloneInto(SceneObject& copy) const override;
    void remapClonedReferences(const CloneMap& map) override;

protected:
    void start() override;
    void onDisable() override;

private:
    Sequence OpeningSlide(int index);
    Sequence ClosingSlide(bool autoClose);
    void place(float k, bool up);
    void hideContents();
    bool started_ = false;
};

class UIBarAnimationhelper : public Component {
public:
    Handle<UIBarAnimator> animationBar;  // scene-set

    void OpenPattern();
    // Bound in the scene like OpenPattern, and open nothing.
    void OpenColor() {}
    void OpenPart() {}

    Component* cloneInto(SceneObject& copy) const override;
    void remapClonedReferences(const CloneMap& map) override;
};

}  // namespace clay
