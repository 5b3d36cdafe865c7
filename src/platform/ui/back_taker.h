// BackTaker: what lies on top takes the back key before the screens under it,
// the way a phone sends Back to its topmost window: a full-screen advert, a
// pop-up, a question. While a taker is enabled and its object active it is on
// its runtime's stack of takers; a Back press (the back key released) goes to
// the topmost one only: the taker on the highest-sorting root canvas, and of
// those on one canvas the one shown last. It runs back() once (by default the
// onBack hook) and from then on swallows further presses until it is shown
// again, so a pop-up that is closing still keeps Back from the screen behind
// it. A taker that does not hold Back just now (holdsBack() false, such as a
// pop-up still queued behind another) is passed over.
//
// The event system hands each frame's Back press to takeBack() in the input
// stage; whoever walks the screens with the back key (the game's back-button
// table) leaves a press alone when tookBackThisFrame() says it was taken.
// Main thread only.
#pragma once

#include <cstdint>

#include "platform/core/hook.h"
#include "platform/runtime/component.h"

namespace clay {
class Runtime;
}

namespace clay::ui {

class BackTaker : public Component {
public:
    // What Back does here (close the thing, as its own close button does).
    Hook<> onBack;

    // Sends one Back press to the topmost taker of `runtime`; false when none is on the stack.
    static bool takeBack(Runtime& runtime);
    // Whether takeBack took a press in this frame.
    static bool tookBackThisFrame();
    // The taker a Back press would reach now, or null.
    static BackTaker* topmost(Runtime& runtime);

    // Whether this taker has already taken a press since it was shown.
    bool spent() const { return spent_; }

    Component* cloneInto(SceneObject& copy) const override;

protected:
    virtual bool holdsBack() const { return true; }
    virtual void back() { onBack.invoke(); }
    void onEnable() override;
    void onDisable() override;

private:
    int sortingOrder() const;
    std::uint64_t shownAt_ = 0;  // the order it was last shown in; 0 while off the stack
    bool spent_ = false;
};

}  // namespace clay::ui
