#include "app/banner_move.h"

#include <cmath>

#include "platform/core/screen.h"
#include "platform/ui/canvas.h"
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
    // The banner's height is in screen pixels, the panel's edge in canvas
    // units that the canvas scales to the screen. Added unconverted, the room
    // falls short on every screen narrower than the 1080-wide design: at
    // 540 x 960 the banner would still cover half of it.
    // The scale is asked of the canvas's scaler, since a canvas hidden since
    // the start has never laid itself out.
    float units = extraMoveOnY;
    if (const ui::Canvas* canvas = ui::rootCanvasOf(object())) {
        const auto* scaler = canvas->getComponent<ui::CanvasScaler>();
        const float scale =
            scaler ? scaler->scaleFor({float(Screen::width()), float(Screen::height())}) : 1.0f;
        if (scale > 0.0f && std::isfinite(scale)) units /= scale;
    }
    const Vec2 offset = rectT->offsetMin();
    rectT->setOffsetMin({offset.x, offset.y + units});
}

void BannerMove::RemoveBanner() {
    initialise();
    if (!rectT) return;
    rectT->setOffsetMin({rectT->offsetMin().x, previousY});
}

}  // namespace clay
