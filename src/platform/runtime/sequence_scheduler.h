// The runtime's sequence scheduler: starts, resumes and stops timed sequences
// (see sequence.h for what a sequence is). Owned by the Runtime; components
// reach it through Component::startSequence and friends.
// While a WaiterHold lives, sequences that end or are stopped do not resume
// their waiters at once: the waiters queue, and when the outermost hold ends
// those still alive carry on in the order they began waiting. Switching off or
// destroying a tree holds, so every sequence in the tree stops before any
// waiter outside it carries on, and waiters inside it never do.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/sequence.h"
#include "platform/runtime/trackable.h"

namespace clay {

enum class WaitKind { None, NextFrame, Seconds, EndOfFrame, Sequence };

struct SequenceRecord {
    SequenceScheduler* scheduler = nullptr;
    std::uint32_t id = 0;
    std::uint32_t generation = 0;  // 0 while the slot is free
    Sequence::CoroutineHandle coroutine;
    Handle<Component> owner;
    bool running = false;
    bool stopRequested = false;
    std::vector<SequenceHandle> waiters;  // sequences waiting for this one to end
};

class SequenceScheduler {
public:
    SequenceScheduler() = default;
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;
    ~SequenceScheduler();

    // Registers the sequence under `owner` and runs it up to its first wait.
    // The caller has already checked that the owner's object is active.
    SequenceHandle start(Component& owner, Sequence sequence);
    void stop(SequenceHandle handle);
    bool isRunning(SequenceHandle handle) const;
    size_t runningCount() const { return live_; }

    class WaiterHold {
    public:
        explicit WaiterHold(SequenceScheduler& scheduler);
        ~WaiterHold();
        WaiterHold(const WaiterHold&) = delete;
        WaiterHold& operator=(const WaiterHold&) = delete;

    private:
        SequenceScheduler& scheduler_;
    };

    // Frame stages.
    void resumeFrameWaiters(std::int64_t frame, float deltaTime);
    void resumeEndOfFrameWaiters(std::int64_t frame);

    // Called by the waits.
    void waitNextFrame(SequenceRecord& record);
    void waitSeconds(SequenceRecord& record, double seconds);
    void waitEndOfFrame(SequenceRecord& record);
    void waitSequence(SequenceRecord& record, SequenceHandle target);
    SequenceRecord* find(SequenceHandle handle) const;

    void setCurrentFrame(std::int64_t frame) { frame_ = frame; }

private:
    struct WaitEntry {
        SequenceHandle sequence;
        std::int64_t frameBegun = 0;
        double seconds = -1.0;  // < 0: next frame
        double elapsed = 0.0;
    };

    SequenceRecord& allocate();
    void resume(SequenceRecord& record);
    void finish(SequenceRecord& record);
    void resumeWaiters(const std::vector<SequenceHandle>& waiters);

    std::vector<std::unique_ptr<SequenceRecord>> records_;
    std::vector<std::uint32_t> freeIds_;
    std::vector<WaitEntry> frameWaits_;
    std::vector<WaitEntry> endOfFrameWaits_;
    std::vector<WaitEntry> passWaits_, keptWaits_;  // a resuming pass's lists, kept for their room
    std::vector<SequenceHandle> heldWaiters_;
    int holdDepth_ = 0;
    std::uint32_t nextGeneration_ = 1;
    std::int64_t frame_ = 0;
    size_t live_ = 0;
};

}  // namespace clay
