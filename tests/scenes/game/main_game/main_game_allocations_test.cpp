// What "Main Game" allocates frame by frame outside drawing, on the software
// renderer at a fixed frame time: once a screen has been shown and a gesture
// made once, showing it again and repeating the gesture allocate nothing in
// the frame's input, updates, steps and sequences (the draw stage, where the
// draw list and the renderer work, is left out). Each part is warmed up by the
// same play first, so buffers have grown to what the play needs. A paint
// stroke's press is left out: it takes the stroke's undo step, which is kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/drawing_scope.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/element.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_harness.h"
#include "scenes/game/main_game/game_at_menu.h"
#include "scenes/game/main_game/main_game.h"
#include "support/counting_allocator.h"

namespace clay::scenes {
namespace {

using testing::AllocationCounter;

class MainGameAllocations : public ::testing::Test, public testing::GameAtMenu {
protected:
    // Settled by a second of frames: the remote settings, the library loader
    // and the fade from black.
    MainGameAllocations()
        : GameAtMenu(
              {.renderer = Renderer::OffscreenGl, .settleSeconds = 1.0, .deferBuild = true}) {}
    void SetUp() override {
        ASSERT_NE(gl->renderer, nullptr) << "no OpenGL ES 3.0 context offscreen";
        // First of the frame's input sources, so the count covers the whole frame.
        h.runtime().inputSources.add([this] {
            if (measuring_) AllocationCounter::start();
        });
        h.runtime().frameEnded.add([this](const FrameStats&) {
            if (!measuring_) return;
            AllocationCounter::stop();
            perFrame_.push_back(AllocationCounter::counted());
        });
        build();
    }

    SceneObject& find(const std::string& path) { return object(path); }
    // The allocations of each frame `play` runs, outside drawing.
    template <class Play>
    std::vector<long long> counted(Play play) {
        perFrame_.clear();
        measuring_ = true;
        play();
        measuring_ = false;
        return perFrame_;
    }
    static std::string describe(const std::vector<long long>& frames) {
        long long total = 0;
        std::string list;
        for (long long n : frames) {
            total += n;
            list += " " + std::to_string(n);
        }
        return std::to_string(total) + " in " + std::to_string(frames.size()) + " frames:" + list;
    }
    static long long total(const std::vector<long long>& frames) {
        long long sum = 0;
        for (long long n : frames) sum += n;
        return sum;
    }

private:
    bool measuring_ = false;
    std::vector<long long> perFrame_;
};

// The count itself: it sees an allocation, and leaves out what drawing allocates.
TEST(AllocationCounter, CountsAllocationsOutsideDrawingOnly) {
    AllocationCounter::start();
    auto outside = std::make_unique<std::vector<int>>(100);
    {
        const DrawingScope drawing;
        auto inside = std::make_unique<std::vector<int>>(100);
    }
    AllocationCounter::stop();
    EXPECT_EQ(AllocationCounter::counted(), 2);  // the vector and its elements
}

TEST_F(MainGameAllocations, TheMenuShapingAndPaintingAllocateNothingOutsideDrawing) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "under AddressSanitizer sequences take their frames from the heap";
#endif
    h.runFor(1.0);
    const auto menu = counted([&] { h.runFor(1.0); });
    EXPECT_EQ(menu.size(), 50u);
    EXPECT_EQ(total(menu), 0) << "the main menu: " << describe(menu);

    tap("NewPotButton", 1.2);
    h.drag({205, 548}, {160, 528}, 25);
    h.runFor(0.5);
    const auto shaping = counted([&] { h.drag({205, 548}, {160, 528}, 25); });
    EXPECT_EQ(total(shaping), 0) << "shaping: " << describe(shaping);
    const auto wheelAtRest = counted([&] { h.runFor(0.5); });
    EXPECT_EQ(total(wheelAtRest), 0) << "on the wheel after a stroke: " << describe(wheelAtRest);

    tap("FireButton", 1.0);
    h.runFor(6.0);
    ASSERT_TRUE(find("CustomizationPanel").activeInHierarchy());
    tap("ColorsTab", 1.0);
    tap("CustomizationStrip/Element2", 0.3);
    h.drag({260, 560}, {280, 530}, 50);
    h.runFor(0.3);
    // The press takes the stroke's undo step, a copy of the layer kept for the undo
    // button; the frames that brush allocate nothing.
    const auto painting = counted([&] { h.drag({260, 560}, {280, 530}, 50); });
    ASSERT_GT(painting.size(), 1u);
    const std::vector<long long> brushing(painting.begin() + 1, painting.end());
    EXPECT_EQ(total(brushing), 0) << "painting: " << describe(painting);
}

}  // namespace
}  // namespace clay::scenes
