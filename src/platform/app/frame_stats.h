// Collects each frame's timings and writes them as JSON (--frame-stats):
//   {"startToFirstFrameMs":412.5,
//    "frames":[{"frame":1,"frameMs":4.1,"fixedMs":0.01,"updateMs":0.2,
//               "sequencesMs":0.0,"sequencesCpuMs":0.0,"lateUpdateMs":0.0,"drawMs":1.5,
//               "renderWaitMs":2.2,"cpuMs":3.0,"residentMB":98.2}, ...]}
//   startToFirstFrameMs  from the start of the run (before the window opens)
//                 to the end of the first frame's buffer swap: what a player
//                 waits for the first picture
//   sequencesCpuMs  the CPU time of the sequences stage (the library's loader
//                 works there), without the time the thread was not running
//   cpuMs         the CPU time the game's main thread spent in the frame (the
//                 software renderer's own threads are not in it)
//   residentMB    the process's resident memory at the frame's end, in MiB
//   meshUploads, meshUploadVertices, textureUploadRows   what the renderer
//                 sent the GPU for the frame: meshes uploaded (whole or only
//                 their moved vertices), the vertices those uploads sent,
//                 texture rows uploaded (RenderStats)
// Every other field is wall-clock milliseconds on a steady clock:
//   frameMs       the whole frame: from polling the system's events to the end
//                 of the buffer swap (the frame-rate cap's sleep is not in it)
//   fixedMs, updateMs, lateUpdateMs   the fixed steps, updates, late updates
//   sequencesMs   the sequences resumed after the updates and at the end of the frame
//   drawMs        the draw stage: building the interface's draw list, issuing
//                 the renderer's commands, reading back a screenshot's pixels
//   renderWaitMs  the buffer swap, where the game waits for the renderer to
//                 finish the frame (and for vsync in a window)
// What frameMs holds beyond the others is the rest of the frame: system
// events, the input stage (scripts, pointer events), starts, deferred
// destruction and scene loads.
#pragma once

#include <string>
#include <vector>

#include "platform/core/cpu_time.h"
#include "platform/runtime/runtime.h"

namespace clay::app {

class FrameStatsRecorder {
public:
    struct Frame {
        FrameStats stages;
        double frameMs = 0.0;
        double renderWaitMs = 0.0;
        double cpuMs = 0.0;
        double residentMB = 0.0;
        int meshUploads = 0;
        std::uint64_t meshUploadVertices = 0;
        std::uint64_t textureUploadRows = 0;
    };

    void record(const Frame& frame) { frames_.push_back(frame); }
    void setStartToFirstFrame(double ms) { startToFirstFrameMs_ = ms; }
    size_t count() const { return frames_.size(); }
    std::string toJson() const;
    // Writes straight into the path; false after an error naming it (see output_files.h).
    bool write(const std::string& path) const;

private:
    std::vector<Frame> frames_;
    double startToFirstFrameMs_ = 0.0;
};

// The resident memory of this process now, in MiB (0 where it cannot be read).
double residentMegabytes();

}  // namespace clay::app
