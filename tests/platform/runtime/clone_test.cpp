/*
 * Clones small object trees with cloneObject() and checks what the copies contain, where their
 * references lead and when they wake. The Part component copies its fields in cloneInto() and is
 * then asked to turn its references in remapClonedReferences(), before it wakes. Its lifecycle
 * methods write to a journal which the fixture lends them through a global pointer.
 * buildTemplate() sets up a tree with references both inside it and out of it, and empties the
 * journal afterwards, so that a test reads only what its own cloning caused.
 */
#include "platform/runtime/clone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/harness.h"

namespace clay {
namespace {

// Components are created by addComponent() without arguments, so they find the running test's
// journal here. It is null between tests, and each writer checks for that.
std::vector<std::string>* g_journal = nullptr;

// A copyable component with a setting, a reference to another component, a
// reference to an object and a listener, which notes what it sees when it wakes.
class Part : public Component {
public:
    int setting = 0;
    Handle<Part> partner;
    SceneObject* target = nullptr;
    Hook<> onPoke;
    // Set in awake() and left out of the copy, so a clone's value tells what the clone itself saw.
    std::string seenAtAwake;

    // Copies the references as they are, so at this point they still lead to the originals.
    // Listeners are left out: they belong to whoever registered with the original.
    Component* cloneInto(SceneObject& copy) const override {
        auto& made = copy.addComponent<Part>();
        made.setting = setting;
        made.partner = partner;
        made.target = target;
        return &made;
    }
    // Runs once the copies exist. remap() exchanges a reference into the copied tree for its copy
    // and returns other references unchanged.
    void remapClonedReferences(const CloneMap& map) override {
        partner = map.remap(partner);
        target = map.remap(target);
    }

protected:
    void awake() override {
        if (!partner)
            seenAtAwake = "none";
        else
            seenAtAwake = partner->object().parent() == object().parent() ? "sibling" : "stranger";
        if (g_journal) g_journal->push_back(object().name() + ".awake");
    }
    void onEnable() override {
        if (g_journal) g_journal->push_back(object().name() + ".enable");
    }
    void start() override {
        if (g_journal) g_journal->push_back(object().name() + ".start");
    }
};

// Inherits Part's copy without giving one of its own.
class LazyPart : public Part {};

// Knows nothing of cloning.
class Plain : public Component {};

class CloneTest : public ::testing::Test {
protected:
    void SetUp() override { g_journal = &journal; }
    // The harness is declared before the journal and so is destroyed after it. Clearing the
    // pointer here keeps late component calls away from a vector that is gone.
    void TearDown() override { g_journal = nullptr; }

    // holder/template(a: Part, b: Part partner a, c inactive: Part partner outside) + outside
    void buildTemplate() {
        h.build([&](Runtime& rt) {
            holder = &rt.createObject("Holder");
            outside = &rt.createObject("Outside").addComponent<Part>();
            templ = &holder->createChild("Template");
            templ->transform().setLocalPosition({1, 2, 3});
            templ->transform().setLocalScale({2, 2, 2});
            a = &templ->createChild("A").addComponent<Part>();
            a->setting = 7;
            b = &templ->createChild("B").addComponent<Part>();
            b->partner = Handle<Part>(a);
            b->target = &a->object();
            // A disabled component still wakes but gets neither enable nor start, which the
            // expected journals below rely on.
            b->setEnabled(false);
            SceneObject& c = templ->createChild("C");
            // Switched off before its Part is added, so that Part does not wake with the others.
            c.setActive(false);
            c.addComponent<Part>().partner = Handle<Part>(outside);
            c.getComponent<Part>()->target = &outside->object();
        });
        // The build has just woken the originals; their entries would otherwise mix with those of
        // the copies.
        journal.clear();
    }

    SceneHarness h;
    std::vector<std::string> journal;
    SceneObject* holder = nullptr;
    SceneObject* templ = nullptr;
    Part* a = nullptr;
    Part* b = nullptr;
    Part* outside = nullptr;
};

TEST_F(CloneTest, CopiesTheTreeWithItsFlagsTransformsAndSettings) {
    buildTemplate();
    // Without a parent argument the copy becomes a child of the original's parent, next to the
    // original.
    SceneObject* copy = cloneObject(*templ);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, templ);
    EXPECT_EQ(copy->parent(), holder);
    EXPECT_EQ(copy->siblingIndex(), 1);
    EXPECT_EQ(copy->name(), "Template");
    EXPECT_EQ(copy->transform().localPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(copy->transform().localScale(), Vec3(2, 2, 2));
    ASSERT_EQ(copy->childCount(), 3);
    EXPECT_EQ(copy->child(0)->name(), "A");
    EXPECT_EQ(copy->child(1)->name(), "B");
    EXPECT_EQ(copy->child(2)->name(), "C");
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_FALSE(copy->child(2)->activeSelf());

    Part* a2 = copy->child(0)->getComponent<Part>();
    Part* b2 = copy->child(1)->getComponent<Part>();
    Part* c2 = copy->child(2)->getComponent<Part>();
    // Stops here if a copy lacks its Part, since the checks below go through these pointers.
    ASSERT_TRUE(a2 && b2 && c2);
    EXPECT_EQ(a2->setting, 7);
    EXPECT_FALSE(b2->enabled());
    EXPECT_EQ(templ->childCount(), 3) << "the original is left as it was";
}

TEST_F(CloneTest, ReferencesIntoTheTreeLeadToTheCopiesOthersStay) {
    buildTemplate();
    CloneMap map;
    // Passing null explicitly is different from leaving the parent out: it makes the copy a root.
    SceneObject* copy = cloneObject(*templ, nullptr, &map);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), nullptr) << "a null parent makes a root";
    Part* a2 = copy->child(0)->getComponent<Part>();
    Part* b2 = copy->child(1)->getComponent<Part>();
    Part* c2 = copy->child(2)->getComponent<Part>();
    EXPECT_EQ(b2->partner.get(), a2);
    EXPECT_EQ(b2->target, copy->child(0));
    EXPECT_EQ(c2->partner.get(), outside);
    EXPECT_EQ(c2->target, &outside->object());
    EXPECT_EQ(b->partner.get(), a) << "the original's references are untouched";

    EXPECT_EQ(map.copyOf(templ), copy);
    EXPECT_EQ(map.copyOf(static_cast<const Component*>(a)), a2);
    // Objects outside the copied tree have no entry in the map, which is why references to them
    // stay as they are.
    EXPECT_EQ(map.copyOf(&outside->object()), nullptr);
    // Four objects are Template, A, B and C; the three components are the Parts on the children.
    EXPECT_EQ(map.objectCount(), 4u);
    EXPECT_EQ(map.componentCount(), 3u);
}

TEST_F(CloneTest, ListenersAreNotCopied) {
    buildTemplate();
    int pokes = 0;
    a->onPoke.add([&pokes] { ++pokes; });
    SceneObject* copy = cloneObject(*templ);
    Part* a2 = copy->child(0)->getComponent<Part>();
    EXPECT_TRUE(a2->onPoke.empty());
    a2->onPoke.invoke();
    EXPECT_EQ(pokes, 0);
    a->onPoke.invoke();
    EXPECT_EQ(pokes, 1);
}

TEST_F(CloneTest, CopiesWakeOnlyOnceEveryReferenceIsInPlace) {
    buildTemplate();
    // B's partner A is copied before B; C's copy lies inactive and waits.
    SceneObject* copy = cloneObject(*templ);
    // A wakes and is enabled, the disabled B only wakes, and C under its inactive object does
    // neither.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.awake", "A.enable", "B.awake"}));
    EXPECT_EQ(copy->child(1)->getComponent<Part>()->seenAtAwake, "sibling");
    journal.clear();
    h.frame();
    // Start waits for the next frame and comes only to A, the one active and enabled copy.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.start"}));

    // An inactive original gives an inactive copy that wakes when shown.
    templ->setActive(false);
    // Only the cloning and the showing that follow should be in the journal.
    journal.clear();
    SceneObject* sleeping = cloneObject(*templ);
    EXPECT_FALSE(sleeping->activeSelf());
    EXPECT_TRUE(journal.empty());
    sleeping->setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.awake", "A.enable", "B.awake"}));
}

TEST_F(CloneTest, InsideASceneBuildCopiesWaitForTheBuild) {
    h.build([&](Runtime& rt) {
        SceneObject& t = rt.createObject("T");
        t.addComponent<Part>();
        SceneObject* copy = cloneObject(t);
        // Inside the lambda a failed ASSERT leaves only the lambda, not the whole test.
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(journal.empty());
        rt.createObject("Later").addComponent<Part>();
    });
    // A build goes through its components in rounds: all wake, then all are enabled, then all
    // start. The copy takes its place between T and Later, in order of creation. Outside a build,
    // as in the test above, A was enabled before B woke.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"T.awake", "T.awake", "Later.awake", "T.enable", "T.enable",
                                        "Later.enable", "T.start", "T.start", "Later.start"}));
}

TEST_F(CloneTest, ComponentsThatCannotCopyThemselvesAreLeftOutWithAWarning) {
    buildTemplate();
    a->object().addComponent<Plain>();
    // The inherited cloneInto() would make a plain Part here, so cloning has to notice that the
    // result is of another type than the original.
    a->object().addComponent<LazyPart>().setting = 3;
    SceneObject* copy = cloneObject(*templ);
    SceneObject& a2 = *copy->child(0);
    EXPECT_EQ(a2.getComponent<Plain>(), nullptr);
    EXPECT_EQ(a2.getComponent<LazyPart>(), nullptr);
    EXPECT_EQ(a2.getComponents<Part>().size(), 1u) << "no Part in place of the LazyPart";
    EXPECT_TRUE(h.log().contains("without its Plain, which cannot be copied"));
    EXPECT_TRUE(h.log().contains("without its LazyPart, which does not copy itself"));
    // A frame later there is still only A's own Part, so no rejected copy has stayed behind.
    h.frame();
    EXPECT_EQ(a2.components().size(), 1u);
}

TEST_F(CloneTest, ACopyPlacedInsideItsOriginalIsNotCopiedAgain) {
    buildTemplate();
    SceneObject& inner = *templ->child(0);
    // The new parent is itself part of the tree being copied. The copy must not be found as a
    // child of A and copied in turn, or the work would not end.
    SceneObject* copy = cloneObject(*templ, &inner);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), &inner);
    EXPECT_EQ(copy->childCount(), 3);
    EXPECT_EQ(copy->child(0)->childCount(), 0);
    EXPECT_EQ(inner.childCount(), 1);
}

TEST_F(CloneTest, WhatIsBeingDestroyedIsNotCopied) {
    buildTemplate();
    h.runtime().destroy(*templ->child(1));
    // Destroys only the Part; its object A stays and is still copied, but without the component.
    h.runtime().destroy(*a);
    SceneObject* copy = cloneObject(*templ);
    ASSERT_NE(copy, nullptr);
    // B is marked for destruction and is skipped, so C moves up to index 1.
    ASSERT_EQ(copy->childCount(), 2);
    EXPECT_EQ(copy->child(0)->getComponent<Part>(), nullptr);
    EXPECT_EQ(copy->child(1)->name(), "C");

    h.runtime().destroy(*templ);
    EXPECT_EQ(cloneObject(*templ), nullptr);
    // A parent that is being destroyed is refused as well, even though the original is in order.
    EXPECT_EQ(cloneObject(*outside, templ), nullptr);
    EXPECT_TRUE(h.log().contains("is being destroyed"));
}

TEST_F(CloneTest, TheComponentFormReturnsTheCopyOfThatComponent) {
    buildTemplate();
    // Copies the whole object that B's Part sits on and returns the matching Part on the copy.
    Part* copy = cloneObject(*b, holder);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, b);
    EXPECT_EQ(copy->object().parent(), holder);
    EXPECT_EQ(copy->partner.get(), a) << "B alone: its partner is outside the copied tree";
    // A Plain cannot be copied, so there is no counterpart to return and the result is null.
    EXPECT_EQ(cloneObject(*a->object().addComponent<Plain>().getComponent<Plain>(), holder),
              nullptr);
}

}  // namespace
}  // namespace clay
