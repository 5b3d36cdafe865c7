// The start-up pictures drawn ahead of need. The game starts drawing the
// studio's pictures, the clay's surfaces, the catalogue's patterns and
// backdrops and the auction's bidders on threads of their own as soon as it starts
// (startDrawingAhead()), so they are drawn while the window, the renderer and
// its shaders are made; makeStageTextures(), makeClayTextures(),
// makePatternCategories() and makeBackgroundCategories() then take them,
// waiting for them if need be. Each is
// taken once: a second scene draws its own, and without a start (tests,
// benchmarks, tools) the makers draw them where they are called. The pictures
// are the same either way: the same code draws them into memory of its own.
// Only pixels are made ahead; textures are made by the makers on the scene's
// thread.
#pragma once

#include <optional>
#include <vector>

#include "content/clay_textures.h"
#include "platform/core/image.h"

namespace clay::content {

// Safe to call more than once: what is already started or waiting is kept.
void startDrawingAhead();

// What was drawn ahead and not yet taken (nothing when none was started).
std::optional<std::vector<Image>> takeStageImagesDrawnAhead();
std::optional<ClayPixels> takeClayPixelsDrawnAhead();
std::optional<std::vector<Image>> takePatternImagesDrawnAhead();
std::optional<std::vector<Image>> takeBackgroundImagesDrawnAhead();
// The auction's bidders (bidder_pictures.h: drawAuctionBidders), for the kit's pictures.
std::optional<std::vector<Image>> takeAuctionBiddersDrawnAhead();

}  // namespace clay::content
