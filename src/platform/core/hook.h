// Event hooks: a list of listeners with zero, one or two arguments.
// Listeners run in the order they were added. A listener may add or remove
// listeners while the hook is being invoked: an invoke calls exactly the
// listeners that were present when it began and are still present when their
// turn comes. A listener is removed by the handle that add() returned.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace clay {

struct ListenerHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const ListenerHandle&) const = default;
};

template <class... Args>
class Hook {
public:
    using Listener = std::function<void(Args...)>;

    ListenerHandle add(Listener listener) {
        auto entry = std::make_shared<Entry>();
        entry->id = ++lastId_;
        entry->listener = std::move(listener);
        entries_.push_back(entry);
        return ListenerHandle{entry->id};
    }

    void remove(ListenerHandle handle) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->id == handle.id) {
                (*it)->removed = true;
                entries_.erase(it);
                return;
            }
        }
    }

    void removeAll() {
        for (auto& entry : entries_) entry->removed = true;
        entries_.clear();
    }

    size_t count() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    void invoke(Args... args) const {
        if (entries_.empty()) return;
        // The snapshot keeps every entry alive through the call, even one that removes
        // itself, and outlives the hook should a listener destroy it. A few listeners
        // (most hooks) are held on the stack, so a call allocates nothing.
        if (entries_.size() <= kFewListeners) {
            std::array<std::shared_ptr<Entry>, kFewListeners> few;
            const auto last = std::copy(entries_.begin(), entries_.end(), few.begin());
            callEach(few.begin(), last, args...);
            return;
        }
        const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        callEach(snapshot.begin(), snapshot.end(), args...);
    }

private:
    static constexpr size_t kFewListeners = 8;
    struct Entry {
        std::uint64_t id = 0;
        Listener listener;
        bool removed = false;
    };
    template <class It>
    static void callEach(It first, It last, const Args&... args) {
        for (; first != last; ++first) {
            const auto& entry = *first;
            if (entry->removed || !entry->listener) continue;
            entry->listener(args...);
        }
    }
    std::vector<std::shared_ptr<Entry>> entries_;
    std::uint64_t lastId_ = 0;
};

}  // namespace clay
