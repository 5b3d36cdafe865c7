// The sandbox as a player and a script see it: drawn offscreen, tapped by
// PATH in-process, and run through the game binary with scripts.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/app/script.h"
#include "platform/app/script_host.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/gl_test_fixture.h"
#include "platform/render/offscreen.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_harness.h"
#include "support/game_scenes.h"
#include "support/scripted_run.h"
#include "support/temp_folder.h"

namespace clay {
namespace {

using testing::GlSceneTest;

// The sandbox keeps its language in the store: a data folder of the test's own.
class SandboxDrawTest : public GlSceneTest {
protected:
    testing::ScopedDataFolder data;
};

// Takes three samples of one view: the pixel where the pot's belly projects to, a pixel near the
// corner with nothing in front of the sky, and the ray through the middle of the screen.
TEST_F(SandboxDrawTest, ThePotShowsWhereItIsAndTheClearColourWhereNothingIs) {
    ASSERT_TRUE(testing::loadGameScene(harness(), "sandbox"));
    runtime().findRoot("Backdrop")->setActive(false);  // so the sky is the camera's clear colour
    runtime().findRoot("Canvas")->setActive(false);
    harness().frames(3);
    const Image frame = drawFrame(renderer(), runtime());
    ASSERT_EQ(frame.width, kWidth);

    Camera* camera = app::mainCamera(runtime());
    ASSERT_NE(camera, nullptr);
    // Projecting a world point lets the sample follow the camera, where a fixed pixel would miss
    // the pot once the camera moved.
    const Vec3 belly = camera->WorldToScreenPoint({0.0f, 0.7f, 0.0f});
    const Color32 clay =
        testing::pixelAt(frame, static_cast<int>(belly.x), static_cast<int>(belly.y));
    // The margin of 20 rules out a near grey: red 150 passes with green 125 but not with green
    // 135.
    EXPECT_GT(clay.r, clay.g + 20) << "terracotta is red before green";
    EXPECT_GT(clay.g, clay.b) << "and green before blue";

    const Color32 sky =
        testing::pixelAt(frame, kWidth - 3, kHeight - 3);  // away from the lamp's halo
    EXPECT_TRUE(testing::near(sky, camera->backgroundColor.to32()))
        << int(sky.r) << "," << int(sky.g) << "," << int(sky.b);

    // For unit vectors a dot product above 0.9999 means less than about 0.8 degrees between the
    // ray and the camera's forward direction.
    const Ray centre = camera->ScreenPointToRay({kWidth / 2.0f, kHeight / 2.0f});
    EXPECT_GT(glm::dot(centre.direction, camera->transform().forward()), 0.9999f);
}

TEST(SandboxScript, ATapByPathReachesTheButton) {
    testing::ScopedDataFolder data;
    ui::UiHarness h(540, 960);
    ASSERT_TRUE(testing::loadGameScene(h, "sandbox"));
    h.frames(2);  // lay the interface out
    app::GameScriptHost host(h.runtime(), [](const std::string&) {});
    // The badge is expected to be inactive at 0 and active at 0.2, so the tap between the two is
    // what has to bring it up.
    const auto parsed = app::parseScript(
        "{\"t\":0,\"expect\":{\"inactive\":\"Panel/Badge\"}}\n"
        "{\"tap\":\"Panel/ChangeLabel\"}\n"
        "{\"t\":0.2,\"expect\":{\"active\":\"Panel/Badge\"}}\n");
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    app::ScriptRunner runner(parsed.events, host);
    // Two frames have already run, so the clock is not at zero; subtracting the start makes the
    // first step time 0 of the script.
    const double start = Time::time();
    // Fifteen steps of 0.02 s take the last one to 14 x 0.02 = 0.28 s, past the last event at 0.2.
    // Each step comes before its frame, so that frame can act on the tap.
    for (int i = 0; i < 15; ++i) {
        runner.step(Time::time() - start, 0.02f);
        h.frame(0.02f);
    }
    EXPECT_EQ(runner.exitCode(), 0) << runner.failure();
    EXPECT_TRUE(runner.finished());
    auto* label = h.runtime().findAll("Panel/Label").front()->getComponent<ui::Text>();
    EXPECT_EQ(label->text, "Clicked 1 time");
}

// Runs the game binary on the sandbox with a script; returns its exit code.
int runGame(const std::string& script, const std::string& extra = "") {
    testing::TempFolder folder;
    return testing::playScript(folder.path(), script, "--scene sandbox --frames 200 " + extra)
        .exitCode;
}

// Tells the exit codes apart: 0 when the expectations hold and the script quits, 3 when a tap
// finds no target or an expectation fails, 2 when a line can't be parsed.
TEST(SandboxScript, TheGameBinaryReportsHowAScriptEnded) {
    EXPECT_EQ(runGame("{\"t\":0.1,\"tap\":\"Canvas/Panel/ChangeLabel\"}\n"
                      "{\"t\":0.3,\"expect\":{\"active\":\"Badge\"}}\n"
                      "{\"t\":0.4,\"quit\":true}\n"),
              0);
    EXPECT_EQ(runGame("{\"t\":0.1,\"tap\":\"Panel/NoSuchButton\"}\n"), 3);
    EXPECT_EQ(runGame("{\"t\":0.1,\"expect\":{\"active\":\"Badge\"}}\n"), 3)
        << "the badge waits for a click";
    // The first line is well formed and names a real button, so the 2 comes from the broken second
    // line.
    EXPECT_EQ(runGame("{\"t\":0.1,\"tap\":\"Panel/ChangeLabel\"}\n{oops\n"), 2);
}

// Covers both ways to a picture in one run: the script's screenshot event and the --screenshot
// option.
TEST(SandboxScript, ScreenshotsAreWrittenAsPng) {
    testing::TempFolder folder;
    const auto shot = folder / "shot.png";
    const auto atExit = folder / "exit.png";
    ASSERT_EQ(
        runGame("{\"t\":0.1,\"screenshot\":\"" + shot.string() + "\"}\n{\"t\":0.2,\"quit\":true}\n",
                "--screenshot " + atExit.string()),
        0);
    for (const auto& file : {shot, atExit}) {
        std::ifstream in(file, std::ios::binary);
        // Zeroed, so that a missing or short file leaves zeros behind and fails the comparison
        // below.
        char magic[8] = {};
        in.read(magic, 8);
        // A PNG file starts with the byte 0x89 followed by the letters P, N and G, so the letters
        // are at positions 1 to 3.
        EXPECT_EQ(std::string(magic + 1, 3), "PNG") << file;
    }
}

}  // namespace
}  // namespace clay
