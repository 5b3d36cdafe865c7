#include "ui/ui_auction_panel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/runtime/scene_object.h"

namespace clay {

void UIAuctionPanel::OpenAuction(const PotteryPoints& pp) {
    object().setActive(true);
    id = pp.id;
    potteryName = pp.name;
    const double up = std::ceil(static_cast<double>(pp.price));
    constexpr double kMost = std::numeric_limits<std::int32_t>::max();
    price = std::isfinite(up) ? static_cast<std::int32_t>(std::clamp(up, 0.0, kMost)) : 0;
}

}  // namespace clay
