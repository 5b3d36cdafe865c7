/*
 * Passes lists of words through parseOptions as a command line and checks the fields, defaults and
 * errors that come back. A result carries options, an error and a help text, and an empty error
 * means the line was accepted, so the tests look at the error before the fields they set. The
 * store, mediation, debug and remote settings options are followed one step further, through
 * launchSettingsOf.
 */
#include "platform/app/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace clay::app {
namespace {

// Puts a program name first, as main() receives it. The pointers are taken after the insert, which
// may move the strings, and are valid only until the return, so the result must own its text. No
// null pointer ends the array as it would in main(), so the parser has to go by the count.
ParseResult parse(std::vector<std::string> words) {
    words.insert(words.begin(), "clayspin");
    std::vector<const char*> argv;
    for (const auto& w : words) argv.push_back(w.c_str());
    return parseOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(Options, EveryOptionIsRead) {
    const auto r =
        parse({"--data-dir", "/tmp/d",       "--size", "720x1280",      "--offscreen", "--fixed-dt",
               "0.02",       "--frames",     "60",     "--seed",        "7",           "--script",
               "s.jsonl",    "--screenshot", "a.png",  "--frame-stats", "f.json",      "--scene",
               "sandbox",    "--debug"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    const Options& o = r.options;
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
    EXPECT_TRUE(o.offscreen);
    // fixedDt, frames and seed are optionals, and reading one that is not set is undefined; the
    // assertion on the error above comes first for that reason.
    EXPECT_FLOAT_EQ(*o.fixedDt, 0.02f);
    EXPECT_EQ(*o.frames, 60);
    EXPECT_EQ(*o.seed, 7u);
    EXPECT_EQ(o.script, "s.jsonl");
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.frameStats, "f.json");
    EXPECT_EQ(o.scene, "sandbox");
    EXPECT_TRUE(o.debug);

    const auto defaults = parse({});
    EXPECT_TRUE(defaults.error.empty());
    EXPECT_EQ(defaults.options.width, 540);
    EXPECT_EQ(defaults.options.height, 960);
    EXPECT_FALSE(defaults.options.fixedDt.has_value());
    EXPECT_NE(defaults.helpText.find("--screenshot"), std::string::npos);
    // For the optionals this asks whether a value is set, not what it is, so a monkey seed of 0
    // would count as given.
    EXPECT_FALSE(defaults.options.clock || defaults.options.monkey || defaults.options.logInfo);
}

// A repeated --monkey-avoid adds to the list: two names split at the comma, then one more, give
// three in the order written.
TEST(Options, ClockLogMonkeyAndKillOptionsAreRead) {
    const auto r =
        parse({"--kill-after-persist", "12", "--clock", "2030-01-05T12:00:00Z", "--log-info",
               "--monkey", "42", "--monkey-avoid", "QuitButton,SaveToLibraryButton",
               "--monkey-avoid", "SaveAndSellButton", "--monkey-favour", "SaveButton,FireButton"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(*r.options.clock, utcTime(2030, 1, 5, 12));
    EXPECT_TRUE(r.options.logInfo);
    EXPECT_EQ(r.options.killAfterPersist, 12);
    EXPECT_EQ(*r.options.monkey, 42u);
    EXPECT_EQ(r.options.monkeyAvoid,
              (std::vector<std::string>{"QuitButton", "SaveToLibraryButton", "SaveAndSellButton"}));
    EXPECT_EQ(r.options.monkeyFavour, (std::vector<std::string>{"SaveButton", "FireButton"}));
}

// Each row must be turned down with an error. The 30th of February is well formed but no real day,
// and "google play" fails where "side_loaded-2" is accepted in the next test. The avoid and favour
// rows use names that are fine beside --monkey, so what they lack is that option.
TEST(Options, BadCommandLinesAreReportedNotObeyed) {
    const std::vector<std::vector<std::string>> bad = {
        {"--size", "540"},
        {"--size", "0x960"},
        {"--size", "540x960x3"},
        {"--fixed-dt", "0"},
        {"--fixed-dt", "0.5"},
        {"--fixed-dt", "fast"},
        {"--frames", "-1"},
        {"--no-such-option"},
        {"stray"},
        {"--store", ""},
        {"--store", "google play"},
        {"--store", std::string(65, 'a')},
        {"--remote-settings", ""},
        {"--clock", "2030-01-05"},
        {"--clock", "2030-02-30T12:00:00Z"},
        {"--monkey", "-1"},
        {"--kill-after-persist", "0"},
        {"--monkey-avoid", "QuitButton"},
        {"--monkey-favour", "SaveButton"},
    };
    for (const auto& words : bad) {
        const auto r = parse(words);
        // Some rows hold a single word, so words[1] is read only after the size check.
        EXPECT_FALSE(r.error.empty()) << words.front() << (words.size() > 1 ? " " + words[1] : "");
    }
}

TEST(Options, StoreMediationTestAndRemoteSettingsBecomeTheLaunchSettings) {
    const auto r = parse({"--store", "amazon", "--mediation-test", "--remote-settings",
                          "/tmp/remote.json", "--debug"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    const LaunchSettings launch = launchSettingsOf(r.options);
    EXPECT_EQ(launch.store, "amazon");
    EXPECT_TRUE(launch.mediationTest);
    EXPECT_TRUE(launch.debug);
    EXPECT_EQ(launch.remoteSettingsFile, "/tmp/remote.json");

    // The remote settings path stays empty at this stage; the file under the data folder that the
    // binary reports by default is filled in later.
    const LaunchSettings defaults = launchSettingsOf(parse({}).options);
    EXPECT_EQ(defaults.store, "googleplay");
    EXPECT_FALSE(defaults.mediationTest);
    EXPECT_FALSE(defaults.debug);
    EXPECT_TRUE(defaults.remoteSettingsFile.empty());
    // Any store name is taken: one without identifiers is the game's to handle.
    EXPECT_EQ(parse({"--store", "side_loaded-2"}).options.store, "side_loaded-2");
}

}  // namespace
}  // namespace clay::app
