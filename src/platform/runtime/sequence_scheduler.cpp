#include "platform/runtime/sequence_scheduler.h"

#include <cstddef>
#include <exception>
#include <new>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/runtime/component.h"
#include "platform/runtime/runtime.h"

namespace clay {

// --- the coroutine type -------------------------------------------------------

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

namespace {
// Freed frames by size, in steps of kFrameStep bytes up to kPooledBytes; larger
// frames come and go through the heap. Each freed frame holds the link to the next.
constexpr std::size_t kFrameStep = 64;
constexpr std::size_t kPooledBytes = 4096;
struct FreedFrame {
    FreedFrame* next;
};
struct FramePool {
    FreedFrame* lists[kPooledBytes / kFrameStep] = {};
    FramePool() = default;
    FramePool(const FramePool&) = delete;
    FramePool& operator=(const FramePool&) = delete;
    ~FramePool() {
        for (FreedFrame*& list : lists)
            while (list) ::operator delete(std::exchange(list, list->next));
    }
};
thread_local FramePool t_frames;

std::size_t frameClass(std::size_t size) {
    return (size + kFrameStep - 1) / kFrameStep - 1;
}

// Under AddressSanitizer every frame goes through the heap, so a frame used after
// its sequence ended is reported instead of hidden by the pool.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolFrames = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPoolFrames = false;
#else
constexpr bool kPoolFrames = true;
#endif
#else
constexpr bool kPoolFrames = true;
#endif
}  // namespace

void* Sequence::promise_type::operator new(std::size_t size) {
    if (!kPoolFrames || size == 0 || size > kPooledBytes) return ::operator new(size);
    FreedFrame*& list = t_frames.lists[frameClass(size)];
    if (FreedFrame* frame = list) {
        list = frame->next;
        return frame;
    }
    return ::operator new((frameClass(size) + 1) * kFrameStep);
}

void Sequence::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    if (!kPoolFrames || size == 0 || size > kPooledBytes) {
        ::operator delete(frame);
        return;
    }
    FreedFrame*& list = t_frames.lists[frameClass(size)];
    list = ::new (frame) FreedFrame{list};
}

void Sequence::promise_type::operator delete(void* frame) noexcept {
    ::operator delete(frame);
}

void Sequence::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        log::error(std::string("A sequence ended with an error: ") + e.what());
    } catch (...) {
        log::error("A sequence ended with an unknown error");
    }
}

namespace {
SequenceRecord& recordOf(Sequence::CoroutineHandle h) {
    return *h.promise().record;
}
}  // namespace

void NextFrameWait::await_suspend(Sequence::CoroutineHandle h) const {
    auto& r = recordOf(h);
    r.scheduler->waitNextFrame(r);
}

void EndOfFrameWait::await_suspend(Sequence::CoroutineHandle h) const {
    auto& r = recordOf(h);
    r.scheduler->waitEndOfFrame(r);
}

void SecondsWait::await_suspend(Sequence::CoroutineHandle h) const {
    auto& r = recordOf(h);
    r.scheduler->waitSeconds(r, seconds);
}

bool SequenceWait::await_ready() const {
    // A sequence that has ended (or never began) is not waited for.
    Runtime* runtime = Runtime::current();
    return !runtime || !runtime->sequences().isRunning(target);
}

void SequenceWait::await_suspend(Sequence::CoroutineHandle h) const {
    auto& r = recordOf(h);
    r.scheduler->waitSequence(r, target);
}

bool ChildSequenceWait::await_suspend(Sequence::CoroutineHandle h) {
    auto& r = recordOf(h);
    Component* owner = r.owner.get();
    if (!owner) return false;
    started = owner->startSequence(std::move(child));
    if (!r.scheduler->isRunning(started)) return false;  // ended at once: carry on
    r.scheduler->waitSequence(r, started);
    return true;
}

// --- the scheduler -------------------------------------------------------------

SequenceScheduler::~SequenceScheduler() {
    for (auto& r : records_)
        if (r->generation != 0 && r->coroutine) r->coroutine.destroy();
}

SequenceRecord& SequenceScheduler::allocate() {
    std::uint32_t id;
    if (!freeIds_.empty()) {
        id = freeIds_.back();
        freeIds_.pop_back();
    } else {
        id = static_cast<std::uint32_t>(records_.size());
        records_.push_back(std::make_unique<SequenceRecord>());
    }
    SequenceRecord& r = *records_[id];
    r = SequenceRecord{};
    r.scheduler = this;
    r.id = id;
    r.generation = nextGeneration_++;
    if (nextGeneration_ == 0) nextGeneration_ = 1;
    ++live_;
    return r;
}

SequenceRecord* SequenceScheduler::find(SequenceHandle handle) const {
    if (handle.generation == 0 || handle.id >= records_.size()) return nullptr;
    SequenceRecord* r = records_[handle.id].get();
    return r->generation == handle.generation ? r : nullptr;
}

bool SequenceScheduler::isRunning(SequenceHandle handle) const {
    return find(handle) != nullptr;
}

SequenceHandle SequenceScheduler::start(Component& owner, Sequence sequence) {
    auto coroutine = sequence.release();
    if (!coroutine) return {};
    SequenceRecord& r = allocate();
    r.coroutine = coroutine;
    r.owner = Handle<Component>(&owner);
    coroutine.promise().record = &r;
    const SequenceHandle handle{r.id, r.generation};
    owner.sequences_.push_back(handle);
    resume(r);
    return handle;
}

void SequenceScheduler::resume(SequenceRecord& r) {
    const SequenceHandle handle{r.id, r.generation};
    r.running = true;
    r.coroutine.resume();
    // The record slot stays put (records are boxed), but it may have been reused
    // if the body stopped itself and something started anew; check by handle.
    SequenceRecord* still = find(handle);
    if (!still) return;
    still->running = false;
    if (still->coroutine.done() || still->stopRequested) finish(*still);
}

void SequenceScheduler::stop(SequenceHandle handle) {
    SequenceRecord* r = find(handle);
    if (!r) return;
    r->stopRequested = true;
    if (r->running) return;  // finished as soon as its body suspends
    finish(*r);
}

void SequenceScheduler::finish(SequenceRecord& r) {
    const auto waiters = std::move(r.waiters);
    if (Component* owner = r.owner.get())
        std::erase(owner->sequences_, SequenceHandle{r.id, r.generation});
    auto coroutine = r.coroutine;
    r.coroutine = {};
    r.generation = 0;
    r.waiters.clear();
    freeIds_.push_back(r.id);
    --live_;
    if (coroutine) coroutine.destroy();
    // Those waiting for this one carry on in the order they began waiting: at once,
    // or when the hold ends if others are being stopped with this one.
    if (holdDepth_ > 0) {
        heldWaiters_.insert(heldWaiters_.end(), waiters.begin(), waiters.end());
        return;
    }
    resumeWaiters(waiters);
}

void SequenceScheduler::resumeWaiters(const std::vector<SequenceHandle>& waiters) {
    for (const auto& w : waiters)
        if (SequenceRecord* waiting = find(w); waiting && !waiting->running) resume(*waiting);
}

SequenceScheduler::WaiterHold::WaiterHold(SequenceScheduler& scheduler) : scheduler_(scheduler) {
    ++scheduler_.holdDepth_;
}

SequenceScheduler::WaiterHold::~WaiterHold() {
    if (--scheduler_.holdDepth_ > 0) return;
    // Waiters stopped with the held ones are gone; the others carry on now.
    const auto waiters = std::move(scheduler_.heldWaiters_);
    scheduler_.heldWaiters_.clear();
    scheduler_.resumeWaiters(waiters);
}

void SequenceScheduler::waitNextFrame(SequenceRecord& r) {
    frameWaits_.push_back(WaitEntry{{r.id, r.generation}, frame_, -1.0, 0.0});
}

void SequenceScheduler::waitSeconds(SequenceRecord& r, double seconds) {
    // A negative or not-a-number wait ends in the next frame.
    frameWaits_.push_back(
        WaitEntry{{r.id, r.generation}, frame_, seconds > 0 ? seconds : 0.0, 0.0});
}

void SequenceScheduler::waitEndOfFrame(SequenceRecord& r) {
    endOfFrameWaits_.push_back(WaitEntry{{r.id, r.generation}, frame_, -1.0, 0.0});
}

void SequenceScheduler::waitSequence(SequenceRecord& r, SequenceHandle target) {
    SequenceRecord* t = find(target);
    if (!t || t == &r) {
        // Waiting for itself (or for nothing) would never end: carry on next frame.
        waitNextFrame(r);
        return;
    }
    t->waiters.push_back({r.id, r.generation});
}

void SequenceScheduler::resumeFrameWaiters(std::int64_t frame, float deltaTime) {
    frame_ = frame;
    // The pass works in two lists whose room is kept from frame to frame, so it
    // allocates nothing once they have grown to the waits a frame has. (Locals
    // while the pass runs: a resumed body cannot reach them.)
    std::vector<WaitEntry> current, remaining;
    current.swap(passWaits_);
    remaining.swap(keptWaits_);
    current.clear();
    remaining.clear();
    std::swap(current, frameWaits_);
    for (auto& entry : current) {
        SequenceRecord* r = find(entry.sequence);
        if (!r) continue;
        if (entry.frameBegun >= frame) {
            remaining.push_back(entry);
            continue;
        }
        bool due = true;
        if (entry.seconds >= 0.0) {
            entry.elapsed += deltaTime;
            due = Time::reached(entry.elapsed, entry.seconds);
        }
        if (due) {
            resume(*r);
        } else {
            remaining.push_back(entry);
        }
    }
    // Entries still waiting began before any added during this pass.
    remaining.insert(remaining.end(), frameWaits_.begin(), frameWaits_.end());
    std::swap(frameWaits_, remaining);
    passWaits_.swap(current);
    keptWaits_.swap(remaining);
}

void SequenceScheduler::resumeEndOfFrameWaiters(std::int64_t frame) {
    frame_ = frame;
    std::vector<WaitEntry> current;
    current.swap(passWaits_);
    current.clear();
    std::swap(current, endOfFrameWaits_);
    for (auto& entry : current)
        if (SequenceRecord* r = find(entry.sequence)) resume(*r);
    // Waits begun during this pass end at the next frame's end.
    passWaits_.swap(current);
}

}  // namespace clay
