// The auction screen: a short animated sale of one library pot. The price is
// fixed when the auction opens (the record's price rounded up to a whole
// number) and the animation never changes what is paid. The counter climbs
// from 0 to the price in random bids of at most a quarter of the price: each
// ordinary bid is announced by one dot, or two for a bid above 40 % of that
// quarter, and the raised hand of a random bidder; the final bid, which sets
// the total to the price, takes three dots and no hand. Then the sold mark and
// the collect button show.
//   one dot 1.5 s (a hand rises on dot one), two dots 3 s (a hand rises on dot
//   two), three dots 4 s; the counter eases to each total in 0.25 s at the end
//   of each frame, truncating, and its runs overlap without being cancelled.
//
// Collecting pays the price into the coin container (with as much
// experience) and removes the pot from the library, both in one persist of
// the store: a kill at any moment leaves the pot listed and unpaid, or sold
// and paid. A sale pays once: a second collect before the screen changes, a
// collect with no auction opened, or one for a pot the library no longer
// lists pays nothing and warns. A stored price that is not a number, negative
// or beyond a 32-bit integer is clamped into 0 .. 2^31 - 1 with a warning.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/pottery_points.h"
#include "platform/runtime/component.h"
#include "platform/runtime/trackable.h"

namespace clay {

class CustomAnimation;
namespace ui {
class Text;
}

class UIAuctionPanel : public Component {
public:
    static constexpr float kCounterTime = 0.25f;

    // ---- scene-set ---------------------------------------------------------
    Handle<SceneObject> dotOne;
    Handle<SceneObject> dotTwo;
    Handle<SceneObject> dotThree;
    Handle<ui::Text> detText;             // the counter, through its LocalizedTextNumber
    Handle<SceneObject> buttonToCellect;  // its tap is bound to CollectCoins
    Handle<SceneObject> boughtIcon;
    std::vector<Handle<CustomAnimation>> hands;

    // ---- the sale ------------------------------------------------------------
    std::string id;
    std::string potteryName;
    std::int32_t price = 0;
    std::int32_t currentCost = 0;

    // Shows the screen and starts the bidding for `pp`.
    void OpenAuction(const PotteryPoints& pp);
    // Pays the sale out, once.
    void CollectCoins();
    bool paid() const { return paid_; }

    Sequence AuctionSteps();
    Sequence LerpNumber(int target);
    Sequence DotAnim(int count);

    // A stored price as a whole number of coins: rounded up, within 0 .. 2^31 - 1
    // (not a number reads as 0); a value outside warns.
    static std::int32_t SalePrice(float storedPrice, const std::string& id);

protected:
    void start() override;

private:
    void showCounter();
    void raiseRandomHand();
    void lowerHands();
    bool opened_ = false;
    bool paid_ = false;
};

}  // namespace clay
