// The auction sandbox (`--scene auction`): a pot thrown, fired and glazed on
// the wheel is saved to the library and sold at the animated auction. The
// header shows the pot's name, the rising bid and its dots; three bidders'
// hands slide in from the sides; the sold mark and the collect button
// ("CollectButton") come last, and collecting fills the coin container shown
// below. Laid out for the 1080 x 1920 reference.
#include <string>

#include "content/palette.h"
#include "library/data_pottery_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/auction/auction_sandbox.h"
#include "scenes/studio/studio_pictures.h"
#include "scenes/studio/studio_stage.h"
#include "scenes/studio/studio_widgets.h"
#include "ui/custom_animation.h"
#include "ui/localization_manager.h"
#include "ui/localized_text.h"
#include "ui/ui_auction_hands.h"
#include "ui/ui_auction_panel.h"

namespace clay::scenes {
namespace {

using namespace clay::ui;
using namespace studio;
using content::IconKind;
using ui::Image;  // not the pixel buffer
namespace palette = content::palette;

constexpr Vec2 kTop{0.5f, 1.0f};
constexpr Vec2 kBottom{0.5f, 0.0f};

// The header card: the pot's name, the bid counter and the three dots.
Text& header(Runtime& rt, SceneObject& screen, StudioPictures& pictures, UIAuctionPanel& auction) {
    SceneObject& card =
        studio::card(rt, screen, "Header", {0, -48}, {984, 440}, pictures.panel, kTop);
    label(rt, card, "Title", "Auction", {0, -36}, {900, 90}, type::title, true, palette::charcoal,
          TextAnchor::MiddleCenter, kTop);
    Text& potName = label(rt, card, "PotName", "", {0, -126}, {900, 52}, type::body, false,
                          palette::mutedText, TextAnchor::MiddleCenter, kTop);
    label(rt, card, "BidLabel", "Current Bid", {0, -196}, {900, 44}, type::small, true,
          palette::mutedText, TextAnchor::MiddleCenter, kTop);
    auto& coin =
        createElement(rt, "Coin", &card, {-110, -250}, {88, 88}, kTop).addComponent<Image>();
    coin.sprite = pictures.icon(IconKind::Coin);
    coin.raycastTarget = false;
    Text& counter = label(rt, card, "Counter", "", {60, -240}, {260, 108}, 88, true,
                          palette::charcoal, TextAnchor::MiddleLeft, kTop);
    counter.object().addComponent<LocalizedTextNumber>();
    auction.detText = Handle<Text>(&counter);
    Handle<SceneObject>* dots[] = {&auction.dotOne, &auction.dotTwo, &auction.dotThree};
    for (int i = 0; i < 3; ++i) {
        SceneObject& dot = createElement(rt, "Dot" + std::to_string(i + 1), &card,
                                         {(i - 1) * 72.0f, -372}, {44, 44}, kTop);
        auto& image = dot.addComponent<Image>();
        image.sprite = pictures.dot;
        image.raycastTarget = false;
        dot.setActive(false);
        *dots[i] = Handle<SceneObject>(&dot);
    }
    return potName;
}

// A stamp across the header's corner once the pot is sold.
void soldMark(Runtime& rt, SceneObject& screen, StudioPictures& pictures, UIAuctionPanel& auction) {
    SceneObject& mark =
        studio::card(rt, screen, "SoldMark", {320, -300}, {300, 120}, pictures.sage, kTop);
    mark.transform().setLocalRotation(glm::angleAxis(glm::radians(-12.0f), Vec3(0, 0, 1)));
    label(rt, mark, "Text", "Sold!", {0, 0}, {270, 100}, 56, true, palette::cream);
    mark.setActive(false);
    auction.boughtIcon = Handle<SceneObject>(&mark);
}

// A bidder's raised hand: it slides in from its side of the screen (the panel
// animation the auction drives) and takes a random height each time (the hand).
void bidder(Runtime& rt, SceneObject& screen, StudioPictures& pictures, UIAuctionPanel& auction,
            int number, float y, bool left) {
    const float x = left ? -390.0f : 390.0f;
    SceneObject& slot =
        createElement(rt, "Bidder" + std::to_string(number), &screen, {x, y}, {240, 240});
    auto& slide = slot.addComponent<CustomAnimation>();
    slide.direction = left ? UIAnimationDirection::Left : UIAnimationDirection::Right;
    slide.percatage = 40;     // 432 of 1080: the whole hand leaves the screen
    slide.setEnabled(false);  // the auction screen switches the hands on
    SceneObject& hand = studio::card(rt, slot, "Hand", {0, 0}, {220, 220}, pictures.raised);
    hand.transform().setLocalRotation(
        glm::angleAxis(glm::radians(left ? -24.0f : 24.0f), Vec3(0, 0, 1)));
    auto& picture = createElement(rt, "Icon", &hand, {0, 0}, {176, 176}).addComponent<Image>();
    picture.sprite = pictures.icon(IconKind::Hand);
    picture.raycastTarget = false;
    auto& spread = hand.addComponent<UIAuctionHands>();
    spread.range = {-60, 60};
    slot.setActive(false);
    auction.hands.emplace_back(&slide);
}

void buildAuctionScene(Runtime& rt) {
    rt.createObject("Localization").addComponent<LocalizationManager>();
    WheelRig rig = buildWheelRig(rt);
    StudioStage stage = stageTheWheel(rt, rig, Framing::Auction);
    if (rig.catalogue && rig.catalogue->textureBackgroundHolder.size() > 1 &&
        !rig.catalogue->textureBackgroundHolder[1].textures.empty()) {
        showBackdrop(*stage.backdrop, *rig.catalogue->textureBackgroundHolder[1].textures[0].get());
    }
    auto& pictures = rt.createObject("StudioPictures").addComponent<StudioPictures>();
    auto& sandbox = rt.createObject("Auction sandbox").addComponent<AuctionSandbox>();
    sandbox.rig = rig;

    Canvas& canvas = createCanvas(rt, "AuctionCanvas");
    SceneObject& screen = createStretched(rt, "Auction", &canvas.object());
    auto& auction = screen.addComponent<UIAuctionPanel>();
    sandbox.auction = &auction;
    sandbox.potName = &header(rt, screen, pictures, auction);
    bidder(rt, screen, pictures, auction, 1, 60, true);
    bidder(rt, screen, pictures, auction, 2, -120, false);
    bidder(rt, screen, pictures, auction, 3, -330, true);
    soldMark(rt, screen, pictures, auction);

    SceneObject& jar =
        studio::card(rt, screen, "ContainerCard", {0, 252}, {984, 132}, pictures.raised, kBottom);
    auto& jarIcon = createElement(rt, "Jar", &jar, {-420, 0}, {88, 88}).addComponent<Image>();
    jarIcon.sprite = pictures.icon(IconKind::Container);
    jarIcon.raycastTarget = false;
    label(rt, jar, "Title", "Coin Container", {-90, 0}, {520, 100}, type::body, false,
          palette::mutedText, TextAnchor::MiddleLeft);
    Text& held = label(rt, jar, "Amount", "", {360, 0}, {200, 100}, type::button, true,
                       palette::charcoal, TextAnchor::MiddleRight);
    sandbox.container = &held.object().addComponent<LocalizedTextNumber>();

    Button& collect = iconTextButton(rt, screen, "CollectButton", "Collect", IconKind::Coins,
                                     {0, 96}, {600, 132}, pictures, true, kBottom);
    Handle<UIAuctionPanel> sale(&auction);
    collect.onClick.add([sale] {
        if (UIAuctionPanel* panel = sale.get()) panel->CollectCoins();
    });
    collect.object().setActive(false);
    auction.buttonToCellect = Handle<SceneObject>(&collect.object());
    screen.setActive(false);
}

}  // namespace

CLAY_SCENE("auction", buildAuctionScene);

}  // namespace clay::scenes
