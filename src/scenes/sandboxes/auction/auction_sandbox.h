// The auction sandbox's stage hand: it puts the library's newest pot on the
// wheel and opens its auction. With an empty library it throws a pot first (a
// preset shape, fired, its lower half glazed) and saves it as the game does.
// It shows the coin container, which the auction's payout fills.
#pragma once

#include <cstdint>

#include "platform/runtime/component.h"
#include "scenes/game/wheel_rig/wheel_rig.h"

namespace clay {
class LocalizedTextNumber;
class UIAuctionPanel;
struct PotteryPoints;
namespace ui {
class Text;
}

namespace scenes {

class AuctionSandbox : public Component {
public:
    static constexpr const char* kPotName = "Amphora";

    WheelRig rig;
    UIAuctionPanel* auction = nullptr;
    LocalizedTextNumber* container = nullptr;
    ui::Text* potName = nullptr;  // the header's line under the title

protected:
    void start() override;

private:
    Sequence OpenTheSale();
    SequenceHandle throwThePot();
    void sell(const PotteryPoints& pot);
};

}  // namespace scenes
}  // namespace clay
