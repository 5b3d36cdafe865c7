#include "platform/app/frame_stats.h"

#include <nlohmann/json.hpp>

#include "platform/app/output_files.h"

namespace clay::app {

std::string FrameStatsRecorder::toJson() const {
    nlohmann::ordered_json frames = nlohmann::ordered_json::array();
    for (const auto& f : frames_) {
        nlohmann::ordered_json j;
        j["frame"] = f.stages.frame;
        j["frameMs"] = f.frameMs;
        j["fixedMs"] = f.stages.fixedMs;
        j["updateMs"] = f.stages.updateMs;
        j["sequencesMs"] = f.stages.sequencesMs;
        j["lateUpdateMs"] = f.stages.lateUpdateMs;
        j["drawMs"] = f.stages.drawMs;
        j["renderWaitMs"] = f.renderWaitMs;
        frames.push_back(std::move(j));
    }
    nlohmann::ordered_json root;
    root["startToFirstFrameMs"] = startToFirstFrameMs_;
    root["frames"] = std::move(frames);
    return root.dump();
}

bool FrameStatsRecorder::write(const std::string& path) const {
    return writeStraight("frame statistics", path, toJson() + '\n');
}

}  // namespace clay::app
