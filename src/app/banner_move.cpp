#include "app/banner_move.h"

#include "platform/ui/rect_transform.h"

namespace clay {

void BannerMove::initialise() {
    if (initialised_) return;
    initialised_ = true;
    rectT = getComponent<ui::RectTransform>();
    if (rectT) previousY = rectT->offsetMin().y;
}

void BannerMove::AddBanner(float extraMoveOnY) {
    initialise();
    if (!rectT) return;
    const Vec2 offset = rectT->offsetMin();
    rectT->setOffsetMin({offset.x, offset.y + extraMoveOnY});
}

void BannerMove::RemoveBanner() {
    initialise();
    if (!rectT) return;
    rectT->setOffsetMin({rectT->offsetMin().x, previousY});
}

}  // namespace clay
