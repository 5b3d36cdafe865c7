// The stack of things that take the back key: the topmost (highest canvas,
// then the one shown last) takes each press, once; it swallows the presses
// after that until it is shown again; one that goes, or does not hold Back
// yet, passes the key on; and with none the press is not taken.
#include "platform/ui/back_taker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui_test_scene.h"

namespace clay::ui {
namespace {

// A taker that holds Back only when told (a pop-up still waiting its turn).
class WaitingTaker : public BackTaker {
public:
    bool holds = false;

protected:
    bool holdsBack() const override { return holds; }
};

TEST(BackTaker, TheTopmostTakesEachPressOnceAndTheOthersWaitTheirTurn) {
    UiHarness h;
    std::vector<std::string> backs;
    SceneObject *low = nullptr, *lowLater = nullptr, *high = nullptr, *waiting = nullptr;
    h.build([&](Runtime& rt) {
        Canvas& under = createCanvas(rt, "Under", 10);
        Canvas& over = createCanvas(rt, "Over", 20);
        auto taker = [&](SceneObject& o, const std::string& name) {
            o.addComponent<BackTaker>().onBack.add([&backs, name] { backs.push_back(name); });
            o.setActive(false);
            return &o;
        };
        // Made on the higher canvas first: creation order does not decide.
        high = taker(box(rt, "High", &over.object(), {0, 0}, {10, 10}), "high");
        low = taker(box(rt, "Low", &under.object(), {0, 0}, {10, 10}), "low");
        lowLater = taker(box(rt, "LowLater", &under.object(), {0, 0}, {10, 10}), "lowLater");
        waiting = &box(rt, "Waiting", &over.object(), {0, 0}, {10, 10});
        waiting->addComponent<WaitingTaker>().onBack.add([&backs] { backs.push_back("waiting"); });
    });
    auto press = [&] {
        h.pressBackKey();
        return BackTaker::tookBackThisFrame();
    };
    EXPECT_FALSE(press()) << "the waiting one does not hold Back yet";

    low->setActive(true);
    lowLater->setActive(true);
    high->setActive(true);
    EXPECT_TRUE(press());
    EXPECT_TRUE(press()) << "taken again, and swallowed: the high one is still shown";
    EXPECT_EQ(backs, (std::vector<std::string>{"high"}));

    high->setActive(false);
    EXPECT_TRUE(press());
    EXPECT_EQ(backs.back(), "lowLater") << "on one canvas the one shown last";
    lowLater->setActive(false);
    low->setActive(false);
    low->setActive(true);  // shown again: it takes the next press
    EXPECT_TRUE(press());
    EXPECT_EQ(backs.back(), "low");

    waiting->getComponent<WaitingTaker>()->holds = true;
    EXPECT_TRUE(press());
    EXPECT_EQ(backs.back(), "waiting") << "its turn came, on the higher canvas";
    EXPECT_EQ(BackTaker::topmost(h.runtime()), waiting->getComponent<WaitingTaker>());

    waiting->setActive(false);
    low->setActive(false);
    EXPECT_FALSE(press());
    EXPECT_EQ(BackTaker::topmost(h.runtime()), nullptr);
}

}  // namespace
}  // namespace clay::ui
