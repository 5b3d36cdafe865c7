// Checked handles. Anything that can go away while others still hold it (an
// object, a component, a texture) derives from Trackable; a Handle<T> to it
// reads as absent once the target has been destroyed. Slots are reused with a
// new generation, so an old handle never reads a newer target.
// Main thread only.
#pragma once

#include <cstdint>

namespace clay {

class Trackable {
public:
    Trackable();
    Trackable(const Trackable&);
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable();

    std::uint32_t trackSlot() const { return slot_; }
    std::uint32_t trackGeneration() const;

    // The live target of (slot, generation), or null.
    static Trackable* lookup(std::uint32_t slot, std::uint32_t generation);
    static std::uint32_t liveCount();

private:
    std::uint32_t slot_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (target) {
            slot_ = target->trackSlot();
            generation_ = target->trackGeneration();
        }
    }

    T* get() const {
        if (generation_ == 0) return nullptr;
        return static_cast<T*>(Trackable::lookup(slot_, generation_));
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& other) const {
        return slot_ == other.slot_ && generation_ == other.generation_;
    }
    void reset() { slot_ = generation_ = 0; }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;  // 0: never pointed at anything
};

}  // namespace clay
