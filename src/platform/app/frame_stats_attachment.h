// The session's frame statistics (--frame-stats FILE, see frame_stats.h):
// each frame's wall-clock and CPU times from the polling of the system's
// events to the end of the buffer swap, with the runtime's stage timings,
// and the time from the start of the run to the first frame shown. Written
// at the end of the run; a file that cannot be written fails the run (exit 1)
// unless it has failed already.
#pragma once

#include <chrono>
#include <string>

#include "platform/app/exit_codes.h"
#include "platform/app/frame_stats.h"

namespace clay::app {

class FrameStatsAttachment {
public:
    using Clock = std::chrono::steady_clock;

    FrameStatsAttachment(std::string path, Clock::time_point runStart);

    // Before the frame's system events are polled.
    void frameBegins();
    // After the swap and the wait for the renderer; `swapStart` is when the swap began.
    void frameShown(FrameStats stages, Clock::time_point swapStart, double drawWaitMs,
                    int meshUploads, std::uint64_t meshUploadVertices,
                    std::uint64_t textureUploadRows);
    void runEnded(RunStatus& status);

private:
    std::string path_;
    Clock::time_point runStart_;
    Clock::time_point frameStart_;
    double cpuStart_ = 0.0;
    FrameStatsRecorder recorder_;
};

}  // namespace clay::app
