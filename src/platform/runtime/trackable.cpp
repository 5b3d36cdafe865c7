/*
 * Registers each Trackable in one shared table of slots on construction and resolves a (slot,
 * generation) pair back to a pointer. Released slots go on a free list for reuse, and a lookup
 * tells a stale pair from a current one by comparing generations alone.
 */
#include "platform/runtime/trackable.h"

#include <vector>

namespace clay {
namespace {
struct Slot {
    Trackable* target = nullptr;
    std::uint32_t generation = 0;
};

struct SlotTable {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> free;
    std::uint32_t live = 0;
};

SlotTable& table() {
    static SlotTable t;
    return t;
}

std::uint32_t acquire(Trackable* target) {
    auto& t = table();
    ++t.live;
    if (!t.free.empty()) {
        const std::uint32_t slot = t.free.back();
        t.free.pop_back();
        t.slots[slot].target = target;
        // A slot starts at 1, becomes 2 on release and 3 on reuse, so live targets have odd
        // generations and never the 0 of an empty handle.
        ++t.slots[slot].generation;
        return slot;
    }
    t.slots.push_back({target, 1});
    return static_cast<std::uint32_t>(t.slots.size() - 1);
}
}  // namespace

Trackable::Trackable() : slot_(acquire(this)) {}
// A copy takes a slot of its own; handles to the source stay with the source.
Trackable::Trackable(const Trackable&) : slot_(acquire(this)) {}

Trackable::~Trackable() {
    auto& t = table();
    t.slots[slot_].target = nullptr;
    // Bump at release too, so handles to the old target fail even before reuse.
    ++t.slots[slot_].generation;
    t.free.push_back(slot_);
    --t.live;
}

std::uint32_t Trackable::trackGeneration() const {
    return table().slots[slot_].generation;
}

Trackable* Trackable::lookup(std::uint32_t slot, std::uint32_t generation) {
    auto& t = table();
    if (slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[slot];
    return s.generation == generation ? s.target : nullptr;
}

std::uint32_t Trackable::liveCount() {
    return table().live;
}

}  // namespace clay
