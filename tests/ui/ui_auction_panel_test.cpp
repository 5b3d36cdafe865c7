// The auction: its bids, dots, hands and counter, and the payout.
#include "ui/ui_auction_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "economy/economy_scene.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/store/preference_store.h"
#include "platform/store/sqlite_reader.h"
#include "platform/ui/canvas.h"
#include "platform/ui/element.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_harness.h"
#include "support/temp_folder.h"
#include "ui/custom_animation.h"

namespace clay {
namespace {

using ui::createElement;

// What one frame of an auction showed.
struct Frame {
    int dots = 0;
    // Counts hands whose Opening flag is set, whatever the state of their objects.
    int raisedHands = 0;
    // Taken from currentCost as a number, not from the counter's text.
    std::int32_t counter = 0;
    bool sold = false;
};

// One DotAnim as seen on screen: how many dots it showed, and at how many
// dots a hand rose (0: none).
struct DotRun {
    int dots = 0;
    int handAt = 0;
};

// The auction screen on the shared manager object (catalogue and economy), with
// three hands, and pot "Vase" id 1 in the library's store.
class AuctionTest : public ::testing::Test {
protected:
    // A fixed seed makes the random bids repeat from run to run.
    explicit AuctionTest(std::uint32_t seed = 1) : h(1080, 1920, seed) {}

    void SetUp() override {
        scene = testing::buildEconomyScene(h, [&](testing::EconomyScene& s) {
            Runtime& rt = s.managers->runtime();
            SceneObject& canvas = ui::createCanvas(rt, "Canvas").object();
            SceneObject& screen = createElement(rt, "Auction", &canvas, {0, 0}, {1080, 1920});
            auction = &screen.addComponent<UIAuctionPanel>();
            for (auto* dot : {&auction->dotOne, &auction->dotTwo, &auction->dotThree}) {
                *dot = Handle<SceneObject>(&createElement(rt, "Dot", &screen));
                (*dot)->setActive(false);
            }
            SceneObject& counter = createElement(rt, "Counter", &screen);
            auction->detText = Handle<ui::Text>(&counter.addComponent<ui::Text>());
            auction->buttonToCellect = Handle<SceneObject>(&createElement(rt, "Collect", &screen));
            auction->boughtIcon = Handle<SceneObject>(&createElement(rt, "Sold", &screen));
            for (int k = 0; k < 3; ++k) {
                SceneObject& hand = createElement(rt, "Hand", &screen, {0, -700}, {200, 300});
                auto& slide = hand.addComponent<CustomAnimation>();
                slide.setEnabled(false);  // the screen switches them on
                hand.setActive(false);
                auction->hands.emplace_back(&slide);
            }
            // The screen stays hidden until OpenAuction is called on it.
            screen.setActive(false);
        });
        pot.name = "Vase";
        pot.id = "1";
        PreferenceStore& store = PreferenceStore::shared();
        store.setInt("ID", 1);
        // The pot is stored in two steps: the record under its id names it, and a second record
        // holds its data. Selling has to deal with both, as the collecting test checks.
        store.setString("1", "Vase-1");
        store.setString("Vase-Points1", "{\"name\":\"Vase\",\"id\":\"1\"}");
        // Writes the records to the file now, so that a later look at the file shows what the sale
        // changed.
        store.persist();
        // The scene was built before these records were written, so the pot is put on the
        // library's list by hand. CollectCoins pays for a pot only if it is listed there.
        scene.catalogue->potteries.push_back(pot);
    }

    Frame sample() const {
        Frame f;
        for (const auto& dot : {auction->dotOne, auction->dotTwo, auction->dotThree})
            f.dots += dot->activeSelf() ? 1 : 0;
        for (const auto& hand : auction->hands) f.raisedHands += hand->Opening ? 1 : 0;
        f.counter = auction->currentCost;
        // The sale counts as finished when the collect button and the sold picture are both
        // showing.
        f.sold = auction->buttonToCellect->activeSelf() && auction->boughtIcon->activeSelf();
        return f;
    }
    // Opens the auction of `pot` at `price` and records every frame until it is sold.
    std::vector<Frame> runAuction(float price) {
        pot.price = price;
        auction->OpenAuction(pot);
        // The first entry is the state right after opening, before any frame has run, so size() -
        // 1 is the number of frames stepped. A price of 0 is sold at once and gives a single
        // entry.
        std::vector<Frame> frames{sample()};
        // The cap of 20000 frames, 400 s at 0.02 s each, ends the loop if an auction is never
        // sold, so the test cannot hang.
        while (!frames.back().sold && frames.size() < 20000) {
            h.frame();
            frames.push_back(sample());
        }
        return frames;
    }
    // Each DotAnim in order: a run starts where the dots are hidden again.
    static std::vector<DotRun> dotRuns(const std::vector<Frame>& frames) {
        std::vector<DotRun> runs;
        int before = 0, handsBefore = 0;
        for (const Frame& f : frames) {
            // A run begins when the count leaves zero. Counts of 0, 1, 1, 2, 0, 1 therefore give
            // two runs, the first with two dots and the second with one.
            if (f.dots > before && before == 0) runs.emplace_back();
            if (!runs.empty()) {
                // The dots appear one after another, so the largest count seen is the size of the
                // run.
                runs.back().dots = std::max(runs.back().dots, f.dots);
                if (f.raisedHands > handsBefore) {
                    EXPECT_EQ(runs.back().handAt, 0) << "one hand per bid";
                    // Keeps the number of dots showing in the very frame in which the hand went
                    // up, to be compared later with the full size of the run.
                    runs.back().handAt = f.dots;
                }
            }
            before = f.dots;
            handsBefore = f.raisedHands;
        }
        return runs;
    }
    // The totals the counter rested on, in order (it rests between bids).
    static std::vector<std::int32_t> totals(const std::vector<Frame>& frames) {
        std::vector<std::int32_t> rests;
        int still = 0;
        for (size_t i = 1; i < frames.size(); ++i) {
            // Counts how many frames in a row the counter has kept its value; a change sets it
            // back to zero.
            still = frames[i].counter == frames[i - 1].counter ? still + 1 : 0;
            // Twenty unchanged frames, 0.4 s, make a rest. Testing for exactly 20 records a long
            // rest once. A counter that stays at 0 for 30 frames, climbs to 12 and stays there for
            // 50 gives 0 and 12.
            if (still == 20 && (rests.empty() || rests.back() != frames[i].counter))
                rests.push_back(frames[i].counter);
        }
        // The auction may end before the last total has stood still for long enough, so it is
        // added here unless it is already the last entry.
        if (rests.empty() || rests.back() != frames.back().counter)
            rests.push_back(frames.back().counter);
        return rests;
    }

    testing::ScopedDataFolder data;
    ui::UiHarness h;
    testing::EconomyScene scene;
    UIAuctionPanel* auction = nullptr;
    PotteryPoints pot;
};

TEST_F(AuctionTest, AFractionalPriceIsRoundedUpAndBidInSteps) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        // Reseeding gives each round its own repeatable series of bids, so several ways of
        // splitting the same price are covered.
        Random::seed(seed);
        const std::vector<Frame> frames = runAuction(100.2f);
        EXPECT_EQ(auction->price, 101);
        ASSERT_TRUE(frames.back().sold);
        EXPECT_EQ(frames.back().counter, 101);
        for (const Frame& f : frames) ASSERT_LE(f.counter, 101) << "never above the price";

        const std::vector<DotRun> runs = dotRuns(frames);
        ASSERT_GE(runs.size(), 2u) << "at least one ordinary bid";
        EXPECT_EQ(runs.back().dots, 3) << "the final bid";
        EXPECT_EQ(runs.back().handAt, 0) << "no hand for the final bid";
        // The last run is the final bid, which follows other rules and was checked above, so the
        // loop stops before it.
        for (size_t k = 0; k + 1 < runs.size(); ++k) {
            EXPECT_TRUE(runs[k].dots == 1 || runs[k].dots == 2) << k;
            EXPECT_EQ(runs[k].handAt, runs[k].dots) << "the hand rises on the last dot";
        }
        // The counter rests on every total but the last ordinary one, which the final
        // bid's counter, started in the same frame, overtakes.
        const std::vector<std::int32_t> rests = totals(frames);
        // With five runs there are four ordinary bids and the final one. The rests are then the
        // starting 0, the first three totals and the full price, which is five again, because the
        // fourth total is overtaken.
        ASSERT_EQ(rests.size(), runs.size());
        EXPECT_EQ(rests.front(), 0);
        // The last difference is skipped: it holds the last ordinary bid and the final bid
        // together, so the limits for a single bid do not apply to it.
        for (size_t k = 1; k + 1 < rests.size(); ++k) {
            const std::int32_t bid = rests[k] - rests[k - 1];
            EXPECT_GE(bid, 2) << k;
            EXPECT_LE(bid, 24) << k;
            // The bid that leads to rests[k] belongs to runs[k - 1], since rests begins with the 0
            // from before any bid. A bid of 10 shows one dot and a bid of 11 shows two.
            EXPECT_EQ(runs[k - 1].dots, bid > 10 ? 2 : 1) << "bid " << bid;
        }
        for (const auto& hand : auction->hands) EXPECT_FALSE(hand->Opening) << "all lowered";
    }
}

TEST_F(AuctionTest, SmallPricesBidOneCoinAtATime) {
    struct Case {
        float price;
        std::vector<int> dots;
        float seconds;  // dot time: 1.5 s, 3 s, 4 s for one, two, three dots
    };
    // For a price of 3, two ordinary bids with two dots and the final bid with three take 3 + 3 +
    // 4 = 10 s. A price of 1 goes straight to the final bid, and a price of 0 is sold without any.
    const Case cases[] = {{0.0f, {}, 0.0f}, {3.0f, {2, 2, 3}, 10.0f}, {1.0f, {3}, 4.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        const std::vector<Frame> frames = runAuction(c.price);
        std::vector<int> dots;
        for (const DotRun& run : dotRuns(frames)) dots.push_back(run.dots);
        EXPECT_EQ(dots, c.dots);
        EXPECT_EQ(frames.back().counter, static_cast<std::int32_t>(c.price));
        // The tolerance is just over one frame of 0.02 s, so the sale may come one frame early or
        // late.
        EXPECT_NEAR(static_cast<float>(frames.size() - 1) * 0.02f, c.seconds, 0.021f);
    }
}

TEST(AuctionPrice, StoredPricesAreClampedBeforeTheRoundUp) {
    // SalePrice is static and needs no scene, so the log is captured directly here and not read
    // through the harness.
    log::LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Converting a float outside the int32 range is undefined in C++, so values have to be clamped
    // before they are rounded up. NaN and negative numbers become 0, infinity and 3e9 become
    // INT32_MAX, and these cases log a warning. 2147483520 is the largest float below 2^31, so it
    // still fits and passes without one.
    const struct {
        float stored;
        std::int32_t price;
        bool warned;
    } cases[] = {
        {100.2f, 101, false},   {3.0f, 3, false},        {0.0f, 0, false},
        {nan, 0, true},         {-inf, 0, true},         {-5.5f, 0, true},
        {inf, INT32_MAX, true}, {3e9f, INT32_MAX, true}, {2147483520.0f, 2147483520, false}};
    for (const auto& c : cases) {
        // Clearing the log keeps a warning from one case from being counted in the next.
        log.clear();
        EXPECT_EQ(UIAuctionPanel::SalePrice(c.stored, "7"), c.price) << c.stored;
        EXPECT_EQ(log.contains("The pot 7"), c.warned) << c.stored;
    }
}

TEST_F(AuctionTest, CollectingPaysOnceAndSellsThePotInOnePersist) {
    runAuction(100.2f);
    const std::int64_t containerBefore = scene.price->coinsContainer();
    bool paidInsideABatch = false;
    // The listener runs while the coins are being added, which is the one moment when the test can
    // see whether a batch is open; after CollectCoins returns it would be too late.
    scene.price->OnContainerCoinsChanged.add(
        [&](std::int64_t) { paidInsideABatch = PreferenceStore::shared().inBatch(); });
    auction->CollectCoins();
    EXPECT_TRUE(paidInsideABatch) << "the payout's save waits for the sale's";
    EXPECT_EQ(scene.price->coinsContainer(), containerBefore + 101);
    EXPECT_TRUE(scene.catalogue->potteries.empty());
    // Nothing may be left waiting in memory, so the sale and the payout have both reached the file
    // by the time CollectCoins returns.
    EXPECT_EQ(PreferenceStore::shared().pendingChanges(), 0u);
    // The file is read by a separate reader, so the checks below see what was saved and not the
    // shared store's own copy.
    const auto rows = testing::SqliteFile((data / PreferenceStore::kFileName).string()).rows();
    // The rows must still be present after the sale, since at() throws for a missing key.
    EXPECT_EQ(rows.at("1").value, "");
    EXPECT_EQ(rows.at("Vase-Points1").value, "");
    EXPECT_TRUE(rows.count("Profile"));

    // A second tap before the screen changes pays nothing.
    h.log().clear();
    // The pot has already left the list, but the call has to be stopped earlier, by the auction's
    // own memory of having paid, as the message checked below shows.
    auction->CollectCoins();
    EXPECT_EQ(scene.price->coinsContainer(), containerBefore + 101);
    EXPECT_TRUE(h.log().contains("sold and paid already"));

    // A pot the library no longer lists is not paid for, even in a new auction.
    runAuction(50.0f);
    auction->CollectCoins();
    EXPECT_EQ(scene.price->coinsContainer(), containerBefore + 101);
    EXPECT_TRUE(h.log().contains("not in the library"));
}

}  // namespace
}  // namespace clay
