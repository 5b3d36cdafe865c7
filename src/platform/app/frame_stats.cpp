/*
 * Gathers the recorded frames into one JSON text, writes it to a file, and reads the process's
 * resident memory from the system. The text is built only when write() asks for it, so recording a
 * frame costs no more than a push onto a vector.
 */
#include "platform/app/frame_stats.h"

#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/app/output_files.h"

namespace clay::app {

std::string FrameStatsRecorder::toJson() const {
    // The ordered kind keeps keys in the order they are set; plain json would sort them by name.
    nlohmann::ordered_json frames = nlohmann::ordered_json::array();
    for (const auto& f : frames_) {
        nlohmann::ordered_json j;
        j["frame"] = f.stages.frame;
        j["frameMs"] = f.frameMs;
        j["fixedMs"] = f.stages.fixedMs;
        j["updateMs"] = f.stages.updateMs;
        j["sequencesMs"] = f.stages.sequencesMs;
        j["sequencesCpuMs"] = f.stages.sequencesCpuMs;
        j["lateUpdateMs"] = f.stages.lateUpdateMs;
        j["drawMs"] = f.stages.drawMs;
        j["renderWaitMs"] = f.renderWaitMs;
        j["cpuMs"] = f.cpuMs;
        j["residentMB"] = f.residentMB;
        j["meshUploads"] = f.meshUploads;
        j["meshUploadVertices"] = f.meshUploadVertices;
        j["textureUploadRows"] = f.textureUploadRows;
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

double residentMegabytes() {
    // statm: total and resident pages, first two numbers.
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    if (!file) return 0.0;
    long long total = 0, resident = 0;
    const int read = std::fscanf(file, "%lld %lld", &total, &resident);
    std::fclose(file);
    if (read != 2) return 0.0;
    // statm counts pages, so they are scaled by the page size: 25600 pages of 4096 bytes give 100
    // MiB.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

}  // namespace clay::app
