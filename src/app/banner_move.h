// One panel that makes room for the banner: at its early initialisation it
// remembers its bottom edge offset (previousY); AddBanner raises that edge by
// the banner's height (given in screen pixels, turned into canvas units), RemoveBanner puts it
// back. A panel asked to make room before it has woken (hidden since the scene began) takes its
// starting edge first, so putting it back always returns it to where it started.
#pragma once

#include "platform/runtime/component.h"

namespace clay {

namespace ui {
class RectTransform;
}

class BannerMove : public Component {
public:
    float previousY = 0.0f;
    ui::RectTransform* rectT = nullptr;

    void AddBanner(float extraMoveOnY);
    void RemoveBanner();

protected:
    void awake() override { initialise(); }

private:
    void initialise();
    bool initialised_ = false;
};

}  // namespace clay
