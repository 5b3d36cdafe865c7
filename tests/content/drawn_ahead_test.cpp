// Pictures drawn ahead of need are the pictures drawn in place, each taken once.
#include "content/drawn_ahead.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/backdrop_textures.h"
#include "content/bidder_pictures.h"
#include "content/clay_textures.h"
#include "content/pattern_textures.h"
#include "content/stage_textures.h"

namespace clay::content {
namespace {

// Flattens the set into borrowed pointers in a fixed order, which is how expectSame pairs a
// picture with its counterpart. The set must outlive the returned vector.
std::vector<const Texture*> all(const StageTextures& t) {
    return {t.mainMenuBackdrop.get(),
            t.workshopBackdrop.get(),
            t.auctionBackdrop.get(),
            t.holders[0].get(),
            t.holders[1].get(),
            t.holders[2].get(),
            t.holders[3].get(),
            t.floor.get(),
            t.glow.get(),
            t.flame.get(),
            t.glass.get(),
            t.kilnFront.get(),
            t.kilnChamber.get()};
}

std::vector<const Texture*> all(const ClayTextures& t) {
    return {t.unFiredTexture.get(), t.unFiredN.get(), t.firedTexture.get(), t.normalMapFired.get()};
}

// Category borders are lost in the flat list, so the test compares the number and names of the
// categories separately.
std::vector<const Texture*> all(const std::vector<TextureCategory>& categories) {
    std::vector<const Texture*> out;
    for (const TextureCategory& category : categories)
        for (const auto& texture : category.textures) out.push_back(texture.get());
    return out;
}

// The size and null checks are fatal because the lines after them index and dereference. A fatal
// failure leaves only this helper; the calling test carries on with its next comparison.
void expectSame(const std::vector<const Texture*>& ahead,
                const std::vector<const Texture*>& inPlace) {
    ASSERT_EQ(ahead.size(), inPlace.size());
    for (size_t i = 0; i < ahead.size(); ++i) {
        ASSERT_NE(ahead[i], nullptr);
        ASSERT_NE(inPlace[i], nullptr);
        SCOPED_TRACE(inPlace[i]->name);
        EXPECT_EQ(ahead[i]->name, inPlace[i]->name);
        EXPECT_EQ(ahead[i]->wrapMode, inPlace[i]->wrapMode);
        // Dimensions are checked before pixels, since a 4 by 2 and a 2 by 4 picture could hold
        // equal pixel lists.
        ASSERT_EQ(ahead[i]->width(), inPlace[i]->width());
        ASSERT_EQ(ahead[i]->height(), inPlace[i]->height());
        EXPECT_TRUE(ahead[i]->getPixels() == inPlace[i]->getPixels()) << "pixels differ";
    }
}

// The order of calls carries the test: the first round of make calls uses up what was drawn ahead,
// the take calls then find nothing left, and the second round has to draw for itself. Calling a
// take function before its make function would leave both rounds drawn in place and the comparison
// would prove nothing.
TEST(DrawnAhead, ThePicturesAreThoseDrawnInPlaceAndAreTakenOnce) {
    startDrawingAhead();
    startDrawingAhead();  // a second start keeps what is being drawn
    const StageTextures stageAhead = makeStageTextures();
    const ClayTextures clayAhead = makeClayTextures();
    const std::vector<TextureCategory> patternsAhead = makePatternCategories();
    const std::vector<TextureCategory> backdropsAhead = makeBackgroundCategories();
    EXPECT_FALSE(takeStageImagesDrawnAhead()) << "taken once";
    EXPECT_FALSE(takeClayPixelsDrawnAhead()) << "taken once";
    EXPECT_FALSE(takePatternImagesDrawnAhead()) << "taken once";
    EXPECT_FALSE(takeBackgroundImagesDrawnAhead()) << "taken once";
    // No make call above uses up the bidders, so they are taken directly here, and the second take
    // must come back empty.
    const std::optional<std::vector<Image>> biddersAhead = takeAuctionBiddersDrawnAhead();
    EXPECT_FALSE(takeAuctionBiddersDrawnAhead()) << "taken once";

    // Nothing ahead any more: drawn here.
    const StageTextures stageInPlace = makeStageTextures();
    const ClayTextures clayInPlace = makeClayTextures();
    const std::vector<TextureCategory> patternsInPlace = makePatternCategories();
    const std::vector<TextureCategory> backdropsInPlace = makeBackgroundCategories();
    expectSame(all(stageAhead), all(stageInPlace));
    expectSame(all(clayAhead), all(clayInPlace));
    // Equal sizes are required first because the loop indexes both vectors with one counter.
    ASSERT_EQ(patternsAhead.size(), patternsInPlace.size());
    for (size_t i = 0; i < patternsAhead.size(); ++i)
        EXPECT_EQ(patternsAhead[i].categoryName, patternsInPlace[i].categoryName);
    expectSame(all(patternsAhead), all(patternsInPlace));
    ASSERT_EQ(backdropsAhead.size(), backdropsInPlace.size());
    for (size_t i = 0; i < backdropsAhead.size(); ++i)
        EXPECT_EQ(backdropsAhead[i].categoryName, backdropsInPlace[i].categoryName);
    expectSame(all(backdropsAhead), all(backdropsInPlace));
    // An empty optional must stop the test here, as the lines below dereference it.
    ASSERT_TRUE(biddersAhead);
    const std::vector<Image> biddersInPlace = drawAuctionBidders();
    ASSERT_EQ(biddersAhead->size(), biddersInPlace.size());
    for (size_t i = 0; i < biddersInPlace.size(); ++i)
        EXPECT_TRUE((*biddersAhead)[i].pixels == biddersInPlace[i].pixels) << "bidder " << i;
}

}  // namespace
}  // namespace clay::content
