/*
 * Keeps callbacks in posting order and lets pump search for the earliest due one until none is
 * left.
 */
#include "platform/services/main_loop_queue.h"

#include <algorithm>

#include "platform/core/time.h"

namespace clay {

std::uint64_t MainLoopQueue::post(int frames, Callback callback) {
    Entry entry;
    entry.due = Time::frameCount() + std::max(frames, 1);
    entry.id = ++lastId_;
    entry.callback = std::move(callback);
    entries_.push_back(std::move(entry));
    return lastId_;
}

void MainLoopQueue::cancel(std::uint64_t id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void MainLoopQueue::pump(std::int64_t frame) {
    // A callback that calls pump returns here, and the outer loop delivers the rest.
    if (pumping_) return;
    pumping_ = true;
    // Ids only rise, so whatever a callback posts lies above this limit and waits for a later
    // pump.
    pumpLimit_ = lastId_;
    // One at a time, earliest first: a callback may post or cancel others.
    for (;;) {
        auto next = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->due > frame || it->id > pumpLimit_) continue;
            if (next == entries_.end() || it->due < next->due ||
                (it->due == next->due && it->id < next->id))
                next = it;
        }
        if (next == entries_.end()) break;
        // Taken out before the call, because a post inside the callback may reallocate entries_
        // and invalidate next.
        Callback callback = std::move(next->callback);
        entries_.erase(next);
        if (callback) callback();
    }
    pumping_ = false;
}

void MainLoopQueue::clear() {
    entries_.clear();
}

}  // namespace clay
