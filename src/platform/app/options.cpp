#include "platform/app/options.h"

#include <cxxopts.hpp>

#include "platform/core/time.h"

namespace clay::app {
namespace {
constexpr size_t kMaxStoreNameLength = 64;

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

// Store names become preference values and the start of remote-settings keys.
bool isStoreName(const std::string& name) {
    if (name.empty() || name.size() > kMaxStoreNameLength) return false;
    for (const char c : name) {
        const bool letterOrDigit =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '_' && c != '-') return false;
    }
    return true;
}
}  // namespace

ParseResult parseOptions(int argc, const char* const* argv, const ProgramName& program) {
    ParseResult result;
    cxxopts::Options spec(program.command, program.description);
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
        cxxopts::value<std::string>())(
        "debug", "debug mode: the game's test advertisements and information lines in the log")(
        "store",
        "the store build to play: googleplay, amazon, apple (others have no ad identifiers)",
        cxxopts::value<std::string>()->default_value("googleplay"))(
        "mediation-test", "show the advertising's mediation test screen at start")(
        "remote-settings",
        "JSON object of remote settings keys and values (default: remote-settings.json in the data "
        "folder)",
        cxxopts::value<std::string>())(
        "log-info", "information lines in the log (saves, sales, loads), without the debug mode")(
        "clock",
        "start the game's wall clock at this UTC time, e.g. 2030-01-01T12:00:00Z, and run on from "
        "there; local time is then UTC",
        cxxopts::value<std::string>())(
        "monkey",
        "random taps, drags, back keys, tilts and typing from this seed; the game's quits are "
        "refused, and a summary is printed at exit",
        cxxopts::value<std::uint32_t>())(
        "monkey-avoid", "names of objects the monkey never presses, comma-separated",
        cxxopts::value<std::vector<std::string>>())(
        "monkey-favour",
        "names of objects that draw half of the monkey's aimed taps while they can be pressed, "
        "comma-separated",
        cxxopts::value<std::vector<std::string>>())(
        "kill-after-persist",
        "fault injection: the game kills itself (SIGKILL) right after the store's Nth persist "
        "(N >= 1); the log's last information line tells how many a run made",
        cxxopts::value<std::int64_t>())("version", "print the version and exit")(
        "h,help", "print this help and exit");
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
        o.mediationTest = parsed.count("mediation-test") > 0;
        o.store = parsed["store"].as<std::string>();
        if (!isStoreName(o.store)) {
            result.error = "--store wants a name of 1 to 64 letters, digits, '_' or '-'";
            return result;
        }
        if (parsed.count("remote-settings")) {
            o.remoteSettings = parsed["remote-settings"].as<std::string>();
            if (o.remoteSettings.empty()) {
                result.error = "--remote-settings wants a file";
                return result;
            }
        }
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
        o.logInfo = parsed.count("log-info") > 0;
        if (parsed.count("clock")) {
            auto at = Clock::fromIsoText(parsed["clock"].as<std::string>());
            if (!at) {
                result.error = "--clock wants " + at.error();
                return result;
            }
            o.clock = *at;
        }
        if (parsed.count("kill-after-persist")) {
            o.killAfterPersist = parsed["kill-after-persist"].as<std::int64_t>();
            if (o.killAfterPersist < 1) {
                result.error = "--kill-after-persist wants a count of 1 or more";
                return result;
            }
        }
        if (parsed.count("monkey")) o.monkey = parsed["monkey"].as<std::uint32_t>();
        if (parsed.count("monkey-avoid")) {
            if (!o.monkey) {
                result.error = "--monkey-avoid needs --monkey";
                return result;
            }
            for (const auto& name : parsed["monkey-avoid"].as<std::vector<std::string>>())
                if (!name.empty()) o.monkeyAvoid.push_back(name);
        }
        if (parsed.count("monkey-favour")) {
            if (!o.monkey) {
                result.error = "--monkey-favour needs --monkey";
                return result;
            }
            for (const auto& name : parsed["monkey-favour"].as<std::vector<std::string>>())
                if (!name.empty()) o.monkeyFavour.push_back(name);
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

LaunchSettings launchSettingsOf(const Options& options) {
    LaunchSettings settings;
    settings.store = options.store;
    settings.debug = options.debug;
    settings.mediationTest = options.mediationTest;
    settings.remoteSettingsFile = options.remoteSettings;
    return settings;
}

}  // namespace clay::app
