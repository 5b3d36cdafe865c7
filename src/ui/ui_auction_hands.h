// UIAuctionHands: one bidder's hand on the auction screen. Each time its
// object is shown it takes a random place along its spread axis, within
// `range` of where it stood when it woke (initPosition). ShowHand slides it in
// along its rise axis from the hidden point, 400 units off (the other side
// with flipMove), to initPosition; HideHand slides it back out and hides it.
// Slides last 0.5 s in anchored positions, stepping at the end of each frame
// (the last step places the end exactly), and always run from and to
// initPosition, not the random place. A second slide runs beside the first;
// the later one writes last in each frame.
//   onX true:  spread along x, rise along y
//   onX false: spread along y, rise along x
#pragma once

#include "platform/core/math.h"
#include "platform/runtime/component.h"

namespace clay {

class UIAuctionHands : public Component {
public:
    static constexpr float kSlideDistance = 400.0f;
    static constexpr float kSlideTime = 0.5f;

    Vec2 range{-100.0f, 100.0f};  // scene-set: min, max
    bool onX = false;             // scene-set
    bool flipMove = false;        // scene-set
    Vec3 initPosition{0.0f};

    void ShowHand();
    void HideHand();

    Vec3 spreadAxis() const { return onX ? Vec3(1, 0, 0) : Vec3(0, 1, 0); }
    Vec3 riseAxis() const { return onX ? Vec3(0, 1, 0) : Vec3(1, 0, 0); }
    Vec3 hiddenPoint() const {
        return initPosition - riseAxis() * (flipMove ? -kSlideDistance : kSlideDistance);
    }

    Component* cloneInto(SceneObject& copy) const override;

protected:
    void awake() override;
    void onEnable() override;

private:
    Sequence Slide(Vec3 from, Vec3 to, bool hideAtEnd);
    void setPlace(const Vec3& p);
};

}  // namespace clay
