// The session as a browser would drive it: open, then one frame a call, each
// returning at once, until the run is over; close gives the exit code.
#include "platform/app/session.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/runtime/component.h"
#include "platform/runtime/runtime.h"
#include "support/temp_folder.h"

namespace clay::app {
namespace {

int g_updates = 0;

// Quits the game in its third update.
class QuitsInTheThirdUpdate : public Component {
public:
    void update() override {
        if (++g_updates == 3) object().runtime().quit();
    }
};

void buildQuitting(Runtime& rt) {
    rt.createObject("quitter").addComponent<QuitsInTheThirdUpdate>();
}

constexpr SceneEntry kScenes[] = {{"quitting", buildQuitting}};
constexpr std::string_view kFirstScenes[] = {"missing", "quitting"};

Options headless(const testing::TempFolder& folder) {
    Options options;
    options.offscreen = true;
    options.fixedDt = 0.02f;
    options.dataDir = (folder / "data").string();
    return options;
}

TEST(Session, EachFrameIsOneCallUntilTheGameQuits) {
    testing::TempFolder folder;
    g_updates = 0;
    Session session(headless(folder), GameSetup{kScenes, kFirstScenes, {}});
    ASSERT_TRUE(session.open()) << "the first of the first scenes that the table has";
    for (int frame = 1; frame <= 3; ++frame) {
        EXPECT_TRUE(session.frame());
        EXPECT_EQ(g_updates, frame);
    }
    EXPECT_FALSE(session.frame()) << "the game quit in the frame before";
    EXPECT_EQ(g_updates, 3);
    EXPECT_EQ(session.close(), kExitOk);
}

TEST(Session, ItEndsAtTheFramesAskedForAndAnUnknownSceneRunsNone) {
    testing::TempFolder folder;
    g_updates = 0;
    Options options = headless(folder);
    options.frames = 2;
    Session counted(options, GameSetup{kScenes, kFirstScenes, {}});
    ASSERT_TRUE(counted.open());
    while (counted.frame()) {
    }
    EXPECT_EQ(g_updates, 2);
    EXPECT_EQ(counted.close(), kExitOk);

    log::LogCapture log;
    options.scene = "nowhere";
    Session unknown(options, GameSetup{kScenes, kFirstScenes, {}});
    EXPECT_FALSE(unknown.open());
    EXPECT_FALSE(unknown.frame());
    EXPECT_EQ(unknown.close(), kExitBadRequest);
    EXPECT_TRUE(
        log.contains("No scene named 'nowhere'; the scenes are quitting", log::Level::Error));
}

}  // namespace
}  // namespace clay::app
