// What "Main Game" sends the GPU frame by frame, drawn on the software
// renderer at a fixed frame time: a pot that does not change is not uploaded
// again, in the main menu, on the wheel between strokes, while firing and
// while painting, so the only mesh uploads are the frames a finger shapes
// the wall; a brush stroke uploads the painted texture rows and no mesh.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/ui/element.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_harness.h"
#include "scenes/game/main_game/game_at_menu.h"
#include "scenes/game/main_game/main_game.h"

namespace clay::scenes {
namespace {

class MainGameUploads : public ::testing::Test, public testing::GameAtMenu {
protected:
    struct Sent {
        int meshUploads = 0;
        std::uint64_t textureRows = 0;
    };

    // Settled by a second of frames: the remote settings, the library loader
    // and the fade from black.
    MainGameUploads()
        : GameAtMenu(
              {.renderer = Renderer::OffscreenGl, .settleSeconds = 1.0, .deferBuild = true}) {}
    void SetUp() override {
        ASSERT_NE(gl->renderer, nullptr) << "no OpenGL ES 3.0 context offscreen";
        // After the frame's drawing: what it sent.
        options.beforeBuild = [this](GameAtMenu&) {
            h.runtime().drawStage.add([this] {
                frames.push_back(
                    {gl->renderer->stats().meshUploads, gl->renderer->stats().textureUploadRows});
            });
        };
        build();
    }

    SceneObject& find(const std::string& path) { return object(path); }
    // What the frames run by `play` sent.
    template <class Play>
    std::vector<Sent> during(Play play) {
        const size_t first = frames.size();
        play();
        return {frames.begin() + static_cast<std::ptrdiff_t>(first), frames.end()};
    }
    static int meshUploads(const std::vector<Sent>& sent) {
        return std::accumulate(sent.begin(), sent.end(), 0,
                               [](int n, const Sent& s) { return n + s.meshUploads; });
    }
    static int mostMeshUploadsInAFrame(const std::vector<Sent>& sent) {
        int most = 0;
        for (const Sent& s : sent) most = std::max(most, s.meshUploads);
        return most;
    }
    static std::uint64_t textureRows(const std::vector<Sent>& sent) {
        std::uint64_t rows = 0;
        for (const Sent& s : sent) rows += s.textureRows;
        return rows;
    }

    std::vector<Sent> frames;
};

TEST_F(MainGameUploads, AnUnchangedPotIsNotUploadedAgainOnlyAShapingFingerUploadsIt) {
    const auto menu = during([&] { h.runFor(1.0); });
    EXPECT_EQ(menu.size(), 50u);
    EXPECT_EQ(meshUploads(menu), 0) << "the main menu";

    tap("NewPotButton", 1.2);
    const auto wheelAtRest = during([&] { h.runFor(0.5); });
    EXPECT_EQ(meshUploads(wheelAtRest), 0) << "on the wheel, no finger";

    // A stroke on the left wall: the body changes (and is uploaded) in the
    // frames the finger moves it, once a frame at most.
    const auto shaping = during([&] { h.drag({205, 548}, {160, 528}, 25); });
    EXPECT_GT(meshUploads(shaping), 10) << "shaping";
    EXPECT_EQ(mostMeshUploadsInAFrame(shaping), 1) << "shaping";
    h.runFor(0.3);
    const auto afterStroke = during([&] { h.runFor(0.5); });
    EXPECT_EQ(meshUploads(afterStroke), 0) << "after the stroke";

    tap("FireButton", 1.0);
    const auto firing = during([&] { h.runFor(4.5); });
    EXPECT_EQ(meshUploads(firing), 0) << "firing";
    h.runFor(1.5);
    ASSERT_TRUE(find("CustomizationPanel").activeInHierarchy());

    tap("ColorsTab", 1.0);
    tap("CustomizationStrip/Element2", 0.3);
    // The first stroke shows the painter's highlight for the first time: its
    // own copy of the body goes up once, as the finger lands. Strokes after
    // it upload no mesh, only the painted rows.
    const auto firstStroke = during([&] { h.drag({270, 545}, {271, 540}, 50); });
    EXPECT_LE(mostMeshUploadsInAFrame(firstStroke), 1);
    EXPECT_EQ(meshUploads({firstStroke.begin() + 1, firstStroke.end()}), 0) << "brushing";
    h.runFor(0.3);
    const auto brushing = during([&] { h.drag({260, 560}, {280, 530}, 50); });
    EXPECT_EQ(meshUploads(brushing), 0) << "brushing";
    EXPECT_GT(textureRows(brushing), 0u) << "the brushed rows go to the GPU";
    const auto painted = during([&] { h.runFor(0.5); });
    EXPECT_EQ(meshUploads(painted), 0) << "after the brush";
    EXPECT_EQ(textureRows(painted), 0u) << "after the brush";
}

}  // namespace
}  // namespace clay::scenes
