/*
 * Passes the banner's height to each listed panel, or has the panels drop back; with no
 * AdvertisingControl on the object, the height is 0.
 */
#include "app/banner_holder.h"

#include "app/advertising_control.h"
#include "app/banner_move.h"

namespace clay {

void BannerHolder::SetBanner(bool hasB) {
    auto* adverts = getComponent<AdvertisingControl>();
    const float h = adverts ? adverts->getBannerHeight() : 0.0f;
    for (BannerMove* move : BannerDisplacement) {
        if (!move) continue;
        if (hasB)
            move->AddBanner(h);
        else
            move->RemoveBanner();
    }
}

}  // namespace clay
