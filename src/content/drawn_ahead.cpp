/*
 * Runs five drawing functions on background threads and hands over each result once.
 * startDrawingAhead() puts futures into the empty slots of one shared struct, and each take
 * function moves its own future out through take(), which leaves that slot empty. One mutex guards
 * the slots, but the wait for a drawing happens outside it.
 */
#include "content/drawn_ahead.h"

#include <future>
#include <mutex>
#include <utility>

#include "content/backdrop_textures.h"
#include "content/bidder_pictures.h"
#include "content/pattern_textures.h"
#include "content/stage_textures.h"

namespace clay::content {
namespace {

struct Ahead {
    std::mutex mutex;
    std::future<std::vector<Image>> stage;
    std::future<ClayPixels> clay;
    std::future<std::vector<Image>> patterns;
    std::future<std::vector<Image>> backdrops;
    std::future<std::vector<Image>> bidders;
};

Ahead& ahead() {
    // Futures from std::async wait in their destructor, so a normal exit waits for a drawing
    // nobody took.
    static Ahead pictures;
    return pictures;
}

template <typename T>
std::optional<T> take(std::future<T>& slot) {
    std::future<T> drawing;
    {
        const std::lock_guard<std::mutex> lock(ahead().mutex);
        if (!slot.valid()) return std::nullopt;
        drawing = std::move(slot);
    }
    // An exception thrown while drawing comes out here, in the taker.
    return drawing.get();  // waits, without the lock, while it is still being drawn
}

}  // namespace

void startDrawingAhead() {
#ifdef __EMSCRIPTEN__
    // No threads in the browser build: each set is drawn when it is first needed.
    return;
#endif
    Ahead& a = ahead();
    const std::lock_guard<std::mutex> lock(a.mutex);
    // The async policy forces a thread; a deferred task would only draw inside get(). A taken slot
    // is no longer valid, so calling again restarts its drawing.
    if (!a.stage.valid()) a.stage = std::async(std::launch::async, drawStageImages);
    if (!a.clay.valid()) a.clay = std::async(std::launch::async, drawClayPixels);
    if (!a.patterns.valid()) a.patterns = std::async(std::launch::async, drawPatternImages);
    if (!a.backdrops.valid()) a.backdrops = std::async(std::launch::async, drawBackgroundImages);
    if (!a.bidders.valid()) a.bidders = std::async(std::launch::async, drawAuctionBidders);
}

std::optional<std::vector<Image>> takeStageImagesDrawnAhead() {
    return take(ahead().stage);
}

std::optional<ClayPixels> takeClayPixelsDrawnAhead() {
    return take(ahead().clay);
}

std::optional<std::vector<Image>> takePatternImagesDrawnAhead() {
    return take(ahead().patterns);
}

std::optional<std::vector<Image>> takeBackgroundImagesDrawnAhead() {
    return take(ahead().backdrops);
}

std::optional<std::vector<Image>> takeAuctionBiddersDrawnAhead() {
    return take(ahead().bidders);
}

}  // namespace clay::content
