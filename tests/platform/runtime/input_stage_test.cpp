// The runtime's input stage: every frame applies the queued input itself, so a
// runtime without an event system takes input too, and what its input sources
// queue is read in the same frame, by the input stage and by the updates.
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/input.h"
#include "platform/runtime/component.h"
#include "platform/runtime/harness.h"

namespace clay {
namespace {

struct Keys {
    bool down = false, held = false, up = false;
    bool operator==(const Keys&) const = default;
};

Keys backKey() {
    return {Input::getKeyDown(KeyCode::Escape), Input::getKey(KeyCode::Escape),
            Input::getKeyUp(KeyCode::Escape)};
}

class KeyReader : public Component {
public:
    std::vector<Keys> seen;
    void update() override { seen.push_back(backKey()); }
};

class InputStage : public ::testing::Test {
protected:
    InputStage() { Input::reset(); }
    ~InputStage() override { Input::reset(); }
};

TEST_F(InputStage, ARuntimeWithoutAnEventSystemTakesInput) {
    SceneHarness h;
    KeyReader* reader = nullptr;
    h.build([&](Runtime& rt) { reader = &rt.createObject("reader").addComponent<KeyReader>(); });
    Input::injectBackKey(true);
    h.frames(2);
    Input::injectBackKey(false);
    h.frames(2);
    const std::vector<Keys> expected = {
        {true, true, false}, {false, true, false}, {false, false, true}, {false, false, false}};
    EXPECT_EQ(reader->seen, expected);
}

TEST_F(InputStage, WhatTheInputSourcesQueueIsReadInTheSameFrame) {
    SceneHarness h;
    KeyReader* reader = nullptr;
    h.build([&](Runtime& rt) { reader = &rt.createObject("reader").addComponent<KeyReader>(); });
    int frame = 0;
    std::vector<Keys> inStage;
    h.runtime().inputSources.add([&] {
        if (++frame == 2) Input::injectBackKey(true);
    });
    h.runtime().inputStage.add([&] { inStage.push_back(backKey()); });
    h.frames(3);
    const std::vector<Keys> expected = {
        {false, false, false}, {true, true, false}, {false, true, false}};
    EXPECT_EQ(inStage, expected);
    EXPECT_EQ(reader->seen, expected);
}

}  // namespace
}  // namespace clay
