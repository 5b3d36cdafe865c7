// The set pieces' pictures: the kiln's front (dark brick round a mouth lit by
// the fire, its mesh open where the mouth is) and its glowing chamber wall,
// and the auction's bidders (an arm in through its own edge, holding a cream
// paddle, each bidder in its own sleeve). Regions and colours, not pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "content/bidder_pictures.h"
#include "content/kiln_shape.h"
#include "content/stage_meshes.h"
#include "content/stage_textures.h"

namespace clay::content {
namespace {

struct Average {
    double r = 0, g = 0, b = 0, a = 0;
    double light() const { return (0.3 * r + 0.59 * g + 0.11 * b); }
};

// The mean colour (0..1) over a box of texels, given as fractions of the picture;
// y from the picture's top.
Average averageOver(const Image& image, double x0, double y0, double x1, double y1) {
    Average sum;
    int n = 0;
    for (int y = static_cast<int>(y0 * image.height); y < static_cast<int>(y1 * image.height); ++y)
        for (int x = static_cast<int>(x0 * image.width); x < static_cast<int>(x1 * image.width);
             ++x) {
            const std::uint8_t* p = image.row(y) + x * image.channels;
            sum.r += p[0] / 255.0, sum.g += p[1] / 255.0, sum.b += p[2] / 255.0;
            sum.a += (image.channels == 4 ? p[3] : 255) / 255.0;
            ++n;
        }
    if (n) sum.r /= n, sum.g /= n, sum.b /= n, sum.a /= n;
    return sum;
}

const Image& stageImage(const char* name) {
    static const std::vector<Image> images = drawStageImages();
    static const char* const names[] = {
        "MainMenuBackdrop", "WorkshopBackdrop",    "AuctionBackdrop", "HolderThrowing",
        "HolderPainting",   "HolderPhotographing", "HolderLibrary",   "StudioFloor",
        "SoftGlow",         "GlassStreaks",        "Flame",           "KilnFront",
        "KilnChamber"};
    for (size_t i = 0; i < std::size(names); ++i)
        if (std::string(names[i]) == name) return images.at(i);
    ADD_FAILURE() << name;
    return images.front();
}

TEST(KilnPictures, AHotMouthInDarkBrickAndAChamberGlowingLowInTheMiddle) {
    using namespace kiln;
    const Image& front = stageImage("KilnFront");
    ASSERT_EQ(front.width, kFrontPixelsWide);
    ASSERT_EQ(front.height, kFrontPixelsHigh);
    // The mouth's rim, just inside the reveal, glows orange; the corners are the room's dark.
    auto fx = [](float x) { return (x - kFrontLeft) / (kFrontRight - kFrontLeft); };
    auto fy = [](float y) { return (kFrontTop - y) / (kFrontTop - kFrontBottom); };
    const Average rim = averageOver(front, fx(kMouthHalfWidth + 0.02f), fy(2.6f),
                                    fx(kMouthHalfWidth + 0.08f), fy(2.2f));
    EXPECT_GT(rim.r, 0.7);
    EXPECT_GT(rim.r, rim.b + 0.3) << "fire-lit";
    for (const auto& corner :
         {averageOver(front, 0, 0, 0.05, 0.05), averageOver(front, 0.95, 0.95, 1, 1)}) {
        EXPECT_LT(corner.light(), 0.2) << "fades into the dark";
        EXPECT_NEAR(corner.a, 1.0, 1e-6) << "opaque";
    }
    // Brick under the sill: darker than the rim, redder than grey.
    const Average below = averageOver(front, 0.3, fy(1.0f), 0.7, fy(0.5f));
    EXPECT_LT(below.light(), rim.light() - 0.2);
    EXPECT_GT(below.r, below.b);

    const Image& chamber = stageImage("KilnChamber");
    const Average low = averageOver(chamber, 0.35, 0.65, 0.65, 0.85);
    const Average vault = averageOver(chamber, 0.35, 0.02, 0.65, 0.15);
    EXPECT_GT(low.light(), vault.light() + 0.2) << "hottest low in the middle";
    EXPECT_GT(low.r, low.b + 0.3);
}

// The kiln front's mesh: the wall everywhere in its rectangle but the mouth.
TEST(KilnPictures, TheFrontsMeshIsOpenOnlyWhereTheMouthIs) {
    using namespace kiln;
    const auto mesh = buildKilnFront();
    auto covered = [&](Vec2 p) {
        const auto& v = mesh->vertices();
        const auto& t = mesh->triangles();
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            const Vec2 a(v[t[i]]), b(v[t[i + 1]]), c(v[t[i + 2]]);
            auto side = [](Vec2 p0, Vec2 p1, Vec2 q) {
                return (p1.x - p0.x) * (q.y - p0.y) - (p1.y - p0.y) * (q.x - p0.x);
            };
            const float s0 = side(a, b, p), s1 = side(b, c, p), s2 = side(c, a, p);
            if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) return true;
        }
        return false;
    };
    for (const Vec2 open :
         {Vec2(0, kMouthSill + 0.1f), Vec2(0, kMouthSpring + kMouthHalfWidth - 0.05f),
          Vec2(kMouthHalfWidth - 0.05f, 2.0f)})
        EXPECT_FALSE(covered(open)) << open.x << ", " << open.y;
    for (const Vec2 wall : {Vec2(0, kMouthSill - 0.1f), Vec2(kMouthHalfWidth + 0.05f, 2.0f),
                            Vec2(0, kMouthSpring + kMouthHalfWidth + 0.05f),
                            Vec2(kFrontLeft + 0.01f, kFrontTop - 0.01f)})
        EXPECT_TRUE(covered(wall)) << wall.x << ", " << wall.y;
}

TEST(BidderPictures, AnArmInThroughItsOwnEdgeHoldingACreamPaddle) {
    std::set<int> sleeves;
    for (int k = 0; k < kBidderCount; ++k)
        for (const bool fromRight : {false, true}) {
            SCOPED_TRACE("bidder " + std::to_string(k) + (fromRight ? " from the right" : ""));
            const Image arm = drawBidder(k, fromRight);
            ASSERT_EQ(arm.width, kBidderPixelsWide);
            ASSERT_EQ(arm.height, kBidderPixelsHigh);
            ASSERT_EQ(arm.channels, 4);
            auto flip = [&](double x0, double x1) {
                return fromRight ? std::pair{1 - x1, 1 - x0} : std::pair{x0, x1};
            };
            // The sleeve fills the entering edge low down; the other edge and the top are clear.
            const auto [e0, e1] = flip(0.0, 0.03);
            const Average entering = averageOver(arm, e0, 0.75, e1, 0.9);
            EXPECT_GT(entering.a, 0.9);
            const auto [o0, o1] = flip(0.97, 1.0);
            EXPECT_LT(averageOver(arm, o0, 0.0, o1, 1.0).a, 0.05);
            EXPECT_LT(averageOver(arm, 0.0, 0.0, 1.0, 0.01).a, 0.05);
            // The paddle: cream, high up on the far side of the picture's middle.
            const auto [p0, p1] = flip(0.55, 0.75);
            const Average paddle = averageOver(arm, p0, 0.12, p1, 0.18);
            EXPECT_GT(paddle.a, 0.95);
            EXPECT_GT(paddle.light(), 0.85);
            // Its number reads the right way on both sides: the paddle of the right-hand
            // picture is the left-hand one's moved across, not mirrored.
            if (fromRight) {
                const Image left = drawBidder(k, false);
                const int cx = kBidderPaddleX, cy = kBidderPaddleY, across = kBidderPixelsWide;
                double moved = 0, mirrored = 0;
                for (int y = cy - 40; y < cy + 40; ++y)
                    for (int x = -40; x < 40; ++x) {
                        const int l = left.row(y)[(cx + x) * 4];
                        moved += std::abs(l - arm.row(y)[(across - cx + x) * 4]);
                        mirrored += std::abs(l - arm.row(y)[(across - cx - x - 1) * 4]);
                    }
                EXPECT_LT(moved * 3, mirrored);
            }
            sleeves.insert(static_cast<int>(entering.r * 10) * 100 +
                           static_cast<int>(entering.g * 10) * 10 +
                           static_cast<int>(entering.b * 10));
        }
    EXPECT_EQ(sleeves.size(), static_cast<size_t>(kBidderCount)) << "a sleeve of their own";
}

}  // namespace
}  // namespace clay::content
