// The auction screen at the 1080 x 1920 reference, "Auction" (a UIAuctionPanel,
// hidden until an auction opens it): the header card with the pot's name
// ("PotName", shown from the sale's record whenever the screen shows), the
// rising bid ("Counter") and its three dots; three bidders' hands that slide
// in from the sides; the sold mark; the coin container card ("ContainerCard",
// its number "Amount") and "CollectButton", which shows at the end and
// collects the sale (UIAuctionPanel::CollectCoins; whatever else a collect
// does is the caller's to add).
#pragma once

namespace clay {
class LocalizedTextNumber;
class Runtime;
class SceneObject;
class UIAuctionPanel;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace clay

namespace clay::scenes {

namespace kit {
class Pictures;
}

struct AuctionScreen {
    SceneObject* screen = nullptr;  // "Auction", stretched over its parent
    UIAuctionPanel* auction = nullptr;
    ui::Text* potName = nullptr;
    ui::Text* container = nullptr;  // the container card's number, with a LocalizedTextNumber
    ui::Button* collect = nullptr;  // "CollectButton"
};

// Builds the screen under `parent` (a canvas or an object stretched over one).
AuctionScreen buildAuctionScreen(Runtime& rt, SceneObject& parent, kit::Pictures& pictures);

}  // namespace clay::scenes
