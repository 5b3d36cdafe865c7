// Collects each frame's stage timings and writes them as JSON:
//   {"frames":[{"frame":1,"fixedMs":0.01,"updateMs":0.2,"sequencesMs":0.0,
//               "lateUpdateMs":0.0,"drawMs":1.5}, ...]}
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/runtime.h"

namespace clay::app {

class FrameStatsRecorder {
public:
    void record(const FrameStats& stats) { frames_.push_back(stats); }
    size_t count() const { return frames_.size(); }
    std::string toJson() const;
    // Returns false (after a warning) when the file cannot be written.
    bool write(const std::string& path) const;

private:
    std::vector<FrameStats> frames_;
};

}  // namespace clay::app
