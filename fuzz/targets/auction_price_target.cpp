// A saved pot's price on into the auction: the input is pot 1's stored record
// (see pot_scene.h). The library lists it, the auction screen sells it at a
// fixed frame time, and the player collects: the sale price is the stored
// price rounded up within the 32-bit range, the counter climbs to it without
// passing it, and collecting pays it into the coin container once and takes
// the pot out of the library. The sale is kept only once it is on the disk,
// so this target's store is a file (the other targets' live in memory).
#include <climits>
#include <cmath>

#include "economy/price_manager.h"
#include "fuzz_targets.h"
#include "library/data_pottery_manager.h"
#include "platform/core/log.h"
#include "platform/store/preference_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_harness.h"
#include "pot_scene.h"
#include "ui/custom_animation.h"
#include "ui/ui_auction_panel.h"

namespace clay::fuzz {
namespace {

constexpr float kFrameTime = 0.1f;
// The longest auction: about 30 ordinary bids of at most 3 s each and the final one.
constexpr int kMaxFrames = 2000;

UIAuctionPanel& buildAuctionScreen(Runtime& rt) {
    SceneObject& canvas = ui::createCanvas(rt, "Canvas").object();
    SceneObject& screen = ui::createElement(rt, "Auction", &canvas, {0, 0}, {1080, 1920});
    auto& auction = screen.addComponent<UIAuctionPanel>();
    for (auto* dot : {&auction.dotOne, &auction.dotTwo, &auction.dotThree}) {
        *dot = Handle<SceneObject>(&ui::createElement(rt, "Dot", &screen));
        (*dot)->setActive(false);
    }
    auction.detText =
        Handle<ui::Text>(&ui::createElement(rt, "Counter", &screen).addComponent<ui::Text>());
    auction.buttonToCellect = Handle<SceneObject>(&ui::createElement(rt, "Collect", &screen));
    auction.boughtIcon = Handle<SceneObject>(&ui::createElement(rt, "Sold", &screen));
    for (int k = 0; k < 3; ++k) {
        SceneObject& hand = ui::createElement(rt, "Hand", &screen, {0, -700}, {200, 300});
        auto& slide = hand.addComponent<CustomAnimation>();
        slide.setEnabled(false);
        hand.setActive(false);
        auction.hands.emplace_back(&slide);
    }
    screen.setActive(false);
    return auction;
}

bool sold(const UIAuctionPanel& auction) {
    return auction.buttonToCellect->activeSelf() && auction.boughtIcon->activeSelf();
}

}  // namespace

void auctionPrice(std::span<const std::uint8_t> input) {
    log::LogCapture quiet;
    FuzzDataFolder data;
    FuzzFileStore file;
    storePot(std::string(textOf(input)));

    ui::UiHarness harness(540, 960);
    PotScene scene;
    UIAuctionPanel* auction = nullptr;
    harness.build([&](Runtime& rt) {
        scene = buildPotScene(rt);
        auction = &buildAuctionScreen(rt);
    });
    if (!finishLoading(harness, *scene.library) || scene.library->potteries.empty()) return;

    const PotteryPoints pot = scene.library->potteries.front();
    auction->OpenAuction(pot);
    const std::int32_t price = auction->price;
    const double stored = pot.price;
    check(price >= 0, "a negative sale price");
    if (std::isfinite(stored) && stored >= 0.0) {
        check(price == INT_MAX || (price >= stored && price < stored + 1.0),
              "the stored price " + std::to_string(stored) + " sells for " + std::to_string(price));
    }
    int frames = 0;
    while (!sold(*auction) && frames < kMaxFrames) {
        harness.frame(kFrameTime);
        ++frames;
        check(auction->currentCost >= 0 && auction->currentCost <= price,
              "the counter shows " + std::to_string(auction->currentCost) + " of a price of " +
                  std::to_string(price));
    }
    check(sold(*auction), "an auction at " + std::to_string(price) + " did not end");
    check(auction->currentCost == price, "the sold counter shows " +
                                             std::to_string(auction->currentCost) + ", not " +
                                             std::to_string(price));

    PriceManager& prices = *scene.prices;
    const std::int64_t before = prices.coinsContainer();
    auction->CollectCoins();
    const std::int64_t paid = prices.coinsContainer() - before;
    check(paid == price || prices.coinsContainer() == INT64_MAX,
          "collecting a sale of " + std::to_string(price) + " paid " + std::to_string(paid));
    check(scene.library->potteries.empty(), "a sold pot is still listed");
    check(PreferenceStore::shared().getString(DataPotteryManager::IndexKey(1)).empty(),
          "a sold pot is still in the library's index");
    const std::int64_t after = prices.coinsContainer();
    auction->CollectCoins();
    check(prices.coinsContainer() == after, "a sale paid twice");
}

}  // namespace clay::fuzz
