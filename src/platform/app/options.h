// The command line of the game. Parsing never exits: it reports what to do.
// A bad value gives one sentence that names what the option takes (its limits);
// an unknown option or a stray word says so and asks for the help text too.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/clock.h"
#include "platform/services/launch_settings.h"

namespace clay::app {

struct Options {
    std::string dataDir;  // empty: the per-user preference folder
    int width = 540;
    int height = 960;
    bool sizeGiven = false;  // --size was on the command line (else a window fits the display)
    bool offscreen = false;
    std::optional<float> fixedDt;  // every frame advances exactly this much game time, no cap
    std::optional<std::int64_t> frames;
    std::optional<std::uint32_t> seed;
    std::string script;
    std::string screenshot;
    std::string frameStats;
    std::string scene;                      // empty: the game's first scene
    bool debug = false;                     // information lines in the log; the game's debug mode
    std::string store = "googleplay";       // the store build this run plays
    bool mediationTest = false;             // show the advertising's mediation test screen
    std::string remoteSettings;             // empty: remote-settings.json in the data folder
    bool logInfo = false;                   // information lines in the log, without the debug mode
    std::optional<UtcTime> clock;           // the wall clock starts here (UTC) and runs on
    std::optional<std::uint32_t> monkey;    // seed of the monkey's random input (see monkey.h)
    std::vector<std::string> monkeyAvoid;   // objects the monkey never presses, by name
    std::vector<std::string> monkeyFavour;  // objects that draw half its aimed taps, by name
    std::int64_t killAfterPersist = 0;      // fault injection: SIGKILL after the nth persist
    std::optional<std::int64_t> diskFullAfterPersist;  // fault injection: the disk fills then
    bool help = false;
    bool version = false;
};

// How the help text introduces the program: its command and a line about it.
struct ProgramName {
    std::string command;
    std::string description;
};

struct ParseResult {
    Options options;
    std::string error;      // non-empty: the command line was wrong, in one sentence
    bool showHelp = false;  // with error: an unknown option or word, so the help text follows
    std::string helpText;
};

ParseResult parseOptions(int argc, const char* const* argv, const ProgramName& program = {});

// What the scenes are told of the command line.
LaunchSettings launchSettingsOf(const Options& options);

}  // namespace clay::app
