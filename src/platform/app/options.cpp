#include "platform/app/options.h"

#include <cxxopts.hpp>

#include "platform/core/time.h"

namespace clay::app {
namespace {
bool parseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    try {
        size_t used = 0;
        const int w = std::stoi(text.substr(0, x), &used);
        if (used != x) return false;
        const int h = std::stoi(text.substr(x + 1), &used);
        if (used != text.size() - x - 1) return false;
        if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
        width = w;
        height = h;
        return true;
    } catch (...) {
        return false;
    }
}
}  // namespace

ParseResult parseOptions(int argc, const char* const* argv) {
    ParseResult result;
    cxxopts::Options spec("clayspin", "Clayspin: throw, fire, paint and sell pots.");
    spec.add_options()(
        "data-dir", "folder for saves and photographs (default: the per-user preference folder)",
        cxxopts::value<std::string>())("size", "window size in pixels, WxH, each 16 to 8192",
                                       cxxopts::value<std::string>()->default_value("540x960"))(
        "offscreen",
        "draw without a display (software rendering, silent when there is no sound device)")(
        "fixed-dt",
        "every frame advances exactly S seconds of game time (0 < S <= 1/3), no frame-rate cap",
        cxxopts::value<float>())("frames", "quit after at most N frames (N >= 0)",
                                 cxxopts::value<std::int64_t>())(
        "seed", "seed of the random generator", cxxopts::value<std::uint32_t>())(
        "script", "JSON Lines file of scripted input events; offscreen, the run ends with it",
        cxxopts::value<std::string>())("screenshot", "write a PNG of the last drawn frame at exit",
                                       cxxopts::value<std::string>())(
        "frame-stats", "write each frame's wall-clock milliseconds, whole and by stage, as JSON",
        cxxopts::value<std::string>())(
        "scene", "start this registered scene instead of the game ('list' prints the names)",
        cxxopts::value<std::string>())("debug", "write information lines to the log")(
        "version", "print the version and exit")("h,help", "print this help and exit");
    result.helpText = spec.help();
    try {
        const auto parsed = spec.parse(argc, argv);
        Options& o = result.options;
        if (!parsed.unmatched().empty()) {
            result.error = "unexpected argument '" + parsed.unmatched().front() + "'";
            return result;
        }
        o.help = parsed.count("help") > 0;
        o.version = parsed.count("version") > 0;
        o.offscreen = parsed.count("offscreen") > 0;
        o.debug = parsed.count("debug") > 0;
        if (parsed.count("data-dir")) o.dataDir = parsed["data-dir"].as<std::string>();
        if (!parseSize(parsed["size"].as<std::string>(), o.width, o.height)) {
            result.error = "--size wants WxH, for example 540x960";
            return result;
        }
        if (parsed.count("fixed-dt")) {
            const float dt = parsed["fixed-dt"].as<float>();
            // A longer frame would be clamped to a third of a second and no longer be exact.
            if (!(dt > 0.0f && dt <= Time::kMaximumDeltaTime)) {
                result.error = "--fixed-dt wants seconds above 0 and at most 1/3";
                return result;
            }
            o.fixedDt = dt;
        }
        if (parsed.count("frames")) {
            const auto n = parsed["frames"].as<std::int64_t>();
            if (n < 0) {
                result.error = "--frames wants a count of 0 or more";
                return result;
            }
            o.frames = n;
        }
        if (parsed.count("seed")) o.seed = parsed["seed"].as<std::uint32_t>();
        if (parsed.count("script")) o.script = parsed["script"].as<std::string>();
        if (parsed.count("screenshot")) o.screenshot = parsed["screenshot"].as<std::string>();
        if (parsed.count("frame-stats")) o.frameStats = parsed["frame-stats"].as<std::string>();
        if (parsed.count("scene")) o.scene = parsed["scene"].as<std::string>();
    } catch (const std::exception& e) {
        result.error = e.what();
    }
    return result;
}

}  // namespace clay::app
