/*
 * Passes the AppManager's banner height to each panel, skipping empty slots; without a manager the
 * height is 0, so adding moves nothing.
 */
#include "app/banner_holder.h"

#include "app/app_manager.h"
#include "app/banner_move.h"

namespace clay {

void BannerHolder::SetBanner(bool hasB) {
    auto* app = getComponent<AppManager>();
    const float h = app ? app->getBannerHeight() : 0.0f;
    for (BannerMove* move : BannerDisplacement) {
        if (!move) continue;
        if (hasB)
            move->AddBanner(h);
        else
            move->RemoveBanner();
    }
}

}  // namespace clay
