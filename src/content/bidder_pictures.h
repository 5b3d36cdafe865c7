// The auction's bidders: an arm raised in from the screen's edge with a bid paddle
// in its hand (a sleeve with its cuff, the hand round the paddle's handle, the
// cream paddle with its number), one picture per bidder, each with its own
// sleeve, skin and number. Drawn with Cairo, soft shaded and lit from the
// upper left like the studio's pictures; a bidder from the right is the arm
// mirrored (its number still reads the right way). Transparent round the arm.
#pragma once

#include <array>
#include <vector>

#include "platform/core/image.h"

namespace clay::content {

inline constexpr int kBidderCount = 3;
inline constexpr int kBidderPixelsWide = 400, kBidderPixelsHigh = 560;
// The paddle's middle in the picture of an arm from the left (pixels from the top left).
inline constexpr int kBidderPaddleX = 262, kBidderPaddleY = 128;

// Bidder `k` (taken modulo kBidderCount), kBidderPixelsWide x kBidderPixelsHigh,
// its arm in through the left edge, or the right edge when `fromRight`.
Image drawBidder(int k, bool fromRight = false);

// The auction shows bidder k from the right when this says so (its second one).
inline constexpr std::array<bool, kBidderCount> kAuctionBidderFromRight = {false, true, false};
// The auction's three bidders as it shows them, drawn at start-up with the
// studio's pictures (drawn_ahead.h); any thread.
std::vector<Image> drawAuctionBidders();

}  // namespace clay::content
