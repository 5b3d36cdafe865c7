// The auction sandbox's stage hand: it throws a pot on the wheel (a preset
// shape, fired, its lower half glazed), saves it to the library as the game
// does, and opens the auction of that record. It shows the coin container,
// which the auction's payout fills.
#pragma once

#include <cstdint>

#include "platform/runtime/component.h"
#include "scenes/wheel/wheel_rig.h"

namespace clay {
class LocalizedTextNumber;
class UIAuctionPanel;

namespace scenes {

class AuctionSandbox : public Component {
public:
    static constexpr const char* kPotName = "Amphora";

    WheelRig rig;
    UIAuctionPanel* auction = nullptr;
    LocalizedTextNumber* container = nullptr;

protected:
    void start() override;

private:
    Sequence OpenTheSale(SequenceHandle shaping);
    SequenceHandle throwThePot();
};

}  // namespace scenes
}  // namespace clay
