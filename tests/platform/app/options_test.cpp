/*
 * Checks how a command line becomes options, and which words a refused one is answered with. The
 * tests pass their words through one helper that builds an argument array and returns the whole
 * result: the options, an error, the help text and whether to show it. An empty error means the
 * line was accepted, so tests of good lines check that before they read any values. Some tests go
 * one step further and turn the options into launch settings. The exact error texts are repeated
 * in the tests of the game binary, so a change of wording has to be made in both places.
 */
#include "platform/app/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace clay::app {
namespace {

// Puts a program name first, where main would have it, and passes pointers into the words. The
// insert must come before the pointers are taken, because it moves the strings. The pointers are
// good until this function returns.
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
    // Stops the test here, because the optional values below are dereferenced without another
    // check.
    ASSERT_TRUE(r.error.empty()) << r.error;
    const Options& o = r.options;
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
    EXPECT_TRUE(o.offscreen);
    // 0.02 has no exact binary form, so the comparison allows for float rounding.
    EXPECT_FLOAT_EQ(*o.fixedDt, 0.02f);
    EXPECT_EQ(*o.frames, 60);
    EXPECT_EQ(*o.seed, 7u);
    EXPECT_EQ(o.script, "s.jsonl");
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.frameStats, "f.json");
    EXPECT_EQ(o.scene, "sandbox");
    EXPECT_TRUE(o.debug);

    // No words but the program name: what a plain start of the game gets.
    const auto defaults = parse({});
    EXPECT_TRUE(defaults.error.empty());
    EXPECT_EQ(defaults.options.width, 540);
    EXPECT_EQ(defaults.options.height, 960);
    EXPECT_FALSE(defaults.options.fixedDt.has_value());
    // The help text is filled in even when nothing asked for it; showHelp is what says whether it
    // should be shown.
    EXPECT_NE(defaults.helpText.find("--screenshot"), std::string::npos);
    EXPECT_FALSE(defaults.options.clock || defaults.options.monkey || defaults.options.logInfo);
}

TEST(Options, ClockLogMonkeyAndKillOptionsAreRead) {
    const auto r =
        parse({"--kill-after-persist", "12", "--clock", "2030-01-05T12:00:00Z", "--log-info",
               "--monkey", "42", "--monkey-avoid", "QuitButton,SaveToLibraryButton",
               "--monkey-avoid", "SaveAndSellButton", "--monkey-favour", "SaveButton,FireButton"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    // The time is given to the hour, and the minutes and seconds left out stand for the 00:00 in
    // the text.
    EXPECT_EQ(*r.options.clock, utcTime(2030, 1, 5, 12));
    EXPECT_TRUE(r.options.logInfo);
    EXPECT_EQ(r.options.killAfterPersist, 12);
    EXPECT_EQ(*r.options.monkey, 42u);
    // A repeated --monkey-avoid adds to the list instead of replacing it: two names split at the
    // comma, then one more, make three in the order given.
    EXPECT_EQ(r.options.monkeyAvoid,
              (std::vector<std::string>{"QuitButton", "SaveToLibraryButton", "SaveAndSellButton"}));
    EXPECT_EQ(r.options.monkeyFavour, (std::vector<std::string>{"SaveButton", "FireButton"}));
}

// Asks just for some error; the wording is tested further down. Many entries lie right beside a
// limit, such as a store name of 65 letters where 64 are allowed. The last two are well formed but
// need --monkey beside them.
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
        // Shows at most the first two words, and must test the size because some cases have a
        // single word.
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

    // The same conversion with no options given, so these are the settings of a plain start.
    const LaunchSettings defaults = launchSettingsOf(parse({}).options);
    EXPECT_EQ(defaults.store, "googleplay");
    EXPECT_FALSE(defaults.mediationTest);
    EXPECT_FALSE(defaults.debug);
    // Empty means that no file was named; the choice of a default file is not made here.
    EXPECT_TRUE(defaults.remoteSettingsFile.empty());
    // Any store name is taken: one without identifiers is the game's to handle.
    EXPECT_EQ(parse({"--store", "side_loaded-2"}).options.store, "side_loaded-2");
}

// The texts are compared whole and lack the "[error] " that the binary puts in front when it
// prints them.
TEST(Options, ABadValueNamesWhatTheOptionTakesWithoutTheHelp) {
    const std::string size = "--size takes WxH with each side from 16 to 8192, e.g. 540x960";
    const std::string seed = "--seed takes 0 to 4294967295";
    const std::string frames = "--frames takes 0 to 9223372036854775807";
    const std::string fixedDt = "--fixed-dt takes seconds above 0 and at most 1/3, e.g. 0.02";
    const std::string clock =
        "--clock takes a UTC time such as 2030-01-01T12:00:00Z: a real date, hours 00 to 23, "
        "minutes and seconds 00 to 59";
    const std::string monkey = "--monkey takes a seed from 0 to 4294967295";
    const std::string kill = "--kill-after-persist takes 1 to 9223372036854775807";
    const std::string store = "--store takes a name of 1 to 64 letters, digits, '_' or '-'";
    // Each option is tried with values just outside its range and, for several, with text that is
    // no number or with no value at all. 9223372036854775808 is 2^63, one more than a signed
    // 64-bit count holds, and 0.34 is just above 1/3. A leading plus sign or a unit behind the
    // number is refused too.
    const struct {
        std::vector<std::string> words;
        std::string error;
    } cases[] = {
        {{"--size", "15x960"}, size},
        {{"--size", "540x8193"}, size},
        {{"--size", "540"}, size},
        {{"--size", "x"}, size},
        {{"--size", "540x960px"}, size},
        {{"--size", "+540x960"}, size},
        {{"--size"}, size},
        {{"--seed", "4294967296"}, seed},
        {{"--seed", "-1"}, seed},
        {{"--seed", "seven"}, seed},
        {{"--seed", ""}, seed},
        {{"--seed"}, seed},
        {{"--frames", "-1"}, frames},
        {{"--frames", "9223372036854775808"}, frames},
        {{"--frames", "1.5"}, frames},
        {{"--fixed-dt", "0"}, fixedDt},
        {{"--fixed-dt", "0.34"}, fixedDt},
        {{"--fixed-dt", "nan"}, fixedDt},
        {{"--fixed-dt", "fast"}, fixedDt},
        {{"--clock", "notatime"}, clock},
        {{"--clock", "2030-02-30T12:00:00Z"}, clock},
        {{"--clock", "2030-01-01T24:00:00Z"}, clock},
        {{"--monkey", "4294967296"}, monkey},
        {{"--kill-after-persist", "0"}, kill},
        {{"--store", "google play"}, store},
        {{"--remote-settings", ""}, "--remote-settings takes a file name"},
        {{"--monkey-avoid", "QuitButton"}, "--monkey-avoid needs --monkey"},
        {{"--offscreen", "--script"}, "--script takes a file"},
    };
    for (const auto& c : cases) {
        const auto r = parse(c.words);
        const std::string line = c.words.front() + (c.words.size() > 1 ? " " + c.words[1] : "");
        EXPECT_EQ(r.error, c.error) << line;
        // The option was known and just its value was bad, so the one line must do without the
        // help.
        EXPECT_FALSE(r.showHelp) << line;
    }
}

// The other side of the limits: both ends of a range belong to it. 0.3333333 is just under 1/3,
// and 4294967295 is 2^32 - 1, the largest seed.
TEST(Options, TheLimitsThemselvesAreTaken) {
    const auto r = parse({"--size", "16x8192", "--seed", "4294967295", "--monkey", "0", "--frames",
                          "0", "--fixed-dt", "0.3333333", "--kill-after-persist", "1"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.options.width, 16);
    EXPECT_EQ(r.options.height, 8192);
    EXPECT_EQ(*r.options.seed, 4294967295u);
    EXPECT_EQ(*r.options.monkey, 0u);
    EXPECT_EQ(*r.options.frames, 0);
    EXPECT_EQ(r.options.killAfterPersist, 1);
    // A capital X separates the two sides as well.
    EXPECT_EQ(parse({"--size", "8192X16"}).options.width, 8192);
}

TEST(Options, OnlyAnUnknownOptionOrWordAsksForTheHelp) {
    // In the last case a good option comes first, so the unknown one must be noticed later in the
    // line as well.
    for (const auto& words : std::vector<std::vector<std::string>>{
             {"--no-such-option"}, {"stray"}, {"--offscreen", "--sise", "540x960"}}) {
        const auto r = parse(words);
        EXPECT_FALSE(r.error.empty()) << words.front();
        EXPECT_TRUE(r.showHelp) << words.front();
    }
    EXPECT_NE(parse({"--no-such-option"}).error.find("no-such-option"), std::string::npos);
    // The stray word is quoted in the message, so it stands apart from the text around it.
    EXPECT_NE(parse({"stray"}).error.find("'stray'"), std::string::npos);
}

// 540x960 is also the default, so width and height alone cannot tell whether the user chose them.
// The flag keeps that apart, even when the given size equals the default.
TEST(Options, AWindowFitsTheDisplayUnlessASizeIsGiven) {
    EXPECT_FALSE(parse({}).options.sizeGiven);
    EXPECT_FALSE(parse({"--offscreen"}).options.sizeGiven);
    const auto given = parse({"--size", "540x960"});
    EXPECT_TRUE(given.options.sizeGiven);
    EXPECT_EQ(given.options.width, 540);
    EXPECT_EQ(given.options.height, 960);
}

}  // namespace
}  // namespace clay::app
