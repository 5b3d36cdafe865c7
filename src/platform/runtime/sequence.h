// Timed sequences: C++20 coroutines that run across frames.
//
//   Sequence Fade(float seconds) {            // a member coroutine of a component
//       co_await waitSeconds(seconds);        // summed frame times
//       co_await nextFrame();
//       co_await endOfFrame();
//       co_await otherHandle;                 // until that sequence ends (or is stopped)
//       co_await Other();                     // start Other, owned by the same component, and wait
//       for it
//   }
//   SequenceHandle h = component.startSequence(Fade(0.5f));
//
// Starting one runs its body at once, up to its first wait. A sequence is owned
// by a component: starting one on an inactive object is refused with a warning;
// deactivating the object or destroying the component stops it. Switching off
// or destroying a tree stops every sequence in it before any waiter outside it
// carries on; a waiter inside it stops too. Sequences waiting at the same point
// resume in the order they began waiting; a wait begun during a frame never
// ends in that same frame's pass. A seconds wait ends in the frame whose summed
// frame times reach it (Time::reached: 1 s at 0.02 s frames ends in frame 50).
// Parameters are taken by value: the caller's frame is gone by the first wait.
// A sequence's frame comes from a list of freed frames of its size kept on its
// thread, so starting sequences allocates nothing once as many of that size
// have run at once.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace clay {

class Component;
class SequenceScheduler;
struct SequenceRecord;

class Sequence {
public:
    struct promise_type {
        SequenceRecord* record = nullptr;
        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
        static void operator delete(void* frame) noexcept;  // unused: the sized one is chosen
    };
    using CoroutineHandle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    CoroutineHandle release() { return std::exchange(handle_, {}); }

private:
    explicit Sequence(CoroutineHandle handle) : handle_(handle) {}
    CoroutineHandle handle_;
};

// A checked reference to a started sequence; reads as not running once it has
// ended or been stopped.
struct SequenceHandle {
    std::uint32_t id = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const SequenceHandle&) const = default;
};

// --- waits -----------------------------------------------------------------

struct NextFrameWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::CoroutineHandle h) const;
    void await_resume() const noexcept {}
};

struct EndOfFrameWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::CoroutineHandle h) const;
    void await_resume() const noexcept {}
};

struct SecondsWait {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::CoroutineHandle h) const;
    void await_resume() const noexcept {}
};

struct SequenceWait {
    SequenceHandle target;
    bool await_ready() const;
    void await_suspend(Sequence::CoroutineHandle h) const;
    void await_resume() const noexcept {}
};

// Starts the awaited sequence under the awaiting one's owner, then waits for it.
struct ChildSequenceWait {
    Sequence child;
    SequenceHandle started;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Sequence::CoroutineHandle h);
    void await_resume() const noexcept {}
};

inline NextFrameWait nextFrame() {
    return {};
}
inline EndOfFrameWait endOfFrame() {
    return {};
}
inline SecondsWait waitSeconds(double seconds) {
    return SecondsWait{seconds};
}
inline SequenceWait waitFor(SequenceHandle target) {
    return SequenceWait{target};
}
inline SequenceWait operator co_await(SequenceHandle target) {
    return SequenceWait{target};
}
inline ChildSequenceWait operator co_await(Sequence&& child) {
    return ChildSequenceWait{std::move(child), {}};
}

}  // namespace clay
