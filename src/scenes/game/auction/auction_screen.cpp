// The auction screen (see auction_screen.h).
#include "scenes/game/auction/auction_screen.h"

#include <string>

#include "content/palette.h"
#include "platform/runtime/runtime.h"
#include "platform/text/arabic_shaper.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/kit/buttons.h"
#include "ui/custom_animation.h"
#include "ui/localized_text.h"
#include "ui/right_to_left_mirror.h"
#include "ui/ui_auction_hands.h"
#include "ui/ui_auction_panel.h"

namespace clay::scenes {
namespace {

using namespace clay::ui;
using namespace kit;
using content::IconKind;
using ui::Image;  // not the pixel buffer
namespace palette = content::palette;

// The header card: the pot's name, the bid counter and the three dots.
Text& header(Runtime& rt, SceneObject& screen, kit::Pictures& pictures, UIAuctionPanel& auction) {
    SceneObject& card =
        kit::card(rt, screen, "Header", {0, -48}, {984, 440}, pictures.panel(), kTop);
    label(rt, card, "Title", "Auction", {0, -36}, {900, 90}, type::title, true, palette::charcoal,
          kTop);
    Text& potName = label(rt, card, "PotName", "", {0, -126}, {900, 52}, type::body, false,
                          palette::mutedText, kTop);
    label(rt, card, "BidLabel", "Current Bid", {0, -196}, {900, 44}, type::small, true,
          palette::mutedText, kTop);
    picture(rt, card, "Coin", pictures.icon(IconKind::Coin), {-110, -250}, {88, 88}, kTop);
    Text& counter =
        label(rt, card, "Counter", "", {60, -240}, {260, 108}, 88, true, palette::charcoal, kTop);
    counter.alignment = TextAnchor::MiddleLeft;
    counter.object().addComponent<LocalizedTextNumber>();
    auction.detText = Handle<Text>(&counter);
    // Right to left the coin follows the bid, as on every coin counter, and the dots light
    // from the right.
    card.addComponent<RightToLeftMirror>();
    Handle<SceneObject>* dots[] = {&auction.dotOne, &auction.dotTwo, &auction.dotThree};
    for (int i = 0; i < 3; ++i) {
        SceneObject& dot = createElement(rt, "Dot" + std::to_string(i + 1), &card,
                                         {(i - 1) * 72.0f, -372}, {44, 44}, kTop);
        auto& image = dot.addComponent<Image>();
        image.sprite = pictures.bidDot();
        image.raycastTarget = false;
        dot.setActive(false);
        *dots[i] = Handle<SceneObject>(&dot);
    }
    return potName;
}

// A stamp across the header's corner once the pot is sold.
void soldMark(Runtime& rt, SceneObject& screen, kit::Pictures& pictures, UIAuctionPanel& auction) {
    // Right to left the stamp takes the header's other corner, clear of the coin that
    // follows the bid there.
    SceneObject& corner = createStretched(rt, "SoldCorner", &screen);
    corner.addComponent<RightToLeftMirror>();
    SceneObject& mark = kit::card(rt, corner, "SoldMark", {320, -300}, {300, 120},
                                  pictures.button(Face::Success), kTop);
    mark.transform().setLocalRotation(glm::angleAxis(glm::radians(-12.0f), Vec3(0, 0, 1)));
    label(rt, mark, "Text", "Sold!", {0, 0}, {270, 100}, 56, true, palette::cream);
    mark.setActive(false);
    auction.boughtIcon = Handle<SceneObject>(&mark);
}

// A bidder's raised arm with its paddle: it slides in from its side of the
// screen (the panel animation the auction drives) and takes a random height
// each time (the hand).
void bidder(Runtime& rt, SceneObject& screen, kit::Pictures& pictures, UIAuctionPanel& auction,
            int number, float y, bool left) {
    const float x = left ? -390.0f : 390.0f;
    SceneObject& slot =
        createElement(rt, "Bidder" + std::to_string(number), &screen, {x, y}, {240, 240});
    auto& slide = slot.addComponent<CustomAnimation>();
    slide.direction = left ? UIAnimationDirection::Left : UIAnimationDirection::Right;
    slide.percatage = 40;     // 432 of 1080: the whole arm leaves the screen
    slide.setEnabled(false);  // the auction screen switches the hands on
    // The arm comes in through the picture's outer edge, which lies past the screen's.
    Image& arm = picture(rt, slot, "Hand", pictures.bidder(number - 1, !left),
                         {left ? 20.0f : -20.0f, 10.0f}, {340, 476});
    auto& spread = arm.object().addComponent<UIAuctionHands>();
    spread.range = {-60, 60};
    slot.setActive(false);
    auction.hands.emplace_back(&slide);
}

// The header's second line names the pot on sale.
class AuctionPotName : public Component {
public:
    Handle<UIAuctionPanel> auction;
    Handle<Text> text;

protected:
    // The name as typed, shaped by its own letters (an Arabic name reads right to left in
    // either language).
    void lateUpdate() override {
        UIAuctionPanel* a = auction.get();
        Text* t = text.get();
        if (!a || !t || a->potteryName == shownName_) return;
        shownName_ = a->potteryName;
        t->text = clay::text::shapeTypedText(shownName_);
    }

private:
    std::string shownName_;
};

}  // namespace

AuctionScreen buildAuctionScreen(Runtime& rt, SceneObject& parent, kit::Pictures& pictures) {
    AuctionScreen out;
    SceneObject& screen = createStretched(rt, "Auction", &parent);
    out.screen = &screen;
    auto& auction = screen.addComponent<UIAuctionPanel>();
    out.auction = &auction;
    out.potName = &header(rt, screen, pictures, auction);
    auto& name = screen.addComponent<AuctionPotName>();
    name.auction = Handle<UIAuctionPanel>(&auction);
    name.text = Handle<Text>(out.potName);
    bidder(rt, screen, pictures, auction, 1, 60, true);
    bidder(rt, screen, pictures, auction, 2, -120, false);
    bidder(rt, screen, pictures, auction, 3, -330, true);
    soldMark(rt, screen, pictures, auction);

    SceneObject& jar = kit::card(rt, screen, "ContainerCard", {0, 252}, {984, 132},
                                 pictures.button(Face::Plain), kBottom);
    picture(rt, jar, "Jar", pictures.icon(IconKind::Container), {-420, 0}, {88, 88});
    label(rt, jar, "Title", "Coin Container", {-90, 0}, {520, 100}, type::body, false,
          palette::mutedText)
        .alignment = TextAnchor::MiddleLeft;
    Text& held =
        label(rt, jar, "Amount", "", {360, 0}, {200, 100}, type::button, true, palette::charcoal);
    held.alignment = TextAnchor::MiddleRight;
    held.object().addComponent<LocalizedTextNumber>();
    out.container = &held;
    jar.addComponent<RightToLeftMirror>();  // right to left: the jar and its name at the right

    Button& collect = textButton(rt, screen, "CollectButton", "Collect", {0, 96}, {600, 132},
                                 pictures, Face::Primary, IconKind::Coins, kBottom, style::studio);
    Handle<UIAuctionPanel> sale(&auction);
    collect.onClick.add([sale] {
        if (UIAuctionPanel* panel = sale.get()) panel->CollectCoins();
    });
    collect.object().setActive(false);
    auction.buttonToCellect = Handle<SceneObject>(&collect.object());
    out.collect = &collect;
    screen.setActive(false);
    return out;
}

}  // namespace clay::scenes
