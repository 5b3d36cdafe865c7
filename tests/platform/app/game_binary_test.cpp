// The game binary as a script or a developer runs it: how a scripted run
// ends, what each way of failing exits with, and what it says.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/scripted_run.h"
#include "support/temp_folder.h"

namespace clay {
namespace {

using testing::ProgramRun;
using testing::wholeFile;

// Runs `environment clayspin --data-dir <folder>/data arguments`; a minute at
// most, so a run that never ends fails instead of hanging the suite.
ProgramRun runBinary(const testing::TempFolder& folder, const std::string& arguments,
                     const std::string& environment = "") {
    // The environment text goes in front of the command, so it can be an `env -u` call, plain
    // assignments or both. Calls with the same folder share its data folder, so a later run starts
    // with what an earlier one left there.
    return testing::runGame(folder.path(), arguments,
                            {.timeoutSeconds = 60, .environment = environment});
}

// The codes fall into groups: 3 for a script that could not play to its end, 2 for a request that
// is wrong in itself, 1 for a file, folder or display that cannot be used, and 0 for success.
TEST(GameBinary, EachFailureExitsWithItsCodeAndSaysWhy) {
    testing::TempFolder folder;
    // Three frames of 0.02 s reach 0.06 s, so an event at 1 s is still due when --frames ends the
    // run.
    std::ofstream(folder / "late.jsonl") << "{\"t\":1,\"tilt\":[0,-1,0]}\n";
    // 1e300 is valid JSON and fits a double, so it is the script's own range check that must
    // refuse it.
    std::ofstream(folder / "far.jsonl")
        << "{\"t\":1,\"drag\":{\"from\":[1e300,1e300],\"to\":[-1e300,-1e300],"
           "\"seconds\":0.5}}\n";
    // The folder "missing" is not created here, so the picture has nowhere to go although the
    // script itself is well formed.
    std::ofstream(folder / "shot.jsonl")
        << "{\"t\":0,\"screenshot\":\"" << (folder / "missing" / "a.png").string() << "\"}\n";
    // Cases about something other than the display share this start. The space at its end matters,
    // as each case appends its own options directly.
    const std::string headless = "--offscreen --scene empty --fixed-dt 0.02 ";
    // Takes away what the suite's own session may have set, so the windowed cases meet the same
    // lack of a display on a desktop as on a build machine.
    const std::string unset = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";
    // On Linux /dev/full opens normally and then fails each write with "No space left on device",
    // so that case tests the writing of the statistics and not the opening of the file.
    const struct {
        std::string environment, arguments;
        int exitCode;
        const char* said;  // in stderr
    } cases[] = {
        {"", headless + "--frames 3 --script " + (folder / "late.jsonl").string(), 3,
         "script line 1: still due"},
        {"", headless + "--script " + folder.path().string(), 1, "not a regular file"},
        {"", headless + "--script " + (folder / "shot.jsonl").string(), 1, "does not exist"},
        {"", headless + "--frames 1 --screenshot " + (folder / "missing/b.png").string(), 1,
         "does not exist"},
        {"", headless + "--frames 1 --screenshot " + folder.path().string(), 1, "is a folder"},
        {"", headless + "--frames 1 --frame-stats /dev/full", 1, "No space left"},
        {"", "--offscreen --scene nowhere", 2, "--scene list"},
        {"", headless + "--script " + (folder / "far.jsonl").string(), 2,
         "line 1: the number 1e+300 is out of range"},
        {unset, "--scene empty --frames 1", 1, "--offscreen"},
        {unset + " SDL_VIDEODRIVER=x11", "--scene empty --frames 1", 1, "--offscreen"},
        {unset + " SDL_VIDEODRIVER=offscreen", "--scene empty --frames 1", 0, ""},
    };
    for (const auto& c : cases) {
        const ProgramRun run = runBinary(folder, c.arguments, c.environment);
        // The command and its stderr go into the message, since all cases fail at this same line.
        EXPECT_EQ(run.exitCode, c.exitCode) << c.environment << " " << c.arguments << "\n"
                                            << run.err;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << c.arguments << "\n" << run.err;
    }
}

// A bad value is one line that names the option's limits, with the bad-request code; only an
// unknown option brings the help text after its line.
TEST(GameBinary, ABadOptionValueIsOneErrorLineAndAnUnknownOneBringsTheHelp) {
    testing::TempFolder folder;
    const struct {
        const char* arguments;
        // Compared whole, with the newline at its end, so one extra log line or a help text breaks
        // the test. 4294967296 is 2^32, one more than an unsigned 32-bit seed holds.
        const char* err;  // the whole of stderr
    } cases[] = {
        {"--size 15x960",
         "[error] --size takes WxH with each side from 16 to 8192, e.g. 540x960\n"},
        {"--seed 4294967296", "[error] --seed takes 0 to 4294967295\n"},
        {"--clock notatime",
         "[error] --clock takes a UTC time such as 2030-01-01T12:00:00Z: a real date, hours 00 to "
         "23, minutes and seconds 00 to 59\n"},
        {"--offscreen --frames", "[error] --frames takes 0 to 9223372036854775807\n"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = runBinary(folder, c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_EQ(run.err, c.err) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
    }
    // The misspelling is intended: a word that no option has.
    const ProgramRun unknown = runBinary(folder, "--offscreen --sise 540x960");
    EXPECT_EQ(unknown.exitCode, 2);
    // rfind with position 0 matches at the very start or not at all, which makes it a "starts
    // with" test.
    EXPECT_EQ(unknown.err.rfind("[error] ", 0), 0u) << unknown.err;
    const std::string first = unknown.err.substr(0, unknown.err.find('\n'));
    EXPECT_NE(first.find("sise"), std::string::npos) << unknown.err;
    // The search begins behind the first line, so a --screenshot found here belongs to the help
    // text and not to the error.
    EXPECT_NE(unknown.err.find("--screenshot", first.size()), std::string::npos) << unknown.err;
}

// --frames 1000 is just an upper bound here. The run must stop by itself once the key is released,
// which leaves two frames in the statistics.
TEST(GameBinary, AScriptedOffscreenRunEndsAfterItsLastEvent) {
    testing::TempFolder folder;
    // Pressed in frame 1, released in frame 2; nothing asks for more frames than that.
    std::ofstream(folder / "back.jsonl") << "{\"t\":0,\"key\":\"back\"}\n";
    const auto stats = folder / "stats.json";
    const ProgramRun run =
        runBinary(folder,
                  "--offscreen --scene empty --fixed-dt 0.02 --frames 1000 "
                  "--script " +
                      (folder / "back.jsonl").string() + " --frame-stats " + stats.string());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // With false as the last argument, broken JSON gives a discarded value instead of an
    // exception, and the check for an object below catches it.
    const auto json = nlohmann::json::parse(wholeFile(stats), nullptr, false);
    ASSERT_TRUE(json.is_object()) << wholeFile(stats);
    const auto& frames = json["frames"];
    // Must stop the test when it fails, because frames[0] is read next.
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_GE(json["startToFirstFrameMs"].get<double>(), frames[0]["frameMs"].get<double>())
        << "the wait for the first picture holds the first frame";
    for (const auto& f : frames) {
        // The listed phases may add up to less than the frame, as other work can lie between them,
        // but not to more.
        double parts = 0.0;
        for (const char* field :
             {"fixedMs", "updateMs", "sequencesMs", "lateUpdateMs", "drawMs", "renderWaitMs"}) {
            // The frames are const, and reading a missing key of a const object is not allowed in
            // this library, so the key is checked first.
            ASSERT_TRUE(f.contains(field)) << field;
            parts += f[field].get<double>();
        }
        EXPECT_GE(f["frameMs"].get<double>(), parts) << "the frame holds every part of it";
        EXPECT_GT(f["residentMB"].get<double>(), 1.0);
        // Zero is accepted, as a short frame may use less CPU time than the clock can show.
        EXPECT_GE(f["cpuMs"].get<double>(), 0.0);
        // An empty scene sends the GPU nothing.
        EXPECT_EQ(f["meshUploads"].get<int>(), 0);
        EXPECT_EQ(f["meshUploadVertices"].get<int>(), 0);
        EXPECT_EQ(f["textureUploadRows"].get<int>(), 0);
        // The 0.5 ms leave room for small differences between the two measurements.
        EXPECT_LE(f["sequencesCpuMs"].get<double>(), f["sequencesMs"].get<double>() + 0.5)
            << "one thread's CPU time within its wall-clock time";
    }
}

// Without a script, --frames is what ends the run: 400 frames of 0.02 s are 8 s of game time.
TEST(GameBinary, AMonkeyRunGoesOnUntilItsFramesAndReportsItsInput) {
    testing::TempFolder folder;
    const ProgramRun run = runBinary(
        folder,
        "--offscreen --scene empty --fixed-dt 0.02 --frames 400 --monkey 11 --monkey-avoid X");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Looks for the wording of the report and leaves the counts open.
    EXPECT_NE(run.out.find("Monkey: "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" taps, "), std::string::npos) << run.out;
}

TEST(GameBinary, TheLaunchSettingsReachTheRunsServices) {
    testing::TempFolder folder;
    // The test does not create this file, so the run must also exit with 0 when the remote
    // settings are missing.
    const auto remote = folder / "remote.json";
    const ProgramRun run = runBinary(folder,
                                     "--offscreen --scene empty --frames 1 --debug --store apple "
                                     "--mediation-test --remote-settings " +
                                         remote.string());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Launch settings: store 'apple', debug on, mediation test on, "
                           "remote settings '" +
                           remote.string() + "'"),
              std::string::npos)
        << run.err;
    // Without --remote-settings the file is expected in the data folder. The parsed options leave
    // the name empty, so the path is filled in after parsing.
    const ProgramRun defaults = runBinary(folder, "--offscreen --scene empty --frames 1 --debug");
    EXPECT_NE(defaults.err.find("store 'googleplay', debug on, mediation test off, remote "
                                "settings '" +
                                (folder / "data" / "remote-settings.json").string() + "'"),
              std::string::npos)
        << defaults.err;
}

TEST(GameBinary, SceneListNamesEveryScene) {
    testing::TempFolder folder;
    const ProgramRun run = runBinary(folder, "--scene list");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The newline in the search makes sure the name ends its line.
    EXPECT_NE(run.out.find("empty\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("sandbox\n"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace clay
