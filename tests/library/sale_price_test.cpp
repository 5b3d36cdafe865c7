// What a pot can fetch: the range the price card shows holds every price a
// save draws, as the auction pays it, and both of its ends are reached.
#include "library/sale_price.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "platform/core/random.h"
#include "ui/ui_auction_panel.h"

namespace clay {
namespace {

TEST(SalePrice, TheRangeShownIsExactlyWhatTheAuctionPaysForTheDraws) {
    Random::seed(11);
    for (float worth : {0.0f, 0.04f, 1.0f, 50.0f, 50.2f, 137.5f, 250.0f}) {
        const sale_price::Range range = sale_price::Reach(worth);
        std::set<std::int32_t> paid;
        for (int i = 0; i < 4000; ++i)
            paid.insert(UIAuctionPanel::SalePrice(sale_price::Draw(worth), "1"));
        EXPECT_EQ(*paid.begin(), range.lowest) << worth;
        EXPECT_EQ(*paid.rbegin(), range.highest) << worth;
        EXPECT_EQ(paid.size(), static_cast<size_t>(range.highest - range.lowest + 1)) << worth;
    }
    // A fired lump is worth nothing yet, and sells for 4 to 7.
    EXPECT_EQ(sale_price::Reach(0.0f).lowest, 4);
    EXPECT_EQ(sale_price::Reach(0.0f).highest, 7);
    // The ends are the extreme draws themselves.
    EXPECT_EQ(sale_price::Reach(50.0f).lowest, 42);   // 0.75 x 55 = 41.25
    EXPECT_EQ(sale_price::Reach(50.0f).highest, 69);  // 1.25 x 55 = 68.75
}

TEST(SalePrice, WorthsThatCannotBePaidGiveASoundRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float worth : {nan, -100.0f, 1.0e12f}) {
        const sale_price::Range range = sale_price::Reach(worth);
        EXPECT_LE(range.lowest, range.highest) << worth;
        EXPECT_GE(range.lowest, 0) << worth;
    }
    EXPECT_EQ(sale_price::Reach(-100.0f).highest, 0);
    EXPECT_EQ(sale_price::Reach(1.0e12f).highest, std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace clay
