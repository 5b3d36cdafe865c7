/*
 * Measures each frame between two calls and keeps the results until the run ends. frameBegins()
 * stores the wall and CPU starting points that the next frameShown() subtracts, so the two must be
 * called in turn and on one thread.
 */
#include "platform/app/frame_stats_attachment.h"

#include "platform/core/cpu_time.h"

namespace clay::app {
namespace {
double millisecondsBetween(FrameStatsAttachment::Clock::time_point from,
                           FrameStatsAttachment::Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}
}  // namespace

FrameStatsAttachment::FrameStatsAttachment(std::string path, Clock::time_point runStart)
    : path_(std::move(path)), runStart_(runStart) {}

void FrameStatsAttachment::frameBegins() {
    frameStart_ = Clock::now();
    cpuStart_ = threadCpuMilliseconds();
}

void FrameStatsAttachment::frameShown(FrameStats stages, Clock::time_point swapStart,
                                      double drawWaitMs, int meshUploads,
                                      std::uint64_t meshUploadVertices,
                                      std::uint64_t textureUploadRows) {
    // The draw's wait for the frame before belongs to the renderer's wait.
    stages.drawMs -= drawWaitMs;
    const auto swapEnd = Clock::now();
    // Asked before record() adds the frame, so only the first one sets the start-up time.
    if (recorder_.count() == 0)
        recorder_.setStartToFirstFrame(millisecondsBetween(runStart_, swapEnd));
    // The wait taken from drawMs is added here: a 5 ms draw with 2 ms of waiting and a 3 ms swap
    // give drawMs 3 and renderWaitMs 5.
    recorder_.record({stages, millisecondsBetween(frameStart_, swapEnd),
                      millisecondsBetween(swapStart, swapEnd) + drawWaitMs,
                      threadCpuMilliseconds() - cpuStart_, residentMegabytes(), meshUploads,
                      meshUploadVertices, textureUploadRows});
}

void FrameStatsAttachment::runEnded(RunStatus& status) {
    // The write stands first so that it happens even after a failed run.
    if (!recorder_.write(path_) && status.ok()) status.exitCode = kExitCannotRun;
}

}  // namespace clay::app
