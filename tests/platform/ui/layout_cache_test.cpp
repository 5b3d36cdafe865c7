// The layout kept between frames: after every kind of change the interface
// stands exactly as a layout from scratch would put it, a frame lays out at
// most once unless its own handlers change the layout afterwards, and the
// entries a mask hides are skipped without changing what shows inside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/draw_list_builder.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/layout_state.h"
#include "platform/ui/raycast.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_walk.h"
#include "ui_test_scene.h"

namespace clay::ui {
namespace {

constexpr int kEntries = 30;

// A page with each kind of layout: a column of rows sized by their content, a label sized to
// its text, and a strip of entries scrolling sideways under a mask.
struct Page {
    SceneObject* column = nullptr;
    Text* title = nullptr;
    SceneObject* rowA = nullptr;
    SceneObject* rowB = nullptr;
    SceneObject* hiddenRow = nullptr;
    SceneObject* badge = nullptr;
    Text* badgeText = nullptr;
    SceneObject* list = nullptr;
    ScrollRect* scroll = nullptr;
    SceneObject* content = nullptr;
    GridLayoutGroup* grid = nullptr;
    SceneObject* shelf = nullptr;  // an inactive holder to move things into
};

SceneObject& row(Runtime& rt, const std::string& name, SceneObject* parent, float height) {
    SceneObject& o = box(rt, name, parent, {0, 0}, {10, 10});
    o.addComponent<LayoutElement>().preferredHeight = height;
    return o;
}

void buildPage(UiHarness& h, Page& p) {
    h.build([&](Runtime& rt) {
        Canvas& canvas = createCanvas(rt, "Canvas");
        SceneObject& root = canvas.object();
        p.column = &box(rt, "Column", &root, {0, 300}, {600, 800});
        auto& line = p.column->addComponent<VerticalLayoutGroup>();
        line.padding = {20, 20, 20, 20};
        line.spacing = 10;
        line.childControlWidth = line.childControlHeight = true;
        line.childForceExpandWidth = true;
        line.childForceExpandHeight = false;
        SceneObject& title = createElement(rt, "Title", p.column);
        p.title = &title.addComponent<Text>();
        p.title->text = "Clay";
        p.title->fontSize = 40;
        p.rowA = &row(rt, "RowA", p.column, 100);
        p.rowB = &row(rt, "RowB", p.column, 60);
        p.hiddenRow = &row(rt, "HiddenRow", p.column, 80);
        p.hiddenRow->setActive(false);

        p.badge = &createElement(rt, "Badge", &root, {40, -40}, {10, 10}, {0, 1});
        p.badgeText = &p.badge->addComponent<Text>();
        p.badgeText->text = "12";
        p.badgeText->fontSize = 36;
        p.badgeText->horizontalOverflow = HorizontalWrapMode::Overflow;
        auto& fitter = p.badge->addComponent<ContentSizeFitter>();
        fitter.horizontalFit = fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;

        p.list = &box(rt, "List", &root, {0, 200}, {1000, 340}, {0.5f, 0});
        SceneObject& viewport = createStretched(rt, "Viewport", p.list);
        p.content = &createStretched(rt, "Content", &viewport);
        rectOf(*p.content).setPivot({0, 0.5f});
        p.grid = &p.content->addComponent<GridLayoutGroup>();
        p.grid->cellSize = {200, 300};
        p.grid->spacing = {20, 0};
        p.grid->padding.left = 30;
        p.grid->padding.top = 20;
        p.grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
        p.grid->constraintCount = 1;
        for (int i = 0; i < kEntries; ++i) {
            SceneObject& entry = box(rt, "Entry" + std::to_string(i), p.content, {0, 0}, {1, 1});
            auto& picture = createElement(rt, "Picture", &entry, {0, 20}, {160, 200}, {0.5f, 1});
            picture.addComponent<Image>().color = Color{0.8f, 0.5f, 0.3f, 1};
            auto& name = createElement(rt, "Name", &entry, {0, 10}, {180, 40}, {0.5f, 0});
            name.addComponent<Text>().text = "Pot " + std::to_string(i);
            entry.addComponent<Button>();
        }
        rectOf(*p.content).setOffsetMax({220.0f * kEntries + 40 - 1000, 0});
        p.scroll = &p.list->addComponent<ScrollRect>();
        p.scroll->content = Handle<RectTransform>(&rectOf(*p.content));
        p.scroll->viewport = Handle<RectTransform>(&rectOf(viewport));
        p.scroll->vertical = false;
        p.scroll->inertia = false;

        p.shelf = &createElement(rt, "Shelf", &root);
        p.shelf->setActive(false);
    });
}

// Where every active rectangle under the roots stands on screen, by path.
using Placement = std::map<std::string, Rect>;

void collect(SceneObject& o, const std::string& path, Placement& out) {
    if (!o.activeInHierarchy()) return;
    if (auto* r = o.getComponent<RectTransform>()) out[path] = screenRect(*r);
    for (int i = 0; i < o.childCount(); ++i)
        collect(*o.child(i), path + "/" + o.child(i)->name(), out);
}

Placement placement(Runtime& rt) {
    Placement out;
    for (SceneObject* root : rt.roots()) collect(*root, root->name(), out);
    return out;
}

void expectSamePlacement(const Placement& kept, const Placement& fresh) {
    ASSERT_EQ(kept.size(), fresh.size());
    for (const auto& [path, rect] : fresh) {
        const auto it = kept.find(path);
        ASSERT_NE(it, kept.end()) << path;
        expectNear(it->second, rect, 1e-2f);
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "first difference at " << path;
            return;
        }
    }
}

struct Change {
    const char* name;
    std::function<void(UiHarness&, Page&)> apply;
};

void PrintTo(const Change& change, std::ostream* os) {
    *os << change.name;
}

class LayoutKeptTest : public ::testing::TestWithParam<Change> {};

// After the change and one frame (the event system's layout, then the draw list), every
// rectangle is where a layout from scratch puts it: nothing is left stale.
TEST_P(LayoutKeptTest, MatchesALayoutFromScratch) {
    UiHarness h;
    Page p;
    buildPage(h, p);
    h.frames(2);
    h.drawList();
    const Placement before = placement(h.runtime());

    GetParam().apply(h, p);
    h.frame();
    h.drawList();
    const Placement kept = placement(h.runtime());
    forceLayout(h.runtime(), screenSize());
    const Placement fresh = placement(h.runtime());
    expectSamePlacement(kept, fresh);
    EXPECT_NE(kept, before) << "the change should have moved something";
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfChange, LayoutKeptTest,
    ::testing::Values(
        Change{"Resize",
               [](UiHarness&, Page& p) {
                   rectOf(*p.column).setSizeDelta({700, 900});
               }},
        Change{"ResizeTheStrip",
               [](UiHarness&, Page& p) {
                   rectOf(*p.list).setSizeDelta({800, 400});
               }},
        Change{"Anchors",
               [](UiHarness&, Page& p) {
                   rectOf(*p.list).setAnchors({0, 0}, {1, 0});
                   rectOf(*p.list).setSizeDelta({-40, 340});
               }},
        Change{"Pivot",
               [](UiHarness&, Page& p) {
                   rectOf(*p.badge).setPivot({1, 0});
               }},
        Change{"Position",
               [](UiHarness&, Page& p) {
                   rectOf(*p.column).setAnchoredPosition({30, 100});
               }},
        Change{"TextInALine", [](UiHarness&, Page& p) { p.title->text = "Clay\nspin\nwheel"; }},
        Change{"TextOfAFittedLabel", [](UiHarness&, Page& p) { p.badgeText->text = "12345"; }},
        Change{"Deactivate", [](UiHarness&, Page& p) { p.rowA->setActive(false); }},
        Change{"Activate", [](UiHarness&, Page& p) { p.hiddenRow->setActive(true); }},
        Change{"DeactivateAnEntry",
               [](UiHarness&, Page& p) { p.content->child(0)->setActive(false); }},
        Change{"ReparentOutOfALine", [](UiHarness&, Page& p) { p.rowA->setParent(p.shelf); }},
        Change{"ReparentAnEntryIntoALine",
               [](UiHarness&, Page& p) { p.content->child(2)->setParent(p.column, false); }},
        Change{"SiblingOrder",
               [](UiHarness&, Page& p) { p.content->child(0)->setAsLastSibling(); }},
        Change{"DestroyAnEntry",
               [](UiHarness& h, Page& p) { h.runtime().destroy(*p.content->child(1)); }},
        Change{"LayoutElementValue",
               [](UiHarness&,
                  Page& p) { p.rowA->getComponent<LayoutElement>()->preferredHeight = 220; }},
        Change{"IgnoreLayout",
               [](UiHarness&,
                  Page& p) { p.rowA->getComponent<LayoutElement>()->ignoreLayout = true; }},
        Change{"LineSpacing",
               [](UiHarness&,
                  Page& p) { p.column->getComponent<VerticalLayoutGroup>()->spacing = 40; }},
        Change{"GridCells", [](UiHarness&, Page& p) { p.grid->cellSize = {150, 250}; }},
        Change{"ContentSize",
               [](UiHarness&, Page& p) { rectOf(*p.content).setOffsetMax({3000, 0}); }},
        Change{"Scroll", [](UiHarness&, Page& p) { p.scroll->setNormalizedPosition({0.6f, 0}); }},
        Change{"ScrollByDragging",
               [](UiHarness& h, Page&) { h.drag({900, 1550}, {300, 1560}, 6); }},
        Change{"ScreenSize", [](UiHarness& h, Page&) { h.setScreen(720, 1280); }}),
    [](const ::testing::TestParamInfo<Change>& named) { return std::string(named.param.name); });

// A component that asks what the wheel and the painter ask every update.
class PointerChecks : public Component {
protected:
    void update() override {
        isOverInterface({500, 400});
        isAnyTouchOverGameObject();
        isPointerOverGameObject();
    }
};

// Frames through the runtime, the draw list built in the draw stage as the glue does: a frame
// lays out at most once, and not at all when nothing changed. A change made by a handler after
// the event system's layout is laid out for the draw list in the same frame.
TEST(LayoutPasses, AtMostOneAFrameAndNoneWhenNothingChanged) {
    UiHarness h;
    Page p;
    buildPage(h, p);
    UiDrawList list;
    h.runtime().drawStage.add([&] {
        list.clear();
        buildDrawList(h.runtime(), list);
    });
    h.runtime().createObject("Checks").addComponent<PointerChecks>();
    h.frames(3);

    auto passesOf = [&](const std::function<void()>& frame) {
        const std::uint64_t before = layoutPassCount();
        frame();
        return layoutPassCount() - before;
    };
    for (int i = 0; i < 3; ++i) EXPECT_EQ(passesOf([&] { h.frame(); }), 0u) << "idle frame " << i;

    // A finger drags the strip along: the content moves, nothing needs layout again.
    h.press({900, 1550});
    EXPECT_LE(passesOf([&] { h.frame(); }), 1u);
    for (int i = 0; i < 6; ++i) {
        h.move({900.0f - 80.0f * static_cast<float>(i + 1), 1555});
        EXPECT_LE(passesOf([&] { h.frame(); }), 1u) << "drag frame " << i;
    }
    h.release();
    EXPECT_LE(passesOf([&] { h.frame(); }), 1u);
    EXPECT_EQ(passesOf([&] { h.frame(); }), 0u);

    // A change before the frame: laid out once, at the start of the frame.
    p.title->text = "Clay\nspin";
    rectOf(*p.column).setSizeDelta({640, 820});
    EXPECT_EQ(passesOf([&] { h.frame(); }), 1u);
    EXPECT_EQ(passesOf([&] { h.frame(); }), 0u);

    // A click whose handler grows the column: the draw list of that frame shows it.
    Button* first = p.content->child(3)->getComponent<Button>();
    first->onClick.add([&] { rectOf(*p.column).setSizeDelta({700, 900}); });
    const Vec2 at = h.pointAt(rectOf(*p.content->child(3)));
    h.press(at);
    h.frame();
    h.release(at);
    EXPECT_LE(passesOf([&] { h.frame(); }), 2u);
    const Placement kept = placement(h.runtime());
    forceLayout(h.runtime(), screenSize());
    expectSamePlacement(kept, placement(h.runtime()));
}

// One triangle of a draw list as it shows: positions, texture coordinates, colour, texture and
// clip, rounded so that equal drawings compare equal.
using Shown = std::vector<long>;

std::vector<Shown> visibleTriangles(const UiDrawList& list) {
    auto q = [](float v) { return static_cast<long>(std::lround(v * 64.0f)); };
    std::vector<Shown> out;
    for (const UiBatch& b : list.batches) {
        for (std::uint32_t i = b.firstIndex; i + 2 < b.firstIndex + b.indexCount; i += 3) {
            Vec2 lo{1e30f}, hi{-1e30f};
            Shown t;
            for (int k = 0; k < 3; ++k) {
                const UiVertex& v = list.vertices[list.indices[i + static_cast<std::uint32_t>(k)]];
                lo = glm::min(lo, v.position);
                hi = glm::max(hi, v.position);
                for (float f : {v.position.x, v.position.y, v.uv.x, v.uv.y, v.color.r, v.color.g,
                                v.color.b, v.color.a})
                    t.push_back(q(f));
            }
            if (b.clip.enabled) {
                const bool apart = hi.x <= b.clip.x || lo.x >= b.clip.x + b.clip.width ||
                                   hi.y <= b.clip.y || lo.y >= b.clip.y + b.clip.height;
                if (apart) continue;  // wholly clipped: the screen shows nothing of it
                for (float f : {b.clip.x, b.clip.y, b.clip.width, b.clip.height}) t.push_back(q(f));
            }
            t.push_back(static_cast<long>(reinterpret_cast<std::uintptr_t>(b.texture.get())));
            out.push_back(std::move(t));
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

class CullingTest : public ::testing::TestWithParam<float> {};

// Skipping the entries the strip's mask hides leaves what shows exactly as drawing them all.
TEST_P(CullingTest, ShowsWhatDrawingEverythingShows) {
    UiHarness h;
    Page p;
    buildPage(h, p);
    h.frames(2);
    p.scroll->setNormalizedPosition({GetParam(), 0});
    h.frame();
    // A layout from scratch forgets every subtree's bounds: the next draw list draws all.
    forceLayout(h.runtime(), screenSize());
    const UiDrawList everything = h.drawList();
    const UiDrawList culled = h.drawList();
    EXPECT_LT(culled.vertices.size(), everything.vertices.size()) << "entries should be skipped";
    EXPECT_EQ(visibleTriangles(culled), visibleTriangles(everything));
    // And hit tests find the same entry under a finger in the strip.
    EXPECT_TRUE(raycast(h.runtime(), {500, 370}).has_value());
}

INSTANTIATE_TEST_SUITE_P(ScrollPositions, CullingTest, ::testing::Values(0.0f, 0.37f, 1.0f, 1.2f));

// A selectable's answer from the canvas groups above is kept, and follows a group's change, a
// group switched off, and a move out from under it.
TEST(CanvasGroupAnswers, FollowTheGroupsAndTheHierarchy) {
    UiHarness h;
    Page p;
    buildPage(h, p);
    auto& group = p.content->addComponent<CanvasGroup>();
    h.frame();
    Button* button = p.content->child(0)->getComponent<Button>();
    using State = Selectable::SelectionState;
    EXPECT_EQ(button->currentSelectionState(), State::Normal);
    group.interactable = false;
    h.frame();
    EXPECT_EQ(button->currentSelectionState(), State::Disabled);
    group.setEnabled(false);
    h.frame();
    EXPECT_EQ(button->currentSelectionState(), State::Normal);
    group.setEnabled(true);
    h.frame();
    EXPECT_EQ(button->currentSelectionState(), State::Disabled);
    p.content->child(0)->setParent(p.column);
    h.frame();
    EXPECT_EQ(button->currentSelectionState(), State::Normal);
    // A group that ignores those above: its flags alone count, until it stops ignoring them.
    Button* inside = p.content->child(0)->getComponent<Button>();
    p.list->addComponent<CanvasGroup>().interactable = false;
    group.interactable = true;
    group.ignoreParentGroups = true;
    h.frame();
    EXPECT_EQ(inside->currentSelectionState(), State::Normal);
    group.ignoreParentGroups = false;
    h.frame();
    EXPECT_EQ(inside->currentSelectionState(), State::Disabled);
}

}  // namespace
}  // namespace clay::ui
