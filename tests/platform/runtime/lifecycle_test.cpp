/*
 * Drives small scenes frame by frame and checks the order in which components are woken, enabled,
 * started, updated, disabled and destroyed. Recording components append their tag and stage to the
 * vector g_journal points at, which the fixture supplies for one test at a time. A test builds its
 * scene through the harness, often clears the journal to drop setup entries, runs frames and
 * compares the list. Frame length steers that list: 0.02 s makes one fixed step and 0 s none,
 * while updates run in both. Some components change the tree or their own sweeps from inside a
 * callback.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/time.h"
#include "platform/runtime/harness.h"

namespace clay {
namespace {

std::vector<std::string>* g_journal = nullptr;

// Writes every stage it goes through into the journal.
class Recorder : public Component {
public:
    std::string tag;
    explicit Recorder(std::string t = "") : tag(std::move(t)) {}

protected:
    // The scene this file registers outlives its tests: other tests that load every
    // scene build it with no journal to write to.
    void note(const char* stage) {
        if (g_journal) g_journal->push_back(tag + "." + stage);
    }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void fixedUpdate() override { note("fixed"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_journal = &journal; }
    // The harness is a local of the test body, so it is gone before this clears the pointer, and
    // whatever its teardown notes still lands in a live vector.
    void TearDown() override { g_journal = nullptr; }
    std::vector<std::string> journal;
};

// Each stage finishes for the whole scene before the next begins, so a start may rely on the other
// objects having been awoken and enabled. The starts already run within build; the first frame
// adds only the fixed step, update and late update.
TEST_F(LifecycleTest, SceneLoadRunsEveryAwakeThenEveryEnableThenEveryStart) {
    SceneHarness h;
    h.build([](Runtime& rt) {
        rt.createObject("a").addComponent<Recorder>("A");
        rt.createObject("b").addComponent<Recorder>("B");
    });
    EXPECT_EQ(journal, (std::vector<std::string>{"A.awake", "B.awake", "A.enable", "B.enable",
                                                 "A.start", "B.start"}));
    journal.clear();
    h.frame(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.fixed", "B.fixed", "A.update", "B.update",
                                                 "A.late", "B.late"}));
}

TEST_F(LifecycleTest, LaterComponentsWakeAtOnceAndStartBeforeTheirFirstUpdate) {
    SceneHarness h;
    Recorder* host = nullptr;
    h.build([&](Runtime& rt) { host = &rt.createObject("host").addComponent<Recorder>("H"); });
    h.frame(0.01f);  // no fixed step yet
    journal.clear();
    // On an active object of a running scene, awake and enable run inside addComponent itself;
    // start waits for the next frame, where it comes ahead of the fixed step as well as the
    // update.
    host->object().addComponent<Recorder>("L");
    EXPECT_EQ(journal, (std::vector<std::string>{"L.awake", "L.enable"}));
    h.frame(0.01f);  // 0.02 s accumulated: one fixed step
    EXPECT_EQ(journal,
              (std::vector<std::string>{"L.awake", "L.enable", "L.start", "H.fixed", "L.fixed",
                                        "H.update", "L.update", "H.late", "L.late"}));
}

// Records its start, its late start and its updates.
class LateStarter : public Recorder {
public:
    using Recorder::Recorder;

protected:
    void lateStart() override { note("lateStart"); }
    // The empty overrides silence the base's entries, so a 0.02 s frame, which does make a fixed
    // step, journals no fixed or late entry.
    void fixedUpdate() override {}
    void lateUpdate() override {}
};

TEST_F(LifecycleTest, LateStartsFollowEveryStartOfTheirBatchAndComeBeforeTheFirstUpdate) {
    SceneHarness h;
    LateStarter* host = nullptr;
    h.build([&](Runtime& rt) {
        host = &rt.createObject("a").addComponent<LateStarter>("A");
        rt.createObject("b").addComponent<LateStarter>("B");
        // Switched off right after it is added, before the scene wakes: it gets awake but no
        // enable, start or late start.
        rt.createObject("off").addComponent<LateStarter>("Off").setEnabled(false);
    });
    EXPECT_EQ(journal,
              (std::vector<std::string>{"A.awake", "B.awake", "Off.awake", "A.enable", "B.enable",
                                        "A.start", "B.start", "A.lateStart", "B.lateStart"}));
    journal.clear();
    host->object().addComponent<LateStarter>("L");
    journal.clear();
    h.frame(0.02f);
    // L forms a batch of its own, so both its starts run before A's update, though A stands
    // earlier in the scene.
    EXPECT_EQ(journal, (std::vector<std::string>{"L.start", "L.lateStart", "A.update", "B.update",
                                                 "L.update"}));
}

TEST_F(LifecycleTest, InactiveObjectsWaitForTheirFirstActivation) {
    SceneHarness h;
    SceneObject* box = nullptr;
    h.build([&](Runtime& rt) {
        box = &rt.createObject("box");
        box->setActive(false);
        box->createChild("inner").addComponent<Recorder>("I");
    });
    h.frame();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(box->child(0)->activeInHierarchy());
    box->setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"I.awake", "I.enable"}));
    // No frame has run since the activation, so start is still due. Switching off and on again
    // must not lose it: it comes in the next frame, before the fixed step.
    box->setActive(false);
    EXPECT_EQ(journal.back(), "I.disable");
    box->setActive(true);
    journal.clear();
    h.frame(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"I.start", "I.fixed", "I.update", "I.late"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButNeitherEnablesNorUpdates) {
    SceneHarness h;
    Recorder* r = nullptr;
    h.build([&](Runtime& rt) {
        r = &rt.createObject("o").addComponent<Recorder>("R");
        r->setEnabled(false);
    });
    h.frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"R.awake"}));
    r->setEnabled(true);
    // Zero seconds adds no fixed step, yet start, update and late update still run, which is why
    // no R.fixed is expected.
    h.frame(0.0f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"R.awake", "R.enable", "R.start", "R.update", "R.late"}));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndHandlesGoAbsent) {
    SceneHarness h;
    SceneObject* doomed = nullptr;
    h.build([&](Runtime& rt) {
        doomed = &rt.createObject("doomed");
        doomed->addComponent<Recorder>("D");
        doomed->createChild("child").addComponent<Recorder>("C");
    });
    Handle<SceneObject> objectHandle(doomed);
    Handle<Component> childHandle(doomed->child(0)->getComponent<Recorder>());
    h.runtime().destroy(*doomed);
    EXPECT_TRUE(objectHandle) << "still there until the frame ends";
    EXPECT_EQ(h.runtime().findRoot("doomed"), nullptr) << "but no longer found";
    journal.clear();
    // No D.update or D.late may show up: the stages skip a doomed tree from the request on. At the
    // frame's end the disables run through the whole tree, parent first, before the first destroy.
    h.frame(0.0f);
    EXPECT_FALSE(objectHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"D.disable", "C.disable", "D.destroy", "C.destroy"}));
}

// Adds a child object and a component to itself from update: the walk must survive it.
class Spawner : public Component {
public:
    int spawned = 0;

protected:
    void update() override {
        if (spawned < 3) {
            // The new child carries a Spawner too and spawns in turn, so children and components
            // are added at several depths while the sweep is running.
            object().createChild("spawn " + std::to_string(spawned)).addComponent<Spawner>();
            object().addComponent<Recorder>("S" + std::to_string(spawned));
            ++spawned;
        }
        if (spawned == 3 && object().childCount() > 0)
            object().runtime().destroy(*object().child(0));
    }
};

TEST_F(LifecycleTest, ChangingChildrenAndComponentsDuringTheWalkIsSafe) {
    SceneHarness h;
    Spawner* spawner = nullptr;
    h.build([&](Runtime& rt) { spawner = &rt.createObject("spawner").addComponent<Spawner>(); });
    h.frames(10);
    EXPECT_EQ(spawner->spawned, 3);
    // The spawner's object keeps the Spawner and the three Recorders S0 to S2, hence four; how
    // many of the children remain is left open.
    EXPECT_GE(h.runtime().componentCount(), 4u);
}

TEST_F(LifecycleTest, KeptObjectsSurviveASceneLoad) {
    SceneHarness h;
    h.runtime().addScene("lifecycle-next",
                         [](Runtime& rt) { rt.createObject("fresh").addComponent<Recorder>("F"); });
    h.build([](Runtime& rt) {
        rt.createObject("gone").addComponent<Recorder>("G");
        rt.createObject("manager").addComponent<Recorder>("M");
        rt.findRoot("manager")->keepAcrossLoads();
    });
    h.runtime().loadScene("lifecycle-next");
    EXPECT_NE(h.runtime().findRoot("gone"), nullptr) << "the load waits for the end of the frame";
    journal.clear();
    h.frame(0.0f);
    EXPECT_EQ(h.runtime().findRoot("gone"), nullptr);
    EXPECT_NE(h.runtime().findRoot("manager"), nullptr);
    EXPECT_NE(h.runtime().findRoot("fresh"), nullptr);
    EXPECT_EQ(h.runtime().sceneName(), "lifecycle-next");
    // The old scene still gets its update and late update, then G is torn down, and F is awoken,
    // enabled and started in the same frame. M is kept, so it sees neither a disable nor a second
    // awake.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"G.update", "M.update", "G.late", "M.late", "G.disable",
                                        "G.destroy", "F.awake", "F.enable", "F.start"}));
    h.runtime().loadScene("no such scene");
    EXPECT_TRUE(h.log().contains("no such scene"));
}

TEST_F(LifecycleTest, FixedStepsFollowGameTimeAndFrameTimeIsClamped) {
    class Counter : public Component {
    public:
        int fixed = 0;

    protected:
        void fixedUpdate() override {
            ++fixed;
            // During a fixed step deltaTime gives the step length, not the length of the frame,
            // which is 0.01 s at first and then a third of a second.
            EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
        }
    };
    SceneHarness h;
    Counter* c = nullptr;
    h.build([&](Runtime& rt) { c = &rt.createObject("c").addComponent<Counter>(); });
    // Ten frames make 0.1 s, which is five steps of 0.02 s with nothing left over.
    h.frames(10, 0.01f);
    EXPECT_EQ(c->fixed, 5);
    h.frame(5.0f);  // a stall: counts as a third of a second
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
    // A third of a second holds 16 whole steps (0.32 s). Unclamped, five seconds would have run
    // 250.
    EXPECT_EQ(c->fixed, 5 + 16);
    EXPECT_EQ(Time::frameCount(), 11);
    EXPECT_NEAR(Time::time(), 0.1 + 1.0 / 3.0, 1e-6);
}

TEST_F(LifecycleTest, FrameTimesThatAreNoNumberCountAsNoTime) {
    class Counter : public Component {
    public:
        int fixed = 0;

    protected:
        void fixedUpdate() override { ++fixed; }
    };
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float given, counted;
        // The first frame's counted time adds to these: infinity gives 0.333 + 0.1 = 0.433 s,
        // which is 21 steps, while 0.01 + 0.1 = 0.11 s still gives 5.
        int steps;  // fixed steps after five more frames of 0.02 s
    } cases[] = {{std::nanf(""), 0.0f, 5},
                 {-inf, 0.0f, 5},
                 {-0.5f, 0.0f, 5},
                 {inf, 1.0f / 3.0f, 21},
                 {0.01f, 0.01f, 5}};
    for (const auto& c : cases) {
        SceneHarness h;
        Counter* counter = nullptr;
        h.build([&](Runtime& rt) { counter = &rt.createObject("c").addComponent<Counter>(); });
        h.frame(c.given);
        EXPECT_EQ(Time::deltaTime(), c.counted) << c.given;
        EXPECT_EQ(Time::time(), static_cast<double>(c.counted)) << c.given;
        h.frames(5, 0.02f);
        // One NaN added to the clock would make each later sum NaN as well, so the good frames
        // that follow must still move it by their 0.1 s.
        EXPECT_NEAR(Time::time(), c.counted + 0.1, 1e-6) << c.given << ": time goes on";
        EXPECT_EQ(counter->fixed, c.steps) << c.given;
    }
    SceneHarness h;
    h.frame(std::nanf(""));
    h.frame(std::nanf(""));
    EXPECT_EQ(h.log().texts(log::Level::Warning).size(), 1u) << "one warning, not one a frame";
}

// Moves itself out of its parent from the stage it is told to.
class Leaver : public Recorder {
public:
    enum class When { OnEnable, OnDisable };
    Leaver(std::string t, When w, std::function<void(SceneObject&)> leave)
        : Recorder(std::move(t)), when(w), leave_(std::move(leave)) {}
    When when;

protected:
    void onEnable() override {
        Recorder::onEnable();
        // The function is taken out of the member before it is called. The move can itself trigger
        // enable or disable callbacks, and with leave_ already empty they cannot start a second
        // move.
        if (when == When::OnEnable && leave_) std::exchange(leave_, nullptr)(object());
    }
    void onDisable() override {
        Recorder::onDisable();
        if (when == When::OnDisable && leave_) std::exchange(leave_, nullptr)(object());
    }

private:
    std::function<void(SceneObject&)> leave_;
};

// The first child takes itself out of the parent's list while that list is being walked. A walk by
// plain index would then step over the second child, and S would miss its enable or disable.
TEST_F(LifecycleTest, AChildLeavingDuringTheActivationWalkHidesNoSibling) {
    const struct {
        Leaver::When when;
        bool activate;
        std::vector<std::string> expected;
    } cases[] = {
        {Leaver::When::OnEnable, true, {"L.awake", "L.enable", "S.awake", "S.enable"}},
        // Out of the switched-off parent it is active again, as a root.
        {Leaver::When::OnDisable, false, {"L.disable", "L.enable", "S.disable"}},
    };
    for (const auto& c : cases) {
        SceneHarness h;
        SceneObject* parent = nullptr;
        SceneObject* second = nullptr;
        h.build([&](Runtime& rt) {
            parent = &rt.createObject("parent");
            parent->createChild("first").addComponent<Leaver>(
                "L", c.when, [](SceneObject& o) { o.setParent(nullptr); });
            second = &parent->createChild("second");
            second->addComponent<Recorder>("S");
            // Starts in the opposite state, so the setActive below is a real change; when
            // activating, it also keeps both children unwoken until then.
            parent->setActive(!c.activate);
        });
        journal.clear();
        parent->setActive(c.activate);
        EXPECT_EQ(journal, c.expected);
        EXPECT_EQ(second->activeInHierarchy(), c.activate);
        ASSERT_NE(h.runtime().findRoot("first"), nullptr);
        EXPECT_TRUE(h.runtime().findRoot("first")->activeInHierarchy());
    }
}

// Adds to its own object from onDisable or onDestroy: a component, or a child holding one.
class LateAdder : public Recorder {
public:
    enum class Adds { Component, Child };
    LateAdder(bool onDestroyStage, Adds a, Handle<Component>& out)
        : Recorder("A"), inDestroy(onDestroyStage), adds(a), added(out) {}
    bool inDestroy;
    Adds adds;
    // Refers to a handle in the test, because the adder itself is destroyed in the frame and could
    // not be asked afterwards.
    Handle<Component>& added;

protected:
    // Called while the object is being torn down. The Recorder it adds has the tag N, so a stage
    // reaching it would show in the journal.
    void add() {
        SceneObject& to = adds == Adds::Component ? object() : object().createChild("late");
        added = Handle<Component>(&to.addComponent<Recorder>("N"));
    }
    void onDisable() override {
        Recorder::onDisable();
        if (!inDestroy) add();
    }
    void onDestroy() override {
        Recorder::onDestroy();
        if (inDestroy) add();
    }
};

TEST_F(LifecycleTest, WhatIsAddedToAnObjectBeingDestroyedGoesWithItUnwoken) {
    for (bool inDestroy : {false, true})
        for (auto adds : {LateAdder::Adds::Component, LateAdder::Adds::Child}) {
            SCOPED_TRACE(std::string(inDestroy ? "onDestroy" : "onDisable") +
                         (adds == LateAdder::Adds::Child ? ", a child" : ", a component"));
            journal.clear();
            SceneHarness h;
            LateAdder* adder = nullptr;
            Handle<Component> added;
            h.build([&](Runtime& rt) {
                rt.createObject("keeper").addComponent<Recorder>("K");
                // Enough components for the list to grow when one more comes.
                auto& doomed = rt.createObject("doomed");
                adder = &doomed.addComponent<LateAdder>(inDestroy, adds, added);
                doomed.addComponent<Recorder>("B");
            });
            h.runtime().destroy(adder->object());
            journal.clear();
            h.frame(0.0f);
            // No N entry is expected, not even a disable or destroy: a component that was never
            // awoken is dropped without callbacks.
            EXPECT_EQ(journal, (std::vector<std::string>{"K.update", "K.late", "A.disable",
                                                         "B.disable", "A.destroy", "B.destroy"}));
            EXPECT_FALSE(added) << "it went with the object";
            EXPECT_TRUE(h.log().contains("being destroyed"));
            EXPECT_EQ(h.runtime().componentCount(), 1u) << "only the keeper is left";
            h.frame();
            EXPECT_EQ(journal.back(), "K.late");
        }
}

TEST_F(LifecycleTest, AnObjectGoesWithTheTreeBeingDestroyedWhereverItIsMoved) {
    using Move = std::function<void(SceneObject & child, Runtime&)>;
    // Three ways a subtree might escape: becoming a root, being kept when scenes change, and
    // hanging under an object that lives on.
    const Move toRoot = [](SceneObject& o, Runtime&) { o.setParent(nullptr); };
    const Move kept = [](SceneObject& o, Runtime&) { o.keepAcrossLoads(); };
    const Move toKeeper = [](SceneObject& o, Runtime& rt) { o.setParent(rt.findRoot("keeper")); };
    const struct {
        const char* name;
        Move move;
        bool fromOwnOnDisable;  // else moved in the frame, after destroy was asked
    } cases[] = {
        {"to the root", toRoot, false},           {"kept across loads", kept, false},
        {"under a live object", toKeeper, false}, {"to the root", toRoot, true},
        {"kept across loads", kept, true},        {"under a live object", toKeeper, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.fromOwnOnDisable ? ", from onDisable" : ""));
        SceneHarness h;
        SceneObject* doomed = nullptr;
        SceneObject* child = nullptr;
        h.build([&](Runtime& rt) {
            rt.createObject("keeper").addComponent<Recorder>("K");
            doomed = &rt.createObject("doomed");
            child = &doomed->createChild("child");
            if (c.fromOwnOnDisable) {
                Runtime* runtime = &rt;
                child->addComponent<Leaver>("C", Leaver::When::OnDisable,
                                            [&c, runtime](SceneObject& o) { c.move(o, *runtime); });
            } else {
                child->addComponent<Recorder>("C");
            }
            child->createChild("grandchild").addComponent<Recorder>("G");
        });
        const Handle<SceneObject> childHandle(child);
        h.runtime().destroy(*doomed);
        if (!c.fromOwnOnDisable) c.move(*child, h.runtime());
        EXPECT_TRUE(h.runtime().findAll("child").empty());
        journal.clear();
        h.frame(0.0f);
        EXPECT_TRUE(h.log().contains("being destroyed")) << "moving it does not save it";
        EXPECT_FALSE(childHandle);
        // The same list serves both variants: C and G get no update, and one disable and one
        // destroy each, wherever the move put them.
        EXPECT_EQ(journal, (std::vector<std::string>{"K.update", "K.late", "C.disable", "G.disable",
                                                     "C.destroy", "G.destroy"}));
        EXPECT_EQ(h.runtime().componentCount(), 1u) << "only the keeper is left";
        // Had the move to the root taken hold, the child would count here as a second root.
        EXPECT_EQ(h.runtime().roots().size(), 1u);
    }
    // And one moved into such a tree goes with it, skipped by the stages at once.
    SceneHarness h;
    SceneObject* doomed = nullptr;
    SceneObject* stray = nullptr;
    h.build([&](Runtime& rt) {
        doomed = &rt.createObject("doomed");
        stray = &rt.createObject("stray");
        stray->addComponent<Recorder>("S");
    });
    const Handle<SceneObject> strayHandle(stray);
    h.runtime().destroy(*doomed);
    // The stray was never passed to destroy; joining the doomed tree is enough, so lookups lose it
    // at once and it gets no update in the frame.
    stray->setParent(doomed);
    EXPECT_TRUE(h.runtime().findAll("stray").empty());
    journal.clear();
    h.frame(0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"S.disable", "S.destroy"}));
    EXPECT_FALSE(strayHandle);
}

}  // namespace
}  // namespace clay

namespace clay {
namespace {

// Overrides only the late update: it leaves the other two stages' sweeps.
class LateOnly : public Component {
public:
    std::string tag;
    explicit LateOnly(std::string t = "") : tag(std::move(t)) {}

protected:
    void lateUpdate() override {
        if (g_journal) g_journal->push_back(tag + ".late");
    }
};

class Idle : public Component {};

TEST_F(LifecycleTest, StagesKeepCreationOrderAsIdleComponentsLeaveTheirSweepsAndOthersComeAndGo) {
    SceneHarness h;
    SceneObject* b = nullptr;
    h.build([&](Runtime& rt) {
        rt.createObject("idle1").addComponent<Idle>();
        rt.createObject("a").addComponent<Recorder>("A");
        rt.createObject("idle2").addComponent<Idle>();
        b = &rt.createObject("b");
        b->addComponent<Recorder>("B");
        rt.createObject("l").addComponent<LateOnly>("L");
    });
    journal.clear();
    const std::vector<std::string> all{"A.fixed", "B.fixed", "A.update", "B.update",
                                       "A.late",  "B.late",  "L.late"};
    // Several frames, because a component that leaves a sweep after its first call could shift the
    // others only from the second frame on.
    for (int frame = 0; frame < 3; ++frame) {
        h.frame(0.02f);
        EXPECT_EQ(journal, all) << "frame " << frame;
        journal.clear();
    }

    h.runtime().destroy(*b);
    h.frame(0.02f);  // B goes at this frame's end
    journal.clear();
    h.runtime().createObject("idle3").addComponent<Idle>();
    h.runtime().createObject("c").addComponent<Recorder>("C");
    h.frame(0.02f);
    journal.clear();  // C's start
    h.frame(0.02f);
    // B is gone without upsetting the rest, and C, created last, comes after L in the late update:
    // the order goes by creation, not by type.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.fixed", "C.fixed", "A.update", "C.update",
                                                 "A.late", "L.late", "C.late"}));

    // A component switched off and on again takes part again.
    auto* a = h.runtime().findRoot("a")->getComponent<Recorder>();
    a->setEnabled(false);
    h.frame(0.02f);
    // It must come back to its old place ahead of C, not to the end of the sweep.
    a->setEnabled(true);
    journal.clear();
    h.frame(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.fixed", "C.fixed", "A.update", "C.update",
                                                 "A.late", "L.late", "C.late"}));
}

// Updates a number of times, then leaves the update sweep until woken.
class Napper : public Component {
public:
    std::string tag;
    // Updates left before it drops out of the sweep; wake sets the number rather than adding to
    // it.
    int awake = 1;
    explicit Napper(std::string t = "") : tag(std::move(t)) {}
    void wake(int updates) {
        awake = updates;
        resumeUpdates();
    }

protected:
    void update() override {
        if (g_journal) g_journal->push_back(tag + ".update");
        // With a count of 1 the component updates once and leaves from within that same update,
        // while the sweep is running.
        if (--awake <= 0) leaveUpdates();
    }
};

// Wakes the napper from its own update.
class Waker : public Component {
public:
    Napper* napper = nullptr;
    bool armed = false;

protected:
    void update() override {
        if (armed && napper) napper->wake(1);
        armed = false;
    }
};

TEST_F(LifecycleTest, AComponentBroughtBackToTheUpdatesRunsInCreationOrderOrAtOnce) {
    SceneHarness h;
    Napper* napper = nullptr;
    Waker* waker = nullptr;
    h.build([&](Runtime& rt) {
        // 1 << 20 is 1048576 updates, far beyond the frames run here, so A and B stay in the sweep
        // and mark the places around N.
        rt.createObject("a").addComponent<Napper>("A").awake = 1 << 20;
        napper = &rt.createObject("n").addComponent<Napper>("N");
        // Created after the napper and before B, so the sweep has passed N's place when the waker
        // runs.
        waker = &rt.createObject("w").addComponent<Waker>();
        rt.createObject("b").addComponent<Napper>("B").awake = 1 << 20;
    });
    waker->napper = napper;
    journal.clear();
    const auto frame = [&] {
        journal.clear();
        h.frame(0.02f);
        return journal;
    };
    using Log = std::vector<std::string>;
    EXPECT_EQ(frame(), (Log{"A.update", "N.update", "B.update"}));
    EXPECT_EQ(frame(), (Log{"A.update", "B.update"}));
    // Two calls leave a count of 2, not 4, and one place in the sweep: N shows once in each of the
    // next two frames.
    napper->wake(2);
    napper->wake(2);  // once in the sweep however often it is woken
    EXPECT_EQ(frame(), (Log{"A.update", "N.update", "B.update"}));
    EXPECT_EQ(frame(), (Log{"A.update", "N.update", "B.update"}));
    EXPECT_EQ(frame(), (Log{"A.update", "B.update"}));
    waker->armed = true;  // woken during the sweep, after its place: still runs in it
    // N runs after B, out of creation order, since its own place was already passed. Its count of
    // 1 is then used up, so the next frame is without it.
    EXPECT_EQ(frame(), (Log{"A.update", "B.update", "N.update"}));
    EXPECT_EQ(frame(), (Log{"A.update", "B.update"}));
}

}  // namespace
}  // namespace clay
