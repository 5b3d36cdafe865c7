// The auction screen. Here: opening it for a pot from the library, which shows
// the screen and takes the pot's id, name and sale price (the record's price
// rounded up to a whole number). The bidding itself is not played yet.
#pragma once

#include <cstdint>
#include <string>

#include "library/pottery_points.h"
#include "platform/runtime/component.h"

namespace clay {

class UIAuctionPanel : public Component {
public:
    std::string id;
    std::string potteryName;
    std::int32_t price = 0;

    void OpenAuction(const PotteryPoints& pp);
};

}  // namespace clay
