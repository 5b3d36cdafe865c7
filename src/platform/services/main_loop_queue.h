// The main-loop queue of the platform services: what an advertising, remote-
// settings or push service has to tell the game is posted here and delivered
// on the main thread, a given number of frames later, never inside the call
// that asked for it.
//
// Frames are counted with Time::frameCount(): a notification posted during
// frame F (or before the first frame, F = 0) with a delay of N frames is
// delivered in frame F + N, when pump(F + N) runs. A delay below 1 counts as 1.
// Notifications due in the same pump run in the order they became due: by
// their frame, then in the order they were posted. One posted while the pump
// runs is never delivered by that pump. Nothing here is thread-safe: every
// post and every pump happens on the main thread.
//
// A posted callback may be cancelled through the returned id. Posters that may
// go away before delivery guard their callbacks themselves (a weak token).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace clay {

class MainLoopQueue {
public:
    using Callback = std::function<void()>;

    // Delivered in frame Time::frameCount() + frames; returns an id for cancel().
    std::uint64_t post(int frames, Callback callback);
    void cancel(std::uint64_t id);
    // Delivers everything due by `frame`.
    void pump(std::int64_t frame);
    // Drops everything still waiting.
    void clear();

    size_t pending() const { return entries_.size(); }

private:
    struct Entry {
        std::int64_t due = 0;
        std::uint64_t id = 0;  // also the posting order
        Callback callback;
    };
    std::vector<Entry> entries_;
    std::uint64_t lastId_ = 0;
    std::uint64_t pumpLimit_ = 0;  // while pumping: the last id this pump may deliver
    bool pumping_ = false;
};

}  // namespace clay
