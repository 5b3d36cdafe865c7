/*
 * Checks when coroutine sequences run within a frame and what ends them. Writer's sequences and
 * stages append to one shared journal, so a test reads the interleaving directly: updates, then
 * resumed sequences, then late updates, then end-of-frame waits. The fixture builds one Writer per
 * test; the tests start sequences on it, run frames and compare the journal. The later tests stop
 * sequences by handle, by switching objects off, by destruction and by a scene load, and look at
 * what becomes of those waiting on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/time.h"
#include "platform/runtime/harness.h"

namespace clay {
namespace {

// A component whose sequences write into a shared journal.
class Writer : public Component {
public:
    // Not owned, and followed without a null check, so it must be set before the first frame or
    // sequence.
    std::vector<std::string>* journal = nullptr;
    std::string value;  // the last write in a frame wins

    // Calling this only creates the sequence; the body first runs when startSequence or a co_await
    // starts it. The tag is taken by value because it is read again after each wait, when a
    // caller's temporary would be gone. With frames = 2 it writes tag0 at the start, tag1 in the
    // next frame and "tag done" in the one after.
    Sequence WriteEachFrame(std::string tag, int frames) {
        for (int i = 0; i < frames; ++i) {
            value = tag;
            journal->push_back(tag + std::to_string(i));
            co_await nextFrame();
        }
        journal->push_back(tag + " done");
    }
    Sequence WaitThenWrite(double seconds, std::string tag) {
        journal->push_back(tag + " waits");
        co_await waitSeconds(seconds);
        journal->push_back(tag + " at frame " + std::to_string(Time::frameCount()));
    }
    Sequence AtEndOfFrame(std::string tag) {
        co_await endOfFrame();
        journal->push_back(tag + " end of frame " + std::to_string(Time::frameCount()));
    }
    Sequence WaitFor(SequenceHandle other, std::string tag) {
        // If the other sequence has already ended, this does not suspend and the line is written
        // within startSequence.
        co_await other;
        journal->push_back(tag + " after other, frame " + std::to_string(Time::frameCount()));
    }
    Sequence Parent() {
        journal->push_back("parent begins");
        // The child is handed over unstarted, and awaiting it is what runs it. The parent carries
        // on in the same frame in which the child ends.
        co_await WaitThenWrite(0.05, "child");
        journal->push_back("parent ends at frame " + std::to_string(Time::frameCount()));
    }
    // Waits for `target`, then notes whether `inner` (a waiter in the stopped tree) still runs.
    Sequence WaitThenLook(SequenceHandle target, SequenceHandle inner) {
        co_await target;
        journal->push_back(std::string("outside carries on, the inner waiter ") +
                           (isRunning(inner) ? "runs" : "has stopped"));
    }
    Sequence DisableOwnObject() {
        journal->push_back("before");
        // Stops the very sequence that is running. Control still returns here and the body goes on
        // to its next wait, from which it is not resumed.
        object().setActive(false);
        co_await nextFrame();
        journal->push_back("never");
    }

protected:
    void update() override { journal->push_back("update"); }
    void lateUpdate() override { journal->push_back("late"); }
};

class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.build([this](Runtime& rt) {
            writer = &rt.createObject("writer").addComponent<Writer>();
            writer->journal = &journal;
        });
    }
    // Declared before the harness and so destroyed after it: the writers hold a pointer to this
    // vector for as long as the scene lives.
    std::vector<std::string> journal;
    SceneHarness h;
    Writer* writer = nullptr;
};

TEST_F(SequenceTest, StartsEagerlyAndResumesBetweenUpdateAndLateUpdate) {
    writer->startSequence(writer->WriteEachFrame("a", 2));
    EXPECT_EQ(journal, (std::vector<std::string>{"a0"}))
        << "the body runs at once up to its first wait";
    // The first frame writes a1 between update and late. The second finds the loop finished and
    // writes "a done" in the same place.
    h.frames(2);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a0", "update", "a1", "late", "update", "a done", "late"}));
}

TEST_F(SequenceTest, SameFrameWritesLandInTheOrderTheSequencesWaited) {
    writer->startSequence(writer->WriteEachFrame("first", 3));
    writer->startSequence(writer->WriteEachFrame("second", 3));
    EXPECT_EQ(writer->value, "second");
    h.frame();
    EXPECT_EQ(writer->value, "second") << "the last write in a frame wins";
    EXPECT_EQ(journal, (std::vector<std::string>{"first0", "second0", "update", "first1", "second1",
                                                 "late"}));
}

TEST_F(SequenceTest, SecondsAreSummedFrameTimes) {
    writer->startSequence(writer->WaitThenWrite(0.5, "w"));
    h.frame(0.3f);
    EXPECT_EQ(journal.back(), "late") << "0.3 s is not yet 0.5 s";
    // The sum is now 0.6 s, past the 0.5 s asked for, so the wait ends in frame 2. The time beyond
    // the mark does not matter.
    h.frame(0.3f);
    EXPECT_EQ(journal, (std::vector<std::string>{"w waits", "update", "late", "update",
                                                 "w at frame 2", "late"}));
}

TEST_F(SequenceTest, EndOfFrameWaitsRunAfterLateUpdate) {
    writer->startSequence(writer->AtEndOfFrame("e"));
    h.frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"update", "late", "e end of frame 1"}));
}

TEST_F(SequenceTest, ASequenceCanWaitForAnother) {
    const auto other = writer->startSequence(writer->WriteEachFrame("o", 2));
    writer->startSequence(writer->WaitFor(other, "waiter"));
    // "o" ends in frame 2 and its waiter resumes in that same frame, before late, not one frame
    // later.
    h.frames(3);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"o0", "update", "o1", "late", "update", "o done",
                                        "waiter after other, frame 2", "late", "update", "late"}));
    journal.clear();
    writer->startSequence(writer->WaitFor(other, "late waiter"));
    EXPECT_EQ(journal, (std::vector<std::string>{"late waiter after other, frame 3"}))
        << "waiting for an ended sequence does not wait";
}

TEST_F(SequenceTest, AwaitingAChildSequenceStartsItAndWaitsForItsEnd) {
    writer->startSequence(writer->Parent());
    // The wait of 0.05 s ends in the third frame of default length, so a different default would
    // change the frame numbers expected here.
    h.frames(4);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"parent begins", "child waits", "update", "late", "update",
                                        "late", "update", "child at frame 3",
                                        "parent ends at frame 3", "late", "update", "late"}));
}

TEST_F(SequenceTest, DisablingTheObjectStopsItsSequencesAndInactiveObjectsRefuseNewOnes) {
    const auto running = writer->startSequence(writer->WriteEachFrame("r", 100));
    writer->object().setActive(false);
    // Sequences stop inside setActive itself; no frame has to pass.
    EXPECT_FALSE(writer->isRunning(running));
    h.frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"r0"}));

    // The sequence object is created but not run, which is why no x0 appears. The handle that
    // comes back is empty and tests false.
    const auto refused = writer->startSequence(writer->WriteEachFrame("x", 1));
    EXPECT_FALSE(refused);
    EXPECT_TRUE(h.log().contains("inactive"));
    EXPECT_EQ(journal, (std::vector<std::string>{"r0"})) << "a refused sequence runs nothing";

    writer->object().setActive(true);
    journal.clear();
    // Stops itself during its eager first run, so startSequence has to cope with a sequence that
    // is ended before it returns.
    writer->startSequence(writer->DisableOwnObject());
    h.frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"before"}))
        << "a sequence may stop itself by disabling its object";
    EXPECT_EQ(h.runtime().sequences().runningCount(), 0u);
}

TEST_F(SequenceTest, StopByHandleAndDestructionOfTheOwner) {
    const auto a = writer->startSequence(writer->WriteEachFrame("a", 100));
    const auto b = writer->startSequence(writer->WriteEachFrame("b", 100));
    const auto waiter = writer->startSequence(writer->WaitFor(a, "waiter"));
    // The waiter resumes inside this call, before any frame has run, hence "frame 0" in its line.
    // Sequence b is untouched and writes b1 in the next frame.
    writer->stopSequence(a);
    EXPECT_FALSE(writer->isRunning(a));
    EXPECT_TRUE(writer->isRunning(b));
    EXPECT_FALSE(writer->isRunning(waiter))
        << "a stopped sequence counts as ended for those waiting";
    h.frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a0", "b0", "waiter after other, frame 0",
                                                 "update", "b1", "late"}));
    h.runtime().destroy(writer->object());
    // b still has most of its 100 frames to go, so only its owner's destruction can bring the
    // count to zero.
    h.frame();
    EXPECT_EQ(h.runtime().sequences().runningCount(), 0u);
}

TEST_F(SequenceTest, AnyComponentMayStopASequenceByItsHandle) {
    Writer* other = nullptr;
    // A second build replaces the fixture's scene, so writer has to be pointed at the new
    // component. Two update lines, not three, show that the first Writer is gone.
    h.build([&](Runtime& rt) {
        writer = &rt.createObject("writer").addComponent<Writer>();
        other = &rt.createObject("other").addComponent<Writer>();
        writer->journal = other->journal = &journal;
    });
    const auto theirs = other->startSequence(other->WriteEachFrame("theirs", 100));
    writer->stopSequence(theirs);
    EXPECT_FALSE(other->isRunning(theirs));
    h.frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"theirs0", "update", "update", "late", "late"}));
}

// A tree: top/a (two writers), top/a/kid, top/b; and a root outside it.
TEST(SequenceTrees, StoppingATreeStopsEveryWaiterInItBeforeAnyOutsideCarriesOn) {
    enum class Owner { SameComponent, SameObject, Child, Sibling };
    const struct {
        Owner waiter;
        const char* switchedOff;  // the object switched off or destroyed
        const char* name;
    } cases[] = {
        {Owner::SameComponent, "a", "the waiter in the target's component"},
        {Owner::SameObject, "a", "the waiter on the target's object"},
        {Owner::Child, "a", "the waiter on a child"},
        {Owner::Sibling, "top", "the waiter on a sibling under the parent"},
    };
    for (bool destroy : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(destroy ? "destroying " : "switching off ") + c.switchedOff +
                         ", " + c.name);
            std::vector<std::string> journal;
            SceneHarness h;
            Writer *a = nullptr, *a2 = nullptr, *kid = nullptr, *b = nullptr, *out = nullptr;
            h.build([&](Runtime& rt) {
                auto& top = rt.createObject("top");
                auto& objectA = top.createChild("a");
                a = &objectA.addComponent<Writer>();
                a2 = &objectA.addComponent<Writer>();
                kid = &objectA.createChild("kid").addComponent<Writer>();
                b = &top.createChild("b").addComponent<Writer>();
                out = &rt.createObject("outside").addComponent<Writer>();
                for (Writer* w : {a, a2, kid, b, out}) w->journal = &journal;
            });
            Writer* owner = c.waiter == Owner::SameComponent ? a
                            : c.waiter == Owner::SameObject  ? a2
                            : c.waiter == Owner::Child       ? kid
                                                             : b;
            const auto target = a->startSequence(a->WriteEachFrame("t", 100));
            // Both inner and the outside sequence wait on target. If target's end were passed on
            // before the whole tree was stopped, inner would write its own line or still count as
            // running when the outside one looks.
            const auto inner = owner->startSequence(owner->WaitFor(target, "inner"));
            out->startSequence(out->WaitThenLook(target, inner));
            SceneObject* off = h.runtime().findAll(c.switchedOff).front();
            journal.clear();
            if (destroy) {
                h.runtime().destroy(*off);
                // Destruction is carried out at the end of a frame, so this branch needs one;
                // switching off takes effect at once.
                h.frame(0.0f);
            } else {
                off->setActive(false);
            }
            // Drops what the extra frame may add: stage lines from live writers and a further step
            // of the target, which runs until the frame ends.
            std::erase_if(journal, [](const std::string& line) {
                return line == "update" || line == "late" || line == "t1";
            });
            EXPECT_EQ(
                journal,
                (std::vector<std::string>{"outside carries on, the inner waiter has stopped"}));
            EXPECT_EQ(h.runtime().sequences().runningCount(), 0u);
        }
    // A scene load destroys every root together: a waiter on one root stops with the others.
    std::vector<std::string> journal;
    SceneHarness h;
    Writer *first = nullptr, *second = nullptr;
    h.build([&](Runtime& rt) {
        first = &rt.createObject("first").addComponent<Writer>();
        second = &rt.createObject("second").addComponent<Writer>();
        first->journal = second->journal = &journal;
    });
    // The inner call is evaluated first, so t0 is written and the target is running before the
    // waiter starts.
    second->startSequence(
        second->WaitFor(first->startSequence(first->WriteEachFrame("t", 9)), "w"));
    // Loading the next scene ends the target, and a waiter that was still alive then would add a
    // line after t0.
    h.build([](Runtime& rt) { rt.createObject("next"); });
    EXPECT_EQ(journal, (std::vector<std::string>{"t0"}));
}

}  // namespace
}  // namespace clay
