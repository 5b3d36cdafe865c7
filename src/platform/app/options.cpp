/*
 * Turns the command line into checked Options, or into an error text for the first thing found
 * wrong. cxxopts splits the words and hands over most values as plain text; the helpers here then
 * check form and range, so each bad value is answered with the sentence that tells what its option
 * takes. Errors that cxxopts throws end up in the same result, so the caller has one place to
 * look. A last step copies the fields the launch needs into LaunchSettings.
 */
#include "platform/app/options.h"

#include <charconv>
#include <cxxopts.hpp>
#include <limits>

#include "platform/core/time.h"

namespace clay::app {
namespace {
constexpr size_t kMaxStoreNameLength = 64;
// The size limits are inclusive. kSizeTakes and the help text repeat them in words, so a changed
// limit has to be changed there as well.
constexpr int kMinSide = 16;
constexpr int kMaxSide = 8192;

// What each option with a value takes: the whole sentence a bad value gets.
constexpr const char* kSizeTakes = "--size takes WxH with each side from 16 to 8192, e.g. 540x960";
constexpr const char* kFixedDtTakes = "--fixed-dt takes seconds above 0 and at most 1/3, e.g. 0.02";
constexpr const char* kFramesTakes = "--frames takes 0 to 9223372036854775807";
constexpr const char* kSeedTakes = "--seed takes 0 to 4294967295";
constexpr const char* kMonkeyTakes = "--monkey takes a seed from 0 to 4294967295";
constexpr const char* kKillTakes = "--kill-after-persist takes 1 to 9223372036854775807";
constexpr const char* kDiskFullTakes = "--disk-full-after-persist takes 0 to 9223372036854775807";
constexpr const char* kStoreTakes = "--store takes a name of 1 to 64 letters, digits, '_' or '-'";
constexpr const char* kRemoteTakes = "--remote-settings takes a file name";
constexpr const char* kClockTakes =
    "--clock takes a UTC time such as 2030-01-01T12:00:00Z: a real date, hours 00 to 23, "
    "minutes and seconds 00 to 59";

// The name has no dashes, since lastOptionWithoutValue() puts them in front, and must be spelled
// as in parseOptions(). Both members point at string literals, so a returned sentence stays valid
// for the whole run.
struct ValueOption {
    const char* name;
    const char* takes;
};
// A value option given no value says what it takes too.
constexpr ValueOption kValueOptions[] = {
    {"size", kSizeTakes},
    {"fixed-dt", kFixedDtTakes},
    {"frames", kFramesTakes},
    {"seed", kSeedTakes},
    {"monkey", kMonkeyTakes},
    {"kill-after-persist", kKillTakes},
    {"disk-full-after-persist", kDiskFullTakes},
    {"store", kStoreTakes},
    {"remote-settings", kRemoteTakes},
    {"clock", kClockTakes},
    {"data-dir", "--data-dir takes a folder"},
    {"script", "--script takes a file"},
    {"screenshot", "--screenshot takes a file"},
    {"frame-stats", "--frame-stats takes a file"},
    {"scene", "--scene takes a scene name or 'list'"},
    {"monkey-avoid", "--monkey-avoid takes object names, comma-separated"},
    {"monkey-favour", "--monkey-favour takes object names, comma-separated"},
};

// The whole text as a number within [low, high]; signs, spaces and trailing words refused.
template <typename Number>
std::optional<Number> numberIn(const std::string& text, Number low, Number high) {
    // from_chars skips no spaces and takes no plus sign, whatever the locale. It does read a minus
    // for signed types, so "-5" for --frames becomes -5 and is turned away by the range.
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    // Reading stops at the first character that does not fit, so "12x" leaves stop short of end
    // and is refused. A number too large for the type comes back as a problem, not as a wrapped
    // value.
    if (problem != std::errc() || stop != end || text.empty()) return std::nullopt;
    // Put as a negated "inside the range" because from_chars reads "nan" as a float: both
    // comparisons are then false, and the value is refused. Testing for "below or above" would let
    // it through.
    if (!(value >= low && value <= high)) return std::nullopt;
    return value;
}

bool parseSize(const std::string& text, int& width, int& height) {
    // The first x splits the text: "540x960" gives "540" and "960". A second one stays in the
    // height part, so "540x960x2" fails there as trailing text.
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    const auto w = numberIn(text.substr(0, x), kMinSide, kMaxSide);
    const auto h = numberIn(text.substr(x + 1), kMinSide, kMaxSide);
    if (!w || !h) return false;
    // The outputs are set only once both sides are good, so a refused size leaves the caller's
    // values as they were.
    width = *w;
    height = *h;
    return true;
}

// Store names become preference values and the start of remote-settings keys.
bool isStoreName(const std::string& name) {
    // A name of exactly 64 characters still passes.
    if (name.empty() || name.size() > kMaxStoreNameLength) return false;
    for (const char c : name) {
        // Compared by ranges and not with isalnum, whose answer depends on the locale and which
        // must not be given a negative char.
        const bool letterOrDigit =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '_' && c != '-') return false;
    }
    return true;
}

// What the last word takes when it is an option that wants a value (a value is the next
// word, whatever it is, so only the last one can go without). Null otherwise.
const char* lastOptionWithoutValue(int argc, const char* const* argv) {
    // With fewer than two words there is at most the program's name, and no option to look at.
    if (argc < 2) return nullptr;
    const std::string last = argv[argc - 1];
    for (const auto& option : kValueOptions)
        if (last == std::string("--") + option.name) return option.takes;
    return nullptr;
}

}  // namespace

ParseResult parseOptions(int argc, const char* const* argv, const ProgramName& program) {
    ParseResult result;
    cxxopts::Options spec(program.command, program.description);
    // Numbers are declared as strings so that cxxopts passes them on unread and numberIn() alone
    // decides what counts as one. The vector options are split at commas by cxxopts. Only size and
    // store have defaults, so only these two may be read without asking count() first.
    spec.add_options()(
        "data-dir", "folder for saves and photographs (default: the per-user preference folder)",
        cxxopts::value<std::string>())("size", "window size in pixels, WxH, each 16 to 8192",
                                       cxxopts::value<std::string>()->default_value("540x960"))(
        "offscreen",
        "draw without a display (software rendering, silent when there is no sound device)")(
        "fixed-dt",
        "every frame advances exactly S seconds of game time (0 < S <= 1/3), no frame-rate cap",
        cxxopts::value<std::string>())("frames", "quit after at most N frames (N >= 0)",
                                       cxxopts::value<std::string>())(
        "seed", "seed of the random generator, 0 to 4294967295", cxxopts::value<std::string>())(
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
        cxxopts::value<std::string>())("monkey-avoid",
                                       "names of objects the monkey never presses, comma-separated",
                                       cxxopts::value<std::vector<std::string>>())(
        "monkey-favour",
        "names of objects that draw half of the monkey's aimed taps while they can be pressed, "
        "comma-separated",
        cxxopts::value<std::vector<std::string>>())(
        "kill-after-persist",
        "fault injection: the game kills itself (SIGKILL) right after the store's Nth persist "
        "(N >= 1); the log's last information line tells how many a run made",
        cxxopts::value<std::string>())(
        "disk-full-after-persist",
        "fault injection: the disk under the data folder fills right after the store's Nth "
        "persist (N >= 0; 0: full from the start): every later write fails as on a full disk",
        cxxopts::value<std::string>())("version", "print the version and exit")(
        "h,help", "print this help and exit");
    // Made before parsing, so the help text is there even when the command line is refused.
    result.helpText = spec.help();
    // Sets the error and returns a copy of the result, so that a check can leave parseOptions() in
    // one statement. Options read before the bad value keep what they were given.
    const auto refuse = [&result](const char* takes) {
        result.error = takes;
        return result;
    };
    try {
        const auto parsed = spec.parse(argc, argv);
        Options& o = result.options;
        // No positional arguments are declared, so a word that belongs to no option ends up here,
        // such as a stray "fast" after --debug.
        if (!parsed.unmatched().empty()) {
            result.error = "unexpected argument '" + parsed.unmatched().front() + "'";
            result.showHelp = true;
            return result;
        }
        const auto text = [&parsed](const char* name) { return parsed[name].as<std::string>(); };
        // Help and version are only noted here and do not end the checks: --help together with
        // --size 1x1 still gives an error beside the help flag.
        o.help = parsed.count("help") > 0;
        o.version = parsed.count("version") > 0;
        o.offscreen = parsed.count("offscreen") > 0;
        o.debug = parsed.count("debug") > 0;
        o.mediationTest = parsed.count("mediation-test") > 0;
        o.store = text("store");
        // The default name goes through the same check as a given one.
        if (!isStoreName(o.store)) return refuse(kStoreTakes);
        if (parsed.count("remote-settings")) {
            o.remoteSettings = text("remote-settings");
            if (o.remoteSettings.empty()) return refuse(kRemoteTakes);
        }
        if (parsed.count("data-dir")) o.dataDir = text("data-dir");
        // Read on every run, because the default 540x960 is what fills width and height when no
        // size is given.
        if (!parseSize(text("size"), o.width, o.height)) return refuse(kSizeTakes);
        // count() leaves defaults out, so this tells a size that was asked for from the default,
        // even when both are 540x960.
        o.sizeGiven = parsed.count("size") > 0;
        // The lower bound is the smallest normal float above zero, so 0 and negative steps are
        // refused while 0.02 passes.
        if (parsed.count("fixed-dt")) {
            // A longer frame would be clamped to a third of a second and no longer be exact.
            const auto dt = numberIn(text("fixed-dt"), std::numeric_limits<float>::min(),
                                     Time::kMaximumDeltaTime);
            if (!dt) return refuse(kFixedDtTakes);
            o.fixedDt = *dt;
        }
        if (parsed.count("frames")) {
            o.frames =
                numberIn(text("frames"), std::int64_t{0}, std::numeric_limits<std::int64_t>::max());
            // Tests whether a number was read, not whether it is above zero: --frames 0 is a valid
            // request and differs from no --frames.
            if (!o.frames) return refuse(kFramesTakes);
        }
        o.logInfo = parsed.count("log-info") > 0;
        if (parsed.count("clock")) {
            auto at = Clock::fromIsoText(text("clock"));
            if (!at) return refuse(kClockTakes);
            o.clock = *at;
        }
        if (parsed.count("kill-after-persist")) {
            const auto n = numberIn(text("kill-after-persist"), std::int64_t{1},
                                    std::numeric_limits<std::int64_t>::max());
            if (!n) return refuse(kKillTakes);
            o.killAfterPersist = *n;
        }
        // The range covers the whole type, so what refuses 4294967296 is the overflow found by
        // from_chars, and "-1" fails because an unsigned number takes no minus.
        constexpr auto kAnySeed = std::numeric_limits<std::uint32_t>::max();
        // Has to come before the avoid and favour lists, which test o.monkey. The order of the
        // words on the command line does not matter, as all of them are parsed by now.
        if (parsed.count("monkey")) {
            o.monkey = numberIn(text("monkey"), std::uint32_t{0}, kAnySeed);
            if (!o.monkey) return refuse(kMonkeyTakes);
        }
        if (parsed.count("disk-full-after-persist")) {
            const auto n = numberIn(text("disk-full-after-persist"), std::int64_t{0},
                                    std::numeric_limits<std::int64_t>::max());
            if (!n) return refuse(kDiskFullTakes);
            o.diskFullAfterPersist = *n;
        }
        if (parsed.count("monkey-avoid")) {
            if (!o.monkey) return refuse("--monkey-avoid needs --monkey");
            // Empty names are dropped, so "QuitButton,,BackButton" gives two names and a trailing
            // comma adds none.
            for (const auto& name : parsed["monkey-avoid"].as<std::vector<std::string>>())
                if (!name.empty()) o.monkeyAvoid.push_back(name);
        }
        if (parsed.count("monkey-favour")) {
            if (!o.monkey) return refuse("--monkey-favour needs --monkey");
            for (const auto& name : parsed["monkey-favour"].as<std::vector<std::string>>())
                if (!name.empty()) o.monkeyFavour.push_back(name);
        }
        if (parsed.count("seed")) {
            o.seed = numberIn(text("seed"), std::uint32_t{0}, kAnySeed);
            if (!o.seed) return refuse(kSeedTakes);
        }
        // These four are kept as given: no file is opened and no scene name is looked up here, so
        // a wrong one does not show in this result.
        if (parsed.count("script")) o.script = text("script");
        if (parsed.count("screenshot")) o.screenshot = text("screenshot");
        if (parsed.count("frame-stats")) o.frameStats = text("frame-stats");
        if (parsed.count("scene")) o.scene = text("scene");
    } catch (const cxxopts::exceptions::no_such_option& e) {
        // An unknown option asks for the help as a stray word does, while a bad value gets only
        // its own sentence. This handler and the next must stand before the one for
        // std::exception, which would catch their types too.
        result.error = e.what();
        result.showHelp = true;
    } catch (const cxxopts::exceptions::missing_argument& e) {
        // For a command line ending in --seed this finds kSeedTakes; when the last word is not in
        // the table, the message from cxxopts is used.
        const char* takes = lastOptionWithoutValue(argc, argv);
        result.error = takes ? takes : e.what();
    } catch (const std::exception& e) {
        result.error = e.what();
    }
    return result;
}

// Copies values that parseOptions() has already checked and checks nothing itself, so it is meant
// for the options of a result without an error.
LaunchSettings launchSettingsOf(const Options& options) {
    LaunchSettings settings;
    settings.store = options.store;
    settings.debug = options.debug;
    settings.mediationTest = options.mediationTest;
    settings.remoteSettingsFile = options.remoteSettings;
    return settings;
}

}  // namespace clay::app
