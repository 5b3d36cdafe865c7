#include "platform/app/frame_stats.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"

namespace clay::app {

std::string FrameStatsRecorder::toJson() const {
    nlohmann::ordered_json frames = nlohmann::ordered_json::array();
    for (const auto& f : frames_) {
        nlohmann::ordered_json j;
        j["frame"] = f.frame;
        j["fixedMs"] = f.fixedMs;
        j["updateMs"] = f.updateMs;
        j["sequencesMs"] = f.sequencesMs;
        j["lateUpdateMs"] = f.lateUpdateMs;
        j["drawMs"] = f.drawMs;
        frames.push_back(std::move(j));
    }
    nlohmann::ordered_json root;
    root["frames"] = std::move(frames);
    return root.dump();
}

bool FrameStatsRecorder::write(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out << toJson() << '\n';
    if (!out) {
        log::warning("Could not write the frame statistics to '" + path + "'");
        return false;
    }
    return true;
}

}  // namespace clay::app
